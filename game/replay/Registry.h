#pragma once

// Registers what game/replay brings to the game: the overlay of a watched play and the console's
// replay command.
void RegisterReplay();
