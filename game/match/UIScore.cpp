/*
 * Keeps a running score, writes it out padded with zeros and hands each new total to the star
 * scale.
 */
#include "game/match/UIScore.h"

#include <cstdio>

#include "engine/text/Text.h"
#include "game/match/MatchController.h"
#include "game/match/UIStarSlider.h"

void UIScore::Init() {
    MatchController::Instance->uIScore = this;
    scoreValue = 0;
    scoreText->text = FiveDigits(scoreValue);
}

void UIScore::ChangeScoreValue(int value) {
    scoreValue += value;
    scoreText->text = FiveDigits(scoreValue);
    // The scale gets the new total, not the points added; without a scale only the text changes.
    if (UIStarSlider* slider = MatchController::Instance->uIStarSlider.Get()) slider->ChangeSliderValue(scoreValue);
}

std::string UIScore::FiveDigits(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", value);
    return digits;
}
