#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/replay/Replay.h"

// A kept play read to be played again, with the level document it is to be played on.
struct ReplayToPlay {
    Replay replay;
    std::string levelFile;
};

namespace ReplayFile {
// The replay in `file`, to be played on the document `levelFileOf(its level)` names. Nothing, with
// one log line and `exitCode` set as sim's, when the file cannot be read or is damaged (the line
// named), or the level file is unreadable, malformed, or another document than the replay was kept on.
std::optional<ReplayToPlay> Read(const std::string& file, const std::function<std::string(int level)>& levelFileOf,
                                 int& exitCode);

// The shipped document of level `level`.
std::string ShippedLevel(int level);
}  // namespace ReplayFile
