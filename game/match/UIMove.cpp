/*
 * Writes the moves left into a label, once when the level is shown and again on each change the
 * rules announce.
 */
#include "game/match/UIMove.h"

#include <string>

#include "engine/text/Text.h"
#include "game/match/MatchController.h"

void UIMove::ShowLevel(MatchController& level) {
    level.uIMove = this;
    LevelRules& rules = *level.rules;
    rules.OnMovesChanged.Subscribe(this, [this](int moves) { ShowMoveValue(moves); });
    ShowMoveValue(rules.Moves());
}

void UIMove::ShowMoveValue(int moves) { moveText->text = std::to_string(moves); }
