/*
 * Splits a frame's items into runs of neighbouring still drawables and copies back the finished
 * pixels of those runs whose surroundings are unchanged. A dry pass over the items up to the last
 * run gives each run its pixel area and a signature of what is drawn there. A second pass then
 * goes through the items in order, drawing them or copying a run's texture over the view. Slots in
 * kept_ belong to runs by position, so they hold only while the number of runs stays the same.
 */
#include "engine/render/StillCache.h"

#include <SDL_render.h>

#include "engine/render/DrawFormat.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

SDL_Rect ToSdl(const Painter::PixelArea& area) { return {area.x, area.y, area.w, area.h}; }

}  // namespace

StillCache::StillCache(SDL_Renderer* renderer, bool enabled) : renderer_(renderer), enabled_(enabled) {}

// SDL_DestroyRenderer also frees its renderer's textures, so the cache has to go before the
// renderer does.
StillCache::~StillCache() {
    for (Kept& kept : kept_)
        if (kept.pixels) SDL_DestroyTexture(kept.pixels);
}

void StillCache::Draw(Painter& painter, const std::vector<DrawItem>& items) {
    copied_ = drawn_ = 0;
    std::vector<Run>& runs = runs_;
    runs.clear();
    if (enabled_) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].drawable->IsStill()) continue;
            // Extends the last run when this item follows it directly: still items 0, 1 and 3 give
            // runs [0, 2) and [3, 4).
            if (!runs.empty() && runs.back().end == i) ++runs.back().end;
            else runs.push_back({i, i + 1});
        }
    }
    if (runs.empty()) {
        for (const DrawItem& item : items) item.drawable->Draw(painter);
        return;
    }
    // What every draw up to the last run would be, and where each item's draws start.
    std::vector<Painter::DryDraw>& dry = dry_;
    std::vector<std::size_t>& firstDraw = firstDraw_;
    dry.clear();
    // One entry more than the items passed over, so that firstDraw[run.end] is valid for the last
    // run too.
    firstDraw.resize(runs.back().end + 1);
    painter.BeginDry(dry);
    for (std::size_t i = 0; i < runs.back().end; ++i) {
        firstDraw[i] = dry.size();
        items[i].drawable->Draw(painter);
    }
    firstDraw[runs.back().end] = dry.size();
    painter.EndDry();

    if (kept_.size() != runs.size()) {
        for (Kept& kept : kept_)
            if (kept.pixels) SDL_DestroyTexture(kept.pixels);
        // A slot is matched to its run by index alone, so a new count of runs leaves no way to
        // tell which pixels belong where.
        kept_.assign(runs.size(), Kept{});
    }
    std::size_t next = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        // The run's place, and everything drawn there up to its end.
        SDL_Rect united{0, 0, 0, 0};
        // The union of an empty rectangle with another is the other, so starting from zero size
        // adds nothing to the area.
        for (std::size_t d = firstDraw[run.begin]; d < firstDraw[run.end]; ++d) {
            const SDL_Rect drawn = ToSdl(dry[d].area);
            SDL_UnionRect(&united, &drawn, &united);
        }
        const Painter::PixelArea area{united.x, united.y, united.w, united.h};
        bool keepable = true;
        std::size_t signature = Mix(0, area);
        // Starts at the first draw of the frame, not of the run, because the kept pixels include
        // what lies beneath. One draw touching the area that is not lasting makes the run
        // unkeepable.
        for (std::size_t d = 0; d < firstDraw[run.end] && keepable; ++d) {
            const SDL_Rect drawn = ToSdl(dry[d].area);
            if (!SDL_HasIntersection(&drawn, &united)) continue;
            keepable = dry[d].lasting;
            signature = Mix(Mix(signature, dry[d].area), dry[d].signature);
        }
        for (; next < run.begin; ++next) items[next].drawable->Draw(painter);
        Kept& kept = kept_[r];
        if (keepable && area.w > 0 && area.h > 0 && kept.pixels && kept.signature == signature && kept.area == area) {
            // The texture may be larger than the area, which fills only its top left corner.
            const SDL_Rect part{0, 0, area.w, area.h};
            SDL_RenderCopy(renderer_, kept.pixels, &part, &united);
            ++copied_;
        } else {
            for (std::size_t i = run.begin; i < run.end; ++i) items[i].drawable->Draw(painter);
            // Read back now, before later items draw over the same place.
            if (keepable && area.w > 0 && area.h > 0) Keep(kept, area, signature);
            ++drawn_;
        }
        next = run.end;
    }
    for (; next < items.size(); ++next) items[next].drawable->Draw(painter);
}

void StillCache::Keep(Kept& kept, const Painter::PixelArea& area, std::size_t signature) {
    // A texture is reused while it is large enough: one of 300x200 serves an area of 120x80, but
    // 120x240 needs a new one.
    if (!kept.pixels || kept.width < area.w || kept.height < area.h) {
        if (kept.pixels) SDL_DestroyTexture(kept.pixels);
        kept.pixels = SDL_CreateTexture(renderer_, kDrawPixelFormat, SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
        kept.width = area.w;
        kept.height = area.h;
        // The view's pixels are opaque: copied back, they replace what lies there.
        if (kept.pixels) SDL_SetTextureBlendMode(kept.pixels, SDL_BLENDMODE_NONE);
    }
    // Dropped before the pixels are overwritten, so a failed lock or read does not leave the old
    // signature on them.
    kept.signature = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (!kept.pixels || SDL_LockTexture(kept.pixels, nullptr, &pixels, &pitch) != 0) return;
    const SDL_Rect from = ToSdl(area);
    const bool read = SDL_RenderReadPixels(renderer_, &from, kDrawPixelFormat, pixels, pitch) == 0;
    SDL_UnlockTexture(kept.pixels);
    if (!read) return;
    kept.signature = signature;
    kept.area = area;
}

}  // namespace engine
