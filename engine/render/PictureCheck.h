#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A picture's pixels, four bytes each (red, green, blue, alpha), row by row from the top.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// The largest side of a picture the game draws from bytes that did not come with it.
inline constexpr int maxPictureSide = 2048;

// The pixels of bytes that decode whole as a picture the game reads (PNG or JPEG), of at most
// maxSide pixels a side; nothing otherwise.
std::optional<DecodedPicture> DecodePicture(std::string_view bytes, int maxSide = maxPictureSide);

// Whether DecodePicture would succeed.
bool DecodesAsPicture(std::string_view bytes, int maxSide = maxPictureSide);

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size the header of bytes announces when they begin as a picture the game reads (PNG or JPEG);
// nothing otherwise. No pixel is decoded, so it costs the same for any size.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

}  // namespace engine
