/*
 * Encodes the pixels into a PNG held in memory and only then passes it to
 * Resources::WriteFileAtomically, so a failed encoding returns before `path` is touched.
 */
#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/services/Resources.h"

namespace engine {

bool PngWriter::Write(const std::string& path, int width, int height, const void* rgba, int pitch,
                      std::string* fault) {
    std::string png;
    // Captures nothing, so that it converts to stb's plain function pointer; the string arrives
    // through `context`.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, rgba, pitch) == 0) {
        if (fault) *fault = "cannot be encoded";
        return false;
    }
    return Resources::WriteFileAtomically(path, png, fault);
}

}  // namespace engine
