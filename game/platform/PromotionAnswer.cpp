/*
 * Turns the raw text of a promotion list into checked picture and store pairs.
 * ParsePromotionAnswer first sorts the pieces into two lists, then joins them by index and tests
 * each pair with the helpers above it. IsPromotionId is also the rule by which the picture cache
 * accepts file names.
 */
#include "game/platform/PromotionAnswer.h"

#include <algorithm>

#include "engine/services/Log.h"

namespace {
constexpr std::string_view storePrefix = "market://details?id=";

bool IsIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

bool IsPictureAddress(std::string_view piece) {
    if (piece.size() > maxImageAddressLength) return false;
    if (!piece.starts_with("http://") && !piece.starts_with("https://")) return false;
    // Spaces, control characters and bytes outside ASCII disqualify the address.
    return std::all_of(piece.begin(), piece.end(), [](char c) { return c > ' ' && c < 0x7f; });
}
}  // namespace

bool IsPromotionId(std::string_view text) {
    return !text.empty() && text.size() <= maxIdLength && text != "." && text != ".." &&
           std::all_of(text.begin(), text.end(), IsIdChar);
}

std::vector<PromotionEntry> ParsePromotionAnswer(std::string_view answer) {
    std::vector<std::string_view> images, targets;
    for (size_t start = 0; start <= answer.size();) {
        // Without a further star the piece runs to the end of the answer, and the step to star + 1
        // then ends the loop.
        const size_t star = std::min(answer.find('*', start), answer.size());
        const std::string_view piece = answer.substr(start, star - start);
        if (piece.find("http:") != std::string_view::npos) images.push_back(piece);
        else if (piece.find("market:") != std::string_view::npos) targets.push_back(piece);
        start = star + 1;
    }
    std::vector<PromotionEntry> entries;
    int rejected = 0;
    // Surplus pictures or targets at the end have no partner; they are dropped without counting as
    // rejected.
    for (size_t i = 0; i < std::min(images.size(), targets.size()); ++i) {
        const std::string_view target = targets[i];
        // A target without the store prefix gets an empty identifier, which IsPromotionId refuses.
        const std::string_view id =
            target.starts_with(storePrefix) ? target.substr(storePrefix.size()) : std::string_view{};
        if (!IsPromotionId(id) || !IsPictureAddress(images[i])) {
            ++rejected;
            continue;
        }
        entries.push_back({std::string(images[i]), std::string(target), std::string(id), images[i].ends_with("b.jpg")});
    }
    if (rejected > 0)
        engine::Log::Error("promotion list: " + std::to_string(rejected) +
                           " entries with an unusable store or picture address left out");
    return entries;
}
