/*
 * Takes the level's move count from its map in Init, then rewrites the text after each change it
 * makes.
 */
#include "game/match/UIMove.h"

#include <algorithm>
#include <string>

#include "engine/text/Text.h"
#include "game/match/MatchController.h"

void UIMove::Init() {
    MatchController& controller = *MatchController::Instance.Get();
    controller.uIMove = this;
    moveValue = controller.matchMap->moveValue;
    ShowMoveValue();
}

void UIMove::ChangeMoveValue(int value) {
    // With 2 moves left, -5 gives 0.
    moveValue = std::max(0, moveValue + value);
    ShowMoveValue();
}

void UIMove::ShowMoveValue() { moveText->text = std::to_string(moveValue); }
