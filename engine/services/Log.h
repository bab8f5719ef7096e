#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Two channels: the development log, which receives the game's few fixed messages (tests read it),
// and diagnostics for the engineer on standard error.
class Log {
public:
    static void Dev(std::string_view message);
    static void Error(std::string_view message);
    static void Info(std::string_view message);

    static const std::vector<std::string>& DevMessages();
    static void ClearDevMessages();
    // Quiets Info lines (errors still go out); headless tools keep stdout and stderr clean.
    static void SetVerbose(bool verbose);

    // Receives each line meant for standard error, without its newline, instead of standard error.
    using Sink = std::function<void(std::string_view line)>;
    // An empty sink sends the lines to standard error again. Returns the sink it replaces.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
