#pragma once

// Registers what game/replay brings to the game: the console's replay command.
void RegisterReplay();
