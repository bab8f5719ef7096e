#pragma once
#include <set>

#include "game/types/ItemType.h"

// The goal kinds (as item types) a piece of (type, value) counts for when it is cleared, or when
// what it turns into or covers is: a coloured balloon or box counts as a plain one, a honey box
// leaves honey, a lock frees the piece under it, both ice creams count as ice cream.
std::set<ItemType> GoalKindsOf(ItemType type, int value);
