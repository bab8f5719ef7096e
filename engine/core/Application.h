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
};

}  // namespace engine
