#pragma once
#include <sys/types.h>
#include <string>

namespace engine {

// Whether the window should draw with the accelerated renderer, judged by measurement: it must draw
// for clearly less of the processor than SDL's software renderer. The judging runs in a child
// process, because making an accelerated renderer that turns out to be a software rasteriser loads
// that driver for good (tens of megabytes that no unload gives back); the game loads it only once
// it has chosen it. The verdict is kept in the store with the identity of the graphics driver it
// was reached on, and judging is done again only when that identity changes.
class RendererJudge {
public:
    // Starts judging, unless the store keeps a verdict for this driver. Call it before this process
    // starts SDL's video system; the child then opens its own connection to the display. Where
    // video runs already, the judging is done here, at once.
    RendererJudge();
    ~RendererJudge();
    RendererJudge(const RendererJudge&) = delete;
    RendererJudge& operator=(const RendererJudge&) = delete;

    // Waits for the verdict: true for the accelerated renderer. Where the child cannot tell (no
    // process, no video, no answer in time) the software renderer, which draws everywhere, and
    // nothing is kept; a refusal is logged.
    bool AcceleratedEarns();

    // The store's key of the kept verdict: the driver's identity, a line break, then "A" for the
    // accelerated renderer or "S" and why not.
    static constexpr const char* kKeptVerdictKey = "RendererVerdict";

private:
    std::string identity_;
    // The verdict kept for this driver, in the store's form ("A" or "S..."); empty when none.
    std::string kept_;
    pid_t child_ = -1;
    int answer_ = -1;
    // The refusal of a judgement made in this process ("" when the accelerated renderer earns).
    std::string here_;
    bool judgedHere_ = false;
};

}  // namespace engine
