#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The folders the game reads at run time: its authored content (levels, tutorials, texts) and its
// drawn assets (sprites, sounds, music). A build tree keeps both beside the binary; an installed game
// keeps them in its prefix's share/meadowpop, found from the binary's own folder so that the whole
// prefix can be moved.
struct GameFolders {
    std::filesystem::path content;
    std::filesystem::path assets;

    // Beside the binary, else in `binaryDir / installedData`. Nothing when neither has both folders;
    // `error` then names the places looked in, in one line.
    static std::optional<GameFolders> Find(const std::filesystem::path& binaryDir,
                                           const std::filesystem::path& installedData, std::string& error);
    // The folder of the running binary, links resolved; `argv0` serves where the system cannot say.
    static std::filesystem::path BinaryDir(const char* argv0);
    // Finds the folders of the running binary and hands them to the resources; false, with one line
    // on standard error beginning with `program`, when they are missing.
    static bool UseForThisBinary(const char* program, const char* argv0);
};
