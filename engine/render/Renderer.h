#pragma once
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"

namespace engine {

// A world-space drawable: sorted by layer, then order in layer, then hierarchy order.
class Renderer : public Component, public Drawable {
public:
    Renderer() : Component(Kind::Renderer) {}

    int sortingLayer = SortingLayers::Default;  // 0 .. SortingLayers::Count - 1
    int sortingOrder = 0;
    // Rarely changes: the software renderer keeps a run of still renderers as the pixels they drew
    // and copies those back while nothing of them, nor beneath them, changes.
    bool still = false;

    bool IsStill() const override { return still; }
};

}  // namespace engine
