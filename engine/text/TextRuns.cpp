/*
 * Cuts a line of UTF-8 into runs of one font family each and finds the direction of a text. Decode
 * yields code points with their byte offsets, StrongScript tells letters and digits from neutral
 * characters, and Split groups the former and shares out the latter. Runs copy the original bytes,
 * malformed ones included, so joined in order they give back the line.
 */
#include "engine/text/TextRuns.h"

#include <optional>

namespace engine {
namespace {

struct Strong {
    FontFamily family;
    const char* script;
};

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// The script of a letter or digit; nothing for the neutral characters that take their neighbours'.
std::optional<Strong> StrongScript(char32_t c) {
    // ASCII digits count as Latin, so a number inside Arabic forms a left-to-right run of its own.
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || In(c, 0xC0, 0x24F) ||
        In(c, 0x1E00, 0x1EFF)) {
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
    // IsCjk also covers the hangul and kana ranges, so it is asked last; earlier, it would tag
    // them all Hani. Full-width punctuation such as 。 gets its script here and is not neutral.
    if (TextRuns::IsCjk(c)) return Strong{FontFamily::Cjk, "Hani"};
    return std::nullopt;
}

}  // namespace

std::vector<TextRuns::CodePoint> TextRuns::Decode(std::string_view text) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // 0 marks a byte that cannot start a character: a stray continuation byte, or 0xF8 and
        // above.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        bool valid = length > 0 && i + length <= text.size();
        char32_t value = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E4 B8 96 gives 4, then 0x138, then 0x4E16,
            // which is 世.
            value = (value << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back({i, 1, 0xFFFD});
            // Skips a single byte, so that a good character right after a broken one is still
            // read.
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
    std::vector<TextRun> runs;
    std::string neutrals;  // since the last letter: they go with the run before or the one after
    for (const CodePoint& cp : Decode(line)) {
        const std::string_view bytes = line.substr(cp.offset, cp.length);
        const std::optional<Strong> strong = StrongScript(cp.value);
        if (!strong) {
            neutrals += bytes;
            continue;
        }
        const bool rightToLeft = strong->family == FontFamily::Arabic;
        // Only the family is compared: kana after Han stays in the same run, which keeps the
        // script tag of its first letter.
        if (runs.empty() || runs.back().family != strong->family) {
            // Between opposite directions, neutrals go to the run that has the paragraph's
            // direction. In a right-to-left paragraph, the space between an Arabic word and
            // "Level" joins the Arabic, whichever comes first. Between runs of the same direction
            // they stay with the earlier one.
            const bool neutralsLead =
                runs.empty() || (runs.back().rightToLeft != rightToLeft && rightToLeft == rightToLeftParagraph);
            if (!runs.empty() && !neutralsLead) runs.back().text += neutrals;
            runs.push_back({neutralsLead ? neutrals : std::string(), strong->family, strong->script, rightToLeft});
        } else {
            runs.back().text += neutrals;
        }
        neutrals.clear();
        runs.back().text += bytes;
    }
    // A line of neutrals alone, such as "...", still needs a run to be drawn; an empty line gets
    // none.
    if (runs.empty() && !neutrals.empty()) runs.push_back({neutrals, FontFamily::Sans, "Latn", rightToLeftParagraph});
    else if (!runs.empty()) runs.back().text += neutrals;
    return runs;
}

bool TextRuns::IsRightToLeft(std::string_view text, bool arabicLanguage) {
    if (arabicLanguage) return true;
    for (const CodePoint& cp : Decode(text))
        if (const auto strong = StrongScript(cp.value)) return strong->family == FontFamily::Arabic;
    return false;
}

}  // namespace engine
