#pragma once

// The purchases for money asked of the host and not yet answered, counted per product in the store:
// a shell that answers after the game was killed still finds its request, and an answer that comes
// twice, or that nobody asked for, finds none.
class DataPurchase {
public:
    static constexpr int kMostWaiting = 99;

    void AddWaiting(int itemIndex);
    // Takes one request of the product; false when none waits.
    bool TakeWaiting(int itemIndex);
    int GetWaiting(int itemIndex) const;
};
