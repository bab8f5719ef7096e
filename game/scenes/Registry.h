#pragma once

// Registers everything the game brings to the engine, each folder's registry from the bottom, then
// the scenes. The program and every headless play ask for it; it is done once.
void RegisterGame();
