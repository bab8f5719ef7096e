/*
 * Reads PNG and JPEG pictures from memory through stb_image: the header is measured first, pixels
 * are decoded only when both sides fit the limit, and the result is copied into a vector the
 * caller owns.
 */
#include "engine/render/PictureCheck.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

#include <limits>

namespace engine {

std::optional<PictureSize> ReadPictureSize(std::string_view bytes) {
    // stb_image takes the length as an int, so anything longer is refused before the casts below
    // could change its value.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, &channels) ||
        width <= 0 || height <= 0)
        return std::nullopt;
    return PictureSize{width, height};
}

std::optional<DecodedPicture> DecodePicture(std::string_view bytes, int maxSide) {
    // The header first, so a huge announced size is refused before any pixel is decoded.
    const std::optional<PictureSize> size = ReadPictureSize(bytes);
    if (!size || size->width > maxSide || size->height > maxSide) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA whatever the picture holds, while `channels` still reports the
    // picture's own count; the copy below therefore takes four bytes a pixel, 1024 for 16 x 16.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    DecodedPicture picture{width, height, {}};
    picture.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return picture;
}

bool DecodesAsPicture(std::string_view bytes, int maxSide) { return DecodePicture(bytes, maxSide).has_value(); }

}  // namespace engine
