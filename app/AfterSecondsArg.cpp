/*
 * Reads the text given to --after as seconds, all of it or nothing.
 */
#include "app/AfterSecondsArg.h"

#include <charconv>
#include <cmath>

std::optional<double> ParseAfterSeconds(std::string_view text, std::string& error) {
    double value = 0.0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses "5s", of which from_chars reads only the 5; NaN passes both range
    // tests, so isfinite must stop it.
    if (text.empty() || fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0.0 || value > kMaxAfterSeconds) {
        error = "--after needs a number of seconds from 0 to " + std::to_string(kMaxAfterSeconds) + ", not '" +
                std::string(text) + "'";
        return std::nullopt;
    }
    return value;
}
