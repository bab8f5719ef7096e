#pragma once
#include <vector>

#include "game/board/LevelDocument.h"
#include "game/types/TargetType.h"

// The goals of a level that nothing in it can ever count towards: no piece on the board, among the
// new pieces or under a lock reports that kind. Such a level cannot be won.
std::vector<TargetType> UnreachableGoals(const LevelDocument& level);
