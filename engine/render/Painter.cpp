#include "engine/render/Painter.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/DrawSignature.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/StillCache.h"
#include "engine/text/TextCache.h"

namespace engine {
namespace {
// Turned copies at least this large (in pixels) are sampled nearest.
constexpr int kNearestTurnPixels = 120 * 120;
// Flat fills at least this large (in pixels) are copied from a sheet of their colour.
constexpr int kSheetFillPixels = 256 * 256;
// Steps per pixel an upright copy's edges are held to before they are rounded.
constexpr float kEdgeGrid = 64.f;

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer),
      sprites_(std::make_unique<SpriteCache>(renderer)),
      texts_(std::make_unique<TextCache>(*sprites_)),
      stills_(std::make_unique<StillCache>(renderer, sprites_->OnSoftwareRenderer())) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() = default;

void Painter::SetView(glm::vec2 centreWorld, float pixelsPerUnit, glm::ivec2 sizePixels) {
    centre_ = centreWorld;
    pixelsPerUnit_ = pixelsPerUnit;
    size_ = sizePixels;
}

glm::vec2 Painter::ToPixels(glm::vec2 world) const {
    return {size_.x * 0.5f + (world.x - centre_.x) * pixelsPerUnit_,
            size_.y * 0.5f - (world.y - centre_.y) * pixelsPerUnit_};
}

std::size_t Painter::ViewSignature() const {
    return Mix(Mix(Mix(Mix(0, centre_.x), centre_.y), pixelsPerUnit_), glm::vec4(size_, 0.f, 0.f));
}

void Painter::SetClip(const PixelArea* area) {
    if (area) {
        clip_ = *area;
        const SDL_Rect rect{area->x, area->y, area->w, area->h};
        SDL_RenderSetClipRect(renderer_, &rect);
    } else {
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void Painter::Clear(glm::vec4 colour) {
    SDL_SetRenderDrawColor(renderer_, Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a));
    if (!clip_) {
        SDL_RenderClear(renderer_);
        return;
    }
    // The renderer's clear would clear the whole target, clip or not.
    const SDL_Rect rect{clip_->x, clip_->y, clip_->w, clip_->h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::DrawPolygon(SDL_Texture* texture, const glm::mat4& localToWorld, const std::vector<glm::vec2>& points,
                          const std::vector<glm::vec2>& uvs, glm::vec4 colour) {
    if (!texture || points.size() < 3 || uvs.size() != points.size()) return;
    const SDL_Color tint{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
    if (tint.a == 0) return;
    vertices_.resize(points.size());
    glm::vec2 low(1e9f), high(-1e9f);
    std::size_t signature = Mix(TextureSignature(texture), colour);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 pixel = ToPixels(glm::vec2(localToWorld * glm::vec4(points[i], 0.f, 1.f)));
        vertices_[i] = {{pixel.x, pixel.y}, tint, {uvs[i].x, 1.f - uvs[i].y}};
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
        signature = Mix(Mix(Mix(Mix(signature, pixel.x), pixel.y), uvs[i].x), uvs[i].y);
    }
    if (dry_) {
        TellDry({low.x, low.y, high.x - low.x, high.y - low.y}, signature, sprites_->Traits(texture) != nullptr);
        return;
    }
    indices_.clear();
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void Painter::DrawRect(SDL_Texture* texture, const glm::mat4& localToWorld, glm::vec2 min, glm::vec2 max,
                       glm::vec4 colour, glm::vec2 uvMin, glm::vec2 uvMax) {
    if (!texture) return;
    auto pixel = [&](glm::vec2 local) { return ToPixels(glm::vec2(localToWorld * glm::vec4(local, 0.f, 1.f))); };
    glm::vec2 corner = pixel(min);
    glm::vec2 alongX = pixel({max.x, min.y}) - corner, alongY = pixel({min.x, max.y}) - corner;
    const float width = glm::length(alongX), height = glm::length(alongY);
    if (width < 1e-3f || height < 1e-3f) return;
    if (std::abs(glm::dot(alongX, alongY)) > 1e-3f * width * height) {
        // Skewed by a parent's uneven scale: only triangles can draw it.
        DrawPolygon(texture, localToWorld, {min, {max.x, min.y}, max, {min.x, max.y}},
                    {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}}, colour);
        return;
    }
    if (std::abs(alongX.y) < 1e-3f && std::abs(alongY.x) < 1e-3f) {
        // Unturned, every edge goes to a whole pixel: the software renderer rounds each copy's
        // position and size on its own, which leaves gaps between neighbouring tiles. The edge two
        // tiles share is worked out from each tile's own transform and may differ by float noise;
        // on a half pixel the noise alone would round it down for one and up for the other, so it
        // is first held to a grid coarser than the noise.
        const auto snap = [](float edge) { return std::round(std::round(edge * kEdgeGrid) / kEdgeGrid); };
        const float x0 = snap(corner.x), y0 = snap(corner.y);
        alongX = {snap(corner.x + alongX.x) - x0, 0.f};
        alongY = {0.f, snap(corner.y + alongY.y) - y0};
        corner = {x0, y0};
    }
    int textureW = 0, textureH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    const SDL_Rect part{static_cast<int>(std::lround(uvMin.x * textureW)),
                        static_cast<int>(std::lround((1.f - uvMax.y) * textureH)),
                        static_cast<int>(std::lround((uvMax.x - uvMin.x) * textureW)),
                        static_cast<int>(std::lround((uvMax.y - uvMin.y) * textureH))};
    Copy(texture, part, corner, alongX, alongY, colour);
}

void Painter::DrawSliced(SDL_Texture* texture, const glm::mat4& localToWorld, glm::vec2 min, glm::vec2 max,
                         glm::vec4 colour, glm::vec4 border) {
    if (!texture) return;
    int textureW = 0, textureH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    const float left = border.x, top = border.y, right = border.z, bottom = border.w;
    const glm::vec2 size = max - min;
    float shrink = 1.f;
    if (left + right > size.x) shrink = std::min(shrink, size.x / (left + right));
    if (top + bottom > size.y) shrink = std::min(shrink, size.y / (top + bottom));
    // Edges of the nine parts: local x left to right, local y bottom to top, texture rows top down.
    const float xs[4] = {min.x, min.x + left * shrink, max.x - right * shrink, max.x};
    const float ys[4] = {min.y, min.y + bottom * shrink, max.y - top * shrink, max.y};
    const int columns[4] = {0, static_cast<int>(left), textureW - static_cast<int>(right), textureW};
    const int rows[4] = {textureH, textureH - static_cast<int>(bottom), static_cast<int>(top), 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect part{columns[column], rows[row + 1], columns[column + 1] - columns[column],
                                rows[row] - rows[row + 1]};
            if (part.w <= 0 || part.h <= 0) continue;
            const glm::vec2 uvMin(static_cast<float>(part.x) / textureW,
                                  1.f - static_cast<float>(part.y + part.h) / textureH);
            const glm::vec2 uvMax(static_cast<float>(part.x + part.w) / textureW,
                                  1.f - static_cast<float>(part.y) / textureH);
            DrawRect(texture, localToWorld, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, colour, uvMin, uvMax);
        }
    }
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect& part, glm::vec2 corner, glm::vec2 alongX, glm::vec2 alongY,
                   glm::vec4 colour) {
    const float width = glm::length(alongX), height = glm::length(alongY);
    if (width < 1e-3f || height < 1e-3f || part.w <= 0 || part.h <= 0) return;
    // A turned, scaled, maybe mirrored rectangle: the renderer's own copy draws it without the
    // seams its triangle path leaves along the diagonal. On screen y grows down, so an upright
    // rectangle's local y runs towards negative pixel y; the other way round it is mirrored.
    const bool mirrored = alongX.x * alongY.y - alongX.y * alongY.x > 0.f;
    const glm::vec2 heading = mirrored ? -alongX : alongX;
    const double angle = glm::degrees(std::atan2(heading.y, heading.x));
    const glm::vec2 centre = corner + (alongX + alongY) * 0.5f;
    const SDL_FRect where{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    const Uint8 alpha = Channel(colour.a);
    if (alpha == 0) return;
    const TextureTraits* traits = sprites_->Traits(texture);
    if (dry_) {
        std::size_t signature = Mix(TextureSignature(texture), colour);
        for (const int value : {part.x, part.y, part.w, part.h})
            signature = Mix(signature, static_cast<std::size_t>(value));
        for (const float value : {where.x, where.y, where.w, where.h, static_cast<float>(angle)})
            signature = Mix(signature, value);
        // Turned, the picture reaches past `where` to the corners of the turned rectangle.
        const glm::vec2 low =
            glm::min(glm::min(corner, corner + alongX), glm::min(corner + alongY, corner + alongX + alongY));
        const glm::vec2 high =
            glm::max(glm::max(corner, corner + alongX), glm::max(corner + alongY, corner + alongX + alongY));
        TellDry({low.x, low.y, high.x - low.x, high.y - low.y}, Mix(signature, static_cast<std::size_t>(mirrored)),
                traits != nullptr);
        return;
    }
    const bool upright = !mirrored && std::abs(angle) < 1e-3;
    if (traits && traits->flat && std::abs(angle) < 1e-3) {
        Fill(*traits->flat * colour, where);
        return;
    }
    // The renderer takes the whole pixels of the rectangle it is given.
    const int drawnW = static_cast<int>(where.w), drawnH = static_cast<int>(where.h);
    SDL_Texture* drawn = texture;
    SDL_Rect from = part;
    if (drawnW != part.w || drawnH != part.h) {
        if (SDL_Texture* sized = sprites_->Sized(texture, part, drawnW, drawnH)) {
            drawn = sized;
            from = {0, 0, drawnW, drawnH};
        }
    }
    SDL_SetTextureColorMod(drawn, Channel(colour.r), Channel(colour.g), Channel(colour.b));
    SDL_SetTextureAlphaMod(drawn, alpha);
    // A turned copy has corners of nothing around the picture, which only blending leaves alone.
    const bool opaque = traits && traits->opaque && alpha == 255 && upright;
    SDL_SetTextureBlendMode(drawn, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The plain copy is much the faster on the software renderer, which turns through a scratch surface.
    if (upright) {
        SDL_RenderCopyF(renderer_, drawn, &from, &where);
        return;
    }
    // Turning a picture already at its drawn size, one texel to a pixel, the nearest texel looks as
    // the blend of four would and costs a sixth: large turning sprites (rays, bolts) take it.
    const bool oneToOne = from.w == drawnW && from.h == drawnH;
    const bool nearest = oneToOne && drawnW * drawnH >= kNearestTurnPixels;
    SDL_SetTextureScaleMode(drawn, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopyExF(renderer_, drawn, &from, &where, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Painter::Fill(glm::vec4 colour, const SDL_FRect& where) {
    const Uint8 r = Channel(colour.r), g = Channel(colour.g), b = Channel(colour.b), a = Channel(colour.a);
    if (a == 0) return;
    // Only what lies in the view: a dimmer may reach far beyond it.
    const float left = std::max(where.x, 0.f), top = std::max(where.y, 0.f);
    const float right = std::min(where.x + where.w, size_.x), bottom = std::min(where.y + where.h, size_.y);
    if (right <= left || bottom <= top) return;
    const SDL_FRect inView{left, top, right - left, bottom - top};
    if (dry_) {
        TellDry(inView, Mix(0, colour), true);
        return;
    }
    const int width = static_cast<int>(inView.w), height = static_cast<int>(inView.h);
    SDL_Texture* sheet = width * height >= kSheetFillPixels
                             ? sprites_->Sheet(static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 | b,
                                               static_cast<int>(size_.x), static_cast<int>(size_.y))
                             : nullptr;
    if (!sheet) {
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_RenderFillRectF(renderer_, &inView);
        return;
    }
    SDL_SetTextureBlendMode(sheet, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(sheet, a);
    const SDL_Rect part{0, 0, width, height};
    SDL_RenderCopyF(renderer_, sheet, &part, &inView);
}

void Painter::TellDry(const SDL_FRect& where, std::size_t signature, bool lasting) {
    // Whole pixels around it, within the view: the renderer may touch any pixel it overlaps.
    const int left = std::max(0, static_cast<int>(std::floor(where.x)));
    const int top = std::max(0, static_cast<int>(std::floor(where.y)));
    const int right = std::min(static_cast<int>(size_.x), static_cast<int>(std::ceil(where.x + where.w)) + 1);
    const int bottom = std::min(static_cast<int>(size_.y), static_cast<int>(std::ceil(where.y + where.h)) + 1);
    if (right <= left || bottom <= top) return;
    dry_->push_back({{left, top, right - left, bottom - top}, signature, lasting});
}

std::size_t Painter::TextureSignature(SDL_Texture* texture) const {
    return Mix(Mix(0, reinterpret_cast<std::size_t>(texture)), static_cast<std::size_t>(sprites_->Identity(texture)));
}

void Painter::EndFrame() { sprites_->EndFrame(); }

void Painter::DrawSprite(const std::string& sprite, const glm::mat4& localToWorld, glm::vec2 min, glm::vec2 max,
                         glm::vec4 colour) {
    if (const SpriteTexture* texture = sprites_->Get(sprite))
        DrawRect(texture->texture, localToWorld, min, max, colour);
}

}  // namespace engine
