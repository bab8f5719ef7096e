#pragma once
#include <sqlite3.h>

// Stands in for the disk under the preferences store while it lives: a SQLite file layer over the
// real one that counts the writes reaching the write-ahead log (one or more per commit, none when a
// commit changed nothing) and, when full, fails them as a full disk does. The store takes it up at
// its next Open, and is closed when the disk goes.
class StoreDisk {
public:
    StoreDisk();
    ~StoreDisk();
    StoreDisk(const StoreDisk&) = delete;
    StoreDisk& operator=(const StoreDisk&) = delete;

    void SetFull(bool full) { full_ = full; }
    bool IsFull() const { return full_; }
    int LogWrites() const { return logWrites_; }
    void ResetCount() { logWrites_ = 0; }
    void CountLogWrite() { ++logWrites_; }

    sqlite3_vfs* Real() const { return real_; }

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    bool full_ = false;
    int logWrites_ = 0;
};
