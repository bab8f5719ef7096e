/*
 * Answers a purchase request on the desktop in one of two ways. Unless approving is on, Answer
 * logs the refusal and runs the registered notice at once. Otherwise it hands a delayed call to
 * the store's component, which delivers "notifyItemBought" with the product number as text, the
 * form SystemNotify parses.
 */
#include "game/platform/DesktopStore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Host.h"
#include "engine/services/Log.h"

namespace {
std::function<void()>& UnavailableHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void DesktopStore::SetApproving(bool approving) { approving_ = approving; }

void DesktopStore::SetUnavailableHandler(std::function<void()> handler) { UnavailableHandler() = std::move(handler); }

void DesktopStore::Answer(int itemIndex) {
    if (!approving_) {
        engine::Log::Info("purchase of product " + std::to_string(itemIndex) + ": not available in this version");
        if (const auto& handler = UnavailableHandler()) handler();
        return;
    }
    Instance().Invoke(
        [itemIndex] {
            engine::Log::Info("purchase of product " + std::to_string(itemIndex) + " approved by the desktop store");
            engine::Host::Deliver("SystemNotify", "notifyItemBought", std::to_string(itemIndex));
        },
        kApprovalDelay);
}

DesktopStore& DesktopStore::Instance() {
    // The weak handle yields nothing before the first approved purchase, or once the component is
    // gone; a new object is then built and remembered.
    if (DesktopStore* store = instance_.Get()) return *store;
    engine::GameObject* object = engine::GameObject::Create("DesktopStore");
    engine::GameObject::DontDestroyOnLoad(object);
    DesktopStore* store = object->AddComponent<DesktopStore>();
    instance_ = engine::Weak<DesktopStore>(store);
    return *store;
}
