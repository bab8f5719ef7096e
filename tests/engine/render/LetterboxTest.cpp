#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

using namespace engine;

namespace {

struct FitCase {
    glm::ivec2 output;
    glm::vec2 origin;
    float scale;
};

TEST(LetterboxTest, FitsTheViewWholeAndCentred) {
    const FitCase cases[] = {
        {{540, 960}, {0.f, 0.f}, 0.75f},           // the same shape, smaller
        {{1080, 1920}, {0.f, 0.f}, 1.5f},          // a high-DPI drawable
        {{1920, 1080}, {656.25f, 0.f}, 0.84375f},  // landscape: bars left and right
        {{720, 1600}, {0.f, 160.f}, 1.f},          // taller: bars above and below
    };
    for (const FitCase& c : cases) {
        const Letterbox box = Letterbox::Fit({720, 1280}, c.output);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.output.x << "x" << c.output.y;
        EXPECT_EQ(box.origin, c.origin) << c.output.x << "x" << c.output.y;
        // The corners of the window's picture are the corners of the view.
        EXPECT_EQ(box.ToView(box.origin), glm::vec2(0.f));
        EXPECT_EQ(box.ToView(box.origin + box.size), glm::vec2(720.f, 1280.f));
    }
    EXPECT_EQ(Letterbox::Fit({720, 1280}, {0, 0}).scale, 1.f) << "a minimised window does not divide by zero";
}

}  // namespace
