/*
 * Passes a component's requests for enabling, sequences and timers to the World singleton with the
 * component itself as owner; the methods that look at activity or the transform dereference
 * gameObject, which must be set by then.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject->transform; }

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; World is told nothing.
    if (!gameObject->ActiveInHierarchy()) return;
    if (enabled) World::Get().Enable(this);
    else World::Get().Disable(this);
}

SequenceHandle Component::StartCoroutine(Task task) { return World::Get().StartSequence(*this, std::move(task)); }

void Component::StopAllCoroutines() { World::Get().StopSequences(*this); }

void Component::Invoke(std::function<void()> callback, float delay) {
    World::Get().Schedule(this, std::move(callback), delay);
}

void Component::CancelInvoke() { World::Get().CancelScheduled(*this); }

}  // namespace engine
