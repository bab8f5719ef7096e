#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"

struct SDL_Surface;

namespace engine {

enum class TextAlign { Left, Center, Right };

// How a string is set, in view pixels.
struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    TextLanguage language = TextLanguage::Unspecified;
    int wrapWidth = 0;  // 0: a line per paragraph, however long
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1.f;

    bool operator==(const TextStyle&) const = default;
};

// The size of set text in pixels, as Render would draw it.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// Sets text with the shaper of SDL_ttf: lines break at spaces, and anywhere between CJK characters
// (never before closing or after opening punctuation); each line is ordered into runs by the
// bidirectional algorithm, laid out left to right in that order on a common baseline.
class TextLayout {
public:
    // The shaped width of one line in pixels (trailing spaces not counted).
    static int LineWidth(std::string_view line, const TextStyle& style);
    static std::vector<std::string> BreakLines(std::string_view text, const TextStyle& style);
    static TextExtent Measure(std::string_view text, const TextStyle& style);
    // The largest pixel size from style.pixelSize down to minPixelSize at which the text fits
    // within maxWidth, and within maxHeight when it wraps (a label on one line may overhang its
    // rect's height as an ordinary label does); minPixelSize when nothing larger fits. Measured,
    // not rendered.
    static int FitPixelSize(std::string_view text, const TextStyle& style, int minPixelSize, int maxWidth,
                            int maxHeight);
    // White text whose alpha is the glyph coverage, lines aligned within the widest; nullptr when
    // there is nothing to draw. The caller frees the surface.
    static SDL_Surface* Render(std::string_view text, const TextStyle& style);
};

}  // namespace engine
