#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The font families that between them cover the game's twenty languages.
enum class FontFamily { Sans, Arabic, Devanagari, Cjk };

// A stretch of one line drawn with one font in one direction. `script` is the ISO 15924 tag the
// shaper is told ("Latn", "Arab", "Deva", "Hani", ...).
struct TextRun {
    std::string text;
    FontFamily family = FontFamily::Sans;
    std::string script = "Latn";
    bool rightToLeft = false;
};

// Splits text into runs by script. Spaces, punctuation and marks join the run they stand in, so
// "Level 12" inside an Arabic sentence stays one left-to-right run; between runs of opposite
// directions they take the paragraph's direction.
class TextRuns {
public:
    struct CodePoint {
        std::size_t offset;  // byte offset of its first byte
        std::size_t length;  // bytes
        char32_t value;
    };
    // Decodes UTF-8; a malformed byte is taken as U+FFFD one byte long.
    static std::vector<CodePoint> Decode(std::string_view text);

    // The runs of one line in logical (reading) order.
    static std::vector<TextRun> Split(std::string_view line, bool rightToLeftParagraph = false);
    // Whether a paragraph reads right to left: its language is Arabic, or its first letter is.
    static bool IsRightToLeft(std::string_view text, bool arabicLanguage);
    // Han, kana and hangul characters; lines may break between any two of them.
    static bool IsCjk(char32_t c);
};

}  // namespace engine
