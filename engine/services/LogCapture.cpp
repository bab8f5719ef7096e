/*
 * Collects log lines while it lives by swapping its own sink into Log, then puts the previous one
 * back, so nested captures must end in reverse order.
 */
#include "engine/services/LogCapture.h"

#include <algorithm>

namespace engine {

// The sink holds `this`, so the object must stay in place.
LogCapture::LogCapture() : previous_(Log::SetSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::string LogCapture::Text() const {
    std::string text;
    for (const std::string& line : lines_) text += line + '\n';
    return text;
}

bool LogCapture::Contains(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace engine
