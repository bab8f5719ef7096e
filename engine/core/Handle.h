#pragma once
#include <memory>

namespace engine {

// Gives an object a liveness token that weak handles can check, so that tweens, sequences, scheduled
// calls and subscribers never follow a pointer to something already destroyed.
class Trackable {
public:
    Trackable() : alive_(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<char> Token() const { return alive_; }

private:
    std::shared_ptr<char> alive_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target) {  // NOLINT: implicit on purpose, handles are taken everywhere
        if (target) token_ = target->Token();
    }

    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Expired() const { return token_.expired(); }
    void Reset() { *this = Weak(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
