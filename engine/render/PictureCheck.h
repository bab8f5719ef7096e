#pragma once
#include <string_view>

namespace engine {

// Whether bytes decode whole as a picture the sprite loader reads (PNG or JPEG), of at most
// maxSide pixels a side. Downloaded pictures pass this before they are kept.
bool DecodesAsPicture(std::string_view bytes, int maxSide = 2048);

}  // namespace engine
