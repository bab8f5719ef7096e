#pragma once

// Registers what game/economy brings to the game: the currency displays, the reward panel, the shops and offers, the
// console's commands for them, and what the host grants.
void RegisterEconomy();
