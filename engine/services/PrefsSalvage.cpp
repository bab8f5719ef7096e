#include "engine/services/PrefsSalvage.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

// The store never names its rows itself, so SQLite numbers them from 1.
constexpr sqlite3_int64 kFirstRow = 1;
constexpr sqlite3_int64 kLastRow = std::numeric_limits<sqlite3_int64>::max();

// The row scan from a given row on; a seek into a damaged page fails at its first step.
class RowScan {
public:
    explicit RowScan(sqlite3* db) {
        // The table itself in row order, never its key index, which may be the damaged part.
        sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid",
                           -1, &statement_, nullptr);
    }
    ~RowScan() { sqlite3_finalize(statement_); }
    RowScan(const RowScan&) = delete;
    RowScan& operator=(const RowScan&) = delete;

    bool Prepared() const { return statement_ != nullptr; }
    // SQLITE_ROW, SQLITE_DONE or the error of the first step from `from` on.
    int Start(sqlite3_int64 from) {
        sqlite3_reset(statement_);
        sqlite3_bind_int64(statement_, 1, from);
        return sqlite3_step(statement_);
    }
    int Next() { return sqlite3_step(statement_); }
    sqlite3_stmt* Row() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

bool Reads(int step) { return step == SQLITE_ROW || step == SQLITE_DONE; }

// The first row from which the scan reads again after a failure at `failed`: probes at doubling
// distances until one reads, then narrows the gap, so few rows next to the damage are lost.
std::optional<sqlite3_int64> NextReadableStart(RowScan& scan, sqlite3_int64 failed) {
    sqlite3_int64 good = 0;
    bool found = false;
    // Distances in unsigned arithmetic: they span the whole range of row numbers.
    const auto distance = [](sqlite3_int64 from, sqlite3_int64 to) {
        return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    };
    const auto ahead = [](sqlite3_int64 from, std::uint64_t by) {
        return static_cast<sqlite3_int64>(static_cast<std::uint64_t>(from) + by);
    };
    for (std::uint64_t step = 1; step != 0 && step <= distance(failed, kLastRow); step *= 2) {
        if (Reads(scan.Start(ahead(failed, step)))) {
            good = ahead(failed, step);
            found = true;
            break;
        }
    }
    if (!found) return std::nullopt;
    sqlite3_int64 bad = failed;
    while (distance(bad, good) > 1) {
        const sqlite3_int64 middle = ahead(bad, distance(bad, good) / 2);
        (Reads(scan.Start(middle)) ? good : bad) = middle;
    }
    return good;
}

std::optional<SalvagedValue> ValueOf(sqlite3_stmt* row) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    if (sqlite3_column_type(row, 1) != SQLITE_TEXT || !key) return std::nullopt;
    SalvagedValue value;
    value.key.assign(key, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    value.type = sqlite3_column_int(row, 2);
    const int stored = sqlite3_column_type(row, 3);
    if (value.type == 1 && stored == SQLITE_INTEGER) {
        value.integer = sqlite3_column_int64(row, 3);
    } else if (value.type == 2 && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
        value.real = sqlite3_column_double(row, 3);
    } else if (value.type == 3 && stored == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 3));
        value.text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 3)));
    } else {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<SalvagedValue> SalvageValues(const std::string& file) {
    std::vector<SalvagedValue> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return values;
    }
    {
        RowScan scan(db);
        std::optional<sqlite3_int64> from = kFirstRow;
        // A damaged page may hand out rows out of order; only rows past the last one taken count, so
        // the scan always moves on and ends.
        while (scan.Prepared() && from) {
            sqlite3_int64 failedAt = *from;
            int step = scan.Start(*from);
            for (; step == SQLITE_ROW; step = scan.Next()) {
                const sqlite3_int64 rowid = sqlite3_column_int64(scan.Row(), 0);
                if (rowid < failedAt) continue;
                if (std::optional<SalvagedValue> value = ValueOf(scan.Row())) values.push_back(std::move(*value));
                if (rowid == kLastRow) break;
                failedAt = rowid + 1;
            }
            if (step != SQLITE_ROW && step != SQLITE_DONE) from = NextReadableStart(scan, failedAt);
            else from.reset();
        }
    }
    sqlite3_close(db);
    return values;
}

}  // namespace engine
