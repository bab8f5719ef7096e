#include "engine/services/Log.h"

#include <cstdio>

namespace engine {
namespace {
std::vector<std::string>& devMessages() {
    static std::vector<std::string> messages;
    return messages;
}
bool verbose = false;
}  // namespace

void Log::Dev(std::string_view message) {
    devMessages().emplace_back(message);
    if (verbose) std::fprintf(stderr, "[dev] %.*s\n", static_cast<int>(message.size()), message.data());
}

void Log::Error(std::string_view message) {
    std::fprintf(stderr, "meadowpop: %.*s\n", static_cast<int>(message.size()), message.data());
}

void Log::Info(std::string_view message) {
    if (verbose) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

const std::vector<std::string>& Log::DevMessages() { return devMessages(); }
void Log::ClearDevMessages() { devMessages().clear(); }
void Log::SetVerbose(bool on) { verbose = on; }

}  // namespace engine
