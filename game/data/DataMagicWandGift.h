#pragma once
#include <array>

// The magic wand gift offer: three packs of gold with pieces of tool 1, open for a while after some
// closes of the gold shop.
class DataMagicWandGift {
public:
    static constexpr std::array<int, 3> goldValue{80, 100, 150};
    static constexpr std::array<int, 3> toolValue{1, 5, 8};

    // Closes the offer: its end is now.
    void InitMagicWandGiftTime();
    // Opens the offer from now on.
    void SetMagicWandGiftTime();
    // Seconds until the offer closes, 0 once it has.
    int GetMagicWandGiftTime() const;

private:
    static constexpr int offerMinutes = 20;
};
