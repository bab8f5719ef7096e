/*
 * Builds cairo paths for simple shapes, then fills, outlines and finishes them. The Path functions
 * only append to the current path, so a caller clears it with cairo_new_path, adds one or more
 * shapes and then applies fills and outlines, which keep the path for the next step. It must be
 * cleared again before an unrelated shape, or both are painted. SoftShadow and PaintShader instead
 * compute pixels in an image of their own and composite it with the identity matrix.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

void AddStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
    }
}

// Takes over the caller's reference to the pattern: the context holds its own while the pattern is
// its source, so this one can be released here.
void FillWithPattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

// One horizontal and one vertical running-sum pass over an 8-bit alpha plane.
void BoxBlur(std::vector<double>& plane, int w, int h, int radius) {
    // Results are collected in a separate line because the running sum still needs the original
    // value of the sample that leaves the window.
    std::vector<double> line(static_cast<std::size_t>(std::max(w, h)));
    const double norm = 1.0 / (2 * radius + 1);
    auto at = [&](int x, int y) -> double& { return plane[static_cast<std::size_t>(y * w + x)]; };
    for (int y = 0; y < h; ++y) {
        double sum = 0;
        // Primes the window centred on pixel 0, repeating the edge pixel for positions outside the
        // plane. With radius 2 the window holds 5 samples, three of them pixel 0.
        for (int x = -radius; x <= radius; ++x) sum += at(std::clamp(x, 0, w - 1), y);
        for (int x = 0; x < w; ++x) {
            line[static_cast<std::size_t>(x)] = sum * norm;
            // Slides the window by one: the sample entering on the right is added and the one
            // leaving on the left dropped, so the cost per pixel does not grow with the radius.
            sum += at(std::min(x + radius + 1, w - 1), y) - at(std::max(x - radius, 0), y);
        }
        for (int x = 0; x < w; ++x) at(x, y) = line[static_cast<std::size_t>(x)];
    }
    // Works on the rows blurred above, so the two passes together average over a square.
    for (int x = 0; x < w; ++x) {
        double sum = 0;
        for (int y = -radius; y <= radius; ++y) sum += at(x, std::clamp(y, 0, h - 1));
        for (int y = 0; y < h; ++y) {
            line[static_cast<std::size_t>(y)] = sum * norm;
            sum += at(x, std::min(y + radius + 1, h - 1)) - at(x, std::max(y - radius, 0));
        }
        for (int y = 0; y < h; ++y) at(x, y) = line[static_cast<std::size_t>(y)];
    }
}

}  // namespace

// Expects 0xRRGGBB: 0xFF6A00 gives r = 1, g = 106 / 255, about 0.42, and b = 0.
Color Hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Interpolates alpha along with the colour. t is not clamped, so values outside 0 to 1
// extrapolate.
Color Mix(Color from, Color to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// The target carries c's own alpha, so mixing moves the colour and leaves the transparency alone;
// Darken does the same.
Color Lighten(Color c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
Color Darken(Color c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
Color WithAlpha(Color c, double alpha) { return {c.r, c.g, c.b, alpha}; }

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that corner arcs cannot overlap. A 22 by 62
    // box with r = 11 becomes a capsule.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void PathCircle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// Draws a unit circle under a scaled matrix. Cairo stores path points already transformed, so
// after the restore a later outline has an even width. Both radii must be non-zero, since cairo
// rejects a matrix that cannot be inverted.
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    PathCircle(cr, 0, 0, 1);
    cairo_restore(cr);
}

void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation,
              double roundness) {
    const int n = points * 2;
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < n; ++i) {
        // Even vertices are tips and odd ones notches, with the first tip straight up at rotation
        // 0 because y grows downwards. Four points give 8 vertices, 45 degrees apart.
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        v.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_new_sub_path(cr);
    if (roundness <= 0) {
        for (const auto& [x, y] : v) cairo_line_to(cr, x, y);
    } else {
        // Cut each corner and bend through it, which softens the tips like a plush toy.
        for (int i = 0; i < n; ++i) {
            // roundness is the share of each edge cut off at both of its ends. At 0.25 the middle
            // half of an edge stays straight; at 0.5 neighbouring curves meet at the midpoint, and
            // beyond that the cuts would overlap.
            const auto& p0 = v[static_cast<std::size_t>((i + n - 1) % n)];
            const auto& p1 = v[static_cast<std::size_t>(i)];
            const auto& p2 = v[static_cast<std::size_t>((i + 1) % n)];
            const double ax = p1.first + (p0.first - p1.first) * roundness;
            const double ay = p1.second + (p0.second - p1.second) * roundness;
            const double bx = p1.first + (p2.first - p1.first) * roundness;
            const double by = p1.second + (p2.second - p1.second) * roundness;
            cairo_line_to(cr, ax, ay);
            // Both control points lie on the corner, so the curve leaves and arrives along the two
            // edges and bends towards the corner without reaching it.
            cairo_curve_to(cr, p1.first, p1.second, p1.first, p1.second, bx, by);
        }
    }
    cairo_close_path(cr);
}

void PathHeart(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom point, climbs the left lobe to the notch above the centre and comes
    // down the right lobe with mirrored control points. A change to one side needs the same change
    // on the other.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.05, cy + s * 0.15, cx - s * 1.0, cy - s * 0.35);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void PathLeaf(cairo_t* cr, double cx, double cy, double size, double angle) {
    const double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_sub_path(cr);
    // Runs from tip to tip and back, so the leaf is size long and stands upright at angle 0.
    cairo_move_to(cr, 0, -s);
    cairo_curve_to(cr, s * 0.9, -s * 0.55, s * 0.85, s * 0.55, 0, s);
    cairo_curve_to(cr, -s * 0.85, s * 0.55, -s * 0.9, -s * 0.55, 0, -s);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void PathDrop(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    const double r = s * 0.62;
    // With size 100, s is 50 and r is 31, so this centre lies 19 below cy and the lowest point 50
    // below: the drop is exactly size high.
    const double by = cy + s - r;  // centre of the round bottom
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + r * 0.35, cy - s * 0.45, cx + r, by - r * 0.55, cx + r, by);
    // As y grows downwards, the angles 0 to pi pass through the bottom, joining the end of the
    // right curve to the start of the left one.
    cairo_arc(cr, cx, by, r, 0, kPi);
    cairo_curve_to(cr, cx - r, by - r * 0.55, cx - r * 0.35, cy - s * 0.45, cx, cy - s);
    cairo_close_path(cr);
}

void PathMoon(cairo_t* cr, double cx, double cy, double size) {
    // A crescent: the outer disc minus an offset disc, traced as one outline.
    const double R = size / 2;
    const double ox = cx + R * 0.42, oy = cy - R * 0.28, r = R * 0.78;
    const double d = std::hypot(ox - cx, oy - cy);
    // Standard intersection of two circles: a is the distance from the outer centre to the chord
    // through both crossings, and hh is half that chord. Everything scales with R, so the
    // proportions never change; for R = 1, d is about 0.50, a 0.64 and hh 0.77.
    const double a = (R * R - r * r + d * d) / (2 * d);
    const double hh = std::sqrt(std::max(0.0, R * R - a * a));
    const double ux = (ox - cx) / d, uy = (oy - cy) / d;
    const double px = cx + a * ux, py = cy + a * uy;
    const double x1 = px - hh * uy, y1 = py + hh * ux;
    const double x2 = px + hh * uy, y2 = py - hh * ux;
    const double a1 = std::atan2(y1 - cy, x1 - cx), a2 = std::atan2(y2 - cy, x2 - cx);
    const double b1 = std::atan2(y1 - oy, x1 - ox), b2 = std::atan2(y2 - oy, x2 - ox);
    cairo_new_sub_path(cr);
    // Takes the long way round the outer disc, through the bottom and the left. Here a1 is about
    // 0.29 and a2 about -1.46, so a full turn is added to keep the end angle above the start.
    cairo_arc(cr, cx, cy, R, a1, a2 + (a2 < a1 ? 2 * kPi : 0));
    // Returns from the second crossing to the first with falling angles, along the part of the
    // offset disc that lies inside the outer one; this cuts the hollow.
    cairo_arc_negative(cr, ox, oy, r, b2, b1);
    cairo_close_path(cr);
}

void PathFlower(cairo_t* cr, double cx, double cy, double size, int petals) {
    // Overlapping petal discs around a centre disc; fill with the non-zero rule for the union.
    const double R = size / 2;
    // Petal centres sit at R - pr, so the petals just reach R: size 100 gives radius 20 at
    // distance 30. An outline would stroke each disc separately, including the edges inside the
    // union.
    const double pr = R * 0.4;
    for (int i = 0; i < petals; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / petals;
        PathCircle(cr, cx + (R - pr) * std::cos(a), cy + (R - pr) * std::sin(a), pr);
    }
    PathCircle(cr, cx, cy, R * 0.45);
}

void PathGear(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth) {
    cairo_new_sub_path(cr);
    const double step = 2 * kPi / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        // One tooth, in fractions of step around a: valley arc from -0.5 to -0.28, flank to -0.18,
        // tip arc to 0.18, flank down to 0.28. The rest of the valley is the straight line
        // cairo_arc adds from the current point to the next arc's start. With 8 teeth, step is 45
        // degrees and a tip covers 16.2.
        cairo_arc(cr, cx, cy, inner, a - step * 0.5, a - step * 0.28);
        cairo_line_to(cr, cx + outer * std::cos(a - step * 0.18), cy + outer * std::sin(a - step * 0.18));
        cairo_arc(cr, cx, cy, outer, a - step * 0.18, a + step * 0.18);
        cairo_line_to(cr, cx + inner * std::cos(a + step * 0.28), cy + inner * std::sin(a + step * 0.28));
    }
    cairo_close_path(cr);
}

void PathCheck(cairo_t* cr, double cx, double cy, double size, double thickness) {
    const double s = size / 2;
    const double t = thickness / 2;
    // Centre line of the tick, widened by offsetting a polygon around it.
    const double ax = cx - s * 0.8, ay = cy + s * 0.05;
    const double bx = cx - s * 0.25, by = cy + s * 0.6;
    const double qx = cx + s * 0.85, qy = cy - s * 0.6;
    cairo_new_sub_path(cr);
    // Goes along the lower side of the centre line and back along the upper one. The end offsets
    // approximate unit normals times t, while the elbow moves by t * 1.4, close to the square root
    // of 2, because two strokes of roughly 45 degrees meet there.
    cairo_move_to(cr, ax - t * 0.7, ay + t * 0.7);
    cairo_line_to(cr, bx, by + t * 1.4);
    cairo_line_to(cr, qx + t * 0.75, qy + t * 0.6);
    cairo_line_to(cr, qx - t * 0.75, qy - t * 0.6);
    cairo_line_to(cr, bx, by - t * 1.4);
    cairo_line_to(cr, ax + t * 0.7, ay - t * 0.7);
    cairo_close_path(cr);
}

// The end points are in the same user coordinates as the path. Beyond them cairo continues the
// first and last colour, so the gradient may be shorter than the shape.
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(p, stops);
    FillWithPattern(cr, p);
}

void FillRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
    AddStops(p, stops);
    FillWithPattern(cr, p);
}

void FillSolid(cairo_t* cr, Color c) {
    SetColor(cr, c);
    cairo_fill_preserve(cr);
}

void Outline(cairo_t* cr, Color c, double width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
}

void SoftShadow(cairo_t* cr, int width, int height, const PathFn& path, double dx, double dy, double blur, Color c) {
    // The mask is laid over the target from its device origin, so width and height should be those
    // of the target surface in pixels.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // Sharing the caller's matrix makes the path land on the same pixels as on cr. The offset is
    // applied after it and so follows the caller's scale, whereas blur counts mask pixels and does
    // not.
    cairo_set_matrix(m, &matrix);
    cairo_translate(m, dx, dy);
    cairo_new_path(m);
    path(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    // Cairo must finish its drawing before the bytes are read directly; cairo_surface_mark_dirty
    // below announces the changes made to them.
    cairo_surface_flush(mask);

    const int stride = cairo_image_surface_get_stride(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    std::vector<double> plane(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) plane[static_cast<std::size_t>(y * width + x)] = data[y * stride + x];
    // Three box passes come close to a Gaussian. A blur of 10 gives radius 3, a window of 7
    // pixels; the minimum of 1 leaves a slight softness even at blur 0.
    const int radius = std::max(1, static_cast<int>(std::lround(blur / 3)));
    for (int pass = 0; pass < 3; ++pass) BoxBlur(plane, width, height, radius);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            data[y * stride + x] = static_cast<unsigned char>(
                std::clamp(std::lround(plane[static_cast<std::size_t>(y * width + x)]), 0L, 255L));
    cairo_surface_mark_dirty(mask);

    cairo_save(cr);
    // The mask already holds device pixels, so the caller's matrix must not be applied to it a
    // second time.
    cairo_identity_matrix(cr);
    SetColor(cr, c);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void Gloss(cairo_t* cr, const PathFn& clip, double x, double y, double w, double h, double strength) {
    // Save and restore cover the clip but not the path. Whatever path the caller had built is
    // therefore gone afterwards and must be rebuilt before it can be outlined.
    cairo_save(cr);
    cairo_new_path(cr);
    clip(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    PathEllipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    FillLinear(cr, 0, y, 0, y + h,
               {{0.0, {1, 1, 1, 0.85 * strength}}, {0.55, {1, 1, 1, 0.25 * strength}}, {1.0, {1, 1, 1, 0.0}}});
    cairo_new_path(cr);
    cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, Color c) {
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, size * 0.6);
    // Scaling the glow by c.a lets glow, star and white core fade together.
    FillRadial(cr, cx, cy, 0, cx, cy, size * 0.6, {{0, WithAlpha(c, 0.55 * c.a)}, {1, WithAlpha(c, 0)}});
    cairo_new_path(cr);
    PathStar(cr, cx, cy, size, size * 0.16, 4);
    FillSolid(cr, c);
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, size * 0.14);
    FillSolid(cr, {1, 1, 1, c.a});
    cairo_new_path(cr);
}

void PaintShader(cairo_t* cr, int width, int height, int samples,
                 const std::function<Color(double x, double y)>& shade) {
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const int stride = cairo_image_surface_get_stride(img);
    unsigned char* data = cairo_image_surface_get_data(img);
    // samples must be at least 1, and shade runs samples squared times for each pixel.
    const double inv = 1.0 / (samples * samples);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of a sub-grid: with samples = 2 the offsets are
                    // 0.25 and 0.75. The coordinates are device pixels, whatever transform cr has.
                    const Color c = shade(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
                    // Weighting by alpha keeps transparent samples from tinting an edge and yields
                    // the premultiplied values ARGB32 needs. One opaque red sample among three
                    // clear ones gives alpha 64 and red 64.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            auto byte = [&](double v) {
                return static_cast<std::uint32_t>(std::clamp(std::lround(v * inv * 255), 0L, 255L));
            };
            // ARGB32 is defined as a native 32-bit word with alpha on top, so the shifts hold for
            // either byte order.
            row[x] = (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
        }
    }
    cairo_surface_mark_dirty(img);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

void DrawSoapBubble(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, r);
    FillRadial(
        cr, cx, cy, r * 0.2, cx, cy, r,
        {{0, Hex(0xDFF7FF, 0.10)}, {0.7, Hex(0xBFEFFF, 0.22)}, {0.92, Hex(0x9FDcFF, 0.5)}, {1, Hex(0xE8F8FF, 0.85)}});
    cairo_new_path(cr);
    // Iridescent rim: pink to the lower right, cyan to the upper left.
    PathCircle(cr, cx, cy, r * 0.96);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0.55, 0.95, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(rim, 0.5, 1, 1, 1, 0.2);
    cairo_pattern_add_color_stop_rgba(rim, 1, 1, 0.6, 0.9, 0.75);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    // Window highlights.
    cairo_new_path(cr);
    // Angles run clockwise on screen, so this arc lies at the upper left and the fainter one below
    // at the lower right.
    cairo_arc(cr, cx, cy, r * 0.78, kPi * 1.08, kPi * 1.42);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    PathCircle(cr, cx - r * 0.2, cy - r * 0.72, r * 0.07);
    FillSolid(cr, {1, 1, 1, 0.9});
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.8, kPi * 0.15, kPi * 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    cairo_new_path(cr);
}

// Each call advances the state, so the results depend on the order of calls: an extra call in the
// middle changes every detail scattered after it. Dividing by the largest 32-bit value means that
// `to` itself can come out.
double Dice::Uniform(double from, double to) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return from + (to - from) * (state_ / 4294967295.0);
}

// Alpha is applied once to the finished group, so overlapping shapes inside it do not show through
// each other. draw must paint on this same cr and balance its own saves and restores, as the group
// is itself a saved state.
void WithLayer(cairo_t* cr, double alpha, const std::function<void()>& draw) {
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Meadow details shared by the backgrounds and the map.
void Daisy(cairo_t* cr, double x, double y, double r, Color petals, Color heart) {
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 - kPi / 2;
        PathCircle(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.42);
    }
    FillSolid(cr, petals);
    Outline(cr, WithAlpha(Darken(petals, 0.35), 0.5), r * 0.08);
    // The outline also runs along petal edges that lie inside the flower. Filling again with an
    // opaque colour hides those and leaves the outer half of the line.
    FillSolid(cr, petals);
    cairo_new_path(cr);
    PathCircle(cr, x, y, r * 0.3);
    FillSolid(cr, heart);
    cairo_new_path(cr);
}

void Tuft(cairo_t* cr, double x, double y, double s, Color c) {
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * s * 0.18, y);
        // Blades lean further out as i moves from 0, and the outer ones are shorter: for s = 100
        // the middle blade rises 90 and the outermost 60.
        cairo_curve_to(cr, x + i * s * 0.2, y - s * 0.4, x + i * s * 0.35, y - s * 0.7, x + i * s * 0.45,
                       y - s * (0.9 - std::abs(i) * 0.15));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, c);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
}

}  // namespace art
