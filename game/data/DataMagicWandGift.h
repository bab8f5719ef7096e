#pragma once

// The magic wand gift offer's time: it opens for a while after some closes of the gold shop.
class DataMagicWandGift {
public:
    // Closes the offer: its end is now.
    void InitMagicWandGiftTime();
    // Opens the offer from now on.
    void SetMagicWandGiftTime();
    // Seconds until the offer closes, 0 once it has.
    int GetMagicWandGiftTime() const;

private:
    static constexpr int offerMinutes = 20;
};
