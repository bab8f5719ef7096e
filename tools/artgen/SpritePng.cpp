#include "SpritePng.h"

#include "Bleed.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace art {
namespace {

// Linear filtering reads only one pixel past a visible edge; a few rings more are cheap margin for
// renderers that sample a wider footprint when they shrink a sprite.
constexpr int kBleedDepth = 4;

}  // namespace

bool WriteSpritePng(cairo_surface_t* surface, const std::string& file) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo's own writer would turn every alpha-0 pixel black, so the straight colour is made here.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        std::uint8_t* out = &rgba[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint32_t pixel = row[x], alpha = pixel >> 24;
            out[3] = static_cast<std::uint8_t>(alpha);
            if (alpha == 0) continue;
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t premultiplied = (pixel >> (16 - 8 * c)) & 0xFF;
                out[c] = static_cast<std::uint8_t>((premultiplied * 255 + alpha / 2) / alpha);
            }
        }
    }
    BleedIntoTransparent(rgba, width, height, kBleedDepth);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace art
