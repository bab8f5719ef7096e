#pragma once
#include <sstream>
#include <string>
#include <vector>

// A level whose map is one text row per board row, cells separated by spaces:
//   "1".."6" a plain piece of that colour, "o" one of random colour, "." a gap, "_" an empty cell,
//   "S" a balloon (a spy piece where a test stands one in), a bomb as its kind letter and colour:
//   "L1" line, "R2" row, "C3" circle, "K4" colour ("K0" takes a colour of the level), and any other
//   piece as its level code "type*value" ("5*3" a box of three layers), and a whole cell as its code
//   "cell*value-type*value".
inline std::string SpacedLevel(const std::vector<std::string>& rows, const std::string& goals,
                               const std::string& colours) {
    std::string map;
    std::size_t columns = 0;
    for (const std::string& row : rows) {
        std::istringstream cells(row);
        std::string c;
        columns = 0;
        while (cells >> c) {
            ++columns;
            if (!map.empty()) map += ",";
            if (c == ".") map += "0*0-0*0";
            else if (c == "_") map += "1*0-0*0";
            else if (c == "o") map += "1*0-1*0";
            else if (c == "S") map += "1*0-3*0";
            else if (c.find('-') != std::string::npos) map += c;
            else if (c.find('*') != std::string::npos) map += "1*0-" + c;
            else if (c.size() == 1) map += "1*0-1*" + c;
            else {
                const int kind = std::string("LRCK").find(c[0]) + 1;
                map += "1*0-2*" + std::to_string(kind * 10 + (c[1] - '0'));
            }
        }
    }
    return "<LevelData><Move>20</Move><NormalItemColor>" + colours +
           "</NormalItemColor><ResetItem>1*0</ResetItem><Goal>" + goals + "</Goal><MapSize>" +
           std::to_string(rows.size()) + "," + std::to_string(columns) + "</MapSize><Map>" + map + "</Map></LevelData>";
}
