// Small cairo drawing toolkit shared by every sprite family: colours, shape paths, fills and the
// soft toy-like finishes (gloss, rims, blurred shadows).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

Color Hex(std::uint32_t rgb, double alpha = 1.0);
Color Mix(Color from, Color to, double t);
Color Lighten(Color c, double t);
Color Darken(Color c, double t);
Color WithAlpha(Color c, double alpha);

struct Stop {
    double offset;
    Color color;
};

using PathFn = std::function<void(cairo_t*)>;

void SetColor(cairo_t* cr, Color c);

// Paths: each starts a new sub-path and closes it, so several can be combined into one fill.
void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void PathCircle(cairo_t* cr, double cx, double cy, double r);
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0.0,
              double roundness = 0.0);
void PathHeart(cairo_t* cr, double cx, double cy, double size);
void PathLeaf(cairo_t* cr, double cx, double cy, double size, double angle);
void PathDrop(cairo_t* cr, double cx, double cy, double size);
void PathMoon(cairo_t* cr, double cx, double cy, double size);
void PathFlower(cairo_t* cr, double cx, double cy, double size, int petals);
void PathGear(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth);
void PathCheck(cairo_t* cr, double cx, double cy, double size, double thickness);

// Fills the current path with a gradient; the path is kept so it can be outlined afterwards.
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void FillRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                std::initializer_list<Stop> stops);
void FillSolid(cairo_t* cr, Color c);
// Strokes the current path (kept) with round joins.
void Outline(cairo_t* cr, Color c, double width);

// Fills `path` with a blurred copy of itself, offset by (dx, dy): soft drop shadows and glows.
void SoftShadow(cairo_t* cr, int width, int height, const PathFn& path, double dx, double dy, double blur, Color c);
// A white highlight fading downwards, clipped to `clip`: the glossy "toy plastic" sheen.
void Gloss(cairo_t* cr, const PathFn& clip, double x, double y, double w, double h, double strength);
// Sparkle: a thin four-point star with a soft glow.
void Sparkle(cairo_t* cr, double cx, double cy, double size, Color c);

// A translucent soap bubble with an iridescent rim and window highlights.
void DrawSoapBubble(cairo_t* cr, double cx, double cy, double r);

// Paints a per-pixel shader (straight, not premultiplied colour at a point) over the surface,
// averaging samples x samples points per pixel for smooth edges.
void PaintShader(cairo_t* cr, int width, int height, int samples,
                 const std::function<Color(double x, double y)>& shade);

// Deterministic random numbers for scattering details (same picture on every run).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1013904223u) {}
    double Uniform(double from, double to);

private:
    std::uint32_t state_;
};

// Paints `draw` into a private layer and composites it at `alpha`.
void WithLayer(cairo_t* cr, double alpha, const std::function<void()>& draw);

// Meadow details: a five-petal daisy with its heart, and a tuft of grass blades rising from (x, y).
void Daisy(cairo_t* cr, double x, double y, double r, Color petals, Color heart);
void Tuft(cairo_t* cr, double x, double y, double s, Color c);

}  // namespace art
