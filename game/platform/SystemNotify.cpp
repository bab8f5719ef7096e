/*
 * Turns the host's text callbacks into changes of the game's state. OnHostCallback picks the
 * method by name, and ParseNumber stops a callback whose number is malformed. A purchase must then
 * name a known product and match a waiting request before GrantPurchase settles its reward and the
 * registered handler receives it; a watched video follows a shorter path with a waiting flag of
 * its own. The readiness flag is static while the list of offers belongs to one component, so
 * Start applies the flag to the offers gathered so far.
 */
#include "game/platform/SystemNotify.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "game/data/DataMagicWandGift.h"
#include "game/data/ManagerData.h"
#include "game/platform/SystemPorting.h"

namespace {
constexpr int kToolCount = 7;
constexpr std::size_t kShownLength = 40;
constexpr int kFirstGiftGold = 150;
constexpr int kFirstGiftLives = 5;
constexpr int kFirstGiftTool1 = 1;
constexpr int kMonsterGiftLives = 5;
constexpr int kMonsterGiftTools = 2;

// These numbers are what the host sends back, so they must stay in step with it. The packs form
// unbroken ranges because a pack's table index is its number minus the first of its range.
enum Product {
    FirstGoldPack = 1,
    LastGoldPack = 6,
    FirstGiftPack = 7,
    LastGiftPack = 12,
    PiggyBank = 13,
    FirstPurchaseGift = 14,
    FirstMagicWandPack = 15,
    LastMagicWandPack = 17,
    MonsterGift = 18,
};

void AddEveryTool(RewardVector& reward, int count) {
    // Tools are numbered from 1 and their slots follow one another from FirstTool. The count
    // replaces whatever a slot held.
    for (int tool = 1; tool <= kToolCount; ++tool) reward[RewardIndex::FirstTool + tool - 1] = count;
}

// Outside input may be anything: the log gets a short, printable view of it.
std::string Shown(const std::string& argument) {
    std::string shown;
    for (char c : argument.substr(0, kShownLength))
        shown += static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F ? c : '?';
    // Reports the full length, so an argument of 50 characters shows its first 40 and then "...
    // (50 characters)".
    if (argument.size() > kShownLength) shown += "... (" + std::to_string(argument.size()) + " characters)";
    return shown;
}

// A function-local static: handlers register from static initialisers of other files.
SystemNotify::RewardHandler& RegisteredRewardHandler() {
    static SystemNotify::RewardHandler handler;
    return handler;
}
}  // namespace

void SystemNotify::SetRewardHandler(RewardHandler handler) { RegisteredRewardHandler() = std::move(handler); }

void SystemNotify::ShowReward(const RewardVector& reward) {
    if (const RewardHandler& handler = RegisteredRewardHandler()) handler(reward);
    else engine::Log::Error("a reward came from the host, but nothing is registered to show it");
}

void SystemNotify::Start() { ShowGift(); }

void SystemNotify::AddGift(engine::GameObject* offer) {
    engine::GameObject* notify = engine::GameObject::Find("/SystemNotify");
    // An offer built in a scene without this object, or without the component on it, is logged and
    // left as it is.
    SystemNotify* receiver = notify ? notify->GetComponent<SystemNotify>() : nullptr;
    if (!receiver) {
        engine::Log::Error("a video offer was built where no SystemNotify hears the host");
        return;
    }
    receiver->gift.emplace_back(offer);
    // Sets the state at once, so an offer added after Start need not wait for the next callback
    // from the host.
    offer->SetActive(isVideoReady);
}

// True means that the name was recognised, even if the argument is then refused.
bool SystemNotify::OnHostCallback(std::string_view method, const std::string& argument) {
    if (method == "notifyVideoReady") notifyVideoReady(argument);
    else if (method == "notifyItemBought") notifyItemBought(argument);
    else if (method == "addGold") addGold(argument);
    else return false;
    return true;
}

std::optional<int> SystemNotify::ParseNumber(std::string_view callback, const std::string& argument) {
    int value = 0;
    if (!argument.empty() && argument.size() <= maxArgumentLength) {
        auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
        // The whole text must be consumed: "12a" stops early and is refused, as are a leading
        // space or plus sign and a value too large for int. "-3" does parse, so callers check the
        // range themselves.
        if (ec == std::errc() && end == argument.data() + argument.size()) return value;
    }
    engine::Log::Error(std::string(callback) + ": ignored, not a number: '" + Shown(argument) + "'");
    return std::nullopt;
}

void SystemNotify::notifyVideoReady(const std::string& param) {
    const std::optional<int> ready = ParseNumber("notifyVideoReady", param);
    if (!ready) return;
    // Only 1 means ready; any other number hides the offers, while text that is no number leaves
    // the earlier state in place.
    isVideoReady = *ready == 1;
    ShowGift();
}

void SystemNotify::ShowGift() {
    // Offers are held weakly, so those already destroyed are passed over.
    for (const auto& offer : gift)
        if (engine::GameObject* object = offer.Get()) object->SetActive(isVideoReady);
}

void SystemNotify::notifyItemBought(const std::string& result) {
    const std::optional<int> product = ParseNumber("notifyItemBought", result);
    if (!product) return;
    // Checked before the waiting request is looked up, so an unknown number takes nothing.
    if (*product < FirstGoldPack || *product > MonsterGift) {
        engine::Log::Error("notifyItemBought: ignored, no product " + std::to_string(*product));
        return;
    }
    ManagerData& data = *ManagerData::Instance();
    DataGold& gold = data.dataGold;
    // The request is taken with the goods: a doubled answer, or one nobody asked for, grants nothing.
    engine::Prefs::Transaction purchase;
    if (!data.dataPurchase.TakeWaiting(*product)) {
        engine::Log::Error("notifyItemBought: ignored, no purchase of product " + std::to_string(*product) +
                           " is waiting");
        return;
    }
    const std::optional<RewardVector> reward = GrantPurchase(*product);
    // The branches of ProductReward cover 1 to 18 without a gap, the same range as the check
    // above. This exit matters if a product is added to the enum without a branch there.
    if (!reward) return;
    ShowReward(*reward);
    // The piggy bank gives up exactly the gold it paid.
    if (*product == PiggyBank) gold.ChangePiggyBankGoldValue(-(*reward)[RewardIndex::Gold]);
    // Raised last, after GrantPurchase has stored the bought flag and the reward has been shown.
    if (*product == FirstPurchaseGift) gold.OnChangeGiftType.Invoke();
}

// Works out the reward without changing any data, so a shop can ask before the purchase. Product
// 9, for example, is gift pack 2: its gold and its tool count both come from index 2 of their
// tables. Slots a product does not mention stay at zero.
std::optional<RewardVector> SystemNotify::ProductReward(int itemIndex) {
    const DataGold& gold = ManagerData::Instance()->dataGold;
    RewardVector reward{};
    if (itemIndex >= FirstGoldPack && itemIndex <= LastGoldPack) {
        reward[RewardIndex::Gold] = DataGold::buyGoldCount[itemIndex - FirstGoldPack];
    } else if (itemIndex >= FirstGiftPack && itemIndex <= LastGiftPack) {
        const int pack = itemIndex - FirstGiftPack;
        reward[RewardIndex::Gold] = DataGold::buyGiftGoldCount[pack];
        AddEveryTool(reward, DataGold::buyGiftToolCount[pack]);
    } else if (itemIndex == PiggyBank) {
        reward[RewardIndex::Gold] = gold.GetPiggyBankGoldValue();
    } else if (itemIndex == FirstPurchaseGift) {
        reward[RewardIndex::Gold] = kFirstGiftGold;
        reward[RewardIndex::Life] = kFirstGiftLives;
        reward[RewardIndex::FirstTool] = kFirstGiftTool1;
    } else if (itemIndex >= FirstMagicWandPack && itemIndex <= LastMagicWandPack) {
        const int pack = itemIndex - FirstMagicWandPack;
        reward[RewardIndex::Gold] = DataMagicWandGift::goldValue[pack];
        reward[RewardIndex::FirstTool] = DataMagicWandGift::toolValue[pack];
    } else if (itemIndex == MonsterGift) {
        reward[RewardIndex::Life] = kMonsterGiftLives;
        AddEveryTool(reward, kMonsterGiftTools);
    } else {
        return std::nullopt;
    }
    return reward;
}

// Records what must be remembered about the product and may lower the reward. If the piggy bank
// holds 100 and the player is 30 below the gold cap, the reward becomes 30; notifyItemBought then
// passes -30 to the piggy bank, so 70 remain. Call it once per purchase, after the waiting request
// has been taken.
std::optional<RewardVector> SystemNotify::GrantPurchase(int itemIndex) {
    std::optional<RewardVector> reward = ProductReward(itemIndex);
    if (!reward) return std::nullopt;
    DataGold& gold = ManagerData::Instance()->dataGold;
    // Gift packs are marked by their index from 0, so product 7 marks pack 0 and product 12 marks
    // pack 5.
    if (itemIndex >= FirstGiftPack && itemIndex <= LastGiftPack) gold.SetGiftBought(itemIndex - FirstGiftPack);
    // Gold won since the request may leave the cap no room for all of the piggy bank: what does not
    // fit stays in it rather than being lost.
    if (itemIndex == PiggyBank)
        (*reward)[RewardIndex::Gold] =
            std::clamp(DataGold::goldMaxValue - gold.GetGoldValue(), 0, (*reward)[RewardIndex::Gold]);
    if (itemIndex == FirstPurchaseGift) engine::Prefs::SetInt("IsFirstGiftBought", 1);
    return reward;
}

// The argument is ignored, since the reward is the fixed kVideoGold whatever the host sends.
void SystemNotify::addGold(const std::string&) {
    // The request is taken with the reward: a video reported twice, or one nobody asked for, pays nothing.
    engine::Prefs::Transaction watched;
    if (engine::Prefs::GetInt(SystemPorting::kVideoWaitingKey) == 0) {
        engine::Log::Error("addGold: ignored, no rewarded video is waiting");
        return;
    }
    // Cleared before the reward is shown, so a second report finds no waiting video and stops at
    // the check above.
    engine::Prefs::SetInt(SystemPorting::kVideoWaitingKey, 0);
    RewardVector reward{};
    reward[RewardIndex::Gold] = kVideoGold;
    ShowReward(reward);
}

namespace {
// Registered during static initialisation under kTemplate; building the template puts the
// component on its root object.
const engine::TemplateRegistration systemNotifyTemplate(SystemNotify::kTemplate, [](engine::GameObject& root) {
    root.AddComponent<SystemNotify>();
});
}  // namespace
