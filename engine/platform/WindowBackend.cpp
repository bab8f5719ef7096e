#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/GameControllers.h"
#include "engine/platform/RendererJudge.h"
#include "engine/render/DrawFormat.h"
#include "engine/render/FrameWatch.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Painter.h"
#include "engine/render/PngWriter.h"
#include "engine/render/WorldRenderer.h"
#include "engine/services/Host.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1f;
constexpr double kShortestFrame = 1.0 / Time::fixedStepsPerSecond;
// Seconds without an event after which a resting scene drops to its resting rate.
constexpr double kRestAfterSeconds = 2.0;
// A picture unchanged for this many frames is taken to be still: the loop then sleeps until an
// event or the next timed wake, but never longer than a little under the longest frame, so the
// game's clock keeps to the wall's and what changes slowly still moves at least ten times a second.
constexpr int kStillFramesBeforeSleep = 6;
constexpr double kLongestSleep = kLongestFrame * 0.95;

// A resizable window showing the view letterboxed. The view is drawn into a texture of its own
// size, so what the game lays out never depends on the window.
class WindowBackend : public Backend {
public:
    bool Open(int width, int height, bool fullscreen, RendererChoice choice) {
        // Fingers are read as fingers; SDL would otherwise also report each one as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Judged while this window opens. An X server left without clients resets and turns new
        // ones away for a moment, so the window is open before the judge's child lets go.
        std::optional<RendererJudge> judge;
        if (choice == RendererChoice::Measured) judge.emplace();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("cannot start the video system");
        // With no display to reach, SDL falls back on a driver that shows nothing, and the game would
        // play unseen until killed. Such a driver serves only when asked for by name.
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) return false;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow("Meadow Pop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!window_) return Fail("cannot open a window");
        if (choice == RendererChoice::Accelerated || (judge && judge->AcceleratedEarns()))
            renderer_ = SDL_CreateRenderer(
                window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) {
            // Left to itself SDL shows a software window through an accelerated renderer, which on a
            // machine without a graphics card is a software rasteriser: every frame drawn twice, and
            // that driver's memory. X's own picture buffer costs neither; other window systems may
            // have none, and keep SDL's way.
            if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!renderer_) return Fail("cannot draw in the window");
        // The software renderer shows through the window's own picture, which keeps what it was
        // given; an accelerated one may lose its back buffer at every present.
        SDL_RendererInfo info{};
        keepsShown_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        view_ = SDL_CreateTexture(renderer_, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, Screen::width, Screen::height);
        if (!view_) return Fail("cannot make the view texture");
        SDL_SetTextureScaleMode(view_, SDL_ScaleModeLinear);
        // The view is opaque: copied onto the window without blending, the software renderer
        // scales it straight in instead of through a scratch surface.
        SDL_SetTextureBlendMode(view_, SDL_BLENDMODE_NONE);
        painter_ = std::make_unique<Painter>(renderer_);
        controllers_ = std::make_unique<GameControllers>();
        lastTick_ = SDL_GetPerformanceCounter();
        lastInput_ = lastTick_;
        return true;
    }

    ~WindowBackend() override {
        controllers_.reset();
        painter_.reset();
        if (view_) SDL_DestroyTexture(view_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool PollEvents() override {
        Input::BeginFrame();
        SDL_Event event;
        if (deferred_) {
            event = *deferred_;
            deferred_.reset();
            if (!Handle(event)) return false;
        }
        while (SDL_PollEvent(&event)) {
            // A click quicker than a frame would go down and up unseen by the board, which acts on a
            // held touch: one press or release a frame, the next one and what follows wait.
            if (IsPressOrRelease(event) && (Input::GetMouseButtonDown() || Input::GetMouseButtonUp())) {
                deferred_ = event;
                break;
            }
            if (!Handle(event)) return false;
        }
        controllers_->Update();
        return true;
    }

    float DeltaTime() override {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float seconds = static_cast<float>(now - lastTick_) / static_cast<float>(SDL_GetPerformanceFrequency());
        lastTick_ = now;
        return std::min(seconds, kLongestFrame);
    }

    void Present() override {
        SDL_SetRenderTarget(renderer_, view_);
        const Painter::PixelArea drawn = WorldRenderer::Render(*painter_, &watch_);
        SDL_SetRenderTarget(renderer_, nullptr);
        const bool changed = drawn.w > 0 && drawn.h > 0;
        stillFrames_ = changed ? 0 : stillFrames_ + 1;
        if (showAgain_ || (changed && !keepsShown_)) Show(nullptr);
        else if (changed) Show(&drawn);
        // A press held back for the next frame is an event already here.
        if (stillFrames_ >= kStillFramesBeforeSleep && !deferred_) SleepWhileStill();
        else KeepFramePace();
    }

    bool SaveScreenshot(const std::string& path) override {
        std::vector<Uint8> pixels(static_cast<std::size_t>(Screen::width) * Screen::height * 4);
        SDL_SetRenderTarget(renderer_, view_);
        const bool read =
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), Screen::width * 4) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
        std::string fault = "cannot be read from the renderer";
        if (!read || !PngWriter::Write(path, Screen::width, Screen::height, pixels.data(), Screen::width * 4, &fault)) {
            Log::Error("cannot write the screenshot " + path + ": it " + fault);
            return false;
        }
        return true;
    }

private:
    // The view onto the window, letterboxed; with a `part`, only that part of the view, over what
    // the window shows already.
    void Show(const Painter::PixelArea* part) {
        const Letterbox box = Letterbox::Fit({Screen::width, Screen::height}, DrawableSize());
        const SDL_FRect where{box.origin.x, box.origin.y, box.size.x, box.size.y};
        // The renderer sets its viewport when it hears of a new window size, and some systems tell
        // before the drawable has its new size (leaving full screen): the picture then shows a corner
        // zoomed until the next resize. The whole output, measured now, every frame.
        SDL_RenderSetViewport(renderer_, nullptr);
        if (part) {
            // The window's pixels the part reaches when scaled, and one more all round for the
            // blending of neighbours.
            const glm::vec2 scale = box.size / glm::vec2(Screen::width, Screen::height);
            const int left = static_cast<int>(std::floor(box.origin.x + part->x * scale.x)) - 1;
            const int top = static_cast<int>(std::floor(box.origin.y + part->y * scale.y)) - 1;
            const int right = static_cast<int>(std::ceil(box.origin.x + (part->x + part->w) * scale.x)) + 1;
            const int bottom = static_cast<int>(std::ceil(box.origin.y + (part->y + part->h) * scale.y)) + 1;
            const SDL_Rect clip{left, top, right - left, bottom - top};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            showAgain_ = false;
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        SDL_RenderCopyF(renderer_, view_, nullptr, &where);
        if (part) SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // Nothing on the screen has changed for a while: waits for an event, or for as long as the
    // world says nothing timed is due. What is due within a frame keeps the frame pace.
    void SleepWhileStill() {
        double seconds = kLongestSleep;
        if (const std::optional<double> wake = World::Get().SecondsToNextTimedWake()) seconds = std::min(seconds, *wake);
        if (seconds <= kShortestFrame) return KeepFramePace();
        SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
        lastPresent_ = SDL_GetPerformanceCounter();
    }

    // Without vertical sync (the software renderer, some drivers) the loop would spin a core flat
    // out; it waits out the rest of a 60th of a second instead.
    // A scene that rests, left alone for a while, keeps to its lower rate.
    void KeepFramePace() {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - lastPresent_) / frequency;
        const int resting = Application::RestingFrameRate();
        const bool rests = resting > 0 && static_cast<double>(now - lastInput_) / frequency > kRestAfterSeconds;
        const double shortest = rests ? std::max(kShortestFrame, 1.0 / resting) : kShortestFrame;
        if (lastPresent_ != 0 && elapsed < shortest) SDL_Delay(static_cast<Uint32>((shortest - elapsed) * 1000.0));
        lastPresent_ = SDL_GetPerformanceCounter();
    }

    static bool IsPressOrRelease(const SDL_Event& event) {
        return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERDOWN ||
               event.type == SDL_FINGERUP;
    }

    // False when the window is to close.
    bool Handle(const SDL_Event& event) {
        lastInput_ = SDL_GetPerformanceCounter();
        if (controllers_->Handle(event)) return true;
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                // Uncovered, resized or shown again, the window must be given its picture anew.
                if (event.window.event != SDL_WINDOWEVENT_MOVED) showAgain_ = true;
                return event.window.event != SDL_WINDOWEVENT_CLOSE;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The view texture lost its pixels.
                watch_.Forget();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                Input::SetTouch(event.type == SDL_MOUSEBUTTONDOWN, FromWindow({event.button.x, event.button.y}));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    Input::MoveTouch(FromWindow({event.motion.x, event.motion.y}));
                break;
            case SDL_MOUSEWHEEL:
                Input::AddScroll(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                                    : event.wheel.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: Finger(event.tfinger, event.type); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: Key(event.key); break;
            case SDL_TEXTINPUT: Input::AddTypedText(event.text.text); break;
            default: break;
        }
        return true;
    }

    bool Fail(const std::string& what) {
        Log::Error(what + ": " + SDL_GetError());
        return false;
    }

    glm::ivec2 DrawableSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {w, h};
    }

    // Window coordinates (which high-DPI screens count in points) to view pixels.
    glm::vec2 FromWindow(glm::vec2 point) const {
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        const glm::ivec2 drawable = DrawableSize();
        const glm::vec2 perPoint =
            windowW > 0 && windowH > 0 ? glm::vec2(drawable) / glm::vec2(windowW, windowH) : glm::vec2(1.f);
        return Letterbox::Fit({Screen::width, Screen::height}, drawable).ToView(point * perPoint);
    }

    // One finger plays the touch; a second finger on the glass is ignored until the first lifts.
    void Finger(const SDL_TouchFingerEvent& finger, Uint32 type) {
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        const glm::vec2 at = FromWindow({finger.x * windowW, finger.y * windowH});
        if (type == SDL_FINGERDOWN && !finger_) {
            finger_ = finger.fingerId;
            Input::SetTouch(true, at);
        } else if (finger_ && *finger_ == finger.fingerId) {
            if (type == SDL_FINGERMOTION) {
                Input::MoveTouch(at);
            } else if (type == SDL_FINGERUP) {
                Input::SetTouch(false, at);
                finger_.reset();
            }
        }
    }

    static std::optional<KeyCode> GameKey(SDL_Keycode sym) {
        switch (sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK: return KeyCode::Escape;
            case SDLK_d: return KeyCode::D;
            case SDLK_BACKQUOTE: return KeyCode::Backquote;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return KeyCode::Return;
            case SDLK_BACKSPACE: return KeyCode::Backspace;
            case SDLK_F11: return KeyCode::F11;
            case SDLK_UP: return KeyCode::Up;
            case SDLK_DOWN: return KeyCode::Down;
            case SDLK_LEFT: return KeyCode::Left;
            case SDLK_RIGHT: return KeyCode::Right;
            case SDLK_TAB: return KeyCode::Tab;
            case SDLK_SPACE: return KeyCode::Space;
            case SDLK_PAGEUP: return KeyCode::PageUp;
            case SDLK_PAGEDOWN: return KeyCode::PageDown;
            case SDLK_HOME: return KeyCode::Home;
            case SDLK_PERIOD:
            case SDLK_KP_PERIOD: return KeyCode::Period;
            case SDLK_1:
            case SDLK_KP_1: return KeyCode::Digit1;
            case SDLK_2:
            case SDLK_KP_2: return KeyCode::Digit2;
            case SDLK_3:
            case SDLK_KP_3: return KeyCode::Digit3;
            case SDLK_4:
            case SDLK_KP_4: return KeyCode::Digit4;
            default: return std::nullopt;
        }
    }

    // Keys that walk (the arrows, Tab) go on walking while held; the others act once per press.
    static bool Repeats(KeyCode key) {
        return key == KeyCode::Up || key == KeyCode::Down || key == KeyCode::Left || key == KeyCode::Right ||
               key == KeyCode::Tab;
    }

    void Key(const SDL_KeyboardEvent& key) {
        const bool down = key.type == SDL_KEYDOWN;
        if (const std::optional<KeyCode> game = GameKey(key.keysym.sym)) {
            if (down && key.repeat && Repeats(*game)) Input::RepeatKey(*game);
            else Input::SetKey(*game, down);
            if (*game == KeyCode::F11 && down && !key.repeat) ToggleFullscreen();
        }
        Input::SetKey(KeyCode::Control, (key.keysym.mod & KMOD_CTRL) != 0);
        Input::SetKey(KeyCode::Shift, (key.keysym.mod & KMOD_SHIFT) != 0);
    }

    void ToggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (!full) SDL_GetWindowSize(window_, &windowed_.x, &windowed_.y);
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        // Where the desktop does not resize the window back (or says so late), SDL would go on taking
        // it for full screen size; the size it had is asked for again, which also tells the renderer.
        if (full && windowed_.x > 0 && windowed_.y > 0) SDL_SetWindowSize(window_, windowed_.x, windowed_.y);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* view_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<GameControllers> controllers_;
    FrameWatch watch_;
    int stillFrames_ = 0;
    // The window must be given the whole picture (at first, and once it has lost what it showed).
    bool showAgain_ = true;
    bool keepsShown_ = false;
    Uint64 lastTick_ = 0;
    Uint64 lastPresent_ = 0;
    Uint64 lastInput_ = 0;
    std::optional<SDL_FingerID> finger_;
    glm::ivec2 windowed_{0};
    std::optional<SDL_Event> deferred_;
};

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend(int width, int height, bool fullscreen, RendererChoice renderer) {
    auto backend = std::make_unique<WindowBackend>();
    if (!backend->Open(width, height, fullscreen, renderer)) return nullptr;
    Host::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    Host::SetClipboardWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    return backend;
}

}  // namespace engine
