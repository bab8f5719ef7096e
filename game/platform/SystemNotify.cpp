/*
 * Routes the host's named callbacks to handlers and to the scene's video offers. OnHostCallback
 * picks the method, ParseNumber checks numeric arguments, and the result goes to the registered
 * purchase or reward handler, or into isVideoReady. That flag is static while the offers belong to
 * one component, so Start applies it again to the offers of a new scene.
 */
#include "game/platform/SystemNotify.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "game/platform/SystemPorting.h"

namespace {
constexpr std::size_t kShownLength = 40;

// Outside input may be anything: the log gets a short, printable view of it.
std::string Shown(const std::string& argument) {
    std::string shown;
    for (char c : argument.substr(0, kShownLength))
        shown += static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F ? c : '?';
    // An argument of 45 characters shows its first 40, then "... (45 characters)".
    if (argument.size() > kShownLength) shown += "... (" + std::to_string(argument.size()) + " characters)";
    return shown;
}

// Set by the economy's registry at start.
SystemNotify::PurchaseHandler& RegisteredPurchaseHandler() {
    // A function's static is built on first use, so a handler can be registered however early that
    // happens.
    static SystemNotify::PurchaseHandler handler;
    return handler;
}

SystemNotify::RewardHandler& RegisteredRewardHandler() {
    static SystemNotify::RewardHandler handler;
    return handler;
}
}  // namespace

void SystemNotify::SetPurchaseHandler(PurchaseHandler handler) { RegisteredPurchaseHandler() = std::move(handler); }

void SystemNotify::SetRewardHandler(RewardHandler handler) { RegisteredRewardHandler() = std::move(handler); }

void SystemNotify::ShowReward(const RewardVector& reward) {
    // An empty std::function tests false; calling it would throw.
    if (const RewardHandler& handler = RegisteredRewardHandler()) handler(reward);
    else engine::Log::Error("a reward came from the host, but nothing is registered to show it");
}

void SystemNotify::Start() { ShowGift(); }

void SystemNotify::AddGift(engine::GameObject* offer) {
    engine::GameObject* notify = engine::GameObject::Find("/SystemNotify");
    SystemNotify* receiver = notify ? notify->GetComponent<SystemNotify>() : nullptr;
    if (!receiver) {
        engine::Log::Error("a video offer was built where no SystemNotify hears the host");
        return;
    }
    receiver->gift.emplace_back(offer);
    // The offer may arrive after Start has run, so it takes the current state here instead of
    // waiting for the next report.
    offer->SetActive(isVideoReady);
}

bool SystemNotify::OnHostCallback(std::string_view method, const std::string& argument) {
    if (method == "notifyVideoReady") notifyVideoReady(argument);
    else if (method == "notifyItemBought") notifyItemBought(argument);
    else if (method == "addGold") addGold(argument);
    else return false;
    // True means the name was known, even if the argument was then ignored.
    return true;
}

std::optional<int> SystemNotify::ParseNumber(std::string_view callback, const std::string& argument) {
    int value = 0;
    if (!argument.empty() && argument.size() <= maxArgumentLength) {
        auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
        // from_chars stops at the first character that does not fit, so the end must be checked
        // too: "12x" yields 12 but is refused. A leading space or plus sign is refused as well,
        // while "-1" passes.
        if (ec == std::errc() && end == argument.data() + argument.size()) return value;
    }
    engine::Log::Error(std::string(callback) + ": ignored, not a number: '" + Shown(argument) + "'");
    return std::nullopt;
}

void SystemNotify::notifyVideoReady(const std::string& param) {
    const std::optional<int> ready = ParseNumber("notifyVideoReady", param);
    if (!ready) return;
    // A number other than 1 means not ready; text that is no number has already returned and
    // leaves the flag as it was.
    isVideoReady = *ready == 1;
    ShowGift();
}

void SystemNotify::ShowGift() {
    for (const auto& offer : gift)
        if (engine::GameObject* object = offer.Get()) object->SetActive(isVideoReady);
}

void SystemNotify::notifyItemBought(const std::string& result) {
    const std::optional<int> product = ParseNumber("notifyItemBought", result);
    if (!product) return;
    if (const PurchaseHandler& handler = RegisteredPurchaseHandler()) handler(*product);
    else engine::Log::Error("a purchase came from the host, but nothing is registered to grant it");
}

void SystemNotify::addGold(const std::string&) {
    // The request is taken with the reward: a video reported twice, or one nobody asked for, pays nothing.
    engine::Prefs::Transaction watched;
    if (engine::Prefs::GetInt(SystemPorting::kVideoWaitingKey) == 0) {
        engine::Log::Error("addGold: ignored, no rewarded video is waiting");
        return;
    }
    // Cleared before the reward is handed out, so a second report finds 0 and stops above.
    engine::Prefs::SetInt(SystemPorting::kVideoWaitingKey, 0);
    RewardVector reward{};
    reward[RewardIndex::Gold] = kVideoGold;
    ShowReward(reward);
}

void SystemNotify::BuildTemplate(engine::GameObject& root) { root.AddComponent<SystemNotify>(); }
