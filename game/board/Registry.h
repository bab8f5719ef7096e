#pragma once

// Registers what game/board brings to the game: the cells, the plain pieces and their bursts.
void RegisterBoard();
