#pragma once

// Registers what game/data brings to the game: the console's clock command.
void RegisterData();
