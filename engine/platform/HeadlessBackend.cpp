#include <SDL.h>

#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/DrawFormat.h"
#include "engine/render/FrameWatch.h"
#include "engine/render/Painter.h"
#include "engine/render/PngWriter.h"
#include "engine/render/WorldRenderer.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// Steps frames of the fixed step as fast as the CPU allows, and draws only when a screenshot is
// wanted or every frame is to be drawn: with SDL's software renderer into an offscreen surface, so
// no display is needed. As in a window, a frame draws only the tiles where it differs from the last.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int width, int height, bool drawEveryFrame) : drawEveryFrame_(drawEveryFrame) {
        Screen::width = width;
        Screen::height = height;
    }
    ~HeadlessBackend() override {
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool PollEvents() override {
        Input::BeginFrame();
        return true;
    }
    float DeltaTime() override { return Time::fixedStep; }
    void Present() override {
        if (drawEveryFrame_) Draw();
    }
    bool SaveScreenshot(const std::string& path) override {
        if (!Draw()) return false;
        // The PNG writer takes R, G, B, A in memory order on every machine.
        std::vector<Uint8> rgba(static_cast<std::size_t>(surface_->w) * surface_->h * 4);
        const int pitch = surface_->w * 4;
        std::string fault = "cannot be converted";
        if (SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                              SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch) != 0 ||
            !PngWriter::Write(path, surface_->w, surface_->h, rgba.data(), pitch, &fault)) {
            Log::Error("cannot write the screenshot " + path + ": it " + fault);
            return false;
        }
        return true;
    }

private:
    bool Open() {
        if (painter_) return true;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, kDrawPixelFormat);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            Log::Error(std::string("cannot draw headless: ") + SDL_GetError());
            return false;
        }
        painter_ = std::make_unique<Painter>(renderer_);
        return true;
    }

    // The frame into the surface; false when nothing can draw.
    bool Draw() {
        if (!Open()) return false;
        WorldRenderer::Render(*painter_, &watch_);
        SDL_RenderFlush(renderer_);
        return true;
    }

    bool drawEveryFrame_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    FrameWatch watch_;
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend(int width, int height, bool drawEveryFrame) {
    return std::make_unique<HeadlessBackend>(width, height, drawEveryFrame);
}

}  // namespace engine
