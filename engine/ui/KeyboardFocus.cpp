#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {
// Stops whose points differ by less than this in height share a row, and an arrow passes over what
// lies less than this its way (world units: 30 UI units).
constexpr float kRowTolerance = 0.3f;
// A step sideways costs this many steps the way the arrow points, when the nearest stop is chosen.
constexpr float kAcrossWeight = 2.f;
constexpr std::size_t kMostBehind = 16;

std::vector<Weak<KeyboardFocus>>& liveFocuses() {
    static std::vector<Weak<KeyboardFocus>> focuses;
    return focuses;
}

glm::vec2 WorldCentre(const RectTransform& rect) {
    const glm::vec2 local = (rect.RectMin() + rect.RectMax()) * 0.5f;
    return glm::vec2(rect.transform().LocalToWorld() * glm::vec4(local, 0.f, 1.f));
}

// Where touches would land to reach the button: its centre and, for an entry of a scroll list, the
// middle of the list's viewport, from where the list would be scrolled to bring the entry out.
// Whether a world point lies on the screen, the only place a touch can land.
bool OnScreen(glm::vec2 world) {
    const Camera* camera = Camera::Main();
    if (!camera) return true;
    const glm::vec2 corner(camera->ScreenToWorldPoint({0.f, 0.f}));
    const glm::vec2 opposite(camera->ScreenToWorldPoint({static_cast<float>(Screen::width), static_cast<float>(Screen::height)}));
    const glm::vec2 low = glm::min(corner, opposite), high = glm::max(corner, opposite);
    return world.x >= low.x && world.x <= high.x && world.y >= low.y && world.y <= high.y;
}

std::array<glm::vec2, 2> TouchPoints(const Button& button, const ScrollRect* scroll) {
    const auto* rect = button.GetComponent<RectTransform>();
    const glm::vec2 centre = rect ? WorldCentre(*rect) : glm::vec2(button.transform().GetPosition());
    const auto* viewport = scroll ? scroll->GetComponent<RectTransform>() : nullptr;
    return {centre, viewport ? WorldCentre(*viewport) : centre};
}

bool Pressable(const Button& button) { return button.IsActiveAndEnabled() && button.interactable; }

// Whether a touch reaches the button: at its centre, on the screen, it lands on the button, or it is an
// entry of a list that a touch can scroll (out of sight, or under a bar over the list, it comes out).
bool Reaches(const Graphic* atCentre, const Graphic* atList, glm::vec2 centre, const Button& button,
             const ScrollRect* scroll) {
    if (atCentre && atCentre->gameObject->GetComponentInParent<Button>() == &button && OnScreen(centre)) return true;
    return scroll && atList && atList->gameObject->GetComponentInParent<ScrollRect>() == scroll;
}

ScrollRect* ListOf(const Button& button) {
    ScrollRect* scroll = button.gameObject->GetComponentInParent<ScrollRect>();
    return scroll && scroll->IsActiveAndEnabled() ? scroll : nullptr;
}

}  // namespace

bool KeyboardFocus::CanReach(const Button& button) {
    if (!Pressable(button) || !EventSystem::InputEnabled()) return false;
    const ScrollRect* scroll = ListOf(button);
    const std::array<glm::vec2, 2> points = TouchPoints(button, scroll);
    const std::vector<Graphic*> picked = EventSystem::PickEach({points[0], points[1]});
    return Reaches(picked[0], picked[1], points[0], button, scroll);
}

float KeyboardFocus::RingAlpha() { return 0.8f + 0.2f * static_cast<float>(std::sin(Time::time * 5.0)); }

KeyboardFocus* KeyboardFocus::Current() {
    auto& focuses = liveFocuses();
    std::erase_if(focuses, [](const Weak<KeyboardFocus>& f) { return !f; });
    return focuses.empty() ? nullptr : focuses.front().Get();
}

void KeyboardFocus::OnEnable() { liveFocuses().push_back(this); }

void KeyboardFocus::OnDisable() {
    Hide();
    std::erase_if(liveFocuses(), [this](const Weak<KeyboardFocus>& f) { return !f || f.Get() == this; });
}

KeyboardFocus::Stop KeyboardFocus::ReadingStop(Button& button, glm::vec2 point) {
    const ScrollRect* scroll = ListOf(button);
    const auto* viewport = scroll ? scroll->GetComponent<RectTransform>() : nullptr;
    const RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!viewport || !content) return {&button, point, point.y, point.y};
    const float top = (viewport->transform().LocalToWorld() * glm::vec4(0.f, viewport->RectMax().y, 0.f, 1.f)).y;
    return {&button, point, top, point.y - content->transform().GetPosition().y};
}
std::vector<KeyboardFocus::Stop> KeyboardFocus::Stops() const {
    std::vector<Button*> buttons;
    std::vector<glm::vec2> points;
    std::vector<Stop> stops;
    const World& world = World::Get();
    for (const auto* roots : {&world.SceneRoots(), &world.PersistentRoots()})
        for (const auto& root : *roots) {
            for (Button* button : root->GetComponentsInChildren<Button>())
                if (Pressable(*button)) {
                    buttons.push_back(button);
                    const std::array<glm::vec2, 2> touches = TouchPoints(*button, ListOf(*button));
                    points.insert(points.end(), touches.begin(), touches.end());
                }
            for (FocusField* field : root->GetComponentsInChildren<FocusField>())
                if (field->IsActiveAndEnabled() && field->CanFocus()) {
                    const glm::vec2 point = field->FocusPoint();
                    stops.push_back({field, point, point.y, point.y});
                }
        }
    const std::vector<Graphic*> picked = EventSystem::PickEach(points);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (Reaches(picked[2 * i], picked[2 * i + 1], points[2 * i], *buttons[i], ListOf(*buttons[i])))
            stops.push_back(ReadingStop(*buttons[i], points[2 * i]));

    // Rows from the top, each row the way the language reads.
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.readTop != b.readTop ? a.readTop > b.readTop : a.readInList > b.readInList;
    });
    const bool mirrored = readsRightToLeft && readsRightToLeft();
    for (auto row = stops.begin(); row != stops.end();) {
        const Stop first = *row;
        auto end = std::find_if(row, stops.end(), [&first](const Stop& s) {
            return first.readTop - s.readTop > kRowTolerance || first.readInList - s.readInList > kRowTolerance;
        });
        std::sort(row, end, [mirrored](const Stop& a, const Stop& b) {
            return mirrored ? a.point.x > b.point.x : a.point.x < b.point.x;
        });
        row = end;
    }
    return stops;
}

Component* KeyboardFocus::NearestTheMiddle(const std::vector<Stop>& stops) {
    const Camera* camera = Camera::Main();
    const glm::vec2 middle =
        camera ? glm::vec2(camera->ScreenToWorldPoint({Screen::width * 0.5f, Screen::height * 0.5f})) : glm::vec2(0.f);
    const auto nearest = std::min_element(stops.begin(), stops.end(), [middle](const Stop& a, const Stop& b) {
        return glm::length(a.point - middle) < glm::length(b.point - middle);
    });
    return nearest->component;
}

bool KeyboardFocus::Reachable(const Component* stop, const std::vector<Stop>& stops) const {
    return stop && std::any_of(stops.begin(), stops.end(), [stop](const Stop& s) { return s.component == stop; });
}

Component* KeyboardFocus::Restored(const std::vector<Stop>& stops) {
    for (std::size_t i = behind_.size(); i-- > 0;) {
        Component* before = behind_[i].Get();
        if (!Reachable(before, stops)) continue;
        behind_.erase(behind_.begin() + static_cast<std::ptrdiff_t>(i), behind_.end());
        return before;
    }
    return nullptr;
}

void KeyboardFocus::Focus(Component* stop, bool show) {
    if (stop != focused_.Get()) {
        if (auto* field = dynamic_cast<FocusField*>(focused_.Get())) field->ShowFocus(false);
        if (Component* before = focused_.Get()) {
            behind_.push_back(before);
            if (behind_.size() > kMostBehind) behind_.erase(behind_.begin());
        }
        focused_ = stop;
    }
    if (show || shown_) ShowOn(stop);
}

void KeyboardFocus::Hide() {
    shown_ = false;
    if (auto* field = dynamic_cast<FocusField*>(focused_.Get())) field->ShowFocus(false);
    if (GameObject* ring = ring_.Get()) GameObject::Destroy(ring);
    ring_.Reset();
}

void KeyboardFocus::ShowOn(Component* stop) {
    shown_ = stop != nullptr;
    if (auto* field = dynamic_cast<FocusField*>(stop)) field->ShowFocus(true);
    auto* button = dynamic_cast<Button*>(stop);
    if (!button) {
        if (GameObject* ring = ring_.Get()) GameObject::Destroy(ring);
        ring_.Reset();
        return;
    }
    if (auto* rect = button->GetComponent<RectTransform>())
        if (ScrollRect* scroll = ListOf(*button)) scroll->ScrollToShow(*rect);
    GameObject* ring = ring_.Get();
    if (!ring) {
        ring = GameObject::Create("FocusRing", button->gameObject);
        auto* rect = ring->AddComponent<RectTransform>();
        rect->Stretch();
        rect->SetSizeDelta(glm::vec2(2.f * ringMargin));
        auto* image = ring->AddComponent<Image>();
        image->sprite = ringSprite;
        image->sliced = true;
        image->raycastTarget = false;
        ring_ = ring;
    } else if (ring->Parent() != button->gameObject) {
        ring->SetParent(button->gameObject, false);
    }
    ring->SetAsLastSibling();
    ring->GetComponent<RectTransform>()->Apply();
}

void KeyboardFocus::Move(int tabStep, glm::ivec2 arrow, const std::vector<Stop>& stops) {
    auto at = std::find_if(stops.begin(), stops.end(), [this](const Stop& s) { return s.component == Focused(); });
    if (at == stops.end()) return;
    if (tabStep != 0) {
        const auto count = static_cast<std::ptrdiff_t>(stops.size());
        const std::ptrdiff_t next = ((at - stops.begin()) + tabStep + count) % count;
        Focus(stops[static_cast<std::size_t>(next)].component);
        return;
    }
    if (auto* field = dynamic_cast<FocusField*>(at->component)) {
        field->Navigate(arrow);
        return;
    }
    // The arrows point on the screen; world y grows upwards.
    const glm::vec2 way(static_cast<float>(arrow.x), static_cast<float>(-arrow.y));
    // Within 45 degrees of the arrow first; only when nothing lies there, anything that way.
    const Stop* best = nullptr;
    bool bestInCone = false;
    float bestCost = 0.f;
    for (const Stop& other : stops) {
        const glm::vec2 to = other.point - at->point;
        const float along = glm::dot(to, way);
        if (other.component == at->component || along <= kRowTolerance) continue;
        const float across = std::abs(to.x * way.y - to.y * way.x);
        const bool inCone = across <= along;
        const float cost = along + kAcrossWeight * across;
        if (!best || (inCone && !bestInCone) || (inCone == bestInCone && cost < bestCost))
            best = &other, bestInCone = inCone, bestCost = cost;
    }
    if (best) Focus(best->component);
}

void KeyboardFocus::Update() {
    if (Current() != this) return;
    // A finger or the mouse takes over: the ring goes until the keys are used again.
    if (Input::GetMouseButtonDown() && !Input::TouchFromKeys()) Hide();
    if (!EventSystem::InputEnabled()) return;

    const int tabStep = Input::GetKeyDown(KeyCode::Tab) ? (Input::GetKey(KeyCode::Shift) ? -1 : 1) : 0;
    glm::ivec2 arrow{0};
    if (Input::GetKeyDown(KeyCode::Left)) arrow = {-1, 0};
    else if (Input::GetKeyDown(KeyCode::Right)) arrow = {1, 0};
    else if (Input::GetKeyDown(KeyCode::Up)) arrow = {0, -1};
    else if (Input::GetKeyDown(KeyCode::Down)) arrow = {0, 1};
    const bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
    const bool keyed = tabStep != 0 || arrow != glm::ivec2(0) || submit;

    // Between key presses, only a focus gone or covered while shown is looked after.
    Component* focused = Focused();
    if (!keyed) {
        if (!shown_) return;
        auto* button = dynamic_cast<Button*>(focused);
        auto* field = dynamic_cast<FocusField*>(focused);
        if ((button && CanReach(*button)) || (field && field->IsActiveAndEnabled() && field->CanFocus())) {
            PlaceRing();
            return;
        }
    }
    const std::vector<Stop> stops = Stops();
    if (stops.empty()) return;
    if (!Reachable(focused, stops)) {
        Component* next = Restored(stops);
        // Nothing to go back to: the field, where there is one (the board), is the scene's own stop;
        // else Tab starts the reading order and any other key the middle of the screen, where the
        // scene's or panel's main button stands.
        if (!next)
            for (const Stop& stop : stops)
                if (dynamic_cast<FocusField*>(stop.component)) next = stop.component;
        if (!next) next = tabStep != 0 ? stops.front().component : NearestTheMiddle(stops);
        Focus(next, shown_ || keyed);
        return;
    }
    if (!shown_) {
        ShowOn(focused);
        return;
    }
    if (submit) {
        if (auto* button = dynamic_cast<Button*>(focused)) button->Click();
        else if (auto* field = dynamic_cast<FocusField*>(focused)) field->Submit();
        return;
    }
    Move(tabStep, arrow, stops);
}

void KeyboardFocus::PlaceRing() {
    if (GameObject* ring = ring_.Get())
        if (auto* image = ring->GetComponent<Image>()) image->color.a = RingAlpha();
}

}  // namespace engine
