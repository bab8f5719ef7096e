/*
 * Stores a callable of any suitable type behind one fixed-size object, using a table of function
 * pointers in place of virtual methods. The constructor puts the callable in the byte buffer, or a
 * heap pointer to it there, and picks the table for its type. Calls, copies, moves and destruction
 * then go through that table, which alone knows which of the two the buffer holds. A null table
 * pointer means empty, so it must be cleared whenever the content has moved away or been
 * destroyed.
 */
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity>
class SmallFunction;

// A copyable callable like std::function, but one whose captures fit in `Capacity` bytes lives in
// the object itself: a tween started every few seconds then costs the heap nothing. Larger ones
// still work, from the heap.
template <class R, class... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}  // NOLINT: as std::function takes it
    // Excluding SmallFunction itself matters: otherwise copying a non-const one would prefer this
    // template and try to wrap it in another.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, SmallFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        SmallFunction(F&& callable) {  // NOLINT: a lambda converts as it does to std::function
        using Stored = std::decay_t<F>;
        if constexpr (InPlace<Stored>) new (storage_) Stored(std::forward<F>(callable));
        else *reinterpret_cast<Stored**>(storage_) = new Stored(std::forward<F>(callable));
        ops_ = &kOps<Stored>;
    }
    SmallFunction(const SmallFunction& other) : ops_(other.ops_) {
        if (ops_) ops_->copy(other.storage_, storage_);
    }
    // The move has already ended the source's content, so its table pointer is cleared to keep its
    // destructor from destroying it again.
    SmallFunction(SmallFunction&& other) noexcept : ops_(other.ops_) {
        if (ops_) ops_->move(other.storage_, storage_);
        other.ops_ = nullptr;
    }
    // The by-value parameter is built before Reset runs, so self-assignment works and a copy that
    // throws leaves this object unchanged.
    SmallFunction& operator=(SmallFunction other) noexcept {
        Reset();
        ops_ = other.ops_;
        if (ops_) ops_->move(other.storage_, storage_);
        other.ops_ = nullptr;
        return *this;
    }
    ~SmallFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Must not be called while empty; there is no check here, so test with operator bool first.
    R operator()(Args... args) const { return ops_->invoke(storage_, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*invoke)(void* stored, Args&&... args);
        void (*copy)(const void* from, void* to);
        // Leaves `from` with nothing to destroy.
        void (*move)(void* from, void* to);
        void (*destroy)(void* stored);
    };

    // A move that may throw also sends a callable to the heap, because moving a SmallFunction is
    // noexcept and there only a pointer changes hands.
    template <class F>
    static constexpr bool InPlace = sizeof(F) <= Capacity &&
                                    alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    template <class F>
    static F& Get(void* stored) {
        if constexpr (InPlace<F>) return *std::launder(reinterpret_cast<F*>(stored));
        else return **reinterpret_cast<F**>(stored);
    }

    template <class F>
    static constexpr Ops kOps{
        [](void* stored, Args&&... args) -> R { return Get<F>(stored)(std::forward<Args>(args)...); },
        [](const void* from, void* to) {
            // The cast only lets Get serve both cases; the source is read as const.
            const F& source = Get<F>(const_cast<void*>(from));
            if constexpr (InPlace<F>) new (to) F(source);
            else *reinterpret_cast<F**>(to) = new F(source);
        },
        [](void* from, void* to) {
            if constexpr (InPlace<F>) {
                new (to) F(std::move(Get<F>(from)));
                Get<F>(from).~F();
            } else {
                *reinterpret_cast<F**>(to) = *reinterpret_cast<F**>(from);
            }
        },
        [](void* stored) {
            if constexpr (InPlace<F>) Get<F>(stored).~F();
            else delete *reinterpret_cast<F**>(stored);
        },
    };

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    // Never smaller than a pointer, which a heap callable needs even at a tiny Capacity. It is
    // mutable so that the const call operator can run callables that change their own captures.
    alignas(std::max_align_t) mutable unsigned char storage_[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
