#pragma once
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

// Every value stored in the data folder `dataDir`, one "key=value" each in key order, but those
// stamped with the wall clock (two plays of one level differ there) and those `leftOut` names.
inline std::vector<std::string> StoredValues(const std::string& dataDir,
                                             const std::function<bool(const std::string&)>& leftOut = {}) {
    const auto clockStamp = [](const std::string& key) {
        for (const char* unit : {"Year", "Day", "Hour", "Minute", "Second"})
            if (key.ends_with(unit) && key != "DailyDay") return true;
        return false;
    };
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir + "/prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            const unsigned char* value = sqlite3_column_text(rows, 1);
            if (!clockStamp(key) && !(leftOut && leftOut(key)))
                values.push_back(key + "=" + (value ? reinterpret_cast<const char*>(value) : ""));
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return values;
}
