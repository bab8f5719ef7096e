/*
 * Decodes UTF-8 into code points, asks libfribidi for their embedding levels and visual order, and
 * cuts a line into runs that one font can draw in one direction. Split does the main work and
 * indexes everything by code point: levels, visual order and fonts are parallel arrays over what
 * Decode returns. The byte offsets kept by Decode then let it copy each run's bytes out of the
 * original line. Nothing is kept between calls.
 */
#include "engine/text/TextRuns.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace engine {
namespace {

// Han, kana and hangul share one family but differ in script, so a change among them does not end
// a run.
struct Strong {
    FontFamily family;
    const char* script;
};

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// The script of a letter or digit; nothing for the neutral characters that take their neighbours'.
std::optional<Strong> StrongScript(char32_t c) {
    // ASCII digits count as Latin, so in "第12关" the 12 becomes a Sans run between two Cjk runs.
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || In(c, 0xC0, 0x24F) ||
        In(c, 0x1E00, 0x1EFF)) {
        // Both signs lie inside the 0xC0 to 0x24F range, so they are taken out here and stay
        // neutral.
        if (c == 0xD7 || c == 0xF7) return std::nullopt;  // multiplication and division signs
        return Strong{FontFamily::Sans, "Latn"};
    }
    if (In(c, 0x370, 0x3FF) || In(c, 0x1F00, 0x1FFF)) return Strong{FontFamily::Sans, "Grek"};
    if (In(c, 0x400, 0x52F)) return Strong{FontFamily::Sans, "Cyrl"};
    if (In(c, 0x600, 0x6FF) || In(c, 0x750, 0x77F) || In(c, 0x8A0, 0x8FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return Strong{FontFamily::Arabic, "Arab"};
    if (In(c, 0x900, 0x97F) || In(c, 0xA8E0, 0xA8FF)) return Strong{FontFamily::Devanagari, "Deva"};
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xAC00, 0xD7AF)) return Strong{FontFamily::Cjk, "Hang"};
    if (In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF)) return Strong{FontFamily::Cjk, "Kana"};
    // Must come after the hangul and kana tests: IsCjk covers those ranges too and would tag them
    // "Hani". What remains includes CJK punctuation and fullwidth forms, which therefore keep the
    // Cjk font even beside Latin letters.
    if (TextRuns::IsCjk(c)) return Strong{FontFamily::Cjk, "Hani"};
    return std::nullopt;
}

// One element per code point, so an index that fribidi returns is also an index into cps.
std::vector<FriBidiChar> Utf32(const std::vector<TextRuns::CodePoint>& cps) {
    std::vector<FriBidiChar> chars(cps.size());
    std::transform(cps.begin(), cps.end(), chars.begin(), [](const TextRuns::CodePoint& cp) { return cp.value; });
    return chars;
}

}  // namespace

std::vector<TextRuns::CodePoint> TextRuns::Decode(std::string_view text) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte standing alone matches no case and gets 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // The length is checked against the end first, so the loop below reads no byte past the
        // text.
        bool valid = length > 0 && i + length <= text.size();
        // Keeps the payload bits of the lead byte; each following byte adds six more. C3 A9 gives
        // 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t value = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Only one byte is skipped, so decoding resumes at the very next one: a text cut off
            // after E2 82 ends in two U+FFFD.
            out.push_back({i, 1, 0xFFFD});
            ++i;
            continue;
        }
        out.push_back({i, length, value});
        i += length;
    }
    return out;
}

bool TextRuns::IsCjk(char32_t c) {
    return In(c, 0x1100, 0x11FF) || In(c, 0x2E80, 0x303F) || In(c, 0x3040, 0x30FF) || In(c, 0x3130, 0x318F) ||
           In(c, 0x31F0, 0x31FF) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xAC00, 0xD7AF) ||
           In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFFEF);
}

std::vector<TextRun> TextRuns::Split(std::string_view line, bool rightToLeftParagraph) {
    const std::vector<CodePoint> cps = Decode(line);
    const auto n = static_cast<FriBidiStrIndex>(cps.size());
    // The backward pass below starts from size() - 1, which would wrap round on an empty line.
    if (n == 0) return {};
    const std::vector<FriBidiChar> chars = Utf32(cps);
    std::vector<FriBidiCharType> types(cps.size());
    std::vector<FriBidiBracketType> brackets(cps.size());
    std::vector<FriBidiLevel> levels(cps.size());
    std::vector<FriBidiStrIndex> visual(cps.size());
    // fribidi_reorder_line permutes the map it is given, so the map has to start in logical order.
    std::iota(visual.begin(), visual.end(), 0);
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType direction = rightToLeftParagraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    const bool ordered =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) != 0 &&
        fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), n, 0, direction, levels.data(), nullptr,
                             visual.data()) != 0;
    if (!ordered) {
        // Only an allocation failure inside the library gets here: show the text unordered, in one run.
        std::iota(visual.begin(), visual.end(), 0);
        std::fill(levels.begin(), levels.end(), FriBidiLevel(rightToLeftParagraph ? 1 : 0));
    }

    // Neutral characters take the font of the letter before them at their level, else of the one after.
    std::vector<std::optional<Strong>> scripts(cps.size());
    // scripts keeps each character's own script, while fonts is the copy in which the gaps are
    // filled. The run's script tag is later read from scripts.
    for (std::size_t i = 0; i < cps.size(); ++i) scripts[i] = StrongScript(cps[i].value);
    std::vector<std::optional<Strong>> fonts = scripts;
    // Going forward, a filled neutral passes its font on, so a whole stretch of spaces takes the
    // letter before it. The backward pass then reaches only neutrals with no letter before them at
    // their level, such as the bracket in "(Abc".
    for (std::size_t i = 1; i < cps.size(); ++i)
        if (!fonts[i] && levels[i] == levels[i - 1]) fonts[i] = fonts[i - 1];
    for (std::size_t i = cps.size() - 1; i-- > 0;)
        if (!fonts[i] && levels[i] == levels[i + 1]) fonts[i] = fonts[i + 1];
    // A stretch without a single letter, such as "...", falls back to Sans.
    auto family = [&](std::size_t i) { return fonts[i] ? fonts[i]->family : FontFamily::Sans; };

    // A run is a stretch of one level and one font, contiguous in both orders; the shaper lays a
    // right-to-left run out from its right end itself.
    std::vector<TextRun> runs;
    std::size_t v = 0;
    while (v < cps.size()) {
        const auto first = static_cast<std::size_t>(visual[v]);
        std::size_t low = first, high = first;
        std::size_t end = v + 1;
        for (; end < cps.size(); ++end) {
            const auto i = static_cast<std::size_t>(visual[end]);
            // Logical indexes rise along a left-to-right run and fall along a right-to-left one,
            // so the run may grow at either end: visual 5, 4, 3 gives low 3 and high 5. The second
            // test adds to i because low - 1 would wrap at 0.
            const bool adjacent = i == high + 1 || i + 1 == low;
            if (!adjacent || levels[i] != levels[first] || family(i) != family(first)) break;
            low = std::min(low, i);
            high = std::max(high, i);
        }
        TextRun run;
        // Cut from low to high in the line's own byte order, so a right-to-left run stays in
        // reading order for the shaper.
        run.text = std::string(line.substr(cps[low].offset, cps[high].offset + cps[high].length - cps[low].offset));
        run.family = family(first);
        // Odd embedding levels run right to left, even ones left to right; a number inside Arabic
        // text typically sits at level 2.
        run.rightToLeft = levels[first] % 2 == 1;
        // The first letter in reading order names the script for the whole run, so kana followed
        // by Han is shaped as "Kana". A run of neutrals alone keeps the default "Latn".
        for (std::size_t i = low; i <= high; ++i)
            if (scripts[i] && scripts[i]->family == run.family) {
                run.script = scripts[i]->script;
                break;
            }
        runs.push_back(std::move(run));
        v = end;
    }
    return runs;
}

bool TextRuns::ReadsRightToLeft(std::string_view text) {
    const std::vector<FriBidiChar> chars = Utf32(Decode(text));
    std::vector<FriBidiCharType> types(chars.size());
    fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(chars.size()), types.data());
    // Text without a strong character, such as digits alone or an empty string, yields a neutral
    // direction and so returns false.
    return fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size())) == FRIBIDI_PAR_RTL;
}

// The language wins over the letters: a purely Latin line in an Arabic interface is still laid out
// as a right-to-left paragraph.
bool TextRuns::IsRightToLeft(std::string_view text, bool arabicLanguage) {
    return arabicLanguage || ReadsRightToLeft(text);
}

}  // namespace engine
