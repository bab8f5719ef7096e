#pragma once

// Registers what game/farm brings to the game: the farm's panels, its animals and the console's farm command.
void RegisterFarm();
