#pragma once

// Registers what game/boosters brings to the game: the tool panels and the tools' effects.
void RegisterBoosters();
