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

// The pixels of bytes that decode whole as a picture the game reads (PNG or JPEG), of at most
// maxSide pixels a side; nothing otherwise.
std::optional<DecodedPicture> DecodePicture(std::string_view bytes, int maxSide = 2048);

// Whether DecodePicture would succeed. Downloaded pictures pass this before they are kept.
bool DecodesAsPicture(std::string_view bytes, int maxSide = 2048);

}  // namespace engine
