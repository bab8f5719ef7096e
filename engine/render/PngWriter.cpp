/*
 * Hands RGBA rows to stb to be written as a PNG, returning false on failure.
 */
#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool PngWriter::Write(const std::string& path, int width, int height, const void* rgba, int pitch) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba, pitch) != 0;
}

}  // namespace engine
