/*
 * Checks the text pipeline from runs to pixels: splitting a text into runs by direction and font,
 * choosing a CJK face, breaking lines, and measuring against what is rendered. The shaping tests
 * build a TextRun by hand and ask SDL_ttf for its width through the font FontLibrary gives, while
 * the run tests compare TextRuns::Split with the order seen on screen. The line tests mostly check
 * properties, such as width and unchanged text, instead of fixed break points, so they depend
 * little on the exact font metrics.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRuns.h"

using namespace engine;

namespace {

// Asks for the width of the whole run in one call, so joining and conjuncts count. Without a font
// the expectation fails and the width stays 0.
int ShapedWidth(const TextRun& run, int size = 40) {
    TTF_Font* font = FontLibrary::ForRun(run, FontLibrary::kFaceSimplifiedChinese, false, size);
    EXPECT_NE(font, nullptr);
    int w = 0, h = 0;
    if (font) TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
    return w;
}

// The sum of the widths of each code point shaped on its own.
int IsolatedWidth(const TextRun& word) {
    int sum = 0;
    for (const auto& cp : TextRuns::Decode(word.text)) {
        // Copying the run keeps its font family, script and direction, so the two widths differ
        // only by shaping. Offset and length count bytes, as substr needs for UTF-8.
        TextRun letter = word;
        letter.text = word.text.substr(cp.offset, cp.length);
        sum += ShapedWidth(letter);
    }
    return sum;
}

TEST(TextLayoutTest, ArabicLettersJoin) {
    const TextRun word{"العربية", FontFamily::Arabic, "Arab", true};
    const int joined = ShapedWidth(word);
    EXPECT_GT(joined, 0);
    EXPECT_LT(joined, IsolatedWidth(word)) << "joined forms are narrower than isolated letters";
}

TEST(TextLayoutTest, DevanagariIsShaped) {
    // A conjunct and a vowel sign placed before its consonant: shaped alone, the signs would each
    // stand on a placeholder circle.
    const TextRun word{"हिन्दी", FontFamily::Devanagari, "Deva", false};
    const int shaped = ShapedWidth(word);
    EXPECT_GT(shaped, 0);
    EXPECT_LT(shaped, IsolatedWidth(word));
}

struct SeenRun {
    std::string text;  // in reading order, as the shaper is given it
    bool rightToLeft;

    // Lets EXPECT_EQ compare whole vectors of runs, direction included.
    bool operator==(const SeenRun&) const = default;
};

// Used by the test framework to print a mismatch: "<" marks a right-to-left run and ">" a
// left-to-right one.
std::ostream& operator<<(std::ostream& out, const SeenRun& run) {
    return out << (run.rightToLeft ? "<" : ">") << run.text;
}

struct OrderCase {
    const char* text;
    bool rightToLeftParagraph;
    std::vector<SeenRun> seen;  // left to right on screen
};

constexpr bool L = false, R = true;

// What the bidirectional algorithm sees: numbers after Arabic letters belong to the Arabic, so an
// Arabic phrase with its number reads right to left even inside a left-to-right line; brackets
// take the direction of what they enclose; a run never mixes directions or fonts.
TEST(TextLayoutTest, OrdersRunsAsTheBidirectionalAlgorithmSeesThem) {
    // In "المستوى 12 مكتمل" the word read first stands rightmost, so it comes last in the list,
    // and the word read last comes first. The number between them is a left-to-right run of its
    // own. Each space stays with a neighbouring run in reading order, so the last word's run
    // begins with its space.
    const OrderCase cases[] = {
        {"Level 12", L, {{"Level 12", L}}},
        {"Уровень 5, Επίπεδο", L, {{"Уровень 5, Επίπεδο", L}}},  // one font covers Latin, Cyrillic, Greek
        {"关卡 3 完成", L, {{"关卡 ", L}, {"3 ", L}, {"完成", L}}},
        {"  हिन्दी!", L, {{"  हिन्दी!", L}}},
        {"...", L, {{"...", L}}},
        {"المستوى 12 مكتمل", R, {{" مكتمل", R}, {"12", L}, {"المستوى ", R}}},
        {"Score: النقاط 120 الآن", L, {{"Score: ", L}, {" الآن", R}, {"120", L}, {"النقاط ", R}}},
        {"اضغط Play 3 مرات", R, {{" مرات", R}, {"Play 3", L}, {"اضغط ", R}}},
        {"المستوى (12)", R, {{")", R}, {"12", L}, {"المستوى (", R}}},
        {"خصم 50%", R, {{"%", R}, {"50", L}, {"خصم ", R}}},
        {"Gold (الذهب) 5", L, {{"Gold (", L}, {"الذهب", R}, {") ", L}, {"5", L}}},  // 5 follows Arabic
    };
    for (const OrderCase& c : cases) {
        std::vector<SeenRun> seen;
        for (const TextRun& run : TextRuns::Split(c.text, c.rightToLeftParagraph))
            seen.push_back({run.text, run.rightToLeft});
        EXPECT_EQ(seen, c.seen) << c.text;
    }
}

TEST(TextLayoutTest, AParagraphsDirectionComesFromItsFirstLetterOrItsLanguage) {
    EXPECT_TRUE(TextRuns::IsRightToLeft("العربية", false));
    EXPECT_TRUE(TextRuns::IsRightToLeft("12 العربية", false)) << "digits are not letters";
    EXPECT_FALSE(TextRuns::IsRightToLeft("Level العربية", false));
    EXPECT_FALSE(TextRuns::IsRightToLeft("12", false));
    // The second argument stands for a right-to-left language. When true it decides alone, even
    // for text without letters or, as below, text that begins with a Latin letter; when false, the
    // first letter decides, and text without letters reads left to right.
    EXPECT_TRUE(TextRuns::IsRightToLeft("12", true));
    EXPECT_TRUE(TextRuns::IsRightToLeft("Level 12", true));
}

TEST(TextLayoutTest, ChoosesTheCjkFaceByLanguageThenByScript) {
    EXPECT_EQ(FontLibrary::CjkFace("日本", TextLanguage::Japanese), FontLibrary::kFaceJapanese);
    // Han characters alone do not tell the language, so without a hint they get the Simplified
    // Chinese face. Kana or Hangul in the text settles it for Japanese or Korean, as the next two
    // checks show.
    EXPECT_EQ(FontLibrary::CjkFace("日本", TextLanguage::Unspecified), FontLibrary::kFaceSimplifiedChinese);
    EXPECT_EQ(FontLibrary::CjkFace("日本語のテキスト", TextLanguage::Unspecified), FontLibrary::kFaceJapanese);
    EXPECT_EQ(FontLibrary::CjkFace("한국어", TextLanguage::Unspecified), FontLibrary::kFaceKorean);
    // Both a language name in capitals and a two-letter code are understood; a name that is not
    // recognised gives Unspecified instead of failing.
    EXPECT_EQ(FontLibrary::ParseLanguage("ARABIC"), TextLanguage::Arabic);
    EXPECT_EQ(FontLibrary::ParseLanguage("ko"), TextLanguage::Korean);
    EXPECT_EQ(FontLibrary::ParseLanguage("Swedish"), TextLanguage::Unspecified);
}

TEST(TextLayoutTest, WrapsLatinAtSpacesWithinTheWidth) {
    TextStyle style;
    style.pixelSize = 30;
    style.wrapWidth = 260;
    const std::string text = "Collect all the flowers before you run out of moves";
    const auto lines = TextLayout::BreakLines(text, style);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(TextLayout::LineWidth(line, style), style.wrapWidth) << line;
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.back(), ' ');
        // Lines are put back together with one space each. As no line may be empty or end in a
        // space, an equal result means that each break replaced exactly one space.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text) << "breaks only at spaces";
    // A word longer than the width stays whole on its own line.
    style.wrapWidth = 40;
    EXPECT_EQ(TextLayout::BreakLines("Unbreakable word", style), (std::vector<std::string>{"Unbreakable", "word"}));
    // A wrap width of 0 turns wrapping off, so only the newline breaks the text.
    style.wrapWidth = 0;
    EXPECT_EQ(TextLayout::BreakLines("one\ntwo three", style), (std::vector<std::string>{"one", "two three"}));
}

TEST(TextLayoutTest, BreaksCjkBetweenCharactersButNotBeforeClosingPunctuation) {
    TextStyle style;
    style.pixelSize = 30;
    style.language = TextLanguage::Japanese;
    // Five times the pixel size, room for about five full-width characters, so the 26 characters
    // of the text need several lines.
    style.wrapWidth = 30 * 5;
    const std::string text = "日本語のテキストはどこでも、折り返すことができます。";
    const auto lines = TextLayout::BreakLines(text, style);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(TextLayout::LineWidth(line, style), style.wrapWidth) << line;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the line begins with the comma; otherwise the result is npos.
        EXPECT_NE(line.rfind("、", 0), 0u) << "a line never starts with a comma: " << line;
        EXPECT_NE(line.rfind("。", 0), 0u) << line;
        // Joined without a separator, since a break between CJK characters removes nothing.
        joined += line;
    }
    EXPECT_EQ(joined, text);
}

TEST(TextLayoutTest, ALastLineOfOneWordOrCharacterIsAvoidedWhenTheWidthAllows) {
    struct Case {
        const char* text;
        const char* fitsOnTheFirstLine;  // the greedy first line, which would leave the rest alone
        TextLanguage language;
    };
    const Case cases[] = {
        {"Tap the piece to pick it up.", "Tap the piece to pick it", TextLanguage::Unspecified},
        {"Match three pieces to earn 5 gold.", "Match three pieces to earn 5", TextLanguage::Unspecified},
        {"ハチミツをあつめてください", "ハチミツをあつめてくださ", TextLanguage::Japanese},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.pixelSize = 30;
        style.language = c.language;
        // Just wide enough for the greedy first line, with 2 pixels to spare. Filling it greedily
        // would leave "up." alone in the first case and a single "い" in the Japanese one.
        style.wrapWidth = TextLayout::LineWidth(c.fitsOnTheFirstLine, style) + 2;
        const auto lines = TextLayout::BreakLines(c.text, style);
        ASSERT_EQ(lines.size(), 2u) << c.text;
        // Two lines are still expected, so the break has to move earlier and give the last line
        // more, without adding a third line.
        EXPECT_NE(lines.front(), c.fitsOnTheFirstLine) << "the last line is one word or character: " << lines.back();
        for (const std::string& line : lines) EXPECT_LE(TextLayout::LineWidth(line, style), style.wrapWidth) << line;
    }
}

TEST(TextLayoutTest, MeasureGivesTheRenderedSize) {
    struct Case {
        const char* text;
        TextLanguage language;
        int wrapWidth;
    };
    // Covers wrapped Latin, Devanagari and Japanese, an unwrapped right-to-left line with a
    // number, and an empty line between two paragraphs, which must count alike in both heights.
    const Case cases[] = {
        {"Collect all the flowers before you run out of moves", TextLanguage::Unspecified, 260},
        {"المستوى 12 مكتمل", TextLanguage::Arabic, 0},
        {"हिन्दी में खेलें", TextLanguage::Hindi, 120},
        {"日本語のテキストはどこでも、折り返すことができます。", TextLanguage::Japanese, 150},
        {"two\n\nparagraphs", TextLanguage::Unspecified, 0},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.pixelSize = 30;
        style.language = c.language;
        style.wrapWidth = c.wrapWidth;
        // A spacing other than 1 makes a difference in how the two calls space or round their
        // lines show up in the height.
        style.lineSpacing = 1.2f;
        SDL_Surface* rendered = TextLayout::Render(c.text, style);
        ASSERT_NE(rendered, nullptr) << c.text;
        const TextExtent extent = TextLayout::Measure(c.text, style);
        EXPECT_EQ(extent.width, rendered->w) << c.text;
        EXPECT_EQ(extent.height, rendered->h) << c.text;
        // The caller owns the rendered surface and frees it once its size has been compared.
        SDL_FreeSurface(rendered);
    }
}

}  // namespace
