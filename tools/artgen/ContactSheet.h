// A review aid: every written sprite (or those whose name starts with a prefix) on one labelled sheet.
#pragma once

#include "SpriteTable.h"

#include <filesystem>
#include <string>

namespace art {

bool WriteContactSheet(const std::filesystem::path& out, const std::filesystem::path& spriteDir,
                       const SpriteTable& sprites, const std::string& prefix);

}  // namespace art
