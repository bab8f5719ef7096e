#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

// When a value was stored, by the wall clock: two plays of the same level differ there.
inline bool IsClockStamp(const std::string& key) {
    for (const char* unit : {"Year", "Day", "Hour", "Minute", "Second"})
        if (key.ends_with(unit) && key != "DailyDay") return true;
    return false;
}

// Every stored value of a data folder but its clock stamps, one "key=value" each, in key order.
inline std::vector<std::string> StoredValues(const std::string& dataDir) {
    std::vector<std::string> values;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().extension() != ".db" && entry.path().extension() != ".sqlite") continue;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(entry.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &rows, nullptr);
            while (rows && sqlite3_step(rows) == SQLITE_ROW) {
                const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
                if (!IsClockStamp(key))
                    values.push_back(key + "=" + reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)));
            }
            sqlite3_finalize(rows);
        }
        sqlite3_close(db);
    }
    return values;
}
