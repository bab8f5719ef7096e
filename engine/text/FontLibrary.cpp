/*
 * Turns a run's font family and weight into a system font file, opens it on first need and hands
 * back the same handle from then on, set up for the run at hand. The handles sit in one
 * process-wide map keyed by file and face, so size, direction and script are shared state, left as
 * the latest ForRun call set them. A caller picks the CJK face for a whole text with CjkFace, then
 * passes it along with each run.
 */
#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/services/Log.h"

namespace engine {
namespace {

std::string FilePath(FontFamily family, bool bold) {
    const std::string weight = bold ? "Bold" : "Regular";
    switch (family) {
        case FontFamily::Sans: return "/usr/share/fonts/truetype/noto/NotoSans-" + weight + ".ttf";
        case FontFamily::Arabic: return "/usr/share/fonts/truetype/noto/NotoSansArabic-" + weight + ".ttf";
        case FontFamily::Devanagari: return "/usr/share/fonts/truetype/noto/NotoSansDevanagari-" + weight + ".ttf";
        case FontFamily::Cjk: return "/usr/share/fonts/opentype/noto/NotoSansCJK-" + weight + ".ttc";
    }
    return {};
}

using FontKey = std::pair<std::string, int>;  // file, face

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct OpenFont {
    std::unique_ptr<TTF_Font, FontCloser> font;  // null when the file could not be opened
    // The size last set on the font; ForRun compares against it to skip needless resizing.
    int pixelSize = 0;
};

// Open for the whole run, one per file and face whatever the sizes; closed at exit so the shaping
// caches behind them go too.
std::map<FontKey, OpenFont>& openFonts() {
    static std::map<FontKey, OpenFont> fonts;
    return fonts;
}

}  // namespace

TextLanguage FontLibrary::ParseLanguage(std::string_view name) {
    std::string lower(name);
    // Taken as unsigned char because std::tolower is undefined for the negative values that bytes
    // past 0x7F can have as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "arabic" || lower == "ar") return TextLanguage::Arabic;
    if (lower == "chinese" || lower == "zh") return TextLanguage::Chinese;
    if (lower == "japanese" || lower == "ja") return TextLanguage::Japanese;
    if (lower == "korean" || lower == "ko") return TextLanguage::Korean;
    if (lower == "hindi" || lower == "hi") return TextLanguage::Hindi;
    return TextLanguage::Unspecified;
}

int FontLibrary::CjkFace(std::string_view text, TextLanguage language) {
    if (language == TextLanguage::Japanese) return kFaceJapanese;
    if (language == TextLanguage::Korean) return kFaceKorean;
    if (language == TextLanguage::Chinese) return kFaceSimplifiedChinese;
    bool kana = false;
    for (const auto& cp : TextRuns::Decode(text)) {
        // One hangul letter settles it at once, whatever came before, while kana is only noted
        // until the end: "かな 한" gives Korean.
        if ((cp.value >= 0x1100 && cp.value <= 0x11FF) || (cp.value >= 0x3130 && cp.value <= 0x318F) ||
            (cp.value >= 0xAC00 && cp.value <= 0xD7AF))
            return kFaceKorean;
        kana = kana || (cp.value >= 0x3040 && cp.value <= 0x30FF);
    }
    return kana ? kFaceJapanese : kFaceSimplifiedChinese;
}

TTF_Font* FontLibrary::ForRun(const TextRun& run, int cjkFace, bool bold, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("text not drawn: ") + TTF_GetError());
        return nullptr;
    }
    const std::string file = FilePath(run.family, bold);
    // The face matters only in the CJK collection; elsewhere it is 0, so that a different cjkFace
    // does not open the same file twice.
    const int face = run.family == FontFamily::Cjk ? cjkFace : 0;
    auto& fonts = openFonts();
    auto it = fonts.find({file, face});
    if (it == fonts.end()) {
        TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, face);
        // Keyed by file alone, so a missing CJK collection is logged once, not once per face.
        static std::set<std::string> reported;
        if (!font && reported.insert(file).second) Log::Error("font " + file + " not opened: " + TTF_GetError());
        // A failed open is stored too, as a null font, so later runs return early instead of
        // trying the file again.
        it = fonts.emplace(FontKey{file, face}, OpenFont{std::unique_ptr<TTF_Font, FontCloser>(font), pixelSize}).first;
    }
    OpenFont& open = it->second;
    TTF_Font* font = open.font.get();
    if (!font) return nullptr;
    if (open.pixelSize != pixelSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) {
            Log::Error("font " + file + " not set to " + std::to_string(pixelSize) + " pixels: " + TTF_GetError());
            return nullptr;
        }
        open.pixelSize = pixelSize;
    }
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script.c_str());
    return font;
}

}  // namespace engine
