#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/Host.h"
#include "game/types/RewardVector.h"

namespace engine {
class GameObject;
}

// Hears the host's callbacks on the scene object "SystemNotify" of each scene: a rewarded video is
// ready or not, a purchase went through, a video was watched. Arguments come from outside the game,
// so anything that is not what a callback expects is logged and changes nothing.
class SystemNotify : public engine::Component, public engine::HostCallbackReceiver {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr const char* kTemplate = "Prefab/Platform/SystemNotify";
    // Longer arguments are not looked at: no number the host sends is anywhere near this long.
    static constexpr std::size_t maxArgumentLength = 32;
    static constexpr int kVideoGold = 5;

    // What the host grants is credited and shown by the economy, which registers its handlers here:
    // a purchase's product number, a watched video's reward.
    using PurchaseHandler = std::function<void(int product)>;
    static void SetPurchaseHandler(PurchaseHandler handler);
    using RewardHandler = std::function<void(const RewardVector&)>;
    static void SetRewardHandler(RewardHandler handler);

    // A rewarded video is ready to show; survives scene changes.
    static inline bool isVideoReady = false;
    // The scene's offers of a rewarded video, shown only while one is ready.
    std::vector<engine::Weak<engine::GameObject>> gift;

    void Start() override;

    // Hands `offer` to the video offers of the current scene's "SystemNotify".
    static void AddGift(engine::GameObject* offer);

    void notifyVideoReady(const std::string& param);
    void notifyItemBought(const std::string& result);
    void addGold(const std::string& param);

    bool OnHostCallback(std::string_view method, const std::string& argument) override;

private:
    static void ShowReward(const RewardVector& reward);
    void ShowGift();
    // The decimal integer `argument` holds; nothing, and a log line, when it holds anything else.
    static std::optional<int> ParseNumber(std::string_view callback, const std::string& argument);
};
