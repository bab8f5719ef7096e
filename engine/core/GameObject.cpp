/*
 * Builds, searches, rearranges and tears down the scene tree. An object is owned by a unique_ptr
 * in its parent's child list or in one of the world's root lists, and parent_ is a plain back
 * pointer that has to change together with that list. Reparenting therefore detaches, relinks,
 * then restores the world placement. Activity in the hierarchy is not stored but found by walking
 * up the parents, and the world is told only when that result flips for the object being changed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Splits "a/b/c" into its first name and the rest.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const auto slash = path.find('/');
    // An empty rest tells the callers that the path ends here, so "Root" and "Root/" find the same
    // object. The views point into the caller's string.
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}
}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform(*this) {}

GameObject::~GameObject() {
    // Children before components, so a child's hooks never see a half-destroyed parent.
    children_.clear();
    // The cached lookups hold raw pointers into components_, so they go first.
    lookups_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    // Taken before the move below empties `object`.
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        World::Get().AdoptRoot(std::move(object), false);
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view absolutePath) {
    if (absolutePath.empty() || absolutePath.front() != '/') return nullptr;
    auto [rootName, rest] = SplitFirst(absolutePath.substr(1));
    World& world = World::Get();
    // Scene roots come first, so on equal paths a scene object is found before a persistent one.
    for (auto* roots : {&world.SceneRoots(), &world.PersistentRoots()}) {
        for (const auto& root : *roots) {
            if (root->name != rootName) continue;
            if (rest.empty()) return root.get();
            if (GameObject* found = root->FindChild(rest)) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindChild(std::string_view relativePath) const {
    auto [first, rest] = SplitFirst(relativePath);
    for (const auto& child : children_) {
        if (child->name != first) continue;
        if (rest.empty()) return child.get();
        // Siblings may share a name, so a branch that lacks the rest of the path doesn't end the
        // search; the next namesake is tried.
        if (GameObject* found = child->FindChild(rest)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const { return (parent_ ? parent_->Path() : std::string()) + "/" + name; }

void GameObject::Destroy(GameObject* object, float delay) {
    if (!object) return;
    World& world = World::Get();
    if (delay > 0.f) {
        // The object may be gone before the delay runs out. The handle then yields null and the
        // delayed Destroy returns at its first check.
        Weak<GameObject> handle(object);
        world.Schedule(
            nullptr, [handle] { Destroy(handle.Get()); }, delay);
        return;
    }
    world.MarkForDestroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    // Works on roots only: a child is left where it is.
    if (!object || object->parent_ || object->persistent_) return;
    World& world = World::Get();
    world.AdoptRoot(world.Detach(object), true);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent only the flag changes, because the effective state stays inactive
    // either way.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (parentActive) World::Get().Propagate(this, active);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (const GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    World& world = World::Get();
    // The activity and the world matrix depend on the old parent chain, so both are read before
    // Detach.
    const bool wasActive = ActiveInHierarchy();
    const glm::mat4 world_matrix = transform.LocalToWorld();
    const bool persistent = persistent_;
    std::unique_ptr<GameObject> owned = world.Detach(this);
    if (parent) {
        parent_ = parent;
        persistent_ = false;
        parent->children_.push_back(std::move(owned));
        world.Moved(*this);
    } else {
        world.AdoptRoot(std::move(owned), persistent);
    }
    // Comes after relinking, since the local values that keep the world placement depend on the
    // new parent.
    if (worldPositionStays) transform.SetFromWorldMatrix(world_matrix);
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive) world.Propagate(this, isActive);
}

void GameObject::SetAsLastSibling() {
    auto& siblings = World::Get().SiblingsOf(this);
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Moves the object to the end and keeps the others in order: moving B in A B C gives A C B.
    std::rotate(it, it + 1, siblings.end());
    World::Get().Moved(*this);
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = World::Get().SiblingsOf(this);
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Moved out first, so that erase destroys an empty pointer and not the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    // The index counts positions in the list without this object, and a larger one means last: for
    // A in A B C, both 2 and 9 give B C A.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    World::Get().Moved(*this);
}

void GameObject::AttachComponent(Component* component) {
    // On an inactive object the component is only stored, and its hooks wait until the object
    // becomes active.
    if (ActiveInHierarchy()) World::Get().Enable(component);
}

}  // namespace engine
