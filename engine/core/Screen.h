#pragma once

namespace engine {

// Size in pixels of the picture the game draws into (the view, not the window around it).
struct Screen {
    static inline int width = 720;
    static inline int height = 1280;
};

}  // namespace engine
