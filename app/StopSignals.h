#pragma once
#include <string_view>

// SIGINT and SIGTERM for a headless run that owns temporary files. The handler only notes the
// signal; the run stops at its next frame, unwinds (so its folders are removed and its store
// closed), and then ends by the same signal, so whoever started it sees how it ended.
class StopSignals {
public:
    // Thrown between frames once a signal has arrived; the run's owner catches it.
    struct Stopped {};

    // Installs the handlers for this process.
    static void Install();
    // The signal that arrived, or 0.
    static int Received();
    static void ThrowIfReceived();
    // Writes all of `text` to `fd`, waiting for a slow reader, but gives up (false) once a signal
    // has arrived, so a reader that stopped reading cannot keep the run from ending. False too on
    // a write error.
    static bool Write(int fd, std::string_view text);
    // When a signal arrived: ends the process by it, with its default action. Else returns.
    static void EndIfReceived();
};
