#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;

namespace detail {
// One address per component type: the key of a cached lookup, cheaper than comparing type names.
template <class T>
inline constexpr char kComponentKey = 0;
}  // namespace detail

// A node of the scene tree: owns its children and its components.
class GameObject : public Trackable {
public:
    // Creates an object under `parent`, or as a root of the current scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Finds an object by absolute path, "/Root/Child/Grandchild"; active or not.
    static GameObject* Find(std::string_view absolutePath);
    // Marks the object for destruction at the end of the frame (or after `delay` seconds).
    static void Destroy(GameObject* object, float delay = 0.f);
    // Moves a root into the set of objects that survive scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string objectName);
    ~GameObject() override;

    std::string name;
    Transform transform;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    void SetAsLastSibling();
    void SetSiblingIndex(std::size_t index);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const { return children_[index].get(); }
    // Finds a descendant by a path relative to this object, "PanelSlot/Title".
    GameObject* FindChild(std::string_view relativePath) const;
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Depth first, each parent before its children.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    void AttachComponent(Component* component);
    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const;

    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers by type, found or not; components are only ever added, which clears it.
    mutable std::vector<std::pair<const void*, void*>> lookups_;
    bool activeSelf_ = true;
    bool markedForDestroy_ = false;
    bool persistent_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->gameObject = this;
    components_.push_back(std::move(component));
    lookups_.clear();
    AttachComponent(raw);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    const void* key = &detail::kComponentKey<T>;
    for (const auto& [type, found] : lookups_)
        if (type == key) return static_cast<T*>(found);
    T* typed = nullptr;
    for (const auto& c : components_)
        if ((typed = dynamic_cast<T*>(c.get()))) break;
    lookups_.emplace_back(key, typed);
    return typed;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (includeInactive || ActiveInHierarchy()) CollectComponents(out, includeInactive);
    return out;
}

template <class T>
void GameObject::CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    for (const auto& child : children_)
        if (includeInactive || child->activeSelf_) child->CollectComponents(out, includeInactive);
}

}  // namespace engine
