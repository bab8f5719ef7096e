#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Runs of still drawables (neighbours in drawing order that rarely change: a board's cells and
// outlines) drawn once and kept as the finished pixels of the view they cover, background and all,
// which later frames copy back opaque. A run is drawn again when anything drawn in it, or anything
// drawn beneath it in its place, changes: the painter first goes through the frame without drawing
// and tells what each draw would be. Only on the software renderer, where drawing costs.
class StillCache {
public:
    // Keeps nothing unless `enabled`.
    StillCache(SDL_Renderer* renderer, bool enabled);
    ~StillCache();
    StillCache(const StillCache&) = delete;
    StillCache& operator=(const StillCache&) = delete;

    // Draws `items` in order, the still runs copied from what is kept where it still holds.
    void Draw(Painter& painter, const std::vector<DrawItem>& items);
    // Runs of the last frame copied from what was kept, and runs drawn.
    int CopiedRuns() const { return copied_; }
    int DrawnRuns() const { return drawn_; }

private:
    struct Kept {
        std::size_t signature = 0;
        Painter::PixelArea area;
        SDL_Texture* pixels = nullptr;
        int width = 0, height = 0;
    };
    // Keeps what the view holds over `area` now.
    void Keep(Kept& kept, const Painter::PixelArea& area, std::size_t signature);

    // A run [begin, end) of still items.
    struct Run {
        std::size_t begin, end;
    };

    SDL_Renderer* renderer_;
    bool enabled_ = false;
    // Kept between frames, so a frame allocates nothing for them.
    std::vector<Run> runs_;
    std::vector<Painter::DryDraw> dry_;
    std::vector<std::size_t> firstDraw_;
    std::vector<Kept> kept_;
    int copied_ = 0, drawn_ = 0;
};

}  // namespace engine
