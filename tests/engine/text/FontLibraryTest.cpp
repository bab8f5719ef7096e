/*
 * Checks that text measured at many sizes shares its open font files, and that sizes do not
 * disturb each other. The first test measures through TextLayout and then counts the process's
 * descriptors under the system font folder, which ties it to Linux's /proc. The second measures
 * one text small, large and small again.
 */
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/text/TextLayout.h"

namespace {
namespace fs = std::filesystem;

// The font files this process holds open, with how many descriptors each.
std::map<std::string, int> OpenFontFiles() {
    std::map<std::string, int> open;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        // With an error code, a descriptor that is gone by the time its link is read is skipped
        // instead of throwing.
        std::error_code error;
        const std::string target = fs::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with("/usr/share/fonts/")) ++open[target];
    }
    return open;
}

TEST(FontLibraryTest, TextsOfManySizesOpenEachFontFileOnce) {
    engine::TextStyle style;
    for (int size = 10; size <= 90; size += 4) {
        style.pixelSize = size;
        engine::TextLayout::LineWidth("Meadow", style);
        engine::TextLayout::LineWidth("Меадоу", style);
        style.language = engine::TextLanguage::Japanese;
        engine::TextLayout::LineWidth("レベル", style);
        // Style is shared by all rounds, so the hint is cleared before the next size's Latin and
        // Cyrillic texts.
        style.language = engine::TextLanguage::Unspecified;
    }
    const auto open = OpenFontFiles();
    EXPECT_EQ(open.size(), 2u) << "the Latin font and the CJK collection";
    for (const auto& [file, descriptors] : open) EXPECT_EQ(descriptors, 1) << file;
}

TEST(FontLibraryTest, EachTextIsSetAtItsOwnSizeWhateverCameBefore) {
    engine::TextStyle small, large;
    small.pixelSize = 20;
    large.pixelSize = 60;
    const int first = engine::TextLayout::LineWidth("Meadow Pop", small);
    const int wide = engine::TextLayout::LineWidth("Meadow Pop", large);
    EXPECT_EQ(engine::TextLayout::LineWidth("Meadow Pop", small), first);
    // The tolerance is 15% of the small width: for 100 pixels, anything from 285 to 315 passes.
    EXPECT_NEAR(wide, 3 * first, first * 0.15) << "three times the size, three times the width";
    EXPECT_EQ(engine::TextLayout::Measure("Meadow Pop", large).height,
              engine::TextLayout::Measure("Meadow Pop", large).height);
    EXPECT_GT(engine::TextLayout::Measure("Meadow Pop", large).height,
              2 * engine::TextLayout::Measure("Meadow Pop", small).height);
}

}  // namespace
