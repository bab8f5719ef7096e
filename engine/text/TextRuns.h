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

// Splits a line into runs in the order they are seen, by the Unicode bidirectional algorithm
// (libfribidi): each run has one embedding level and one font, so "Level 12" inside an Arabic
// sentence stays one left-to-right run, and Arabic with its numbers reads right to left inside a
// left-to-right line. Spaces, punctuation and marks take the font of the letters beside them at
// their level.
class TextRuns {
public:
    struct CodePoint {
        std::size_t offset;  // byte offset of its first byte
        std::size_t length;  // bytes
        char32_t value;
    };
    // Decodes UTF-8; a malformed byte is taken as U+FFFD one byte long.
    static std::vector<CodePoint> Decode(std::string_view text);

    // The runs of one line in visual order, left to right; each right-to-left run is handed to the
    // shaper in reading order and laid out by it from its right end.
    static std::vector<TextRun> Split(std::string_view line, bool rightToLeftParagraph = false);
    // Whether text reads right to left by its own letters: its first strong character is (digits
    // and punctuation are not strong).
    static bool ReadsRightToLeft(std::string_view text);
    // Whether a paragraph is laid out right to left: its language is Arabic, or its letters read so.
    static bool IsRightToLeft(std::string_view text, bool arabicLanguage);
    // Han, kana and hangul characters; lines may break between any two of them.
    static bool IsCjk(char32_t c);
};

}  // namespace engine
