#pragma once

// Registers what game/frame brings to the game: the mask of the scene changes.
void RegisterFrame();
