#pragma once
#include <sqlite3.h>

#include <string>
#include <vector>

namespace engine {

// One value of a damaged store that could still be read, with the type it was stored as
// (1 integer, 2 float, 3 text, as the store's own rows).
struct SalvagedValue {
    std::string key;
    int type = 0;
    sqlite3_int64 integer = 0;
    double real = 0.0;
    std::string text;
};

// Every row of the store's table in `file` that can still be read, in row order: the table is read
// row by row, and a damaged page is stepped over to the first row after it that reads. Rows whose
// type and value do not agree are left out. Nothing when the file opens as no store at all. The file
// is only read.
std::vector<SalvagedValue> SalvageValues(const std::string& file);

}  // namespace engine
