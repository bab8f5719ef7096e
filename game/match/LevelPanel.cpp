/*
 * Keeps a weak handle to the level for derived panels to use.
 */
#include "game/match/LevelPanel.h"

#include "game/match/MatchController.h"

void LevelPanel::ShowLevel(MatchController& shown) { shownLevel = &shown; }
