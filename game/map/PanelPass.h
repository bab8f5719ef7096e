#pragma once
#include <array>
#include <vector>

#include "engine/core/Task.h"
#include "game/match/LevelPanel.h"
#include "game/types/SceneRequest.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The level complete panel: shows the score the level's rules stored and three stars one after
// another, asks the map to open the next level, and pays each star's gold into the piggy bank once
// per level.
class PanelPass : public LevelPanel {
public:
    static void BuildTemplate(engine::GameObject& root);
    // Piggy bank gold of star 0, 1 and 2.
    static constexpr std::array<int, 3> kStarPiggyBankGold{10, 20, 40};
    // Unlocking this level makes the piggy bank available.
    static constexpr int kPiggyBankLevel = 7;
    // The stars the panel shows and pays for, whatever was earned.
    static constexpr int kShownStars = 3;

    // Each piggy bank prompt is shown at most once per run of the game.
    static inline bool piggyBankFullTip = true;
    static inline bool piggyBankCanCollectTip = true;

    int scoreValue = 0;
    int starCount = 0;
    engine::Text* scoreText = nullptr;
    engine::GameObject* characterSlot = nullptr;
    engine::GameObject* piggyBankSlot = nullptr;
    engine::Text* piggyBankGoldText = nullptr;
    std::array<engine::GameObject*, 3> star{};
    std::array<engine::GameObject*, 3> starEffect{};
    // Entry 1 is the button that pulses.
    std::vector<engine::GameObject*> button;
    engine::GameObject* piggyBankImage = nullptr;
    engine::Transform* piggyBankGoldPos = nullptr;

    void OnEnter() override;
    void Pause() override;

    // The score and stars the won level stored, and the map told of the level it opened.
    void ReadLevelResult();
    void ShowScore();
    void ShowPiggyBank();
    void ShowStar();
    void ShowButton();
    engine::Task StarAni(int starIndex);
    engine::Task AddPiggyBankGold(int starIndex);

    void ButtonNext();
    void ButtonShare();
    void ButtonQuit();

    // The store key that marks the piggy bank gold of that star of that level as paid.
    static std::string PiggyBankKey(int levelIndex, int starIndex);

    // What the panel asks of the map its buttons lead to, gathered since it opened.
    const SceneRequest& MapRequest() const { return mapRequest_; }

private:
    // After the last star has landed, or at once when no star was earned.
    void OnStarsShown();
    void ShowPiggyBankTip();

    // The bank's gold as the panel shows it: the store has it already while a star's coin flies.
    int shownPiggyBankGold_ = 0;
    SceneRequest mapRequest_;
};
