/*
 * Shows the gold balance and flies coins into it. The balance itself is changed elsewhere;
 * HoldBack keeps the newly won part out of the shown number in flyingGold_, FlyGold starts the
 * coins, and each landing in AddGold gives that coin's share back to the number. GoldAni splits
 * the amount, blocks input and starts one AddGold for each coin. A display disabled in mid-flight
 * returns its coins, frees the input and shows the whole balance.
 */
#include "game/economy/UIGold.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/Motion.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerPool.h"

namespace {
constexpr int kGoldPerCoin = 2;
constexpr int kCoinsShownAtOnce = 5;
constexpr float kCoinScale = 20.f;
constexpr float kCoinDepth = -5.f;

ObjectPool<EffectType>& Effects() { return *ManagerPool::Instance()->poolEffect; }
}  // namespace

void UIGold::Init() {
    instance = this;
    ShowGoldValue();
    ManagerData::Instance()->dataGold.OnChangeGold.Subscribe(this, [this] { ShowGoldValue(); });
}

void UIGold::OnDisable() {
    // The coins go back to the pool a frame later: the hierarchy is being walked now.
    for (const engine::Weak<engine::GameObject>& coin : coinsInAir_)
        if (engine::GameObject* left = coin.Get()) {
            // The tweens are killed before the coin goes back, or its endless bob and spin could
            // run on in the pool.
            engine::Tweens::Kill(*left);
            left->SetActive(false);
            Effects().RecycleObject(EffectType::GoldAni, left, 0.f);
        }
    coinsInAir_.clear();
    ReleaseAllInput();
    // Zeroed before the number is drawn again, so what was still in the air is counted in.
    if (std::exchange(flyingGold_, 0) > 0) ShowGoldValue();
}

void UIGold::OnDestroy() { ReleaseAllInput(); }

// Gives back exactly the blocks this display took. A second call finds the count at 0 and does
// nothing, which lets OnDisable and OnDestroy both call it.
void UIGold::ReleaseAllInput() {
    while (inputBlocks_ > 0) ReleaseInput();
}

void UIGold::ReleaseInput() {
    --inputBlocks_;
    engine::EventSystem::ReleaseInput();
}

void UIGold::ShowGoldValue() {
    // With a balance of 150 and 50 in flight it shows 100, then 102 after a coin of 2 lands.
    goldValue->text = std::to_string(ManagerData::Instance()->dataGold.GetGoldValue() - flyingGold_);
}

void UIGold::ButtonAddGold() { CurrencyDisplay::OpenShop(PanelType::PanelGoldShop); }

// Only the shown number falls; the balance is untouched. A negative amount counts as 0.
void UIGold::HoldBack(int gold) {
    flyingGold_ += std::max(gold, 0);
    ShowGoldValue();
}

void UIGold::FlyGold(int value, glm::vec3 pos) {
    if (value > 0) StartCoroutine(GoldAni(value, pos));
}

engine::Task UIGold::GoldAni(int goldCount, glm::vec3 pos) {
    ++inputBlocks_;
    engine::EventSystem::BlockInput();

    // Coins of two, the last one of one for an odd amount; beyond kMostCoins coins each carries an
    // even share, the remainder going to the first.
    goldGoCount = std::min(goldCount / kGoldPerCoin + goldCount % kGoldPerCoin, kMostCoins);
    // 7 gold gives 4 coins of 2, 2, 2 and 1. If kMostCoins were 10, 57 gold would give 10 coins of
    // 5, with 1 more on the first seven.
    if (goldGoCount < kMostCoins) {
        goldAddValue.assign(goldGoCount, kGoldPerCoin);
        if (goldCount % kGoldPerCoin != 0) goldAddValue.back() = 1;
    } else {
        goldAddValue.assign(goldGoCount, goldCount / goldGoCount);
        for (int i = 0; i < goldCount % goldGoCount; ++i) ++goldAddValue[i];
    }

    ShowAmount(goldCount, pos);
    std::vector<engine::Weak<engine::GameObject>> coins;
    for (int i = 0; i < goldGoCount; ++i) coins.emplace_back(MakeCoin(pos));
    coinsInAir_.insert(coinsInAir_.end(), coins.begin(), coins.end());
    StartCoroutine(ShowGold(coins));
    for (int i = goldGoCount - 1; i >= 0; --i) StartCoroutine(AddGold(coins[i], i));

    co_await engine::Wait(goldGoCount * interval + 1.f);
    // OnDisable may have released this block already during the wait; the count keeps it from
    // being released twice.
    if (inputBlocks_ > 0) ReleaseInput();
    if (isRate) {
        isRate = false;
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelRate);
    }
}

void UIGold::ShowAmount(int goldCount, glm::vec3 pos) {
    engine::GameObject* label = Effects().GetObject(EffectType::GoldAddText);
    if (!label) return;
    label->SetParent(gameObject->Parent(), false);
    label->SetActive(true);
    label->transform.SetPosition(pos);
    label->transform.localScale = glm::vec3(0.f);
    auto* text = label->GetComponentInChildren<engine::Text>(true);
    if (text) {
        text->text = "+" + std::to_string(goldCount);
        text->color = {1.f, 1.f, 1.f, 0.f};
        engine::UITweens::Fade(*text, 1.f, 0.25f).Decorative();
        // Starts at 0.75 and takes 0.25, so the text has faded just as the label is due for
        // recycling at 1 second.
        engine::UITweens::Fade(*text, 0.f, 0.25f).SetDelay(0.75f).Decorative();
    }
    engine::Tweens::Scale(*label, glm::vec3(1.f), 0.25f).Decorative();
    engine::Tweens::Move(*label, {pos.x, pos.y + 2.f, pos.z}, 1.f).Decorative();
    Effects().RecycleObject(EffectType::GoldAddText, label, 1.f);
}

engine::GameObject* UIGold::MakeCoin(glm::vec3 pos) {
    engine::GameObject* coin = Effects().GetObject(EffectType::GoldAni);
    if (!coin) return nullptr;
    coin->SetParent(gameObject->Parent(), false);
    coin->SetActive(true);
    coin->transform.SetPosition(
        pos + glm::vec3(engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f), kCoinDepth));
    coin->transform.localScale = glm::vec3(kCoinScale);
    DrawOverCanvas(*coin, 0);
    // The bob is in world units: the coins hang in a UI element, where the same local distance would
    // be a hundredth of it and invisible.
    const glm::vec3 at = coin->transform.GetPosition();
    engine::Tweens::Move(*coin, at + glm::vec3(0.f, engine::Random::Range(0.1f, 0.3f), 0.f), 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
    Spin(*coin);
    return coin;
}

void UIGold::DrawOverCanvas(engine::GameObject& effect, int above) const {
    auto* sprite = effect.GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    const engine::Canvas* canvas = gameObject->GetComponentInParent<engine::Canvas>();
    // A canvas above the effect layer would cover the sprite, so the sprite joins that canvas's
    // layer, one step over it: canvas order 10 with `above` 1 gives 12.
    const bool overPanel = canvas && canvas->sortingLayer > engine::SortingLayers::Effect;
    sprite->sortingLayer = overPanel ? canvas->sortingLayer : engine::SortingLayers::Effect;
    sprite->sortingOrder = (overPanel ? canvas->sortingOrder + 1 : 0) + above;
}

void UIGold::Spin(engine::GameObject& coin) {
    engine::GameObject* c = &coin;
    engine::Tweens::Float(coin, 0.f, -360.f, engine::Random::Range(0.4f, 0.8f),
                          [c](float angle) { c->transform.localEulerAngles.y = angle; })
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
}

// Coins past the fifth appear one each interval: coin 5, counting from 0, shows after one interval
// and leaves in AddGold after five, so each of them is in view for four intervals first.
engine::Task UIGold::ShowGold(std::vector<engine::Weak<engine::GameObject>> goldTemp) {
    for (std::size_t i = 0; i < goldTemp.size(); ++i)
        if (engine::GameObject* coin = goldTemp[i].Get()) coin->SetActive(i < kCoinsShownAtOnce);
    for (std::size_t i = kCoinsShownAtOnce; i < goldTemp.size(); ++i) {
        co_await engine::Wait(interval);
        if (engine::GameObject* coin = goldTemp[i].Get()) coin->SetActive(true);
    }
}

engine::Task UIGold::AddGold(engine::Weak<engine::GameObject> goldTemp, int index) {
    // Read before the first wait, because another flight may refill goldAddValue while this coin
    // is still on its way.
    const int carried = goldAddValue[index];
    co_await engine::Wait(interval * index);
    if (engine::GameObject* coin = goldTemp.Get()) {
        // Stops the bob and also the spin, which is why Spin is called again below.
        engine::Tweens::Kill(*coin);
        const glm::vec3 from = coin->transform.GetPosition();
        const glm::vec3 target = goldPos->GetPosition() + glm::vec3(0.f, 0.f, kCoinDepth);
        const glm::vec3 toward = target - from;
        // Draws the coin back half a unit before it flies. A coin already at the target has no
        // direction to normalise, so it gets no offset.
        const glm::vec3 offset = glm::length(toward) > 0.f ? glm::normalize(toward) * 0.5f : glm::vec3(0.f);
        engine::Tweens::Move(*coin, from - offset, interval).Decorative();
        engine::Tweens::Move(*coin, target, 1.f).SetDelay(interval).SetEase(engine::Ease::InQuad).Decorative();
        Spin(*coin);
    }
    co_await engine::Wait(engine::Motion::DecorativeTime(1.2f));

    // If the coin is gone both sides are null, so this clears other dead entries as well.
    std::erase_if(coinsInAir_, [&goldTemp](const auto& coin) { return coin.Get() == goldTemp.Get(); });
    if (engine::GameObject* coin = goldTemp.Get()) Effects().RecycleObject(EffectType::GoldAni, coin);
    // Done even when there was no coin to fly, so an empty pool cannot leave the number short.
    // Gold that was never held back stops at 0.
    flyingGold_ = std::max(flyingGold_ - carried, 0);
    ShowGoldValue();
    ManagerAudio::Instance()->PlaySound(SoundName::GoldCollcet);
    if (engine::GameObject* shine = Effects().GetObject(EffectType::GoldAdd)) {
        shine->SetParent(gameObject->Parent(), false);
        shine->SetActive(true);
        shine->transform.SetPosition(goldPos->GetPosition());
        DrawOverCanvas(*shine, 1);
        shine->transform.localScale = glm::vec3(0.5f);
        engine::Tweens::Scale(*shine, glm::vec3(1.4f), 0.5f);
        if (auto* glow = shine->GetComponent<engine::SpriteRenderer>()) {
            glow->color.a = 1.f;
            engine::UITweens::Fade(*glow, 0.f, 0.5f).SetEase(engine::Ease::InQuad).Decorative();
        }
        Effects().RecycleObject(EffectType::GoldAdd, shine, 0.5f);
    }
    // Coins can land close together: the running punch is ended and the scale reset first, so
    // punches do not add up.
    engine::Tweens::Kill(goldPos->gameObject);
    goldPos->gameObject.transform.localScale = glm::vec3(1.f);
    engine::Tweens::PunchScale(goldPos->gameObject, glm::vec3(0.25f), 0.2f, 4);
}

void UIGold::BuildTemplate(engine::GameObject& root) {
    CurrencyDisplay parts = CurrencyDisplay::Build(root, "IconGold", 1, 0);
    auto* display = root.AddComponent<UIGold>();
    display->goldValue = parts.value;
    display->goldPos = &parts.icon->gameObject->transform;
    parts.button->onClick.Subscribe(display, [display] { display->ButtonAddGold(); });
}
