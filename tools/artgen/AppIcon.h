// The game's icon for desktop menus: a grassy tile holding glossy pieces, at every size a menu asks.
#pragma once

#include <filesystem>
#include <string>

namespace art {

// Writes <hicolorDir>/<N>x<N>/apps/<name>.png for each menu size and <hicolorDir>/scalable/apps/<name>.svg.
bool WriteAppIcons(const std::filesystem::path& hicolorDir, const std::string& name);

}  // namespace art
