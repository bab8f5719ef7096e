#pragma once
#include <string_view>

#include "engine/text/TextRuns.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The language a text is written in, where it decides the font or the direction: Arabic reads
// right to left even when a line starts with a number, and Chinese, Japanese and Korean draw the
// same characters with different faces of the CJK collection.
enum class TextLanguage { Unspecified, Arabic, Chinese, Japanese, Korean, Hindi };

// The Noto fonts of the system, each file and face opened once and set to the size of each use.
//   Latin, Cyrillic, Greek: NotoSans        Arabic: NotoSansArabic
//   Devanagari: NotoSansDevanagari           CJK: NotoSansCJK.ttc, face 0 JP, 1 KR, 2 SC
class FontLibrary {
public:
    static constexpr int kFaceJapanese = 0;
    static constexpr int kFaceKorean = 1;
    static constexpr int kFaceSimplifiedChinese = 2;

    // English names or ISO 639-1 codes, any case: "Arabic", "ar", "Japanese", "ja", "Chinese", "zh",
    // "Korean", "ko", "Hindi", "hi"; anything else is Unspecified.
    static TextLanguage ParseLanguage(std::string_view name);
    // The CJK face for a text: the language's when it names one, else Korean for hangul, Japanese
    // for kana, else Simplified Chinese.
    static int CjkFace(std::string_view text, TextLanguage language);

    // The font for a run at a pixel size, set to the run's direction and script; nullptr (reported
    // once per file) when the font cannot be opened. Runs of every size share the font: it keeps
    // this size only until the next call asks for another.
    static TTF_Font* ForRun(const TextRun& run, int cjkFace, bool bold, int pixelSize);
};

}  // namespace engine
