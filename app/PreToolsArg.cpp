/*
 * Reads the comma-separated tool list into one flag per tool, refusing the whole list at the first
 * bad entry.
 */
#include "app/PreToolsArg.h"

#include <charconv>

namespace {
std::optional<int> ParseTool(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "5,7" gives true, false, true, as tool 5 is slot 0. "4" and "5,5" fail, the second because its
// slot is already taken. An empty text is accepted as no tools chosen.
std::optional<std::array<bool, 3>> ChosenTools(std::string_view text) {
    std::array<bool, 3> chosen{};
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const auto tool = ParseTool(text.substr(0, comma));
        if (!tool || *tool < 5 || *tool > 7 || chosen[static_cast<std::size_t>(*tool - 5)]) return std::nullopt;
        chosen[static_cast<std::size_t>(*tool - 5)] = true;
        if (comma == std::string_view::npos) break;
        text = text.substr(comma + 1);
        // Without this test "5," would end the loop as a valid list.
        if (text.empty()) return std::nullopt;
    }
    return chosen;
}
}  // namespace

std::optional<std::array<bool, 3>> ParsePreTools(std::string_view text, std::string& error) {
    std::optional<std::array<bool, 3>> chosen = ChosenTools(text);
    if (!chosen) error = "--pre-tools needs tools from 5 to 7, as 5,7, not '" + std::string(text) + "'";
    return chosen;
}
