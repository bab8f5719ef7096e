#include "app/StopSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

namespace {
volatile std::sig_atomic_t received = 0;
// Readable once a signal has arrived: a write waits on it next to its own file.
int wakeRead = -1;
int wakeWrite = -1;

void Note(int signal) {
    const int savedErrno = errno;
    received = signal;
    if (wakeWrite >= 0) {
        [[maybe_unused]] const ssize_t ignored = write(wakeWrite, "!", 1);
    }
    errno = savedErrno;
}
}  // namespace

void StopSignals::Install() {
    int wake[2];
    if (wakeRead < 0 && pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead = wake[0];
        wakeWrite = wake[1];
    }
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // Other calls carry on as if nothing came; a Write wakes through its pipe instead.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::Received() { return received; }

void StopSignals::ThrowIfReceived() {
    if (received) throw Stopped{};
}

bool StopSignals::Write(int fd, std::string_view text) {
    while (!text.empty()) {
        pollfd waits[2] = {{fd, POLLOUT, 0}, {wakeRead, POLLIN, 0}};
        if (received) return false;
        if (poll(waits, wakeRead >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (received) return false;
        // A pipe that polls writable takes PIPE_BUF bytes without blocking.
        const ssize_t written = write(fd, text.data(), std::min<std::size_t>(text.size(), PIPE_BUF));
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void StopSignals::EndIfReceived() {
    const int signal = received;
    if (!signal) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    std::raise(signal);
    // Only when the signal is blocked: the shell's convention for a run ended by a signal.
    _exit(128 + signal);
}
