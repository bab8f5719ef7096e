#pragma once

// Registers what game/ui brings to the game: the settings' panels and notices, and the desktop's answers for sharing,
// videos and rating.
void RegisterUi();
