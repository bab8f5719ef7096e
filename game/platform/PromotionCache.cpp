/*
 * Turns a promotion entry into a file name and keeps pictures under such names in one folder.
 * FileName builds the name a caller passes to Read, Write and Forget; these and Trim put it
 * through IsCacheFile before they touch a file. No index is held in memory, so Trim learns sizes
 * and ages from the folder itself.
 */
#include "game/platform/PromotionCache.h"

#include <algorithm>
#include <vector>

#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace fs = std::filesystem;

namespace {
// Only the cache's own files are ever read, counted or removed, never the store beside them: a place
// prefix ("AD" and letters, then "----"), a checked identifier and ".png".
bool IsCacheFile(const std::string& name) {
    // In "ADShop----ab12.png" the mark is at 6, the identifier starts at 10, and 18 - 10 - 4
    // leaves the four characters "ab12". A mark at 2 means no letters follow "AD", which is
    // refused.
    const size_t mark = name.find("----");
    if (!name.starts_with("AD") || mark == std::string::npos || mark <= 2 || !name.ends_with(".png")) return false;
    const bool letters = std::all_of(name.begin() + 2, name.begin() + static_cast<std::ptrdiff_t>(mark),
                                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    const size_t idStart = mark + 4;
    // The size test comes first: it keeps the subtraction below from wrapping when nothing stands
    // between the dashes and ".png".
    return letters && name.size() > idStart + 4 &&
           IsPromotionId(std::string_view(name).substr(idStart, name.size() - idStart - 4));
}
}  // namespace

PromotionCache::PromotionCache(fs::path folder, std::uintmax_t maxTotalBytes, std::size_t maxPictures)
    : folder_(std::move(folder)), maxTotalBytes_(maxTotalBytes), maxPictures_(maxPictures) {}

std::string PromotionCache::FileName(std::string_view prefix, const PromotionEntry& entry) {
    // An empty name fails IsCacheFile, so passing it on to Read, Write or Forget does nothing.
    if (!IsPromotionId(entry.id)) return "";
    return std::string(prefix) + (entry.big ? "Big" : "") + entry.id + ".png";
}

std::optional<std::string> PromotionCache::Read(const std::string& name) const {
    if (!IsCacheFile(name)) return std::nullopt;
    std::error_code ec;
    const fs::path file = folder_ / name;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > maxPictureBytes || ec) return std::nullopt;
    return engine::Resources::ReadFile(file.string());
}

bool PromotionCache::Write(const std::string& name, std::string_view bytes) {
    // The same size limit as in Read, so a picture accepted here is not refused there for its
    // size.
    if (!IsCacheFile(name) || bytes.size() > maxPictureBytes) return false;
    if (!engine::Resources::WriteFileAtomically((folder_ / name).string(), bytes)) {
        engine::Log::Error("promotion picture " + name + " could not be cached");
        return false;
    }
    return true;
}

void PromotionCache::Forget(const std::string& name) {
    if (!IsCacheFile(name)) return;
    std::error_code ec;
    fs::remove(folder_ / name, ec);
}

void PromotionCache::Trim(const std::vector<std::string>& inUse) {
    struct Picture {
        fs::path file;
        fs::file_time_type written;
        std::uintmax_t bytes;
    };
    std::vector<Picture> pictures;
    std::uintmax_t total = 0;
    std::size_t count = 0;
    std::error_code ec;
    // If the folder cannot be opened the iterator starts at its end, and nothing is removed.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsCacheFile(name) || !entry.is_regular_file(ec)) continue;
        const std::uintmax_t bytes = entry.file_size(ec);
        if (ec) continue;
        // Pictures in use count towards both bounds though they are not candidates, so they alone
        // may keep the cache above a bound.
        total += bytes;
        ++count;
        if (std::find(inUse.begin(), inUse.end(), name) == inUse.end())
            pictures.push_back({entry.path(), entry.last_write_time(ec), bytes});
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.written < b.written; });
    for (const Picture& picture : pictures) {
        // With 70 small pictures, 10 of them in use, and a bound of 64, the six oldest of the
        // other 60 go.
        if (total <= maxTotalBytes_ && count <= maxPictures_) break;
        if (fs::remove(picture.file, ec)) {
            total -= picture.bytes;
            --count;
        }
    }
}
