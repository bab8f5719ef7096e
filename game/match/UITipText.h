#pragma once
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/match/LevelDisplay.h"

// The tutorial's text box: one label per text name, a hand pointing at the piece to touch, or an
// exit button for steps that only explain.
class UITipText : public LevelDisplay {
public:
    static void BuildTemplate(engine::GameObject& root);
    // The tutorial texts: the name a tutorial document gives a step's text, and its English text,
    // which is its key in the label table.
    struct TipTextEntry {
        std::string_view name;
        std::string_view english;
    };
    static const std::vector<TipTextEntry>& TipTexts();

    // One per text, each named by its text name.
    std::vector<engine::GameObject*> tipText;
    engine::GameObject* tipGo = nullptr;
    engine::GameObject* handGo = nullptr;
    engine::GameObject* exitGo = nullptr;

    void ShowLevel(MatchController& level) override;
    // `handPos` is the scene position pointed at, `tipPos` the box's local position.
    void ShowTipText(std::string_view tipTextName, glm::vec3 handPos, glm::vec3 tipPos, bool showExit);
    void HideText();
    // The exit button: removes the step; the next one shows after the next settled board.
    void ExitTip();

private:
    engine::Weak<MatchController> level_;
};
