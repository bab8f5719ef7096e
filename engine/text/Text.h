#pragma once
#include <string>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextAnchor.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A label in its rect, in any of the game's scripts: the font follows the text's script, and the
// language hint settles what the script alone cannot (which CJK face; Arabic direction for a line
// that starts with a number). Lines wrap within the rect's width unless `wrap` is off; the text is
// placed in the rect by `alignment`, whose left and right swap for text that reads right to left,
// and may overflow it, unless `bestFit` shrinks the font (not
// below `minFontSize`) until the text fits the rect's width, and its height when wrapping: for
// translations longer than the label was made for.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 32;  // UI units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.f;
    bool bestFit = false;
    int minFontSize = 14;  // UI units

    // "Arabic", "Japanese", "Korean", "Chinese", "Hindi" (or their ISO codes); others are ignored.
    void SetLanguageHint(std::string_view language) { language_ = FontLibrary::ParseLanguage(language); }
    TextLanguage Language() const { return language_; }

    // The style the text is rendered with at a canvas scale (view pixels per UI unit), its size
    // fitted when `bestFit` is on.
    TextStyle StyleAt(float scaleFactor) const;
    void Draw(Painter& painter) const override;

private:
    // The last fit, so that a label is measured again only when its text, style or rect change.
    struct Fit {
        std::string text;
        TextStyle style;
        int minPixelSize = 0;
        glm::ivec2 box{0};
        int pixelSize = 0;
    };

    // The alignment's column (0 left, 1 centre, 2 right) as placed, mirrored for right-to-left text.
    int Column() const;

    TextLanguage language_ = TextLanguage::Unspecified;
    mutable Fit fit_;
    // Whether `text` reads right to left, worked out again only when the text changes.
    mutable std::string directionOf_;
    mutable bool rightToLeft_ = false;
};

}  // namespace engine
