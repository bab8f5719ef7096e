#include "tools/levelgen/BoardShape.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {
// Whether (x, y) of a board of `rows` x `columns` is a gap.
using GapRule = std::function<bool(int x, int y, int rows, int columns)>;

// Distance from the nearer end of a side of `length`.
int FromEnd(int at, int length) { return std::min(at, length - 1 - at); }

bool CutCorners(int x, int y, int rows, int columns, int cut) { return FromEnd(x, rows) + FromEnd(y, columns) < cut; }

const std::vector<std::pair<std::string_view, GapRule>>& Rules() {
    static const std::vector<std::pair<std::string_view, GapRule>> rules{
        {"rect", [](int, int, int, int) { return false; }},
        {"octagon",
         [](int x, int y, int rows, int columns) {
             return CutCorners(x, y, rows, columns, std::max(1, std::min(rows, columns) / 4));
         }},
        {"diamond", [](int x, int y, int rows,
                       int columns) { return CutCorners(x, y, rows, columns, (std::min(rows, columns) - 1) / 2); }},
        // Square notches out of the four corners.
        {"cross",
         [](int x, int y, int rows, int columns) {
             return FromEnd(x, rows) < std::max(1, rows / 4) && FromEnd(y, columns) < std::max(1, columns / 4);
         }},
        // Narrowest across the middle row.
        {"hourglass",
         [](int x, int y, int rows, int columns) {
             const int half = std::max(1, (rows - 1) / 2);
             const int inset = (columns / 4) * (half - std::abs(2 * x - (rows - 1)) / 2) / half;
             return FromEnd(y, columns) < inset;
         }},
        // A hole in the middle.
        {"ring",
         [](int x, int y, int rows, int columns) {
             const int holeRows = std::max(1, rows / 3);
             const int holeColumns = std::max(1, columns / 3);
             const int top = (rows - holeRows) / 2;
             const int left = (columns - holeColumns) / 2;
             return x >= top && x < top + holeRows && y >= left && y < left + holeColumns;
         }},
        // Four single gaps, two in from each corner.
        {"holes",
         [](int x, int y, int rows, int columns) { return FromEnd(x, rows) == 2 && FromEnd(y, columns) == 2; }},
        // Two short walls of gaps across the middle rows.
        {"pillars", [](int x, int y, int rows,
                       int columns) { return FromEnd(y, columns) == 2 && x >= rows / 3 && x < rows - rows / 3; }},
        // The bottom middle cut away.
        {"arch",
         [](int x, int y, int rows, int columns) {
             // Of the board's parity, so that it stands in the very middle.
             int width = std::max(1, columns / 3);
             if ((columns - width) % 2 != 0) ++width;
             const int left = (columns - width) / 2;
             return x >= rows - rows / 3 && y >= left && y < left + width;
         }},
        // A full top band on a narrower stem.
        {"tee", [](int x, int y, int rows,
                   int columns) { return x >= rows / 3 && FromEnd(y, columns) < std::max(1, columns / 5); }},
        // The middle of the top cut in a V.
        {"vee",
         [](int x, int y, int rows, int columns) {
             const int fromMiddle = std::abs(2 * y - (columns - 1)) / 2;
             return x < std::max(1, rows / 4) - fromMiddle;
         }},
    };
    return rules;
}
}  // namespace

std::optional<std::vector<std::string>> BuiltInBoardShape(std::string_view name, int rows, int columns) {
    for (const auto& [ruleName, isGap] : Rules()) {
        if (ruleName != name) continue;
        std::vector<std::string> shape(static_cast<std::size_t>(rows),
                                       std::string(static_cast<std::size_t>(columns), 'x'));
        for (int x = 0; x < rows; ++x)
            for (int y = 0; y < columns; ++y)
                if (isGap(x, y, rows, columns)) shape[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = '.';
        return shape;
    }
    return std::nullopt;
}

std::string_view BuiltInBoardShapeNames() {
    return "rect, octagon, diamond, cross, hourglass, ring, holes, pillars, arch, tee, vee";
}
