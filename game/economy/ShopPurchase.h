#pragma once
#include <string_view>

#include "game/types/RewardVector.h"

// A purchase for money, from the shop's button to the goods. It asks the host for a product once its
// goods are known to fit the player's stocks: gold or tools that would pass their maximum are refused
// with a notice before anything is charged; lives that would pass theirs are told, and the purchase
// goes on (the lives are a small part of every pack that has them, and the store still asks the
// player to confirm the payment). When the host answers that it went through, it grants the goods.
class ShopPurchase {
public:
    static constexpr const char* kTooMuchGold = "You have too much gold for this pack";
    static constexpr const char* kTooManyTools = "You have too many tools for this pack";
    static constexpr const char* kLivesFull = "Your lives are full: the pack's lives will not all fit";
    static constexpr float kNoticeTime = 3.f;

    enum class Room { Fits, LivesOver, GoldOver, ToolsOver };
    // Where `reward` would pass a stock's maximum, gold and tools before lives.
    static Room Check(const RewardVector& reward);
    // Plays the click and asks the host for `product` unless its goods do not fit; true when asked.
    static bool Buy(int product);
    // The host's answer that `product` was bought: the request is taken, the goods are credited and
    // shown, all in one write. An answer nobody asked for, or that comes twice, grants nothing.
    static void Deliver(int product);
};
