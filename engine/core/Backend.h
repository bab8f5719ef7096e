#pragma once
#include <memory>
#include <string>

namespace engine {

// What the frame loop needs from the platform: events in, the frame length, the picture out.
class Backend {
public:
    virtual ~Backend() = default;
    // Feeds this frame's touches and keys into Input; false once the player has closed the window.
    virtual bool PollEvents() = 0;
    virtual float DeltaTime() = 0;
    // Draws the world (the headless backend draws only when a screenshot is wanted).
    virtual void Present() = 0;
    // Writes the last drawn frame to a PNG file; false (and a log line) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

// Needs no display. `width` x `height` is the view. Draws nothing until a screenshot is asked for,
// unless `drawEveryFrame`: then every Present draws the frame as the window would, so the cost of
// drawing can be timed without one.
std::unique_ptr<Backend> CreateHeadlessBackend(int width, int height, bool drawEveryFrame = false);
// Which of SDL's renderers the window draws with. Measured: the accelerated one, unless drawing with
// it costs the processor about as much as SDL's software renderer does (a software rasteriser
// behind a graphics interface, which spreads one frame over several cores).
enum class RendererChoice { Measured, Software, Accelerated };

// A resizable window of `width` x `height` (fullscreen on request, F11 toggles) showing the view of
// Screen::width x Screen::height letterboxed; nullptr (and a log line) when no window can be opened.
std::unique_ptr<Backend> CreateWindowBackend(int width, int height, bool fullscreen,
                                             RendererChoice renderer = RendererChoice::Measured);

}  // namespace engine
