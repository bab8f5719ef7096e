/*
 * At start, looks up a sorting layer by name and gives it to the renderers found under its object;
 * an unknown name is logged and changes nothing.
 */
#include "game/ui/SetLayer.h"

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SortingLayers.h"

void SetLayer::Start() {
    const auto layer = engine::SortingLayers::FromName(layerName);
    if (!layer) {
        engine::Log::Error("no sorting layer named '" + layerName + "' on " + gameObject->Path());
        return;
    }
    for (engine::Renderer* renderer : gameObject->GetComponentsInChildren<engine::Renderer>(true)) renderer->sortingLayer = *layer;
}
