/*
 * Fills five places with the loaded games of dataADMoreGame and marks those with no click so far.
 * One numbering runs through Entry, adImage, mark and buttonGo: place 0 is the big game, places 1
 * to 4 the small ones. Opening the panel and the arrival of icons both redraw pictures and marks.
 * A tap looks its place up again, reports the game's target and redraws the marks alone.
 */
#include "game/ui/PanelMoreGame.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/platform/ManagerPromotion.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
DataADMoreGame& MoreGames() { return ManagerPromotion::Instance()->dataADMoreGame; }

// The entry a place of the panel shows: [0] the first big game, [1 + k] small game k.
const LoadedPromotion* Entry(int place) {
    const DataADMoreGame& games = MoreGames();
    const auto& list = place == 0 ? games.Big() : games.Small();
    // Place 3 reads small game 2, the third of its list. A list too short for the place gives
    // null, which callers take as an empty place.
    const size_t index = place == 0 ? 0 : static_cast<size_t>(place - 1);
    return index < list.size() ? &list[index] : nullptr;
}
}  // namespace

void PanelMoreGame::Init() {
    PanelBase::Init();
    // The marks too: a panel opened before the list loaded shows its games as they arrive.
    MoreGames().OnIconLoaded.Subscribe(this, [this] { OnEnter(); });
}

void PanelMoreGame::OnEnter() {
    ShowImages();
    ShowMarks();
}

void PanelMoreGame::ShowImages() {
    for (int place = 0; place < kEntries; ++place) {
        const LoadedPromotion* entry = Entry(place);
        // The mark is a child of the button, so an empty place loses its picture, mark and press
        // area together.
        buttonGo[place]->SetActive(entry != nullptr);
        if (entry) adImage[place]->sprite = entry->sprite;
    }
}

void PanelMoreGame::ShowMarks() {
    engine::GameObject* pulsing = nullptr;
    for (int place = 0; place < kEntries; ++place) {
        const LoadedPromotion* entry = Entry(place);
        // An empty place counts as clicked, so it gets no mark and cannot take the pulse.
        const bool neverClicked = entry && MoreGames().GetClickADCount(entry->entry.target) == 0;
        mark[place]->SetActive(neverClicked);
        // The pulse has no end of its own, so it is killed on every place first. The scale is then
        // put back, since a pulse stopped halfway would leave the button stretched and the next
        // one would start from there.
        engine::Tweens::Kill(*buttonGo[place]);
        buttonGo[place]->transform.localScale = glm::vec3(1.f);
        // Keeps the first match: with places 1 and 2 both unclicked, both are marked but place 1
        // alone pulses.
        if (neverClicked && !pulsing) pulsing = buttonGo[place];
    }
    if (pulsing) engine::Tweens::Scale(*pulsing, kPulseScale, kPulseTime).SetLoops(-1, engine::LoopType::Yoyo);
}

void PanelMoreGame::Open(const std::string& target) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    MoreGames().ButtonClickAD(target);
    // Comes after the click is reported, because the marks and the pulse are worked out from the
    // click counts.
    ShowMarks();
}

void PanelMoreGame::ButtonADBig() {
    if (const LoadedPromotion* entry = Entry(0)) Open(entry->entry.target);
}

void PanelMoreGame::ButtonADSmall(int index) {
    // Small games run from 0 to 3. An index of 4 would reach a fifth small game that no place
    // shows.
    if (index < 0 || index >= kEntries - 1) return;
    if (const LoadedPromotion* entry = Entry(1 + index)) Open(entry->entry.target);
}

namespace {
constexpr glm::vec2 kBodySize{660.f, 760.f};
constexpr glm::vec2 kBigSize{560.f, 300.f};
constexpr glm::vec2 kSmallSize{130.f, 130.f};
constexpr float kSmallSpacing = 145.f;

engine::GameObject* Place(PanelMoreGame& panel, engine::GameObject* slot, int place, glm::vec2 position, glm::vec2 size,
                          std::function<void()> onClick) {
    engine::Button* button =
        UiBuild::Button(slot, "ButtonGo" + std::to_string(place), "", position, size, std::move(onClick));
    panel.adImage[place] = button->GetComponent<engine::Image>();
    panel.buttonGo[place] = button->gameObject;
    // Sits at the top right corner, a little inside: for the big picture {280, 150} - {18, 14} =
    // {262, 136}.
    engine::GameObject* mark =
        UiBuild::Image(button->gameObject, "Mark", "CountBadge", size * 0.5f - glm::vec2(18.f, 14.f), {92.f, 48.f})
            ->gameObject;
    UiLabel::Label(mark, "New", "New", 24, {0.f, 1.f}, {88.f, 44.f}, UiBuild::kTextLight);
    panel.mark[place] = mark;
    return button->gameObject;
}

}  // namespace

void PanelMoreGame::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelMoreGame>();
    const PanelFrame frame = PanelFrame::Build(root, *panel, "More games", kBodySize);
    Language::Attach(*frame.title, "More games");
    engine::Weak<PanelMoreGame> owner(panel);
    Place(*panel, frame.slot, 0, {0.f, 110.f}, kBigSize, [owner] {
        if (PanelMoreGame* p = owner.Get()) p->ButtonADBig();
    });
    for (int k = 0; k < PanelMoreGame::kEntries - 1; ++k) {
        // Centres four places on the panel: k from 0 to 3 gives x of -217.5, -72.5, 72.5 and
        // 217.5, with 15 between pictures 130 wide. The 1.5 is half of the last k, so it must
        // change with kEntries.
        const float x = (static_cast<float>(k) - 1.5f) * kSmallSpacing;
        Place(*panel, frame.slot, 1 + k, {x, -170.f}, kSmallSize, [owner, k] {
            if (PanelMoreGame* p = owner.Get()) p->ButtonADSmall(k);
        });
    }
    UiLabel::Label(frame.slot, "Message", "Try one of our other games!", 32, {0.f, -300.f}, {560.f, 70.f});
}
