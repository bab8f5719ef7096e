#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Object templates by resource path ("Prefab/Item/ItemNormal") and text resources under the content
// folder ("Map/Level007" is content/Map/Level007.xml).
class Resources {
public:
    // Fills a freshly made, still inactive root; Instantiate activates it afterwards so that the
    // components wake up with their fields already set.
    using Factory = std::function<void(GameObject& root)>;

    static void RegisterTemplate(const std::string& path, Factory factory);
    static bool HasTemplate(const std::string& path);
    // Puts `factory` (or nothing, when empty) at `path` and returns what was there: tests stand in
    // their own templates for a while and put the real ones back.
    static Factory SwapTemplate(const std::string& path, Factory factory);
    // Builds the template under `parent` (or as a scene root); nullptr and a log line when unknown.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

    static void SetContentDir(std::string dir);
    static void SetAssetDir(std::string dir);
    static const std::string& ContentDir();
    static const std::string& AssetDir();
    // Text files are documents of a few kilobytes; anything past this is not one of them, and reading
    // it whole (a device, a huge file) would only exhaust memory.
    static constexpr std::size_t kTextBytesMax = std::size_t{4} << 20;

    // The text of a content resource, tried with ".xml" then ".txt"; nothing (and a log line) when absent.
    static std::optional<std::string> LoadText(const std::string& path);
    // The whole file, at most maxBytes; otherwise nothing, and `fault` (when given) says why, to follow
    // the file's name: "does not exist", "is a folder", "is a FIFO, not a file", "is larger than 4 MiB",
    // ... Only a regular file is read: a FIFO or a device is refused without waiting on it.
    static std::optional<std::string> ReadFile(const std::string& filePath, std::string* fault = nullptr,
                                               std::size_t maxBytes = kTextBytesMax);
    // What the path names when it exists and is not a regular file ("is a FIFO, not a file", ...);
    // empty for a regular file or nothing at all.
    static std::string DescribeNonFile(const std::string& filePath);
    // Replaces the file with `bytes` whole or not at all: they go to a companion file first, which is
    // renamed over it, so a crash or a full disk never leaves a half-written file. False, with `fault`
    // (when given) saying why, when the file could not be written; then it is as it was.
    static bool WriteFileAtomically(const std::string& filePath, std::string_view bytes, std::string* fault = nullptr);
};

}  // namespace engine
