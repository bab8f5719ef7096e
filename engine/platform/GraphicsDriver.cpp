/*
 * Builds one line of text from SDL's version, a fixed list of environment variables and the sorted
 * kernel driver names in sysfs; RendererJudge stores it ahead of its verdict and compares it
 * exactly, so any change of wording or order here discards kept verdicts.
 */
#include "engine/platform/GraphicsDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// The graphics devices' kernel drivers, in a fixed order; none on a machine without one.
std::string DeviceDrivers() {
    std::vector<std::string> drivers;
    std::error_code error;
    // Given an error code, a missing directory yields no entries instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/drm", error)) {
        const std::string name = entry.path().filename().string();
        // Keeps "card0", but skips connectors such as "card0-HDMI-A-1" and render nodes such as
        // "renderD128".
        if (name.rfind("card", 0) != 0 || name.find('-') != std::string::npos) continue;
        // The link's last component names the driver: a target ending in "drivers/i915" gives
        // "card0=i915".
        const auto driver = std::filesystem::read_symlink(entry.path() / "device" / "driver", error);
        drivers.push_back(name + "=" + (error ? "?" : driver.filename().string()));
    }
    // Directory order is unspecified; sorting keeps the text equal between runs.
    std::sort(drivers.begin(), drivers.end());
    std::string joined;
    for (const std::string& driver : drivers) joined += (joined.empty() ? "" : ",") + driver;
    return joined;
}

}  // namespace

std::string GraphicsDriver::Identity() {
    SDL_version version;
    // Asks the library loaded at run time, not the headers compiled against.
    SDL_GetVersion(&version);
    std::string identity = "SDL " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                           std::to_string(version.patch);
    for (const char* setting : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "WAYLAND_DISPLAY", "DISPLAY",
                                "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE"}) {
        // Unset and empty variables read the same.
        const char* value = std::getenv(setting);
        identity += std::string("; ") + setting + "=" + (value ? value : "");
    }
    return identity + "; devices " + DeviceDrivers();
}

}  // namespace engine
