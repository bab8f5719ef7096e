#pragma once
#include <string>

namespace engine {

// An exclusive hold on a folder, so that two programs never work in it at once: an advisory lock
// on a lock file inside it, released when the holder closes it or dies.
class FolderLock {
public:
    enum class Result { Held, HeldByAnother, Failed };

    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Never waits; `error` says why when the lock is not held.
    Result Acquire(const std::string& folder, std::string& error);
    void Release();

private:
    int fd_ = -1;
};

}  // namespace engine
