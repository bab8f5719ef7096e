/*
 * Slips a SQLite VFS in front of the default one so that writes to the write-ahead log can be
 * counted or refused. The constructor copies the default VFS, swaps in its own open and registers
 * the copy as default. Each opened file then carries a method table that forwards to the real
 * file. The open and write functions reach the StoreDisk through `current`, so one may live at a
 * time.
 */
#include "support/StoreDisk.h"

#include <cstring>
#include <stdexcept>

#include "engine/services/Prefs.h"

namespace {
StoreDisk* current = nullptr;

// Our file, with the real one right behind it in the same allocation.
struct File {
    // Must stay first: SQLite hands over a sqlite3_file pointer, which is cast to File.
    sqlite3_file base;
    bool log;
};

// Adding 1 steps over one whole File to the real file behind it.
sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1); }
const sqlite3_io_methods& real(sqlite3_file* f) { return *realOf(f)->pMethods; }

int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // A refused write returns before it is counted, and writes to files other than the log are
    // neither counted nor refused.
    if (reinterpret_cast<File*>(f)->log && current) {
        if (current->IsFull()) return SQLITE_FULL;
        current->CountLogWrite();
    }
    return real(f).xWrite(realOf(f), data, amount, offset);
}

// Everything but writing passes straight through.
int close(sqlite3_file* f) { return real(f).xClose(realOf(f)); }
int read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return real(f).xRead(realOf(f), data, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) { return real(f).xTruncate(realOf(f), size); }
int sync(sqlite3_file* f, int flags) { return real(f).xSync(realOf(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f).xFileSize(realOf(f), size); }
int lock(sqlite3_file* f, int level) { return real(f).xLock(realOf(f), level); }
int unlock(sqlite3_file* f, int level) { return real(f).xUnlock(realOf(f), level); }
int checkReservedLock(sqlite3_file* f, int* out) { return real(f).xCheckReservedLock(realOf(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f).xFileControl(realOf(f), op, arg); }
int sectorSize(sqlite3_file* f) { return real(f).xSectorSize(realOf(f)); }
int deviceCharacteristics(sqlite3_file* f) { return real(f).xDeviceCharacteristics(realOf(f)); }
// SQLite's WAL mode needs the shared-memory methods, which the table offers from version 2 on.
int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f).xShmMap(realOf(f), page, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) { return real(f).xShmLock(realOf(f), offset, n, flags); }
void shmBarrier(sqlite3_file* f) { real(f).xShmBarrier(realOf(f)); }
int shmUnmap(sqlite3_file* f, int deleteFlag) { return real(f).xShmUnmap(realOf(f), deleteFlag); }

// No memory-mapped pages: every read goes through read().
const sqlite3_io_methods methods = {
    .iVersion = 2,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = shmMap,
    .xShmLock = shmLock,
    .xShmBarrier = shmBarrier,
    .xShmUnmap = shmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    sqlite3_vfs* realVfs = current->Real();
    reinterpret_cast<File*>(f)->log = (flags & SQLITE_OPEN_WAL) != 0;
    // Zeroed so that pMethods reads as null below if the real open fails without setting it.
    std::memset(realOf(f), 0, static_cast<std::size_t>(realVfs->szOsFile));
    const int rc = realVfs->xOpen(realVfs, name, realOf(f), flags, outFlags);
    // SQLite closes a file whose pMethods is set even when its open failed, so ours is set only
    // when the real one is.
    f->pMethods = realOf(f)->pMethods ? &methods : nullptr;
    return rc;
}
}  // namespace

StoreDisk::StoreDisk() {
    if (current) throw std::logic_error("one StoreDisk at a time");
    // Looked up before registering, while the default is still the real layer.
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.pNext = nullptr;
    // Room for both files: with a File of 16 bytes and a real size of 120, SQLite allocates 136.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "store-disk";
    vfs_.xOpen = open;
    current = this;
    // The 1 makes this the default, so opens that name no VFS come here.
    sqlite3_vfs_register(&vfs_, 1);
}

StoreDisk::~StoreDisk() {
    // A store opened on this layer calls it until it closes, even to close: it must not outlive it.
    engine::Prefs::Close();
    sqlite3_vfs_unregister(&vfs_);
    // Cleared last, since closing the store may still write through this layer.
    current = nullptr;
}
