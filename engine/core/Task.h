#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct Sequence;

// A timed sequence: a coroutine that co_awaits waits. A Task does nothing until it is started with
// Component::StartCoroutine or awaited inside another Task; it owns its coroutine frame, so a parent's
// frame owns the nested sequences it awaits and they stop together.
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        Sequence* sequence = nullptr;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Resumer {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Resumer{};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a Task runs it at once up to its first wait; the awaiting sequence resumes when it ends.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().continuation = parent;
        handle_.promise().sequence = parent.promise().sequence;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended sequence is waiting for.
struct PendingWait {
    enum class Kind { None, Seconds, Until } kind = Kind::None;
    double delay = 0.0;
    double elapsed = 0.0;
    long long startFrame = 0;
    std::function<bool()> predicate;
};

// A running top-level sequence, kept by the world in start order.
struct Sequence {
    // The component that started it, as the key of the world's index by owner; `owner` says whether
    // it still lives.
    const Component* startedBy = nullptr;
    std::weak_ptr<char> owner;
    Task task;
    Task::Handle leaf;  // the innermost coroutine, suspended on `wait`
    PendingWait wait;
    bool running = false;
    bool cancelled = false;
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);
};

// Lets a caller ask whether a sequence it started is still going.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<bool> finished) : finished_(std::move(finished)) {}
    bool IsRunning() const { return finished_ && !*finished_; }

private:
    std::shared_ptr<bool> finished_;
};

namespace detail {
struct LeafAwaiter {
    PendingWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Ends at the first frame whose accumulated time reaches `seconds`; never in the frame it started.
detail::LeafAwaiter Wait(double seconds);
// Checked once per frame from the next frame on. Capture only plain pointers in a predicate written
// inside the co_await: this compiler destroys temporaries of a co_await expression twice, which
// releases an owning capture (a shared_ptr) too early.
detail::LeafAwaiter WaitUntil(std::function<bool()> predicate);

}  // namespace engine
