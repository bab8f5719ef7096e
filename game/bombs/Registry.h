#pragma once

// Registers what game/bombs brings to the game: the bomb and its effects.
void RegisterBombs();
