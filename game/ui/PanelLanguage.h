#pragma once
#include <array>

#include "game/frame/PanelBase.h"
#include "game/types/LanguageType.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

// The list of the twenty languages: a tick marks the choice, which is stored only by Done.
class PanelLanguage : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr std::size_t kLanguages = EnumTable<LanguageType>::entries.size();
    // Scrolling waits until the panel has grown in, so the list does not move under a growing panel.
    static constexpr float kScrollDelay = 0.5f;

    std::array<engine::GameObject*, kLanguages> mark{};
    std::array<engine::GameObject*, kLanguages> languageSlot{};
    engine::ScrollRect* scrollRect = nullptr;
    int selectedIndex = 0;

    void Init() override;
    void OnEnter() override;
    void OnClose() override;

    // `index` is the LanguageType value + 1, as the entries pass it.
    void SetLanguage(int index);
    void ButtonDone();

private:
    void ShowStoredLanguage();
    void ShowMark();
};
