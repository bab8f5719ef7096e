#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Drawable;
class GameObject;

struct DrawItem {
    int layer = 0;
    int order = 0;
    std::size_t sequence = 0;  // hierarchy order: scene roots first, then the persistent ones
    const Drawable* drawable = nullptr;
};

// What a frame draws, in drawing order. World renderers sort by their own layer and order; UI
// graphics by the layer and order of the canvas that holds them (a nested canvas with its own
// sorting starts a new group); ties keep hierarchy order.
class DrawList {
public:
    // The whole world's list, valid until the next call: its storage is kept from frame to frame,
    // so a steady frame allocates nothing for it.
    static const std::vector<DrawItem>& Collect();
    // The UI graphics that take presses (raycast targets), in the same order; the storage is its own.
    static const std::vector<DrawItem>& CollectRaycastTargets();
    static std::vector<DrawItem> Collect(const std::vector<const GameObject*>& roots);
};

}  // namespace engine
