#pragma once
#include <string>

namespace engine {

// Writes 8-bit RGBA pixels (rows `pitch` bytes apart, top row first) as a PNG file, whole or not at
// all: a full disk leaves no truncated picture. False, with `fault` (when given) saying why, to follow
// the file's name.
class PngWriter {
public:
    static bool Write(const std::string& path, int width, int height, const void* rgba, int pitch,
                      std::string* fault = nullptr);
};

}  // namespace engine
