/*
 * Draws a label by turning its settings and the canvas scale into a pixel style, asking the
 * painter's text cache for the matching texture and placing that in the rect. Styles are in view
 * pixels and rects in UI units, so sizes are multiplied by the scale on the way in and divided by
 * it on the way out.
 */
#include "engine/text/Text.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/text/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Text::Column() const {
    if (directionOf_ != text) {
        directionOf_ = text;
        rightToLeft_ = TextRuns::ReadsRightToLeft(text);
    }
    const int column = static_cast<int>(alignment) % 3;
    // Mirroring swaps 0 and 2 and leaves the centre alone: UpperLeft is column 0 and becomes 2.
    return rightToLeft_ ? 2 - column : column;
}

TextStyle Text::StyleAt(float scaleFactor) const {
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(fontSize * scaleFactor));
    style.bold = bold;
    style.language = language_;
    style.wrapWidth = wrap ? static_cast<int>(std::floor(Rect().Size().x * scaleFactor)) : 0;
    const int column = Column();
    style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    style.lineSpacing = lineSpacing;
    if (!bestFit) return style;
    const glm::ivec2 box(glm::floor(Rect().Size() * scaleFactor));
    const int minPixelSize = static_cast<int>(std::lround(minFontSize * scaleFactor));
    // Compared while `style` still holds the unfitted size; the fitted one is written in only
    // afterwards, or the stored fit would not match on the next call.
    if (fit_.text != text || fit_.style != style || fit_.minPixelSize != minPixelSize || fit_.box != box)
        fit_ = {text, style, minPixelSize, box, TextLayout::FitPixelSize(text, style, minPixelSize, box.x, box.y)};
    style.pixelSize = fit_.pixelSize;
    return style;
}

void Text::Draw(Painter& painter) const {
    const Canvas* canvas = OwningCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    const TextTexture* texture = painter.Texts().Get(text, StyleAt(scale));
    if (!texture) return;
    const RectTransform& rect = Rect();
    const glm::vec2 min = rect.RectMin(), max = rect.RectMax();
    const glm::vec2 size = glm::vec2(texture->width, texture->height) / scale;
    const int column = Column(), row = static_cast<int>(alignment) / 3;
    const float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - size.x) * 0.5f : max.x - size.x;
    // The upper row hangs from max.y, as y grows upwards here.
    const float y = row == 0 ? max.y - size.y : row == 1 ? (min.y + max.y - size.y) * 0.5f : min.y;
    painter.DrawRect(texture->texture, transform().LocalToWorld(), {x, y}, glm::vec2(x, y) + size, DrawColour());
}

}  // namespace engine
