#include "app/StopSignals.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {
volatile std::sig_atomic_t received = 0;

void Note(int signal) { received = signal; }
}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // Restarted calls: a write to a slow pipe carries on, and the frame that follows stops the run.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::Received() { return received; }

void StopSignals::ThrowIfReceived() {
    if (received) throw Stopped{};
}

void StopSignals::EndIfReceived() {
    const int signal = received;
    if (!signal) return;
    std::fflush(stdout);
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    std::raise(signal);
    // Only when the signal is blocked: the shell's convention for a run ended by a signal.
    _exit(128 + signal);
}
