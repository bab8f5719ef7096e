#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// A multicast notification. A subscriber tied to an owner is skipped once the owner is destroyed.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Subscribe(Callback callback) { subscribers_.push_back({std::weak_ptr<char>(), false, std::move(callback)}); }
    void Subscribe(const Trackable* owner, Callback callback) {
        // Owners come and go with scenes; their dead entries go here, so a long-lived event stays small.
        std::erase_if(subscribers_, [](const Subscriber& s) { return s.owned && s.owner.expired(); });
        subscribers_.push_back({owner->Token(), true, std::move(callback)});
    }
    void Clear() { subscribers_.clear(); }
    bool Empty() const { return subscribers_.empty(); }
    std::size_t Count() const { return subscribers_.size(); }

    void Invoke(Args... args) const {
        // A copy, because a callback may subscribe, clear or raise the event again.
        const auto current = subscribers_;
        for (const auto& s : current) {
            if (s.owned && s.owner.expired()) continue;
            s.callback(args...);
        }
    }

private:
    struct Subscriber {
        std::weak_ptr<char> owner;
        bool owned;
        Callback callback;
    };
    std::vector<Subscriber> subscribers_;
};

}  // namespace engine
