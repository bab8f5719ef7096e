#pragma once
#include <string>

namespace engine {

// Writes 8-bit RGBA pixels (rows `pitch` bytes apart, top row first) as a PNG file.
class PngWriter {
public:
    static bool Write(const std::string& path, int width, int height, const void* rgba, int pitch);
};

}  // namespace engine
