#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The board shapes a recipe can name with a size: each row a text of "x" (a cell) and "." (a gap).
// Nothing for a name that is none of them.
std::optional<std::vector<std::string>> BuiltInBoardShape(std::string_view name, int rows, int columns);

// The names, for messages.
std::string_view BuiltInBoardShapeNames();
