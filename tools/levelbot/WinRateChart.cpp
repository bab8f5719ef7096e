/*
 * Paints the chart into a pixel buffer in memory and then writes it out as a PNG. Levels map to x
 * from the first point's level and percents to y through Y, so all layers line up. Later layers
 * cover earlier ones: bands, grid, dots, then the running means. The points must come sorted by
 * level, because the first and last of them set the width of the chart.
 */
#include "WinRateChart.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/render/PngWriter.h"

namespace {
using Colour = std::array<std::uint8_t, 4>;
constexpr Colour kPaper{255, 255, 255, 255};
constexpr Colour kGrid{215, 215, 215, 255};
constexpr Colour kBand{232, 236, 240, 255};
constexpr Colour kCareful{40, 140, 60, 255};
constexpr Colour kPlain{230, 130, 30, 255};
constexpr int kPerLevel = 4;
constexpr int kMargin = 20;
constexpr int kPlotHeight = 400;  // four pixels a percent
constexpr int kRunningMean = 20;

// Pixels lie row by row from the top, four bytes each without padding, hence the row length of
// `width * 4` in Save.
class Canvas {
public:
    Canvas(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), kPaper) {}

    void Dot(int x, int y, int radius, Colour colour) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (dx * dx + dy * dy <= radius * radius) Put(x + dx, y + dy, colour);
    }
    // Both edges are included, so equal left and right give a line one pixel wide, as the grid
    // uses.
    void Rect(int left, int top, int right, int bottom, Colour colour) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) Put(x, y, colour);
    }
    // A thick line from one point to the next, drawn as dots along it.
    void Line(int x0, int y0, int x1, int y1, Colour colour) {
        // Stepping along the longer axis leaves no gaps; the 1 keeps the division below valid when
        // both points are the same.
        const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
        for (int step = 0; step <= steps; ++step)
            Dot(x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps, 1, colour);
    }
    bool Save(const std::string& path) const { return engine::PngWriter::Write(path, width, height, pixels.data(), width * 4); }

private:
    void Put(int x, int y, Colour colour) {
        // Drops whatever falls outside the canvas, so shapes may overlap its edge.
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<std::size_t>(y * width + x)] = colour;
    }

    int width;
    int height;
    std::vector<Colour> pixels;
};

// Rows count downwards, so 100 percent lands on row 20 and 0 percent on row 420.
int Y(double percent) { return kMargin + kPlotHeight - static_cast<int>(percent * kPlotHeight / 100.0 + 0.5); }

// The running mean of the twenty points ending at each one from the twentieth on, as (x, y) on the canvas.
template <class Rate>
std::vector<std::pair<int, int>> RunningMean(const std::vector<ChartPoint>& points, int first, Rate rate) {
    std::vector<std::pair<int, int>> line;
    // The window counts points, not level numbers, and fewer than twenty points give no line.
    for (std::size_t end = kRunningMean; end <= points.size(); ++end) {
        int sum = 0, counted = 0;
        for (std::size_t i = end - kRunningMean; i < end; ++i) {
            // A missing rate is left out of both sum and count, so it does not pull the mean
            // towards zero.
            if (const std::optional<int> value = rate(points[i])) {
                sum += *value;
                ++counted;
            }
        }
        // A window without any rate adds no point; the drawn line then joins its neighbours
        // straight across the gap.
        if (counted > 0)
            line.emplace_back(kMargin + (points[end - 1].level - first) * kPerLevel,
                              Y(static_cast<double>(sum) / counted));
    }
    return line;
}
}  // namespace

bool WriteWinRateChart(const std::string& path, const std::vector<ChartPoint>& points, const LevelBands& bands) {
    if (points.empty()) return false;
    const int first = points.front().level;
    const int last = points.back().level;
    Canvas canvas(2 * kMargin + (last - first + 1) * kPerLevel, 2 * kMargin + kPlotHeight);
    for (int level = first; level <= last; ++level) {
        if (const std::optional<LevelBand> band = bands.For(level)) {
            const int x = kMargin + (level - first) * kPerLevel;
            // Each stripe runs from x - 2 to x + 1, four pixels, so the stripes of neighbouring
            // levels touch without overlapping.
            canvas.Rect(x - kPerLevel / 2, Y(band->max), x + kPerLevel / 2 - 1, Y(band->min), kBand);
        }
    }
    const int right = kMargin + (last - first) * kPerLevel;
    for (int percent = 0; percent <= 100; percent += 25) canvas.Rect(kMargin, Y(percent), right, Y(percent), kGrid);
    // Rounds up to a multiple of fifty: a first level of 51 starts the lines at 100, one of 50 at
    // 50.
    for (int level = (first + 49) / 50 * 50; level <= last; level += 50) {
        const int x = kMargin + (level - first) * kPerLevel;
        canvas.Rect(x, Y(100), x, Y(0), kGrid);
    }
    for (const ChartPoint& point : points) {
        const int x = kMargin + (point.level - first) * kPerLevel;
        if (point.plain) canvas.Dot(x, Y(*point.plain), 1, kPlain);
        // Drawn after the plain dot, so the careful one stays visible where both rates are equal.
        if (point.careful) canvas.Dot(x, Y(*point.careful), 1, kCareful);
    }
    const auto draw = [&](const std::vector<std::pair<int, int>>& line, Colour colour) {
        for (std::size_t i = 1; i < line.size(); ++i)
            canvas.Line(line[i - 1].first, line[i - 1].second, line[i].first, line[i].second, colour);
    };
    draw(RunningMean(points, first, [](const ChartPoint& point) { return point.plain; }), kPlain);
    draw(RunningMean(points, first, [](const ChartPoint& point) { return point.careful; }), kCareful);
    return canvas.Save(path);
}
