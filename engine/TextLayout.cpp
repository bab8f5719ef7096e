/*
 * Breaks text into lines and renders them into one white picture with a transparent background.
 * Render calls BreakLines, which splits at newlines and then wraps to the style's width; each line
 * is split into runs that have a font, and every run becomes its own surface. Those surfaces are
 * then placed by alignment and baseline and copied into the result. The CJK face and the direction
 * are chosen once from the whole text, so all its lines agree on them.
 */
#include "engine/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// These two lists are consulted only for breaks next to CJK characters; a break after a space is
// allowed whatever follows it.
constexpr std::u32string_view kNoBreakBefore = U"、。，．！？）」』】〉》〕：；ー…‥ゃゅょっぁぃぅぇぉャュョッァィゥェォ,.!?:;)%";
constexpr std::u32string_view kNoBreakAfter = U"（「『【〈《〔([";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// What a whole text shares: its style, its CJK face and its paragraph direction.
struct Paragraph {
    // A reference, so the style has to outlive the paragraph.
    const TextStyle& style;
    int cjkFace;
    bool rightToLeft;

    Paragraph(std::string_view text, const TextStyle& s)
        : style(s), cjkFace(FontLibrary::CjkFace(text, s.language)),
          rightToLeft(TextRuns::IsRightToLeft(text, s.language == TextLanguage::Arabic)) {}
};

struct PlacedRun {
    TextRun run;
    TTF_Font* font = nullptr;
};

// Pairs each run of the line with its font. A run for which no font is found is dropped, so it
// takes no width and is not drawn.
std::vector<PlacedRun> Fonts(std::string_view line, const Paragraph& paragraph) {
    std::vector<PlacedRun> placed;
    for (TextRun& run : TextRuns::Split(line, paragraph.rightToLeft)) {
        TTF_Font* font = FontLibrary::ForRun(run, paragraph.cjkFace, paragraph.style.bold, paragraph.style.pixelSize);
        if (font) placed.push_back({std::move(run), font});
    }
    return placed;
}

int RunWidth(const PlacedRun& placed) {
    // The font is shared between runs: its direction and script are set again before every use.
    TTF_SetFontDirection(placed.font, placed.run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(placed.font, placed.run.script.c_str());
    int w = 0, h = 0;
    // A run that cannot be measured counts as zero wide.
    return TTF_SizeUTF8(placed.font, placed.run.text.c_str(), &w, &h) == 0 ? w : 0;
}

// Spaces at the end are left out, so a word that just fits is not pushed to the next line by the
// space after it.
int Width(std::string_view line, const Paragraph& paragraph) {
    int width = 0;
    for (const PlacedRun& run : Fonts(TrimEnd(line), paragraph)) width += RunWidth(run);
    return width;
}

// The places a line may end before: after spaces, and around CJK characters.
std::vector<std::size_t> BreakOffsets(std::string_view paragraph) {
    const auto cps = TextRuns::Decode(paragraph);
    std::vector<std::size_t> offsets;
    for (std::size_t i = 1; i < cps.size(); ++i) {
        const char32_t before = cps[i - 1].value, after = cps[i].value;
        const bool afterSpace = IsSpace(before) && !IsSpace(after);
        const bool cjk = (TextRuns::IsCjk(before) || TextRuns::IsCjk(after)) && !IsSpace(after) &&
                         kNoBreakBefore.find(after) == std::u32string_view::npos &&
                         kNoBreakAfter.find(before) == std::u32string_view::npos;
        if (afterSpace || cjk) offsets.push_back(cps[i].offset);
    }
    offsets.push_back(paragraph.size());
    return offsets;
}

// Fills lines greedily: lineEnd is the last break known to fit, and a line is closed there once
// the next piece makes it too wide. With room for seven equal letters, "aaa bbb ccc" has breaks at
// 4, 8 and 11; the piece up to 11 is too wide, so "aaa bbb" is written and "ccc" starts at 8.
void BreakLine(std::string_view line, const Paragraph& paragraph, std::vector<std::string>& out) {
    if (paragraph.style.wrapWidth <= 0) {
        out.emplace_back(TrimEnd(line));
        return;
    }
    std::size_t lineStart = 0, lineEnd = 0;
    for (std::size_t offset : BreakOffsets(line)) {
        const std::string_view candidate = line.substr(lineStart, offset - lineStart);
        // The first test lets a single piece wider than the limit stand on its own line, since
        // there is no earlier break to use and an empty line would come out instead.
        if (lineEnd > lineStart && Width(candidate, paragraph) > paragraph.style.wrapWidth) {
            out.emplace_back(TrimEnd(line.substr(lineStart, lineEnd - lineStart)));
            lineStart = lineEnd;
        }
        lineEnd = offset;
    }
    // Runs for an empty line too, so blank lines in the text are kept.
    out.emplace_back(TrimEnd(line.substr(lineStart)));
}

struct RenderedRun {
    // Owned by whoever holds the line; Render frees it after copying.
    SDL_Surface* surface;
    int ascent;  // the surface's top is this far above the baseline
};

struct RenderedLine {
    std::vector<RenderedRun> runs;  // in visual order, left to right
    int width = 0;
    int ascent = 0;
    int descent = 0;  // below the baseline, positive
};

RenderedLine RenderLine(std::string_view line, const Paragraph& paragraph) {
    RenderedLine rendered;
    std::vector<PlacedRun> runs = Fonts(line, paragraph);
    // Drawing goes from left to right, so the first run of a right-to-left line has to come last.
    if (paragraph.rightToLeft) std::reverse(runs.begin(), runs.end());
    if (runs.empty()) {  // an empty line still takes the height of the text font
        if (TTF_Font* font = FontLibrary::ForRun(TextRun{}, paragraph.cjkFace, paragraph.style.bold, paragraph.style.pixelSize)) {
            rendered.ascent = TTF_FontAscent(font);
            // SDL_ttf gives the descent as a negative number.
            rendered.descent = -TTF_FontDescent(font);
        }
        return rendered;
    }
    for (const PlacedRun& run : runs) {
        RunWidth(run);  // sets the font's direction and script
        SDL_Surface* surface = TTF_RenderUTF8_Blended(run.font, run.run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) continue;
        rendered.runs.push_back({surface, TTF_FontAscent(run.font)});
        rendered.width += surface->w;
        // Ascent and descent are maximised separately, so runs in different fonts can share a
        // baseline without being cut off.
        rendered.ascent = std::max(rendered.ascent, TTF_FontAscent(run.font));
        rendered.descent = std::max(rendered.descent, -TTF_FontDescent(run.font));
    }
    return rendered;
}

}  // namespace

int TextLayout::LineWidth(std::string_view line, const TextStyle& style) { return Width(line, Paragraph(line, style)); }

std::vector<std::string> TextLayout::BreakLines(std::string_view text, const TextStyle& style) {
    const Paragraph paragraph(text, style);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = text.find('\n', start);
        BreakLine(text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start),
                  paragraph, lines);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

// Returns a new surface that the caller must free, or nullptr when there is nothing to draw or it
// cannot be created.
SDL_Surface* TextLayout::Render(std::string_view text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0) return nullptr;
    const Paragraph paragraph(text, style);
    std::vector<RenderedLine> lines;
    int width = 0, height = 0;
    for (const std::string& line : BreakLines(text, style)) {
        lines.push_back(RenderLine(line, paragraph));
        width = std::max(width, lines.back().width);
    }
    std::vector<int> tops;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        tops.push_back(height);
        const int lineHeight = lines[i].ascent + lines[i].descent;
        height += i + 1 < lines.size() ? static_cast<int>(std::lround(lineHeight * style.lineSpacing)) : lineHeight;
    }
    SDL_Surface* target = width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    // Transparent white rather than transparent black, so blending the soft glyph edges does not
    // darken them.
    if (target) SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RenderedLine& line = lines[i];
        int x = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? width - line.width : (width - line.width) / 2;
        // Goes through the runs even without a target, because their surfaces still have to be
        // freed.
        for (const RenderedRun& run : line.runs) {
            if (target) {
                // Lowers a run by what its ascent lacks: with a line ascent of 30, a run with
                // ascent 24 starts 6 pixels further down.
                SDL_Rect where{x, tops[i] + line.ascent - run.ascent, run.surface->w, run.surface->h};
                SDL_SetSurfaceBlendMode(run.surface, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(run.surface, nullptr, target, &where);
            }
            x += run.surface->w;
            SDL_FreeSurface(run.surface);
        }
    }
    return target;
}

}  // namespace engine
