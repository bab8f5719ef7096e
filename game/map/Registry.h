#pragma once

// Registers what game/map brings to the game: the result and bonus box panels, the map's effects, the console's pass
// command and the promotion on the map.
void RegisterMap();
