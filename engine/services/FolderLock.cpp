/*
 * Holds a folder through flock on a file inside it; the open descriptor is the hold, and closing
 * it gives the lock up.
 */
#include "engine/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::Result FolderLock::Acquire(const std::string& folder, std::string& error) {
    // Acquiring again first drops a lock this object already has.
    Release();
    const std::string file = folder + "/lock";
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = "cannot open " + file + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return Result::Held;
    // Saved before Release, whose close may overwrite errno.
    const int cause = errno;
    Release();
    if (cause == EWOULDBLOCK) return Result::HeldByAnother;
    error = "cannot lock " + file + ": " + std::strerror(cause);
    return Result::Failed;
}

void FolderLock::Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace engine
