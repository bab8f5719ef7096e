#pragma once

// Registers what game/pieces brings to the game: every obstacle and collectable, and their effects.
void RegisterPieces();
