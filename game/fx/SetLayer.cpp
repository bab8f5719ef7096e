/*
 * Looks the layer name up once at start and writes the result to the renderers found then; an
 * unknown name is logged and changes nothing.
 */
#include "game/fx/SetLayer.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Log.h"

void SetLayer::Start() {
    const auto layer = engine::SortingLayers::FromName(layerName);
    if (!layer) {
        engine::Log::Error("no sorting layer named '" + layerName + "' on " + gameObject->Path());
        return;
    }
    for (engine::Renderer* renderer : gameObject->GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingLayer = *layer;
}
