/*
 * Locates the content and assets folders from the running binary's own folder and hands them to
 * the resources once a single root is found to hold both.
 */
#include "app/GameFolders.h"

#include <cstdio>
#include <system_error>

#include "engine/services/Resources.h"

namespace fs = std::filesystem;

namespace {
// The error_code overloads make a missing or unreadable folder count as false instead of throwing.
bool HasBoth(const fs::path& root) {
    std::error_code error;
    return fs::is_directory(root / "content", error) && fs::is_directory(root / "assets", error);
}
}  // namespace

std::optional<GameFolders> GameFolders::Find(const fs::path& binaryDir, const fs::path& installedData,
                                             std::string& error) {
    // With /opt/bin and ../share/meadowpop this gives /opt/share/meadowpop, worked out on the text
    // alone. An absolute `installedData` replaces `binaryDir` altogether.
    const fs::path installed = (binaryDir / installedData).lexically_normal();
    for (const fs::path& root : {binaryDir, installed})
        if (HasBoth(root)) return GameFolders{root / "content", root / "assets"};
    error = "the game's content/ and assets/ folders are neither beside the program in " + binaryDir.string() +
            " nor in " + installed.string();
    return std::nullopt;
}

fs::path GameFolders::BinaryDir(const char* argv0) {
    std::error_code error;
    // Linux keeps this link to the running binary. Elsewhere the read fails and `argv0` is
    // resolved against the working directory.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
    const fs::path given = fs::weakly_canonical(fs::absolute(argv0 ? argv0 : "", error), error);
    return given.parent_path();
}

bool GameFolders::UseForThisBinary(const char* program, const char* argv0) {
    std::string error;
    const std::optional<GameFolders> folders = Find(BinaryDir(argv0), MEADOWPOP_DATA_FROM_BINARY, error);
    if (!folders) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return false;
    }
    engine::Resources::SetContentDir(folders->content.string());
    engine::Resources::SetAssetDir(folders->assets.string());
    return true;
}
