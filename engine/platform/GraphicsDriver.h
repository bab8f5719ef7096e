#pragma once
#include <string>

namespace engine {

// What decides how SDL's accelerated renderer draws on this machine, told without loading any
// graphics driver: SDL's version, the window system and display asked for, the settings that steer
// the graphics libraries, and the kernel drivers of the graphics devices. Another text means the
// renderer may draw differently.
class GraphicsDriver {
public:
    static std::string Identity();
};

}  // namespace engine
