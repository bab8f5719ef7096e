/*
 * Turns paths into objects and files into strings. Instantiate looks a path up in a table of
 * factories and lets the one it finds fill a new GameObject. LoadText maps a path to a file under
 * the content folder and reads it through ReadFile. The file methods report a failure as a phrase
 * that can follow the file's name, which LoadText joins into its log line. The factory table and
 * the two folder names are shared by the whole process, so a change affects every later lookup.
 */
#include "engine/services/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
// A function-local static is built on first use, so a registration made during another file's
// static initialization still finds a constructed table.
std::map<std::string, Resources::Factory>& factories() {
    static std::map<std::string, Resources::Factory> table;
    return table;
}
std::string contentDir = "content";
std::string assetDir = "assets";

// "ui/menu/Button" gives "Button"; a path without a slash is its own name, and one that ends in a
// slash gives an empty name.
std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void Resources::RegisterTemplate(const std::string& path, Factory factory) { factories()[path] = std::move(factory); }

// Answers the factory that was registered, or an empty one. An empty argument leaves the path
// unregistered, so passing the answer back in a second call restores the earlier state in either
// case.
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
    // The factory fills the root while it is inactive, and activation follows once it has
    // returned. The factory may register other paths, since inserting into a map keeps iterators
    // valid, but it must not replace or remove its own entry while it runs.
    root->SetActive(false);
    it->second(*root);
    root->SetActive(true);
    return root;
}

void Resources::SetContentDir(std::string dir) { contentDir = std::move(dir); }
void Resources::SetAssetDir(std::string dir) { assetDir = std::move(dir); }
const std::string& Resources::ContentDir() { return contentDir; }
const std::string& Resources::AssetDir() { return assetDir; }

namespace {
// What a path that is not a plain file names, to follow the file's name in a message.
std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a FIFO, not a file";
    if (S_ISCHR(mode)) return "is a character device, not a file";
    if (S_ISBLK(mode)) return "is a block device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // The result of this close is lost, so a writer that must know about it closes by hand through
    // Release.
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};
}  // namespace

std::string Resources::DescribeNonFile(const std::string& filePath) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file passes. A path that cannot be
    // examined, a missing one included, also answers "" and is left for the later open to report.
    if (::stat(filePath.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return "";
    return NotAFile(info.st_mode);
}

std::optional<std::string> Resources::ReadFile(const std::string& filePath, std::string* fault, std::size_t maxBytes) {
    const auto fail = [fault](std::string why) -> std::optional<std::string> {
        if (fault) *fault = std::move(why);
        return std::nullopt;
    };
    // Non-blocking, so a FIFO or a device cannot hold the open for ever; it is refused just after.
    const FileDescriptor file(::open(filePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT) return fail("does not exist");
        return fail("cannot be opened: " + std::generic_category().message(errno));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return fail("cannot be read: " + std::generic_category().message(errno));
    // The check is made on the open descriptor, not the path, so the file examined is the one that
    // is read.
    if (!S_ISREG(info.st_mode)) return fail(NotAFile(info.st_mode));
    const std::string tooLarge = maxBytes >= (std::size_t{1} << 20)
                                     ? "is larger than " + std::to_string(maxBytes >> 20) + " MiB"
                                     : "is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return fail(tooLarge);
    // Read by pieces up to the bound: a file may still grow while it is read.
    std::string text;
    std::array<char, 64 * 1024> piece{};
    for (;;) {
        const ssize_t got = ::read(file.get(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail("cannot be read: " + std::generic_category().message(errno));
        if (got == 0) break;
        text.append(piece.data(), static_cast<std::size_t>(got));
        // The bound is inclusive, and text exceeds it by at most one 64 KiB piece before the read
        // is refused.
        if (text.size() > maxBytes) return fail(tooLarge);
    }
    return text;
}

bool Resources::WriteFileAtomically(const std::string& filePath, std::string_view bytes, std::string* fault) {
    const std::string part = filePath + ".part";
    const auto fail = [&](std::string why) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        if (fault) *fault = std::move(why);
        return false;
    };
    // Renaming over a device or a FIFO would replace it, not write to it.
    if (const std::string what = DescribeNonFile(filePath); !what.empty()) {
        // Returns without the fail helper, which would delete a .part file this call has not
        // created.
        if (fault) *fault = what;
        return false;
    }
    const auto why = [](const char* doing) { return std::string(doing) + ": " + std::generic_category().message(errno); };
    FileDescriptor out(::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644));
    if (out.get() < 0) return fail(why("cannot be created"));
    for (std::size_t written = 0; written < bytes.size();) {
        // A write may take only part of the bytes: if 4 of 10 are taken, the next pass starts at
        // offset 4 with 6 left.
        const ssize_t put = ::write(out.get(), bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return fail(why("cannot be written whole"));
        written += static_cast<std::size_t>(put);
    }
    // A full disk may only show when the data reach it, at the sync or the close.
    if (::fsync(out.get()) != 0 && errno != EINVAL) return fail(why("cannot be written whole"));
    // Release gives up the number first, so the destructor cannot close it a second time, even
    // when this close fails.
    if (::close(out.Release()) != 0) return fail(why("cannot be written whole"));
    std::error_code error;
    // The .part file lies in the target's own folder, so the rename stays on one file system and
    // swaps the name in one step; until then the old content is untouched.
    std::filesystem::rename(part, filePath, error);
    if (error) return fail("cannot be replaced: " + error.message());
    return true;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The first extension that exists decides: when the .xml file is there but cannot be read, the
    // .txt file is not tried.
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
