#include "game/platform/PromotionAnswer.h"

#include <algorithm>

#include "engine/services/Log.h"

namespace {
constexpr std::string_view storePrefix = "market://details?id=";

bool IsIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

// Printable ASCII without blanks, of a bounded length: what is handed on (to the network, to the
// platform, to the log) stays one plain address.
bool IsPlainAddress(std::string_view piece) {
    return !piece.empty() && piece.size() <= maxImageAddressLength &&
           std::all_of(piece.begin(), piece.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

bool IsPictureAddress(std::string_view piece) {
    return IsPlainAddress(piece) && (piece.starts_with("http://") || piece.starts_with("https://"));
}

// Only the store's own scheme is opened through the platform, never another one that merely names it.
bool IsStoreAddress(std::string_view piece) { return IsPlainAddress(piece) && piece.starts_with("market:"); }

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace

bool IsPromotionId(std::string_view text) {
    return !text.empty() && text.size() <= maxIdLength && text != "." && text != ".." &&
           std::all_of(text.begin(), text.end(), IsIdChar);
}

std::vector<PromotionEntry> ParsePromotionAnswer(std::string_view answer) {
    std::vector<std::string_view> images, targets;
    for (size_t start = 0; start <= answer.size();) {
        const size_t star = std::min(answer.find('*', start), answer.size());
        // An answer written as lines ends its last piece with a line break.
        const std::string_view piece = TrimBlanks(answer.substr(start, star - start));
        if (piece.find("http:") != std::string_view::npos) images.push_back(piece);
        else if (piece.find("market:") != std::string_view::npos) targets.push_back(piece);
        start = star + 1;
    }
    std::vector<PromotionEntry> entries;
    int rejected = 0;
    for (size_t i = 0; i < std::min(images.size(), targets.size()); ++i) {
        const std::string_view target = targets[i];
        if (!IsStoreAddress(target) || !IsPictureAddress(images[i])) {
            ++rejected;
            continue;
        }
        // Any other store address is shown all the same, but names no cached picture.
        const std::string_view id =
            target.starts_with(storePrefix) ? target.substr(storePrefix.size()) : std::string_view{};
        entries.push_back({std::string(images[i]), std::string(target), IsPromotionId(id) ? std::string(id) : "",
                           images[i].ends_with("b.jpg")});
    }
    if (rejected > 0)
        engine::Log::Error("promotion list: " + std::to_string(rejected) +
                           " entries with an unusable store or picture address left out");
    return entries;
}
