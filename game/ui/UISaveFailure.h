#pragma once

// Tells the player, in their language, that their progress cannot be saved (a full disk, a
// read-only store): a card over everything at the top of the screen for a few seconds, once, however
// many writes fail after it. The card is the scene object "/UISaveFailure".
class UISaveFailure {
public:
    static constexpr const char* kMessage = "Your progress cannot be saved";
    static constexpr float kShowTime = 5.f;

    // From now on the first failed write of the store shows the notice; called when a game starts.
    static void Watch();

private:
    static void Show();

    static inline bool told_ = false;
};
