#pragma once
#include <span>
#include <string_view>

#include "game/board/LevelEdit.h"

// One brush of the editor's palette: its picture, its name on the status line, what it paints.
struct EditorBrush {
    std::string_view sprite;
    std::string_view name;
    LevelBrush brush;
};

// Every cell kind, plain piece, bomb and obstacle a designer paints with, in the palette's order.
std::span<const EditorBrush> EditorPalette();
