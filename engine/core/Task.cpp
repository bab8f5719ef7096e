/*
 * Connects co_await to the world's sequence list: Wait and WaitUntil only describe a wait, and
 * suspending on the returned awaiter stores it in the running Sequence, where the world polls it.
 */
#include "engine/core/Task.h"

#include <cstdlib>
#include <exception>

#include "engine/core/Time.h"
#include "engine/services/Log.h"

namespace engine {

void Task::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type for the log; the process then aborts.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a timed sequence threw: ") + e.what());
    } catch (...) {
        Log::Error("a timed sequence threw an unknown exception");
    }
    std::abort();
}

namespace detail {
void LeafAwaiter::await_suspend(Task::Handle h) noexcept {
    Sequence* sequence = h.promise().sequence;
    if (!sequence) {
        Log::Error("a wait was reached outside a started sequence");
        std::abort();
    }
    sequence->leaf = h;
    sequence->wait = std::move(wait);
    // Stamped at suspension, not when Wait is called, so the world can skip the frame in which the
    // wait began.
    sequence->wait.startFrame = Time::frameCount;
}
}  // namespace detail

detail::LeafAwaiter Wait(double seconds) {
    detail::LeafAwaiter awaiter;
    awaiter.wait.kind = PendingWait::Kind::Seconds;
    awaiter.wait.delay = seconds;
    return awaiter;
}

detail::LeafAwaiter WaitUntil(std::function<bool()> predicate) {
    detail::LeafAwaiter awaiter;
    awaiter.wait.kind = PendingWait::Kind::Until;
    awaiter.wait.predicate = std::move(predicate);
    return awaiter;
}

}  // namespace engine
