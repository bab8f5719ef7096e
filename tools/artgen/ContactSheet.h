// A review aid: the written sprites whose names start with one of the comma-separated prefixes
// (all of them for an empty prefix) on one labelled sheet.
#pragma once

#include "SpriteTable.h"

#include <filesystem>
#include <string>

namespace art {

bool WriteContactSheet(const std::filesystem::path& out, const std::filesystem::path& spriteDir,
                       const SpriteTable& sprites, const std::string& prefix);

}  // namespace art
