/*
 * Turns Page Up, Page Down and Home into short glides of the map's scroll distance and moves the
 * keyboard focus when a glide ends. Update picks the target, Glide clamps it and runs the tween,
 * and FocusNearestLevel runs on completion, when the buttons are at their final places. The
 * gliding_ flag spans the tween, so key presses during a glide are dropped.
 */
#include "game/map/MapKeys.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/ManagerPanel.h"
#include "game/map/LevelButton.h"
#include "game/map/MapSlice.h"
#include "game/map/UIMap.h"

void MapKeys::Update() {
    UIMap* map = GetComponent<UIMap>();
    if (!map || gliding_ || ManagerPanel::Instance()->OpenCount() > 0 || !engine::EventSystem::InputEnabled()) return;
    // Less than a full view, so part of the old view stays visible: a view 1280 high moves by
    // 1024.
    const float page = map->scrollView->GetComponent<engine::RectTransform>()->Size().y * kPageShare;
    if (engine::Input::GetKeyDown(engine::KeyCode::PageUp)) Glide(map->ScrollDistance() + page, 0);
    else if (engine::Input::GetKeyDown(engine::KeyCode::PageDown)) Glide(map->ScrollDistance() - page, 0);
    else if (engine::Input::GetKeyDown(engine::KeyCode::Home)) {
        // ScrollToLevel is used only to learn where the level lies: the map jumps there, the
        // distance is read, and the old one is restored so that the glide starts from where the
        // player was.
        const float from = map->ScrollDistance();
        map->ScrollToLevel(map->openedMaxLevel);
        const float to = map->ScrollDistance();
        map->SetScrollDistance(from);
        Glide(to, map->openedMaxLevel);
    }
}

void MapKeys::Glide(float distance, int levelToFocus) {
    UIMap* map = GetComponent<UIMap>();
    // Near an end the glide is shortened to stop there; at the very end it goes nowhere but still
    // refocuses afterwards.
    const float to = std::clamp(distance, 0.f, map->MaxScrollDistance());
    gliding_ = true;
    engine::Tweens::Float(*this, map->ScrollDistance(), to, kGlideTime, [map](float d) { map->SetScrollDistance(d); })
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, levelToFocus] {
            gliding_ = false;
            FocusNearestLevel(levelToFocus);
        });
}

void MapKeys::FocusNearestLevel(int level) const {
    const UIMap* map = GetComponent<UIMap>();
    engine::KeyboardFocus* focus = engine::KeyboardFocus::Current();
    if (!map || !focus) return;
    // Level 0 means no preference. A wanted level without a button, or with one the focus can't
    // reach, falls through to the search below.
    if (const LevelButton* wanted = level > 0 ? map->FindButton(level) : nullptr;
        wanted && engine::KeyboardFocus::CanReach(*wanted->button)) {
        focus->Focus(wanted->button);
        return;
    }
    // The open level nearest the middle of what the map shows, if it shows one.
    const auto* viewport = map->scrollView->GetComponent<engine::RectTransform>();
    const glm::vec2 middle(viewport->transform().GetPosition());
    engine::Button* nearest = nullptr;
    // Starts at the largest float so the first candidate is taken; on a tie the earlier button
    // stays.
    float nearestDistance = std::numeric_limits<float>::max();
    for (const MapSlice* slice : map->mapSlice)
        for (const LevelButton* button : slice->levelButton) {
            const glm::vec2 at(button->transform().GetPosition());
            if (!viewport->ContainsWorldPoint(at) || !engine::KeyboardFocus::CanReach(*button->button)) continue;
            if (const float distance = glm::length(at - middle); distance < nearestDistance)
                nearest = button->button, nearestDistance = distance;
        }
    // With no open level in sight, the ring goes rather than mark a button out of view.
    if (nearest) focus->Focus(nearest);
    else focus->Hide();
}
