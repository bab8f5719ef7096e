#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Check.h"

// A rows x columns grid of the board, indexed (X, Y): X the row from the top, Y the column from the
// left. Iterates row by row, each row from the left. A cell outside the grid is a fault of the caller
// (reading it would give a cell of the next row), so it stops the game; ask Contains first.
template <class T>
class BoardGrid {
public:
    BoardGrid() = default;
    BoardGrid(int rows, int columns) : rows_(rows), columns_(columns), cells_(Size(rows, columns)) {}

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Contains(int x, int y) const { return x >= 0 && x < rows_ && y >= 0 && y < columns_; }

    T& operator()(int x, int y) { return cells_[Index(x, y)]; }
    const T& operator()(int x, int y) const { return cells_[Index(x, y)]; }

    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    static std::size_t Size(int rows, int columns) {
        engine::Check(rows >= 0 && columns >= 0, "a board grid with a negative size");
        return static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    }
    std::size_t Index(int x, int y) const {
        if (!Contains(x, y)) [[unlikely]]
            Outside(x, y);
        return static_cast<std::size_t>(x * columns_ + y);
    }
    [[noreturn]] void Outside(int x, int y) const {
        std::string what = "cell (";
        what += std::to_string(x) + ", " + std::to_string(y) + ") is outside the ";
        what += std::to_string(rows_) + " x " + std::to_string(columns_) + " board";
        engine::BrokenInvariant(what);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};
