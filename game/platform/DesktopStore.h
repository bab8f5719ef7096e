#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The desktop has no shell to charge a purchase, so it answers one itself. A player meets an honest
// notice that purchases are not available in this version; a game started for development approves
// every purchase after about a second, calling back as a shell would, so the whole flow can be played.
class DesktopStore : public engine::Component {
public:
    static constexpr float kApprovalDelay = 1.f;

    static void SetApproving(bool approving);
    static bool IsApproving() { return approving_; }
    // Tells the player that nothing can be bought; the economy registers its notice here.
    static void SetUnavailableHandler(std::function<void()> handler);

    // Answers the purchase of product `itemIndex` just asked of the host.
    static void Answer(int itemIndex);

private:
    // The store's clock lives on an object of its own that survives scene changes.
    static DesktopStore& Instance();

    static inline bool approving_ = false;
    static inline engine::Weak<DesktopStore> instance_;
};
