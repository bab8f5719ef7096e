#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/PromotionAnswer.h"

// The promoted games' pictures kept in the data folder, one PNG per game and place, so a later start
// shows them without the network. Files are written whole or not at all; once a start has loaded its
// lists, the oldest go until the pictures fit a bound of count and bytes.
class PromotionCache {
public:
    explicit PromotionCache(std::filesystem::path folder, std::uintmax_t maxTotalBytes = defaultMaxTotalBytes,
                            std::size_t maxPictures = defaultMaxPictures);

    // prefix + id + ".png", or prefix + "Big" + id + ".png" for a big entry; empty when the entry's
    // identifier may not name a file.
    static std::string FileName(std::string_view prefix, const PromotionEntry& entry);

    // The picture's bytes, if it is cached.
    std::optional<std::string> Read(const std::string& name) const;
    // Writes through a temporary file renamed into place; false when it could not.
    bool Write(const std::string& name, std::string_view bytes);
    // Drops a picture that proved unusable, so the next start fetches it again.
    void Forget(const std::string& name);
    // Removes the oldest pictures, never those of `inUse`, until the rest fit both bounds. One scan
    // of the folder, made once per start.
    void Trim(const std::vector<std::string>& inUse);

    static constexpr std::uintmax_t defaultMaxTotalBytes = 16 * 1024 * 1024;
    // Four places of a few games each, with room for lists that change.
    static constexpr std::size_t defaultMaxPictures = 64;
    static constexpr std::uintmax_t maxPictureBytes = 2 * 1024 * 1024;

private:
    std::filesystem::path folder_;
    std::uintmax_t maxTotalBytes_;
    std::size_t maxPictures_;
};
