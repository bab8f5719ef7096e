#include "engine/services/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/services/FolderLock.h"
#include "engine/services/Log.h"
#include "engine/services/PrefsSalvage.h"
#include "engine/services/Resources.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

enum class ValueType : int { Int = 1, Float = 2, String = 3 };

// Damaged: SQLite finds the file broken, so rows may still be saved from it. Unsound: no store of ours
// (garbage, a folder, another program's database), moved aside whole.
enum class OpenOutcome { Opened, Damaged, Unsound, Failed };

// Long enough for another program reading the file (a backup, a copy) to finish its read.
constexpr int kBusyTimeoutMs = 2000;

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    FolderLock folderLock;
    bool reportedNotOpen = false;
    int transactionDepth = 0;
    // A write inside the open transaction failed: it is rolled back, not committed in part.
    bool transactionFailed = false;
    bool writeFailed = false;
    std::function<void()> onWriteFailure;
};
Store store;

// Statements are prepared once and reused; each use must leave them reset and unbound, since
// the bound key text belongs to the caller.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    operator sqlite3_stmt*() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

void bindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

void finalizeStatements() {
    for (sqlite3_stmt** statement : {&store.select, &store.upsert, &store.remove, &store.removeAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

void closeDatabase() {
    finalizeStatements();
    sqlite3_close(store.db);
    store.db = nullptr;
}

// Only what SQLite itself reports as damaged is no store of ours. A file we may not read, a full disk
// or a busy lock says nothing about the file: moving it aside would hide a good store from the player.
OpenOutcome outcomeOf(int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT) return OpenOutcome::Damaged;
    return primary == SQLITE_NOTADB ? OpenOutcome::Unsound : OpenOutcome::Failed;
}

OpenOutcome fail(std::string& error) {
    const int code = sqlite3_errcode(store.db);
    error = store.db ? sqlite3_errmsg(store.db) : "out of memory";
    closeDatabase();
    return outcomeOf(code);
}

// The first problem integrity_check names; its report runs to a hundred lines.
std::string firstProblem(const std::string& report) {
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t end = std::min(report.find('\n', start), report.size());
        const std::string line = report.substr(start, end - start);
        if (!line.empty() && !line.starts_with("***")) return line + (end < report.size() ? "; more follow" : "");
        start = end + 1;
    }
    return report;
}

// The tables of the file that the game did not make: a database of another program.
bool foreignTables(std::string& names) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(store.db,
                           "SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'prefs' "
                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                           -1, &statement, nullptr) != SQLITE_OK)
        return false;
    names.clear();
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        names += (names.empty() ? "" : ", ") + std::string(name ? name : "");
    }
    sqlite3_finalize(statement);
    return !names.empty();
}

bool prepare(const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(store.db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
}

// Runs a statement that answers one text row (the pragmas used here); "" when it answered nothing.
bool queryText(const char* sql, std::string& answer) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(store.db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int rc = sqlite3_step(statement);
    answer.clear();
    if (rc == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) answer = reinterpret_cast<const char*>(text);
        rc = sqlite3_step(statement);
        // integrity_check lists one row per problem; a second row is a problem too.
        if (rc == SQLITE_ROW) answer += "; more problems follow";
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void keepJournalOnClose(bool keep) {
    int persist = keep ? 1 : 0;
    sqlite3_file_control(store.db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

OpenOutcome tryOpen(const fs::path& file, std::string& error) {
    std::error_code ignored;
    if (fs::is_directory(file, ignored)) {
        // Nothing a folder holds can be lost by renaming it, and no store can be made while it is there.
        error = "a folder stands where the store belongs";
        return OpenOutcome::Unsound;
    }
    // SQLite would only report a disk I/O error on a device or a FIFO; nor is one ours to move.
    if (const std::string what = Resources::DescribeNonFile(file.string()); !what.empty()) {
        error = "it " + what + " (remove it, or choose another --data-dir)";
        return OpenOutcome::Failed;
    }
    if (sqlite3_open_v2(file.c_str(), &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return fail(error);
    sqlite3_busy_timeout(store.db, kBusyTimeoutMs);
    // Until the file is known to be ours and sound nothing is written to it, and closing keeps
    // the journal files SQLite would otherwise delete, so that all of it can be moved aside intact.
    keepJournalOnClose(true);
    std::string answer;
    // Not quick_check: it leaves indexes unchecked against their table, and a store whose key index
    // is damaged takes every write and then cannot find what it wrote. The store is small enough
    // for the full check at every start.
    if (!queryText("PRAGMA integrity_check", answer)) return fail(error);
    if (answer != "ok") {
        error = "integrity check: " + firstProblem(answer);
        closeDatabase();
        return OpenOutcome::Damaged;
    }
    // Never adopted: the game's table would be written into a file another program owns.
    if (std::string names; foreignTables(names)) {
        error = "another program's database (tables " + names + ")";
        closeDatabase();
        return OpenOutcome::Unsound;
    }
    if (sqlite3_exec(store.db,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(error);
    const bool prepared = prepare("SELECT type, value FROM prefs WHERE key = ?1", &store.select) &&
                          prepare(
                              "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                              &store.upsert) &&
                          prepare("DELETE FROM prefs WHERE key = ?1", &store.remove) &&
                          prepare("DELETE FROM prefs", &store.removeAll);
    if (!prepared) {
        // A table of the same name but another shape: some other program's file, not ours to use.
        error = sqlite3_errmsg(store.db);
        closeDatabase();
        return OpenOutcome::Unsound;
    }
    keepJournalOnClose(false);
    // WAL with synchronous=NORMAL makes each commit survive the death of the process without an
    // fsync per write, which matters when the game writes many values per frame.
    if (!queryText("PRAGMA journal_mode=WAL", answer) ||
        sqlite3_exec(store.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(error);
    return OpenOutcome::Opened;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Keeps the unusable store and its journal files under one new name, never over an earlier one.
bool moveAside(const fs::path& file, fs::path& movedTo) {
    const std::string base = file.string() + ".corrupt-" + timestamp();
    std::error_code ec;
    movedTo = base;
    for (int attempt = 2; fs::exists(movedTo, ec); ++attempt) movedTo = base + "-" + std::to_string(attempt);
    fs::rename(file, movedTo, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = file.string() + suffix;
        if (fs::exists(companion, ec)) fs::rename(companion, movedTo.string() + suffix, ec);
    }
    return true;
}

bool usable() {
    if (store.db) return true;
    if (!store.reportedNotOpen) {
        Log::Error("preferences store is not open: reads answer defaults, writes are dropped");
        store.reportedNotOpen = true;
    }
    return false;
}

// Runs the select for key; true with the statement on the row when the key is stored with type.
bool findValue(const StatementUse& select, const std::string& key, ValueType type) {
    bindKey(select, key);
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) return sqlite3_column_int(select, 0) == static_cast<int>(type);
    if (rc != SQLITE_DONE) Log::Error("could not read preference \"" + key + "\": " + sqlite3_errmsg(store.db));
    return false;
}

// One line for the first failure, not one per write: the game writes several values a second. A
// later write that succeeds may have changed nothing on the disk, so it proves no recovery.
void noteWrite(bool succeeded, const std::string& what) {
    if (succeeded) return;
    if (store.transactionDepth > 0) store.transactionFailed = true;
    if (store.writeFailed) return;
    store.writeFailed = true;
    Log::Error("could not store " + what + ": " + sqlite3_errmsg(store.db) + " (later failures are not logged)");
    if (store.onWriteFailure) store.onWriteFailure();
}

void runWrite(const StatementUse& statement, const std::string& what) {
    // Inside a failed group the rest is rolled back anyway; writing on would commit half of it.
    if (store.transactionFailed) return;
    noteWrite(sqlite3_step(statement) == SQLITE_DONE, what);
}

bool exec(const char* sql) { return sqlite3_exec(store.db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The rows read from a damaged store, written to the fresh one in one commit; how many were written.
std::size_t keepSalvaged(const std::vector<SalvagedValue>& values) {
    if (!exec("BEGIN IMMEDIATE")) return 0;
    std::size_t kept = 0;
    for (const SalvagedValue& value : values) {
        StatementUse upsert(store.upsert);
        bindKey(upsert, value.key);
        sqlite3_bind_int(upsert, 2, value.type);
        if (value.type == static_cast<int>(ValueType::Int)) sqlite3_bind_int64(upsert, 3, value.integer);
        else if (value.type == static_cast<int>(ValueType::Float)) sqlite3_bind_double(upsert, 3, value.real);
        else sqlite3_bind_text(upsert, 3, value.text.data(), static_cast<int>(value.text.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            exec("ROLLBACK");
            return 0;
        }
        ++kept;
    }
    if (exec("COMMIT")) return kept;
    exec("ROLLBACK");
    return 0;
}

template <typename BindValue>
void writeValue(const std::string& key, ValueType type, BindValue bindValue) {
    if (!usable()) return;
    StatementUse upsert(store.upsert);
    bindKey(upsert, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(type));
    bindValue(static_cast<sqlite3_stmt*>(upsert));
    runWrite(upsert, "preference \"" + key + "\"");
}
}  // namespace

bool Prefs::Open(const std::string& dataDir) {
    Close();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("cannot create data folder " + dataDir + ": " + ec.message());
        return false;
    }
    std::string lockError;
    switch (store.folderLock.Acquire(dataDir, lockError)) {
        case FolderLock::Result::Held: break;
        case FolderLock::Result::HeldByAnother:
            Log::Error("the game is already running with the data folder " + dataDir);
            return false;
        case FolderLock::Result::Failed: Log::Error(lockError); return false;
    }
    const fs::path file = fs::path(dataDir) / "prefs.sqlite";
    std::string error;
    OpenOutcome outcome = tryOpen(file, error);
    if (outcome == OpenOutcome::Damaged || outcome == OpenOutcome::Unsound) {
        fs::path movedTo;
        if (!moveAside(file, movedTo)) {
            Log::Error("preferences store " + file.string() + " is unusable (" + error + ") and cannot be moved aside");
            return false;
        }
        const std::vector<SalvagedValue> saved =
            outcome == OpenOutcome::Damaged ? SalvageValues(movedTo.string()) : std::vector<SalvagedValue>{};
        const std::string unusable = "preferences store " + file.string() + " is unusable (" + error + "); moved to " +
                                     movedTo.string();
        outcome = tryOpen(file, error);
        if (outcome == OpenOutcome::Opened && !saved.empty()) {
            const std::size_t kept = keepSalvaged(saved);
            Log::Error(unusable + ", and the " + std::to_string(kept) +
                       " values that could still be read saved into a new one");
        } else {
            Log::Error(unusable + ", starting a new one");
        }
    }
    if (outcome != OpenOutcome::Opened) {
        Log::Error("cannot open preferences store " + file.string() + ": " + error);
        store.folderLock.Release();
        return false;
    }
    store.reportedNotOpen = false;
    return true;
}

void Prefs::Close() {
    if (store.db) closeDatabase();
    store.folderLock.Release();
    store.reportedNotOpen = false;
    store.transactionDepth = 0;
    store.transactionFailed = false;
    store.writeFailed = false;
}

bool Prefs::IsOpen() { return store.db != nullptr; }

int Prefs::GetInt(const std::string& key, int defaultValue) {
    if (!usable()) return defaultValue;
    StatementUse select(store.select);
    if (!findValue(select, key, ValueType::Int)) return defaultValue;
    // A wider number written by another program reads as the nearest int, not its low 32 bits.
    return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(select, 1), INT_MIN, INT_MAX));
}

void Prefs::SetInt(const std::string& key, int value) {
    writeValue(key, ValueType::Int, [value](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 3, value); });
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    if (!usable()) return defaultValue;
    StatementUse select(store.select);
    return findValue(select, key, ValueType::Float) ? static_cast<float>(sqlite3_column_double(select, 1))
                                                    : defaultValue;
}

void Prefs::SetFloat(const std::string& key, float value) {
    writeValue(key, ValueType::Float, [value](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 3, value); });
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    if (!usable()) return defaultValue;
    StatementUse select(store.select);
    if (!findValue(select, key, ValueType::String)) return defaultValue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(select, 1))) : std::string();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    writeValue(key, ValueType::String, [&value](sqlite3_stmt* statement) {
        sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

bool Prefs::HasKey(const std::string& key) {
    if (!usable()) return false;
    StatementUse select(store.select);
    bindKey(select, key);
    const int rc = sqlite3_step(select);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error("could not read preference \"" + key + "\": " + sqlite3_errmsg(store.db));
    return rc == SQLITE_ROW;
}

void Prefs::DeleteKey(const std::string& key) {
    if (!usable()) return;
    StatementUse remove(store.remove);
    bindKey(remove, key);
    runWrite(remove, "the removal of preference \"" + key + "\"");
}

void Prefs::DeleteAll() {
    if (!usable()) return;
    StatementUse removeAll(store.removeAll);
    runWrite(removeAll, "the clearing of the preferences");
}

Prefs::Transaction::Transaction() {
    if (!store.db || store.transactionDepth++ > 0) return;
    store.transactionFailed = false;
    // IMMEDIATE takes the write lock now, so the group cannot fail half-way for want of it.
    if (!exec("BEGIN IMMEDIATE")) {
        noteWrite(false, "a group of preferences");
        store.transactionDepth = 0;
    }
}

Prefs::Transaction::~Transaction() {
    if (!store.db || store.transactionDepth == 0 || --store.transactionDepth > 0) return;
    if (store.transactionFailed) {
        exec("ROLLBACK");
    } else if (!exec("COMMIT")) {
        noteWrite(false, "a group of preferences");
        exec("ROLLBACK");
    }
    store.transactionFailed = false;
}

bool Prefs::WriteFailed() { return store.writeFailed; }

void Prefs::SetWriteFailureHandler(std::function<void()> handler) { store.onWriteFailure = std::move(handler); }

}  // namespace engine
