/*
 * Breaks a text into lines, measures it, finds the font size that fits a box and renders it into
 * one surface. Measure and Render both take their lines from BreakLines, split each into runs with
 * fonts, and stack them by their metrics, so that a measured block matches the drawn one. Fonts
 * are shared handles: direction and script are set again before a run is measured or rendered,
 * while the size stays right only because all runs in one pass come from the same style.
 */
#include "engine/text/TextLayout.h"

#include <SDL_surface.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/render/DrawFormat.h"

namespace engine {
namespace {

// Closing marks, small kana and the long vowel mark, which must not start a line. The list only
// vetoes breaks around CJK characters; a break after a space is allowed whatever follows.
constexpr std::u32string_view kNoBreakBefore =
    U"、。，．！？）」』】〉》〕：；ー…‥ゃゅょっぁぃぅぇぉャュョッァィゥェォ,.!?:;)%";
constexpr std::u32string_view kNoBreakAfter = U"（「『【〈《〔([";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Comparing bytes is enough in UTF-8, where no byte of a longer character equals a space or a tab.
std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// What a whole text shares: its style, its CJK face and its paragraph direction.
struct Paragraph {
    // Held by reference, so a Paragraph must not outlive the style it was made from.
    const TextStyle& style;
    int cjkFace;
    bool rightToLeft;

    // Built from the whole text rather than line by line: a line of Han characters alone still
    // gets the Japanese face when kana appears elsewhere in the text.
    Paragraph(std::string_view text, const TextStyle& s)
        : style(s),
          cjkFace(FontLibrary::CjkFace(text, s.language)),
          rightToLeft(TextRuns::IsRightToLeft(text, s.language == TextLanguage::Arabic)) {}
};

struct PlacedRun {
    TextRun run;
    TTF_Font* font = nullptr;
};

// Runs whose font cannot be had are dropped here, so they take no width and are not drawn. The
// font pointers are borrowed from FontLibrary and must not be closed.
std::vector<PlacedRun> Fonts(std::string_view line, const Paragraph& paragraph) {
    std::vector<PlacedRun> placed;
    for (TextRun& run : TextRuns::Split(line, paragraph.rightToLeft)) {
        TTF_Font* font = FontLibrary::ForRun(run, paragraph.cjkFace, paragraph.style.bold, paragraph.style.pixelSize);
        if (font) placed.push_back({std::move(run), font});
    }
    return placed;
}

// A run that cannot be measured counts as 0 wide. RenderLine calls this just for the direction and
// script it leaves set.
int RunWidth(const PlacedRun& placed) {
    // The font is shared between runs: its direction and script are set again before every use.
    TTF_SetFontDirection(placed.font, placed.run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(placed.font, placed.run.script.c_str());
    int w = 0, h = 0;
    return TTF_SizeUTF8(placed.font, placed.run.text.c_str(), &w, &h) == 0 ? w : 0;
}

// Trailing blanks are left out, so a word followed by a space fits wherever the word itself does.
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
        // Only the first character after a row of spaces opens a break: "a  b" gives offset 3, not
        // 2.
        const bool afterSpace = IsSpace(before) && !IsSpace(after);
        const bool cjk = (TextRuns::IsCjk(before) || TextRuns::IsCjk(after)) && !IsSpace(after) &&
                         kNoBreakBefore.find(after) == std::u32string_view::npos &&
                         kNoBreakAfter.find(before) == std::u32string_view::npos;
        if (afterSpace || cjk) offsets.push_back(cps[i].offset);
    }
    // The end is always the last offset, even for an empty paragraph. A single offset therefore
    // means there is no place to break inside, which EndsAlone relies on.
    offsets.push_back(paragraph.size());
    return offsets;
}

// Each line takes as much as fits in `width`.
std::vector<std::string> BreakGreedy(std::string_view line, const Paragraph& paragraph, int width) {
    std::vector<std::string> lines;
    std::size_t lineStart = 0, lineEnd = 0;
    for (std::size_t offset : BreakOffsets(line)) {
        const std::string_view candidate = line.substr(lineStart, offset - lineStart);
        // lineEnd is the last offset accepted for the current line. While it equals lineStart the
        // piece is taken however wide, so a word longer than the width overflows on a line of its
        // own instead of leaving an empty line before it.
        if (lineEnd > lineStart && Width(candidate, paragraph) > width) {
            lines.emplace_back(TrimEnd(line.substr(lineStart, lineEnd - lineStart)));
            lineStart = lineEnd;
        }
        lineEnd = offset;
    }
    // The loop never emits the last line, so it is added here; an empty input gives one empty
    // line.
    lines.emplace_back(TrimEnd(line.substr(lineStart)));
    return lines;
}

// A last line of one word or one CJK character, which reads as left behind.
bool EndsAlone(const std::vector<std::string>& lines) {
    return lines.size() > 1 && BreakOffsets(lines.back()).size() == 1;
}

void BreakLine(std::string_view line, const Paragraph& paragraph, std::vector<std::string>& out) {
    const int width = paragraph.style.wrapWidth;
    if (width <= 0) {
        out.emplace_back(TrimEnd(line));
        return;
    }
    std::vector<std::string> lines = BreakGreedy(line, paragraph, width);
    if (EndsAlone(lines)) {
        // The narrowest width that needs no more lines shares the words evenly between them.
        int narrow = width / static_cast<int>(lines.size()), wide = width;
        while (narrow < wide) {
            // With width 300 and two lines the search covers 150 to 300 and tries 225 first: if
            // that needs three lines it goes on in 226 to 300, otherwise in 150 to 225.
            const int middle = (narrow + wide) / 2;
            std::vector<std::string> trial = BreakGreedy(line, paragraph, middle);
            if (trial.size() > lines.size()) {
                narrow = middle + 1;
                continue;
            }
            wide = middle;
            // Trials that still end alone narrow the search but are not kept; if none does better,
            // the greedy lines stand.
            if (!EndsAlone(trial)) lines = std::move(trial);
        }
    }
    out.insert(out.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

struct LineMetrics {
    int ascent = 0;   // above the baseline
    int descent = 0;  // below the baseline, positive
};

// The tallest of the line's fonts; an empty line still takes the height of the text font.
LineMetrics Metrics(const std::vector<PlacedRun>& runs, const Paragraph& paragraph) {
    LineMetrics metrics;
    auto take = [&](TTF_Font* font) {
        metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(font));
        // SDL_ttf gives the descent as a negative number, hence the sign.
        metrics.descent = std::max(metrics.descent, -TTF_FontDescent(font));
    };
    if (runs.empty()) {
        if (TTF_Font* font =
                FontLibrary::ForRun(TextRun{}, paragraph.cjkFace, paragraph.style.bold, paragraph.style.pixelSize))
            take(font);
    }
    for (const PlacedRun& run : runs) take(run.font);
    return metrics;
}

// Each line's top in the block, and the block's height: lines after the first are spaced by the
// style's line spacing, the last takes only its own height.
int StackLines(const std::vector<LineMetrics>& lines, float lineSpacing, std::vector<int>& tops) {
    int height = 0;
    tops.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        tops.push_back(height);
        const int lineHeight = lines[i].ascent + lines[i].descent;
        height += i + 1 < lines.size() ? static_cast<int>(std::lround(lineHeight * lineSpacing)) : lineHeight;
    }
    return height;
}

struct RenderedRun {
    // Owned by the run without a destructor to free it: Render must release it after blitting.
    SDL_Surface* surface;
    int ascent;  // the surface's top is this far above the baseline
};

struct RenderedLine {
    std::vector<RenderedRun> runs;  // in visual order, left to right
    int width = 0;
    LineMetrics metrics;
};

RenderedLine RenderLine(std::string_view line, const Paragraph& paragraph) {
    RenderedLine rendered;
    std::vector<PlacedRun> runs = Fonts(line, paragraph);
    rendered.metrics = Metrics(runs, paragraph);
    for (const PlacedRun& run : runs) {
        RunWidth(run);  // sets the font's direction and script
        SDL_Surface* surface = TTF_RenderUTF8_Blended(run.font, run.run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) continue;
        rendered.runs.push_back({surface, TTF_FontAscent(run.font)});
        // Summed from the surfaces rather than from RunWidth, as Render advances by the same
        // surface widths.
        rendered.width += surface->w;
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
        // A newline at the end starts one more, empty line: "a\n" gives "a" and "".
        const std::size_t newline = text.find('\n', start);
        BreakLine(text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start),
                  paragraph, lines);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

TextExtent TextLayout::Measure(std::string_view text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0) return {};
    const Paragraph paragraph(text, style);
    TextExtent extent;
    std::vector<LineMetrics> metrics;
    for (const std::string& line : BreakLines(text, style)) {
        const std::vector<PlacedRun> runs = Fonts(line, paragraph);
        int width = 0;
        for (const PlacedRun& run : runs) width += RunWidth(run);
        extent.width = std::max(extent.width, width);
        metrics.push_back(Metrics(runs, paragraph));
    }
    std::vector<int> tops;
    extent.height = StackLines(metrics, style.lineSpacing, tops);
    return extent;
}

// Shrinks by estimate until the text fits or minPixelSize is reached, then steps back up to the
// largest fitting size. The result never exceeds the style's own size, and is the minimum even
// when the text does not fit there.
int TextLayout::FitPixelSize(std::string_view text, const TextStyle& style, int minPixelSize, int maxWidth,
                             int maxHeight) {
    TextStyle trial = style;
    // How much the text must shrink to fit at the trial size: 1 when it fits.
    auto shrinkNeeded = [&] {
        const TextExtent extent = Measure(text, trial);
        float ratio = 1.f;
        if (extent.width > maxWidth)
            ratio = std::min(ratio, static_cast<float>(maxWidth) / static_cast<float>(extent.width));
        // Height counts only when wrapping; otherwise the width alone decides.
        if (style.wrapWidth > 0 && extent.height > maxHeight)
            ratio = std::min(ratio, static_cast<float>(maxHeight) / static_cast<float>(extent.height));
        return ratio;
    };
    // One past the style's size, so that the upward steps at the end do not run when the first
    // size already fits.
    int tooLarge = style.pixelSize + 1;
    while (trial.pixelSize > minPixelSize) {
        const float ratio = shrinkNeeded();
        if (ratio >= 1.f) break;
        // Text grows about in proportion to its size: jump near the fitting size, then refine.
        tooLarge = trial.pixelSize;
        const int estimate = static_cast<int>(static_cast<float>(trial.pixelSize) * ratio);
        // At least one pixel less each round, so the loop ends even when the estimate rounds back
        // to the same size. At size 40, a text 200 wide in a box of 150 has ratio 0.75 and goes to
        // 30; the last loop then tries 31 up to 39.
        trial.pixelSize = std::max(minPixelSize, std::min(trial.pixelSize - 1, estimate));
    }
    // The jump may land below the largest size that fits.
    int size = trial.pixelSize;
    for (trial.pixelSize = size + 1; trial.pixelSize < tooLarge && shrinkNeeded() >= 1.f; ++trial.pixelSize)
        size = trial.pixelSize;
    return size;
}

// The caller owns the returned surface; nullptr means there is nothing to draw or no surface could
// be made.
SDL_Surface* TextLayout::Render(std::string_view text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0) return nullptr;
    const Paragraph paragraph(text, style);
    std::vector<RenderedLine> lines;
    std::vector<LineMetrics> metrics;
    int width = 0;
    for (const std::string& line : BreakLines(text, style)) {
        lines.push_back(RenderLine(line, paragraph));
        width = std::max(width, lines.back().width);
        metrics.push_back(lines.back().metrics);
    }
    std::vector<int> tops;
    const int height = StackLines(metrics, style.lineSpacing, tops);
    SDL_Surface* target =
        width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDrawPixelFormat) : nullptr;
    // Transparent white, not black: blending white glyphs over it leaves the colour white at their
    // soft edges, and only the alpha varies.
    if (target) SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    // Runs even without a target, because the run surfaces still have to be freed.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RenderedLine& line = lines[i];
        // Aligned within the widest line, not the wrap width: a line of 120 in a block of 200
        // starts at 80 on the right, 40 in the centre.
        int x = style.align == TextAlign::Left    ? 0
                : style.align == TextAlign::Right ? width - line.width
                                                  : (width - line.width) / 2;
        for (const RenderedRun& run : line.runs) {
            if (target) {
                // Puts runs of different fonts on one baseline: with a line ascent of 30, a run of
                // ascent 22 starts 8 pixels lower.
                SDL_Rect where{x, tops[i] + line.metrics.ascent - run.ascent, run.surface->w, run.surface->h};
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
