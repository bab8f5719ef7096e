#pragma once
#include <cstddef>
#include <vector>

// A rows x columns grid of the board, indexed (X, Y): X the row from the top, Y the column from the
// left. Iterates row by row, each row from the left.
template <class T>
class BoardGrid {
public:
    BoardGrid() = default;
    BoardGrid(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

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
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x * columns_ + y); }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};
