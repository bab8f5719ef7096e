/*
 * Builds scene objects from factories kept in a table by path, and reads and replaces whole files.
 * Registration fills the table, and Instantiate looks a path up there and runs its factory on a
 * new root. LoadText turns a resource path into a file under the content folder and leaves the
 * reading to ReadFile. The file functions hand their reason for failing back to the caller, while
 * Instantiate and LoadText write it to the log.
 */
#include "engine/services/Resources.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
// Built on first use, because a TemplateRegistration in another file may run before this file's
// own globals are initialised.
std::map<std::string, Resources::Factory>& factories() {
    static std::map<std::string, Resources::Factory> table;
    return table;
}
std::string contentDir = "content";
std::string assetDir = "assets";

// "Prefab/Item/ItemNormal" gives "ItemNormal"; a path without a slash is returned whole.
std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void Resources::RegisterTemplate(const std::string& path, Factory factory) { factories()[path] = std::move(factory); }

// An empty factory leaves no entry at all, so HasTemplate answers false and Instantiate logs the
// path instead of calling an empty function.
Resources::Factory Resources::SwapTemplate(const std::string& path, Factory factory) {
    Factory previous;
    if (auto it = factories().find(path); it != factories().end()) {
        previous = std::move(it->second);
        factories().erase(it);
    }
    if (factory) factories()[path] = std::move(factory);
    return previous;
}

bool Resources::HasTemplate(const std::string& path) { return factories().count(path) != 0; }

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    auto it = factories().find(path);
    if (it == factories().end()) {
        Log::Error("no object template at " + path);
        return nullptr;
    }
    GameObject* root = GameObject::Create(NameOf(path), parent);
    root->SetActive(false);
    it->second(*root);
    root->SetActive(true);
    return root;
}

void Resources::SetContentDir(std::string dir) { contentDir = std::move(dir); }
void Resources::SetAssetDir(std::string dir) { assetDir = std::move(dir); }
const std::string& Resources::ContentDir() { return contentDir; }
const std::string& Resources::AssetDir() { return assetDir; }

std::optional<std::string> Resources::ReadFile(const std::string& filePath, std::string* fault) {
    const auto fail = [fault](std::string why) -> std::optional<std::string> {
        if (fault) *fault = std::move(why);
        return std::nullopt;
    };
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(filePath, error);
    // A missing file may arrive here as an error too; it passes on to get the plainer answer
    // below.
    if (error && error != std::errc::no_such_file_or_directory) return fail("cannot be opened: " + error.message());
    if (!std::filesystem::exists(status)) return fail("does not exist");
    if (std::filesystem::is_directory(status)) return fail("is a folder");
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return fail("cannot be opened");
    // Read by pieces, so that a device without an end stops at the bound.
    std::string text;
    std::array<char, 64 * 1024> piece{};
    // The last piece is usually short, which fails the read yet still delivers bytes: 100000 bytes
    // come as 65536, then 34464, and the next read delivers 0 and ends the loop.
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
        text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > kTextBytesMax) return fail("is larger than " + std::to_string(kTextBytesMax >> 20) + " MiB");
    }
    // Reaching the end also sets the fail bit, so only the bad bit tells a real read error.
    if (in.bad()) return fail("cannot be read");
    return text;
}

bool Resources::WriteFileAtomically(const std::string& filePath, std::string_view bytes, std::string* fault) {
    // Beside the target, so the rename stays within one folder.
    const std::string part = filePath + ".part";
    const auto fail = [&](std::string why) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        if (fault) *fault = std::move(why);
        return false;
    };
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot be created");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check below, before the
        // old file is replaced.
        out.flush();
        if (!out) return fail("cannot be written");
    }
    std::error_code error;
    std::filesystem::rename(part, filePath, error);
    if (error) return fail("cannot be replaced: " + error.message());
    return true;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The first file that exists decides: an unreadable ".xml" is reported, and ".txt" is not
    // tried in its place.
    for (const char* extension : {".xml", ".txt"}) {
        const std::string file = contentDir + "/" + path + extension;
        std::error_code error;
        if (!std::filesystem::exists(file, error)) continue;
        std::string fault;
        std::optional<std::string> text = ReadFile(file, &fault);
        if (!text) Log::Error("text resource " + file + " " + fault);
        return text;
    }
    Log::Error("no text resource at " + path + " under " + contentDir);
    return std::nullopt;
}

}  // namespace engine
