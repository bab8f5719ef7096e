#pragma once
#include <array>
#include <string>

#include "game/frame/PanelBase.h"
#include "game/types/LanguageType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Sound and music switches, the comfort switches (reduced motion, colour symbols), the language choice
// and the way out of the scene; slides in from the left.
class PanelSetting : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr glm::vec2 kHiddenPosition{-700.f, 0.f};
    static constexpr float kCloseSlideTime = 0.25f;

    engine::GameObject* buttonQuitGame = nullptr;
    engine::GameObject* buttonMainMenu = nullptr;
    engine::GameObject* buttonQuitLevel = nullptr;
    std::array<engine::GameObject*, 2> musicMark{};  // on, off
    std::array<engine::GameObject*, 2> soundMark{};  // on, off
    std::array<engine::GameObject*, 2> reduceMotionMark{};  // on, off
    std::array<engine::GameObject*, 2> colourSymbolsMark{};  // on, off
    engine::Image* languageIcon = nullptr;
    std::array<std::string, EnumTable<LanguageType>::entries.size()> languageSprite;
    engine::Image* adImage = nullptr;
    // Which loaded promotion of the settings place is shown; kept across scenes.
    static inline int adType = 0;
    engine::GameObject* moreGameGo = nullptr;
    engine::GameObject* countSlot = nullptr;
    engine::Text* countText = nullptr;

    void Init() override;
    void Enter() override;
    void Close() override;

    void ButtonSound();
    void ButtonMusic();
    void ButtonReduceMotion();
    void ButtonColourSymbols();
    void ButtonLanguage();
    void ButtonQuitGame();
    void ButtonMainMenu();
    void ButtonQuitLevel();
    void ButtonMoreGame();
    void ButtonAD();
    // Moves the settings place on to its next promotion.
    static void ChangeAdType();
    // The more-games entry, here and on the screens' settings buttons.
    static bool CanShowMoreGame();
    static int MoreGameCount();

private:
    void Refresh();
    void RefreshVolumeMarks();
    void RefreshComfortMarks();
    void RefreshSceneButtons();
    void RefreshLanguage();
    void RefreshPromotion();
    void SlideBodyTo(glm::vec2 position, float duration);
    static bool CanShowQuitPromotion();
};
