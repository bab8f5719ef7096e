/*
 * Sends log lines to a replaceable sink or, without one, to standard error. Development messages
 * are also stored in a list.
 */
#include "engine/services/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {
std::vector<std::string>& devMessages() {
    static std::vector<std::string> messages;
    return messages;
}
bool verbose = false;

Log::Sink& sink() {
    static Log::Sink current;
    return current;
}

void writeLine(std::string_view prefix, std::string_view message) {
    if (sink()) {
        std::string line(prefix);
        line += message;
        sink()(line);
        return;
    }
    // Printed by length, because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(), static_cast<int>(message.size()),
                 message.data());
}
}  // namespace

// Stored even when verbose is off; the flag only decides whether the line is also written.
void Log::Dev(std::string_view message) {
    devMessages().emplace_back(message);
    if (verbose) writeLine("[dev] ", message);
}

// Written whatever the verbose flag says.
void Log::Error(std::string_view message) { writeLine("meadowpop: ", message); }

void Log::Info(std::string_view message) {
    if (verbose) writeLine("", message);
}

const std::vector<std::string>& Log::DevMessages() { return devMessages(); }
void Log::ClearDevMessages() { devMessages().clear(); }
void Log::SetVerbose(bool on) { verbose = on; }

Log::Sink Log::SetSink(Sink replacement) { return std::exchange(sink(), std::move(replacement)); }

}  // namespace engine
