/*
 * Turns the text of a band file into a list of bands and finds the band that applies to a level
 * and a player. Parse goes line by line and gives up at the first line it cannot accept, returning
 * a message in place of the bands. It keeps the bands in file order, and For relies on that order
 * when it searches from the back.
 */
#include "LevelBands.h"

#include <charconv>
#include <sstream>

namespace {
// Takes a number only when it fills the whole text, so "40%" fails although `out` may already hold
// 40. A minus sign is accepted, which is why the callers check ranges themselves.
bool Whole(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "51-70", "10-400/10" or one level "35".
bool Span(std::string_view text, LevelBand& band) {
    // The step comes off first, leaving a plain range: "10-400/10" gives step 10, then first 10
    // and last 400.
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        if (!Whole(text.substr(slash + 1), band.step) || band.step < 1) return false;
        text = text.substr(0, slash);
    }
    const std::size_t dash = text.find('-');
    if (!Whole(text.substr(0, dash), band.first)) return false;
    band.last = band.first;
    if (dash != std::string_view::npos && !Whole(text.substr(dash + 1), band.last)) return false;
    return band.first >= 1 && band.last >= band.first;
}
}  // namespace

std::optional<LevelBand> LevelBands::For(int level, bool plain) const {
    for (auto band = bands.rbegin(); band != bands.rend(); ++band)
        if (band->plain == plain && band->Holds(level)) return *band;
    return std::nullopt;
}

std::variant<LevelBands, std::string> LevelBands::Parse(std::string_view text) {
    LevelBands result;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string span, min, max, extra;
        if (!(words >> span)) continue;
        LevelBand band;
        band.line = number;
        band.plain = span == "plain";
        const std::string where = "line " + std::to_string(number) + ": ";
        // After "plain" the span is read again from the next word; a fourth value on the line is
        // refused.
        if ((band.plain && !(words >> span)) || !(words >> min >> max) || (words >> extra))
            return where + "needs [plain] FIRST-LAST[/STEP] MIN MAX";
        if (!Span(span, band)) return where + "'" + span + "' is not FIRST-LAST[/STEP]";
        if (!Whole(min, band.min) || !Whole(max, band.max) || band.min < 0 || band.max > 100 || band.min > band.max)
            return where + "'" + min + " " + max + "' is not a band of percents from MIN to MAX";
        result.bands.push_back(band);
    }
    if (result.bands.empty()) return std::string("names no band");
    return result;
}
