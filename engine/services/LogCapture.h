#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Log.h"

namespace engine {

// Keeps the lines the log would write to standard error for as long as it lives, so a test reads
// what was reported without touching the process's streams. Captures nest: the newest one receives,
// and the one before it receives again once it ends.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    // Every line, each ending in a newline, as standard error would have shown them.
    std::string Text() const;
    bool Contains(std::string_view part) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace engine
