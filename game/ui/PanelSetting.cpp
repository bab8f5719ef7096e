/*
 * Slides the settings card in and out and shows the state held by the sound, comfort, language,
 * scene and promotion managers. Each switch writes to its manager and then reruns the refresh that
 * reads it back, so the panel keeps no copy of a setting that could go stale. Events subscribed to
 * in Init rerun the language and promotion refreshes when those change from elsewhere. Closing
 * takes two steps: Close starts the slide, and the end of the slide calls OnClose and hides the
 * panel.
 */
#include "game/ui/PanelSetting.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerComfort.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/platform/ManagerPromotion.h"
#include "game/ui/Language.h"
#include "game/ui/ReadingOrder.h"
#include "game/ui/UiLabel.h"

void PanelSetting::Init() {
    PanelBase::Init();
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->Stretch();
        rect->SetAnchoredPosition({0.f, 0.f});
    }
    ManagerData::Instance()->dataLanguage.OnLanguageChange.Subscribe(this, [this] { RefreshLanguage(); });
    ManagerPromotion& promotions = *ManagerPromotion::Instance();
    // Three events share one refresh, because the promotion picture, the more games button and its
    // count are redrawn together.
    promotions.dataADSetting.OnIconLoaded.Subscribe(this, [this] { RefreshPromotion(); });
    promotions.dataADMoreGame.OnIconLoaded.Subscribe(this, [this] { RefreshPromotion(); });
    promotions.dataADMoreGame.OnMoreGameCountChange.Subscribe(this, [this] { RefreshPromotion(); });
}

void PanelSetting::Enter() {
    // Runs while the panel is still hidden, so that old marks or the wrong scene button do not
    // show for a moment.
    Refresh();
    gameObject->SetActive(true);
    // Moves the panel behind its siblings in order, which draws it over them.
    gameObject->SetAsLastSibling();
    // The mask and the body are both put at their closed state first, so that the fade and the
    // slide start from there even if a former closing was cut short.
    if (mask) mask->color = {0.f, 0.f, 0.f, 0.f};
    FadeMask(kMaskAlpha, kMoveTime);
    if (auto* body = panelSlot ? panelSlot->GetComponent<engine::RectTransform>() : nullptr)
        body->SetAnchoredPosition(kHiddenPosition);
    SlideBodyTo({0.f, 0.f}, kMoveTime);
    OnEnter();
}

void PanelSetting::Close() {
    FadeMask(0.f, kMoveTime);
    // The panel is hidden at the end of this slide, not of the fade, so kCloseSlideTime decides
    // how long it stays active.
    SlideBodyTo(kHiddenPosition, kCloseSlideTime);
}

// Serves both directions, and tells them apart by the target: {0, 0} is the open position,
// anything else means the panel is closing.
void PanelSetting::SlideBodyTo(glm::vec2 position, float duration) {
    engine::RectTransform* body = panelSlot ? panelSlot->GetComponent<engine::RectTransform>() : nullptr;
    if (!body) return;
    // Ends a slide still under way, so that two do not pull at the body at once. It matters most
    // when the panel is reopened while closing: the old slide's completion would hide the panel
    // just shown.
    engine::Tweens::Kill(*body);
    // The tween works on three components, so the position travels with a z of 0 that is dropped
    // again on the way back. The start is read from the body itself, so a panel closed halfway in
    // leaves from where it is.
    engine::Tween& slide =
        engine::Tweens::Vector(
            *body, [body] { return glm::vec3(body->anchoredPosition, 0.f); }, glm::vec3(position, 0.f), duration,
            [body](glm::vec3 p) { body->SetAnchoredPosition(glm::vec2(p)); })
            .SetEase(engine::Ease::OutQuad)
            .Decorative();
    // The exact comparison works because Enter passes a literal zero. kHiddenPosition must
    // therefore differ from {0, 0}, or Close would stop here and leave the panel active.
    if (position == glm::vec2(0.f)) return;
    // Held weakly, as the panel may be destroyed, with its scene for instance, before the slide
    // ends. OnClose runs while the object is still active.
    slide.OnComplete([self = engine::Weak<PanelSetting>(this)] {
        if (PanelSetting* panel = self.Get()) {
            panel->OnClose();
            panel->gameObject->SetActive(false);
        }
    });
}

void PanelSetting::Refresh() {
    RefreshVolumeMarks();
    RefreshComfortMarks();
    RefreshSceneButtons();
    RefreshLanguage();
    RefreshPromotion();
}

// Mark [0] stands for on and [1] for off, in both pairs. Comparing floats for equality is enough,
// as ButtonMusic and ButtonSound write exactly 0 or 1.
void PanelSetting::RefreshVolumeMarks() {
    const ManagerAudio* audio = ManagerAudio::Instance();
    const float music = audio->GetMusicVolume(), sound = audio->GetSoundVolume();
    // A volume between the two (an older setting) shows neither mark.
    musicMark[0]->SetActive(music == 1.f);
    musicMark[1]->SetActive(music == 0.f);
    soundMark[0]->SetActive(sound == 1.f);
    soundMark[1]->SetActive(sound == 0.f);
}

void PanelSetting::RefreshComfortMarks() {
    const ManagerComfort* comfort = ManagerComfort::Instance();
    // Here one mark of the two shows in every case, as the setting is a plain yes or no.
    reduceMotionMark[0]->SetActive(comfort->GetReduceMotion());
    reduceMotionMark[1]->SetActive(!comfort->GetReduceMotion());
    colourSymbolsMark[0]->SetActive(comfort->GetColourSymbols());
    colourSymbolsMark[1]->SetActive(!comfort->GetColourSymbols());
}

void PanelSetting::RefreshSceneButtons() {
    const SceneName scene = ManagerScene::Instance()->NowSceneName;
    // The three buttons lie on the same spot, so the conditions must exclude one another. A scene
    // named in none of them leaves the spot empty.
    buttonQuitGame->SetActive(scene == SceneName::Main);
    buttonMainMenu->SetActive(scene == SceneName::Level);
    buttonQuitLevel->SetActive(scene == SceneName::Game || scene == SceneName::Editor);
}

void PanelSetting::RefreshLanguage() {
    // Indexed by the language's value, the same way BuildTemplate fills the array.
    languageIcon->sprite = languageSprite[ToInt(ManagerData::Instance()->dataLanguage.GetLanguage())];
}

void PanelSetting::RefreshPromotion() {
    const DataADPromotion& setting = ManagerPromotion::Instance()->dataADSetting;
    const LoadedPromotion* shown = setting.Showable(adType);
    adImage->gameObject->SetActive(shown != nullptr);
    if (shown) adImage->sprite = shown->sprite;
    // The button and its badge follow separate questions: the button can show without a badge when
    // the count is 0. The badge is a child of the button, so it cannot show without it.
    moreGameGo->SetActive(CanShowMoreGame());
    countSlot->SetActive(MoreGameCount() > 0);
    countText->text = std::to_string(MoreGameCount());
}

void PanelSetting::ButtonSound() {
    ManagerAudio* audio = ManagerAudio::Instance();
    // Full volume goes to 0 and anything else goes to full. A volume of 0.5, which shows neither
    // mark, becomes 1 at the first press and 0 at the second.
    audio->SetSoundVolume(audio->GetSoundVolume() == 1.f ? 0.f : 1.f);
    // After the switch, so that turning sound off is silent.
    audio->PlaySound(SoundName::ButtonClick);
    RefreshVolumeMarks();
}

void PanelSetting::ButtonMusic() {
    ManagerAudio* audio = ManagerAudio::Instance();
    // The same rule as for sound: 1 goes to 0, and 0 or a value between goes to 1.
    audio->SetMusicVolume(audio->GetMusicVolume() == 1.f ? 0.f : 1.f);
    audio->PlaySound(SoundName::ButtonClick);
    RefreshVolumeMarks();
}

void PanelSetting::ButtonReduceMotion() {
    ManagerComfort* comfort = ManagerComfort::Instance();
    // The current value is read from the manager at the press, not from the marks, so the switch
    // is right even if the setting was changed elsewhere.
    comfort->SetReduceMotion(!comfort->GetReduceMotion());
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    RefreshComfortMarks();
}

void PanelSetting::ButtonColourSymbols() {
    ManagerComfort* comfort = ManagerComfort::Instance();
    comfort->SetColourSymbols(!comfort->GetColourSymbols());
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    RefreshComfortMarks();
}

void PanelSetting::ButtonLanguage() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // The settings are not closed here, so the flag on this panel has to follow the new choice,
    // which the subscription to OnLanguageChange sees to.
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelLanguage);
}

void PanelSetting::ButtonQuitGame() {
    // The quit panel opens when there is a promotion to show on it. Otherwise the game ends at
    // once, without a question.
    if (CanShowQuitPromotion()) {
        ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelQuitGame);
        return;
    }
    engine::Application::Quit();
}

void PanelSetting::ButtonMainMenu() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerScene::Instance()->LoadScene(SceneName::Main);
}

void PanelSetting::ButtonQuitLevel() {
    // Unlike the language and more games buttons, this one leaves the settings before it opens the
    // next panel.
    ButtonExit();
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelQuitLevel);
}

void PanelSetting::ButtonMoreGame() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelMoreGame);
}

void PanelSetting::ButtonAD() {
    // The click hands back the adType to go on with; storing it first lets the refresh show that
    // choice.
    adType = ManagerPromotion::Instance()->dataADSetting.ClickShown(adType);
    RefreshPromotion();
}

// Changes the choice without redrawing: the picture follows at the next RefreshPromotion.
void PanelSetting::ChangeAdType() { adType = ManagerPromotion::Instance()->dataADSetting.NextAdType(adType); }

bool PanelSetting::CanShowMoreGame() { return ManagerPromotion::Instance()->dataADMoreGame.CanShowAD(); }
int PanelSetting::MoreGameCount() { return ManagerPromotion::Instance()->dataADMoreGame.GetMoreGameCount(); }
bool PanelSetting::CanShowQuitPromotion() { return ManagerPromotion::Instance()->dataADQuit.CanShowAD(); }

namespace {
constexpr glm::vec2 kBodySize{620.f, 900.f};
constexpr glm::vec2 kWideButton{440.f, 120.f};
constexpr glm::vec2 kComfortRow{500.f, 96.f};
constexpr glm::vec2 kSliderSize{128.f, 72.f};

engine::Text* Label(engine::GameObject* parent, const std::string& key, int fontSize, glm::vec2 position,
                    glm::vec2 size, glm::vec4 color) {
    return UiLabel::Label(parent, "Label", key, fontSize, position, size, color);
}

// A round switch showing one of its two marks; its own hit area keeps it pressable when neither shows.
engine::GameObject* Switch(engine::GameObject* slot, const std::string& name, glm::vec2 position,
                           const std::string& onSprite, const std::string& offSprite, const std::string& key,
                           std::array<engine::GameObject*, 2>& marks, std::function<void()> onClick) {
    engine::Button* button = UiBuild::Button(slot, name, "", position, {150.f, 150.f}, std::move(onClick));
    marks[0] = UiBuild::Image(button->gameObject, "On", onSprite, {0.f, 0.f}, {150.f, 150.f})->gameObject;
    marks[1] = UiBuild::Image(button->gameObject, "Off", offSprite, {0.f, 0.f}, {150.f, 150.f})->gameObject;
    engine::Text* label = Label(slot, key, 38, position + glm::vec2(0.f, -108.f), {270.f, 60.f}, UiBuild::kTextDark);
    // The label hangs beside the button in the slot, not inside it, where both switches would
    // otherwise add an object called "Label". "ButtonSound" gives "ButtonSoundLabel".
    label->gameObject->name = name + "Label";
    ReadingOrder::Attach(*button->gameObject);
    ReadingOrder::Attach(*label->gameObject);
    return button->gameObject;
}

// A row of the comfort settings: its label, and a sliding switch at the end of the row showing one of
// its two marks; the whole row presses the switch.
void ComfortRow(engine::GameObject* slot, const std::string& name, glm::vec2 position, const std::string& key,
                std::array<engine::GameObject*, 2>& marks, std::function<void()> onClick) {
    engine::Button* row = UiBuild::Button(slot, name, "", position, kComfortRow, std::move(onClick));
    // Both ends keep a little room inside the row, for the focus ring drawn round it.
    constexpr float kInset = 14.f;
    // Puts the slider at the right end: (500 - 128) / 2 - 14 = 172, so its right edge is at 236,
    // 14 short of the row's edge at 250.
    const glm::vec2 slider{(kComfortRow.x - kSliderSize.x) * 0.5f - kInset, 0.f};
    marks[0] = UiBuild::Image(row->gameObject, "On", "SwitchOn", slider, kSliderSize)->gameObject;
    marks[1] = UiBuild::Image(row->gameObject, "Off", "SwitchOff", slider, kSliderSize)->gameObject;
    // What is left for the text after the slider, both insets and a gap of 20: 500 - 128 - 28 - 20
    // = 324. Centred at -74, the label runs from -236 to 88, and the slider begins at 108.
    const float labelWidth = kComfortRow.x - kSliderSize.x - 2.f * kInset - 20.f;
    engine::Text* label = Label(row->gameObject, key, 34, {(labelWidth - kComfortRow.x) * 0.5f + kInset, 2.f},
                                {labelWidth, kComfortRow.y}, UiBuild::kTextDark);
    // Aligned left, so that the texts of both rows start at the same x whatever their length.
    label->alignment = engine::TextAnchor::MiddleLeft;
    for (engine::GameObject* mark : marks) {
        // The marks let presses through to the row, which is the button.
        mark->GetComponent<engine::Image>()->raycastTarget = false;
        ReadingOrder::Attach(*mark);
    }
    ReadingOrder::Attach(*label->gameObject);
}

engine::GameObject* SceneButton(engine::GameObject* slot, const std::string& name, const std::string& key,
                                glm::vec2 position, std::function<void()> onClick) {
    engine::Button* button = UiBuild::Button(slot, name, "ButtonOrange", position, kWideButton, std::move(onClick));
    Label(button->gameObject, key, 38, {0.f, 4.f}, {400.f, 100.f}, UiBuild::kTextLight);
    return button->gameObject;
}

}  // namespace

void PanelSetting::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelSetting>();
    engine::Weak<PanelSetting> owner(panel);
    // Turns a method of the panel into a click handler. The handler holds the panel weakly and
    // does nothing once it is gone. The method is called through its pointer, so handlers must
    // take no arguments and return nothing.
    auto call = [owner](void (PanelSetting::*button)()) {
        return [owner, button] {
            if (PanelSetting* p = owner.Get()) (p->*button)();
        };
    };
    const PanelFrame frame = PanelFrame::Build(root, *panel, "Settings", kBodySize);
    Language::Attach(*frame.title, "Settings");
    engine::GameObject* slot = frame.slot;

    Switch(slot, "ButtonSound", {-140.f, 250.f}, "IconSoundOn", "IconSoundOff", "Sound", panel->soundMark,
           call(&PanelSetting::ButtonSound));
    Switch(slot, "ButtonMusic", {140.f, 250.f}, "IconMusicOn", "IconMusicOff", "Music", panel->musicMark,
           call(&PanelSetting::ButtonMusic));
    // The two rows are 96 high and 106 apart, which leaves 10 between them. The first one's top
    // edge is at 98, just under the switch labels, which end at 112.
    ComfortRow(slot, "ButtonReduceMotion", {0.f, 50.f}, "Reduce motion", panel->reduceMotionMark,
               call(&PanelSetting::ButtonReduceMotion));
    ComfortRow(slot, "ButtonColourSymbols", {0.f, -56.f}, "Colour symbols", panel->colourSymbolsMark,
               call(&PanelSetting::ButtonColourSymbols));

    engine::Button* language = UiBuild::Button(slot, "ButtonLanguage", "ButtonBlue", {0.f, -200.f}, kWideButton,
                                               call(&PanelSetting::ButtonLanguage));
    // Built without a flag: RefreshLanguage fills it in, and Enter runs that before the panel is
    // shown.
    panel->languageIcon = UiBuild::Image(language->gameObject, "Flag", "", {-148.f, 5.f}, {96.f, 70.f});
    panel->languageIcon->raycastTarget = false;
    ReadingOrder::Attach(*panel->languageIcon->gameObject);
    ReadingOrder::Attach(*Label(language->gameObject, "Language", 40, {46.f, 4.f}, {280.f, 100.f}, UiBuild::kTextLight)->gameObject);
    // Filled by the language's value, not by its position in the table, so that RefreshLanguage
    // can look it up directly. The sprite names are made the same way as in the language list.
    for (const auto& [type, name] : EnumTable<LanguageType>::entries)
        panel->languageSprite[ToInt(type)] = "Flag" + std::string(name);

    // One place for the way out: the scene decides which of the three shows.
    const glm::vec2 exit{0.f, -340.f};
    // All three are built at the same position, and the first Refresh settles which one stays on.
    panel->buttonQuitGame = SceneButton(slot, "ButtonQuitGame", "Quit game", exit, call(&PanelSetting::ButtonQuitGame));
    panel->buttonMainMenu = SceneButton(slot, "ButtonMainMenu", "Main menu", exit, call(&PanelSetting::ButtonMainMenu));
    panel->buttonQuitLevel =
        SceneButton(slot, "ButtonQuitLevel", "Quit level", exit, call(&PanelSetting::ButtonQuitLevel));

    // The promotion places hang below the card, so that the card looks whole while they are empty.
    const float below = -kBodySize.y * 0.5f;
    // The card's lower edge is at -450, so this button is centred at -530 and its top edge, at
    // -475, hangs 25 below the card.
    engine::Button* moreGame = UiBuild::Button(slot, "ButtonMoreGame", "ButtonGreen", {-110.f, below - 80.f},
                                               {320.f, 110.f}, call(&PanelSetting::ButtonMoreGame));
    panel->moreGameGo = moreGame->gameObject;
    Label(moreGame->gameObject, "More games", 34, {0.f, 4.f}, {290.f, 90.f}, UiBuild::kTextLight);
    panel->countSlot =
        UiBuild::Image(moreGame->gameObject, "CountSlot", "CountBadge", {145.f, 40.f}, {52.f, 52.f})->gameObject;
    // A plain text without a Language, since RefreshPromotion writes a number into it.
    panel->countText = UiBuild::Text(panel->countSlot, "Count", "0", 28, {0.f, 1.f}, {52.f, 52.f}, UiBuild::kTextLight);
    panel->countText->bold = true;
    // The image belongs to the button itself, so when RefreshPromotion hides it for want of a
    // promotion, nothing is left to press.
    panel->adImage =
        UiBuild::Button(slot, "AdImage", "", {205.f, below - 100.f}, {180.f, 180.f}, call(&PanelSetting::ButtonAD))
            ->GetComponent<engine::Image>();
}
