#pragma once

// Registers what game/match brings to the game: the level displays, the goal slots and the effects of goals and hints.
void RegisterMatch();
