#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float kDefaultCameraSize = 6.4f;

std::vector<Weak<Canvas>>& liveCanvases() {
    static std::vector<Weak<Canvas>> canvases;
    return canvases;
}
}  // namespace

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { liveCanvases().push_back(this); }

void Canvas::OnDisable() {
    auto& canvases = liveCanvases();
    std::erase_if(canvases, [this](const Weak<Canvas>& c) { return !c || c.Get() == this; });
}

bool Canvas::IsRoot() const {
    for (const GameObject* o = gameObject->Parent(); o; o = o->Parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    return std::min(Screen::width / referenceResolution.x, Screen::height / referenceResolution.y);
}

glm::vec2 Canvas::Size() const { return glm::vec2(Screen::width, Screen::height) / ScaleFactor(); }

float Canvas::ViewPixelsPerUnit() {
    const Camera* camera = Camera::Main();
    return camera ? camera->PixelsPerUnit() : Screen::height / (2.f * kDefaultCameraSize);
}

void Canvas::Layout() {
    if (!IsRoot()) return;  // the root canvas above lays this one out
    const Camera* camera = worldCamera ? worldCamera.Get() : Camera::Main();
    const float pixelsPerUnit = camera ? camera->PixelsPerUnit() : ViewPixelsPerUnit();
    const glm::vec3 centre = camera ? camera->transform().GetPosition() : glm::vec3(0.f);
    const float worldPerUnit = ScaleFactor() / pixelsPerUnit;
    const glm::mat4 placement = glm::scale(glm::translate(glm::mat4(1.f), glm::vec3(centre.x, centre.y, 0.f)),
                                           glm::vec3(worldPerUnit, worldPerUnit, 1.f));
    if (const GameObject* parent = gameObject->Parent()) {
        PlaceUnder(*parent, placement);
    } else {
        transform().localPosition = {centre.x, centre.y, 0.f};
        transform().localEulerAngles = glm::vec3(0.f);
        transform().localScale = {worldPerUnit, worldPerUnit, 1.f};
    }
    const RectTransform* rect = GetComponent<RectTransform>();
    const glm::vec2 size = Size();
    const Canvas* own = GetComponent<Canvas>();
    const bool covered = own && own->IsEnabled();
    for (std::size_t i = 0; i < gameObject->ChildCount(); ++i)
        LayoutSubtree(*gameObject->Child(i), rect, size, covered);
}

void Canvas::PlaceUnder(const GameObject& parent, const glm::mat4& world) {
    Transform& own = transform();
    const Placement wanted{world, parent.transform.LocalToWorld(), own.localPosition, own.localEulerAngles,
                           own.localScale};
    // Compared bit for bit: the values a new placement would write are exactly the ones kept.
    if (placed_ && std::memcmp(&*placed_, &wanted, sizeof wanted) == 0) return;
    own.SetFromWorldMatrix(world);
    placed_ = Placement{world, wanted.parentWorld, own.localPosition, own.localEulerAngles, own.localScale};
}

void Canvas::LayoutSubtree(GameObject& object, const RectTransform* parent, glm::vec2 parentSize, bool covered) {
    // What is switched off is neither drawn nor touched; each rect lays itself out as it comes back.
    if (!object.ActiveSelf()) return;
    RectTransform* rect = object.GetComponent<RectTransform>();
    glm::vec2 size{0.f};
    const Canvas* canvas = nullptr;
    if (rect) {
        rect->LookUpNeighbours();
        canvas = rect->ownCanvas_;
        // A canvas that nothing above covers keeps its own size, as a test laying out a switched-off
        // tree may find; any other element is placed in its parent.
        if (canvas && !covered) {
            size = canvas->Size();
        } else {
            rect->ApplyWithin(parent, parentSize);
            size = rect->SizeWithin(parentSize);
        }
        // A grid without a rect of its own arranges nothing; its cells are laid out below.
        if (rect->ownGrid_) rect->ownGrid_->Arrange(size, false);
    } else {
        canvas = object.GetComponent<Canvas>();
    }
    covered = covered || (canvas && canvas->IsEnabled());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) LayoutSubtree(*object.Child(i), rect, size, covered);
}

void Canvas::LayoutAll() {
    // By index and without a copy: laying out runs no game code, so no canvas comes or goes meanwhile.
    const auto& canvases = liveCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (Canvas* c = canvases[i].Get(); c && c->IsActiveAndEnabled()) c->Layout();
}

}  // namespace engine
