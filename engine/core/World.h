#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace engine {

class Component;

// The steps of the frame that modules above the core own. Each module registers its step from a
// static initialiser, and the frame runs it at its place without knowing the module.
enum class FrameStep {
    ReadKeyboard,   // first: a text line that holds the keyboard takes it before anyone reads a key
    PollDownloads,  // first, so that a sequence waiting on a download resumes in the same frame
    AdvanceTweens,  // after the sequences, before the scheduled calls
    Count
};

// Owns the scene tree and runs the frame. One world per process; tests reset it between cases.
class World {
public:
    // `reset`, if given, clears the module's per-run state at every Reset.
    static void SetFrameStep(FrameStep step, std::function<void(float deltaTime)> run,
                             std::function<void()> reset = {});

    static World& Get();
    // Destroys every object, sequence and scheduled call and clears the engine's per-run state.
    static void Reset();

    // One frame, steps 1 to 6: queued host callbacks, Start, Update, sequences, tweens and scheduled
    // calls, destruction and scene loads. Input is polled and the picture drawn by the backend around it.
    void Frame(float deltaTime);
    // Queues a callback for the start of the next frame (host callbacks arrive this way).
    void Post(std::function<void()> callback);

    const std::vector<std::unique_ptr<GameObject>>& SceneRoots() const { return sceneRoots_; }
    const std::vector<std::unique_ptr<GameObject>>& PersistentRoots() const { return persistentRoots_; }
    // Destroys every object of the current scene at once, leaving the persistent ones.
    void DestroySceneObjects();
    std::size_t SequenceCount() const { return sequences_.size(); }
    // Game seconds until the first wait of a sequence or scheduled call that ends by time alone is
    // over (0 when one is over already); none when nothing waits for time. What waits on a condition
    // is not counted.
    std::optional<double> SecondsToNextTimedWake() const;

private:
    friend class GameObject;
    friend class Component;
    friend struct detail::LeafAwaiter;

    World() = default;
    ~World();

    void AdoptRoot(std::unique_ptr<GameObject> object, bool persistent);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* object);
    void Propagate(GameObject* object, bool becomingActive);
    void Enable(Component* component);
    void Disable(Component* component);
    void MarkForDestroy(GameObject* object);
    void DestroyNow(GameObject* object);
    void CallOnDestroy(GameObject* object);

    SequenceHandle StartSequence(Component& owner, Task task);
    void StopSequences(const Component& owner);
    void ResumeSequences(bool timePasses);
    void Resume(Sequence& sequence, Task::Handle handle);
    void Unindex(const Sequence& sequence);
    void Schedule(const Trackable* owner, std::function<void()> callback, float delay);
    void CancelScheduled(const Component& owner);
    void RunScheduledCalls();

    void RunStarts();
    void RunUpdates();
    void CollectUpdatable(GameObject* object);
    // A change that adds to what is updated or reorders it: a component with an Update enabled or
    // started, an object moved in the tree or among its siblings. Leaving needs no call: the update
    // pass skips what is no longer live.
    void UpdateOrderChanged() { updateOrderStale_ = true; }
    // `object` has moved in the tree or among its siblings, or is a new root.
    void Moved(const GameObject& object);
    // Whether a component under `object` may be in the update order with an Update of its own to run.
    static bool MayUpdate(const GameObject& object);

    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> persistentRoots_;
    std::vector<Weak<Component>> startQueue_;
    // The components Update runs on, in hierarchy order; collected again only after a change, as
    // most frames change nothing in the tree.
    std::vector<Weak<Component>> updateOrder_;
    bool updateOrderStale_ = true;
    std::vector<Weak<GameObject>> destroyQueue_;
    // In start order, the order they resume in; indexed by owner too, so that stopping an owner's
    // sequences (pools deactivate all the time) costs what it stops.
    std::vector<std::unique_ptr<Sequence>> sequences_;
    std::unordered_map<const Component*, std::vector<Sequence*>> sequencesByOwner_;
    std::vector<std::function<void()>> posted_;

    struct ScheduledCall {
        std::weak_ptr<char> owner;
        bool owned;
        double delay;
        double elapsed;
        long long startFrame;
        std::function<void()> callback;
    };
    std::vector<ScheduledCall> scheduled_;
};

}  // namespace engine
