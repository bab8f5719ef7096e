#pragma once
#include <sys/types.h>
#include <string>

namespace engine {

// Whether the window should draw with the accelerated renderer, judged by measurement: it must draw
// for clearly less of the processor than SDL's software renderer. The judging runs in a child
// process, because making an accelerated renderer that turns out to be a software rasteriser loads
// that driver for good (tens of megabytes that no unload gives back); the game loads it only once
// it has chosen it.
class RendererJudge {
public:
    // Starts judging. Call it before this process starts SDL's video system; the child then opens
    // its own connection to the display. Where video runs already, the judging is done here, at once.
    RendererJudge();
    ~RendererJudge();
    RendererJudge(const RendererJudge&) = delete;
    RendererJudge& operator=(const RendererJudge&) = delete;

    // Waits for the verdict: true for the accelerated renderer. Where the child cannot tell (no
    // process, no answer in time) the software renderer, which draws everywhere; a refusal is logged.
    bool AcceleratedEarns();

private:
    pid_t child_ = -1;
    int answer_ = -1;
    // The refusal of a judgement made in this process ("" when the accelerated renderer earns).
    std::string here_;
    bool judgedHere_ = false;
};

}  // namespace engine
