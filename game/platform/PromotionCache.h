#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/platform/PromotionAnswer.h"

// The promoted games' pictures kept in the data folder, one PNG per game and place, so a later start
// shows them without the network. Files are written whole or not at all, and the oldest go first
// once the pictures together pass a bound.
class PromotionCache {
public:
    explicit PromotionCache(std::filesystem::path folder, std::uintmax_t maxTotalBytes = defaultMaxTotalBytes);

    // prefix + id + ".png", or prefix + "Big" + id + ".png" for a big entry; empty when the entry's
    // identifier may not name a file.
    static std::string FileName(std::string_view prefix, const PromotionEntry& entry);

    // The picture's bytes, if it is cached.
    std::optional<std::string> Read(const std::string& name) const;
    // Writes through a temporary file renamed into place; false when it could not.
    bool Write(const std::string& name, std::string_view bytes);
    // Drops a picture that proved unusable, so the next start fetches it again.
    void Forget(const std::string& name);

    static constexpr std::uintmax_t defaultMaxTotalBytes = 16 * 1024 * 1024;
    static constexpr std::uintmax_t maxPictureBytes = 2 * 1024 * 1024;

private:
    // Removes the oldest pictures but `keep` until the rest fit the bound.
    void Trim(const std::string& keep);

    std::filesystem::path folder_;
    std::uintmax_t maxTotalBytes_;
};
