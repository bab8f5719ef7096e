#pragma once
#include <string>
#include <string_view>
#include <vector>

// One promoted game of a promotion list: its picture's address and the store address it opens.
struct PromotionEntry {
    std::string image;
    std::string target;
    // The game's identifier in a target "market://details?id=" + identifier; it names the cached
    // picture. Empty for any other store address, whose picture is not cached.
    std::string id;
    // A big entry of the more-games list (its picture address ends in "b.jpg").
    bool big = false;
};

// The entries of a list answer: pieces split at "*", a piece holding "http:" is a picture address,
// one holding "market:" a store address, and the i-th picture goes with the i-th store address.
// Pieces are trimmed of blanks and line ends. Only a plain address of the store's own scheme
// ("market:") is kept as a target, so no other scheme is ever handed to the platform; a rejected one
// drops its pair, the others keep theirs.
std::vector<PromotionEntry> ParsePromotionAnswer(std::string_view answer);

// Whether text may name a cached picture: letters, digits, ".", "_", "-", at most maxIdLength
// characters, and not "." or "..".
bool IsPromotionId(std::string_view text);

inline constexpr size_t maxIdLength = 128;
inline constexpr size_t maxImageAddressLength = 1024;
