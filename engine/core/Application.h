#pragma once

namespace engine {

// The running application as a whole. Quitting is a request: the frame loop ends after the frame
// that asked, so the store and the devices close as they do at any other end of a run.
class Application {
public:
    static void Quit();
    static bool IsQuitRequested();
    // A fresh run (or test) starts with no quit pending.
    static void ClearQuitRequest();
    // Frames a second the window may drop to while nobody touches it, for a scene that rests
    // (0: the full rate, the default): a title left alone needs few frames, a level all of them.
    static void SetRestingFrameRate(int framesPerSecond);
    static int RestingFrameRate();
    // Whether anyone may see this run's frames (yes unless told): a headless run that will neither
    // draw nor take a picture says no, and what exists only to be seen rests. Nothing that decides
    // a play may depend on it.
    static void SetPicturesWanted(bool wanted);
    static bool PicturesWanted();
};

}  // namespace engine
