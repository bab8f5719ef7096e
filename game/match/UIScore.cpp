/*
 * Keeps a score label current through the rules' change event, after one direct fill at the start;
 * 123456 keeps all six of its digits.
 */
#include "game/match/UIScore.h"

#include <cstdio>

#include "engine/text/Text.h"
#include "game/match/MatchController.h"

void UIScore::ShowLevel(MatchController& level) {
    LevelRules& rules = *level.rules;
    rules.OnScoreChanged.Subscribe(this, [this](int score) { scoreText->text = FiveDigits(score); });
    scoreText->text = FiveDigits(rules.Score());
}

std::string UIScore::FiveDigits(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", value);
    return digits;
}
