#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a scene object. The world calls the lifecycle hooks: Awake and OnEnable the
// first time the object is active in the hierarchy, Start before the first Update, OnDisable when the
// object leaves the active hierarchy, OnDestroy when it is destroyed.
class Component : public Trackable {
public:
    // What the walks over the whole tree (drawing, picking, ray casts) look for in every component:
    // told by a field, since a dynamic_cast per component cost them most of their time.
    enum class Kind : std::uint8_t { Other, Renderer, Graphic, BoxCollider };

    Component() = default;
    ~Component() override = default;

    Kind GetKind() const { return kind_; }

    GameObject* gameObject = nullptr;
    Transform& transform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a timed sequence owned by this component: it runs at once up to its first wait and stops
    // when the object is deactivated or destroyed.
    SequenceHandle StartCoroutine(Task task);
    void StopAllCoroutines();

    // Calls `callback` after `delay` seconds, even while the object is inactive; cancelled only by
    // destruction or CancelInvoke.
    void Invoke(std::function<void()> callback, float delay);
    void CancelInvoke();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Reached only by a component without an Update of its own: the world stops calling it.
    virtual void Update() { updates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    explicit Component(Kind kind) : kind_(kind) {}

private:
    friend class GameObject;
    friend class World;
    Kind kind_ = Kind::Other;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool updates_ = true;
    bool listed_ = false;  // in the world's update order
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
}  // namespace engine
