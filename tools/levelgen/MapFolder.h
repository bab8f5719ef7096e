#pragma once
#include <filesystem>
#include <vector>

#include "tools/levelgen/MapVariety.h"
#include "tools/levelgen/Recipe.h"

// Every level of the map in DIR that the game can read, made or drawn by hand, with its recipe line
// and its tutorial (from DIR/../MatchTip), as the variety check takes them. A level the game cannot
// read is left out: the shipped levels' test names it.
std::vector<MapLevel> ReadMapFolder(const Recipe& recipe, const std::filesystem::path& dir);
