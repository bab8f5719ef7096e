/*
 * Keeps a limited row of replay files in one folder, using the number at the front of each name as
 * the only record of their order. Both Keep and Newest read the folder afresh through Shelved, so
 * no index or counter can fall out of step with the files. Files whose names do not fit the
 * pattern are neither counted nor removed.
 */
#include "game/replay/ReplayShelf.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/services/Resources.h"
#include "game/replay/Replay.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kNumberDigits = 6;
constexpr const char* kExtension = ".replay";

// The number a shelf's file is kept under; nothing for any other file.
std::optional<long> NumberOf(const fs::path& file) {
    const std::string name = file.filename().string();
    // The length is tested first, so that reading the character after the digits stays inside the
    // name. "000042-level007.replay" gives 42.
    if (name.size() <= kNumberDigits || name[kNumberDigits] != '-' || file.extension() != kExtension) return std::nullopt;
    long number = 0;
    for (std::size_t i = 0; i < kNumberDigits; ++i) {
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

// The shelf's files, oldest first.
std::vector<std::pair<long, fs::path>> Shelved(const std::string& folder) {
    std::vector<std::pair<long, fs::path>> files;
    std::error_code error;
    // With the error code passed, a missing folder gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (const auto number = NumberOf(entry.path()); number && entry.is_regular_file(error))
            files.emplace_back(*number, entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}
}  // namespace

bool ReplayShelf::Keep(const std::string& folder, const Replay& replay, std::string* fault) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        if (fault) *fault = "cannot make the folder " + folder + ": " + error.message();
        return false;
    }
    std::vector<std::pair<long, fs::path>> files = Shelved(folder);
    // One above the highest number present, not the count, so dropping old files never makes a
    // number repeat.
    const long number = files.empty() ? 1 : files.back().first + 1;
    char name[48];
    std::snprintf(name, sizeof name, "%06ld-level%03d%s", number, replay.level, kExtension);
    if (!engine::Resources::WriteFileAtomically(folder + "/" + name, replay.ToText(), fault)) return false;
    // The newest file is not in the list, so the list keeps one fewer.
    const std::size_t drop = files.size() >= kept ? files.size() - (kept - 1) : 0;
    // With 50 files already there, 50 - 49 = 1 goes and the new one brings the shelf back to 50.
    // Old plays go only after the new one is written, so a failed write costs none; a file that
    // cannot be removed does not fail the call.
    for (std::size_t i = 0; i < drop; ++i) fs::remove(files[i].second, error);
    return true;
}

std::optional<std::string> ReplayShelf::Newest(const std::string& folder) {
    const std::vector<std::pair<long, fs::path>> files = Shelved(folder);
    if (files.empty()) return std::nullopt;
    return files.back().second.string();
}
