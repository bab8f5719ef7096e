/*
 * Builds one stretch of the scrolling map (art, two bees and level buttons) once, then reuses it
 * by renumbering its buttons in place. Create lays everything out from the bottom centre of the
 * slice and leaves it showing no cycle. The first SetMapSlice gives the buttons their levels, and
 * later changes of cycle take the same path through Refresh, which writes a level to each button
 * and has it redraw. FindButton searches those same levels, so its answers hold until the next
 * refresh.
 */
#include "game/map/MapSlice.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/UiBuild.h"
#include "game/fx/BeeAni.h"
#include "game/map/LevelButton.h"
#include "game/map/MapPath.h"

namespace {
constexpr double kBeeBesideRoad = 250.0;
}

void MapSlice::SetMapSlice(int index) {
    if (index == mapIndex) return;
    // Stored before Refresh, which works out the levels from it.
    mapIndex = index;
    Refresh();
}

void MapSlice::Refresh() {
    for (std::size_t j = 0; j < levelButton.size(); ++j) {
        // With 20 buttons in a cycle, a slice whose startIndex is 5 shows level 0 + 5 + 2 * 20 =
        // 45 on its first button in cycle 2.
        levelButton[j]->levelIndex = static_cast<int>(j) + startIndex + mapIndex * totalLevelButtonCount;
        levelButton[j]->ShowButtonState();
    }
}

LevelButton* MapSlice::FindButton(int level) const {
    for (LevelButton* button : levelButton)
        if (button->levelIndex == level) return button;
    return nullptr;
}

MapSlice* MapSlice::Create(engine::GameObject* content, int slice) {
    const auto s = static_cast<std::size_t>(slice);
    const auto height = static_cast<float>(MapPath::kSliceHeight[s]);
    engine::GameObject* root = UiBuild::Element(content, "MapSlice" + std::to_string(slice), {0.f, 0.f},
                                                {static_cast<float>(MapPath::kMapWidth), height});
    auto* rect = root->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    rect->pivot = {0.5f, 0.f};
    // Each part overlaps its neighbours by a unit on either side, so no gap opens between them.
    for (int part = 0; part < MapPath::kPartsPerSlice; ++part) {
        const double bottom = part * MapPath::kPartHeight;
        // The last part ends at the slice's own height, whatever is left over. With parts of 1000
        // in a slice of 3500, the fourth runs from 3000 to 3500 and is made 502 high.
        const double top =
            part + 1 == MapPath::kPartsPerSlice ? MapPath::kSliceHeight[s] : bottom + MapPath::kPartHeight;
        const auto partHeight = static_cast<float>(top - bottom + 2.0);
        engine::Image* art = UiBuild::Image(root, "Part" + std::to_string(part),
                                            "MapSlice" + std::to_string(slice) + "Part" + std::to_string(part),
                                            {0.f, 0.f}, {static_cast<float>(MapPath::kMapWidth), partHeight});
        auto* partRect = art->gameObject->GetComponent<engine::RectTransform>();
        partRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        partRect->pivot = {0.5f, 0.f};
        // Half of the two extra units goes below the part, the other half stays above it.
        partRect->SetAnchoredPosition({0.f, static_cast<float>(bottom - 1.0)});
    }
    // Two bees on each slice, over the meadow beside the road and under the buttons.
    for (const double at : {0.25, 0.75}) {
        const double y = MapPath::kSliceHeight[s] * at;
        // RoadX takes a height within the whole cycle, while y counts from this slice's bottom.
        const double road = MapPath::RoadX(MapPath::kSliceBottom[s] + y);
        // The bee goes to the side of the road nearer the map's centre line: a road at 120 puts it
        // at -130, a road at -120 puts it at 130.
        const float x = static_cast<float>(road > 0.0 ? road - kBeeBesideRoad : road + kBeeBesideRoad);
        engine::GameObject* bee =
            BeeAni::Create(root, {x, static_cast<float>(y)}, "Default", road < 0.0);
        bee->transform.localScale = glm::vec3(0.8f);
    }
    auto* mapSlice = root->AddComponent<MapSlice>();
    const int first = MapPath::kSliceFirstButton[s];
    // Button positions count from 0 within the cycle, levels from 1.
    mapSlice->startIndex = first + 1;
    for (int j = 0; j < MapPath::SliceButtonCount(slice); ++j) {
        const double y = MapPath::ButtonHeight(first + j);
        LevelButton* button = LevelButton::Create(root, j, {0.f, 0.f});
        auto* buttonRect = button->gameObject->GetComponent<engine::RectTransform>();
        buttonRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        // The road is looked up at the cycle height, then the slice's bottom is taken off to place
        // the button inside the slice.
        buttonRect->SetAnchoredPosition(
            {static_cast<float>(MapPath::RoadX(y)), static_cast<float>(y - MapPath::kSliceBottom[s])});
        mapSlice->levelButton.push_back(button);
    }
    return mapSlice;
}
