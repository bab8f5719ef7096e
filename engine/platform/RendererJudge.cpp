#include "engine/platform/RendererJudge.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/platform/GraphicsDriver.h"
#include "engine/render/DrawFormat.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"

namespace engine {
namespace {

// A few frames of full-view copies. The accelerated renderer is kept when it needs less than this
// share of the software renderer's processor time.
constexpr int kMeasuredFrames = 4;
constexpr int kMeasuredCopies = 6;
constexpr double kAcceleratedShare = 0.5;
constexpr int kAnswerTimeoutMs = 10000;

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Processor seconds, of every thread of the process, that `renderer` spends drawing a few frames
// of blended, scaled pictures over the view and reading one pixel back (which waits for them);
// nothing when it cannot draw them.
std::optional<double> DrawingCost(SDL_Renderer* renderer) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, Screen::width, Screen::height);
    SDL_Texture* picture = SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_STATIC, 256, 256);
    std::optional<double> seconds;
    if (target && picture) {
        std::vector<Uint32> pixels(256 * 256);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0x80000000u | (static_cast<Uint32>(i) * 2654435761u >> 8);
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 256 * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
        SDL_SetRenderTarget(renderer, target);
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < kMeasuredFrames; ++frame) {
            SDL_RenderClear(renderer);
            for (int copy = 0; copy < kMeasuredCopies; ++copy) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderReadPixels(renderer, &one, kDrawPixelFormat, &pixel, 4);
        }
        seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        SDL_SetRenderTarget(renderer, nullptr);
    }
    if (picture) SDL_DestroyTexture(picture);
    if (target) SDL_DestroyTexture(target);
    return seconds;
}

// "" when `accelerated` draws for clearly less of the processor than the software renderer
// drawing the same into a surface, or when either cannot be measured; else why not.
std::string Refusal(SDL_Renderer* accelerated) {
    const std::optional<double> cost = DrawingCost(accelerated);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, kDrawPixelFormat);
    SDL_Renderer* software = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    const std::optional<double> softwareCost = software ? DrawingCost(software) : std::nullopt;
    if (software) SDL_DestroyRenderer(software);
    if (surface) SDL_FreeSurface(surface);
    if (!cost || !softwareCost) return "";
    const double acceleratedMs = *cost * 1000.0, softwareMs = *softwareCost * 1000.0;
    if (acceleratedMs < softwareMs * kAcceleratedShare) return "";
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(accelerated, &info);
    return std::string("the accelerated one (") + (info.name ? info.name : "?") + ") took " +
           std::to_string(std::lround(acceleratedMs)) + " ms of processor time for what the software one draws in " +
           std::to_string(std::lround(softwareMs)) + " ms";
}

// Makes an accelerated renderer on a hidden window of its own and judges it. Video must be running.
std::string JudgeAccelerated() {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    std::string refusal = "there is no accelerated renderer";
    if (renderer && !IsSoftware(renderer)) refusal = Refusal(renderer);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    return refusal;
}

}  // namespace

RendererJudge::RendererJudge() : identity_(GraphicsDriver::Identity()) {
    const std::string kept = Prefs::GetString(kKeptVerdictKey);
    if (kept.size() > identity_.size() + 1 && kept.compare(0, identity_.size(), identity_) == 0 &&
        kept[identity_.size()] == '\n') {
        kept_ = kept.substr(identity_.size() + 1);
        return;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        // A child would share this process's connection to the display.
        here_ = JudgeAccelerated();
        judgedHere_ = true;
        return;
    }
    int ends[2];
    if (pipe(ends) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        close(ends[0]);
        // Without video there is no verdict to give, and the parent hears none.
        std::string answer;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            const std::string refusal = JudgeAccelerated();
            answer = (refusal.empty() ? "A" : "S") + refusal;
        }
        [[maybe_unused]] const ssize_t written = write(ends[1], answer.data(), answer.size());
        // Nothing of this process's own is closed or flushed: it all belongs to the game.
        _exit(0);
    }
    close(ends[1]);
    if (child_ < 0) close(ends[0]);
    else answer_ = ends[0];
}

RendererJudge::~RendererJudge() {
    if (answer_ >= 0) close(answer_);
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
}

bool RendererJudge::AcceleratedEarns() {
    std::string verdict = kept_;
    if (verdict.empty() && judgedHere_) verdict = (here_.empty() ? "A" : "S") + here_;
    if (verdict.empty() && answer_ >= 0) {
        pollfd readable{answer_, POLLIN, 0};
        char buffer[256];
        while (poll(&readable, 1, kAnswerTimeoutMs) > 0) {
            const ssize_t got = read(answer_, buffer, sizeof buffer);
            if (got <= 0) break;
            verdict.append(buffer, static_cast<std::size_t>(got));
        }
    }
    if (verdict.empty()) {
        Log::Info("drawing with the software renderer: the accelerated renderer could not be measured");
        return false;
    }
    if (kept_.empty()) Prefs::SetString(kKeptVerdictKey, identity_ + "\n" + verdict);
    if (verdict[0] == 'A') return true;
    Log::Info("drawing with the software renderer: " + verdict.substr(1));
    return false;
}

}  // namespace engine
