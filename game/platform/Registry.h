#pragma once

// Registers what game/platform brings to the game: the scene object that hears the host.
void RegisterPlatform();
