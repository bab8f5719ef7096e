#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <typeindex>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
World* current = nullptr;

struct RegisteredStep {
    std::function<void(float)> run;
    std::function<void()> reset;
};

// A function-local static: steps register from static initialisers of other files.
std::array<RegisteredStep, static_cast<std::size_t>(FrameStep::Count)>& Steps() {
    static std::array<RegisteredStep, static_cast<std::size_t>(FrameStep::Count)> steps;
    return steps;
}

void RunStep(FrameStep step, float deltaTime) {
    if (const auto& run = Steps()[static_cast<std::size_t>(step)].run) run(deltaTime);
}

// The kinds of component without an Update of their own, learnt from the first of each to reach
// the do-nothing one: the next of them to start needs no place in the update order. A kind's Update
// is the same for the whole run, so what is learnt outlives a reset of the world.
std::unordered_set<std::type_index>& QuietKinds() {
    static std::unordered_set<std::type_index> kinds;
    return kinds;
}

// Accumulated time is compared with a little slack so that three waits of 1/60 s reach 0.05 s.
constexpr double kTimeSlack = 1e-6;

bool WaitIsOver(PendingWait& wait, bool timePasses) {
    switch (wait.kind) {
        case PendingWait::Kind::None: return false;
        case PendingWait::Kind::Seconds:
            if (!timePasses || wait.startFrame == Time::frameCount) return false;
            wait.elapsed += Time::deltaTime;
            return wait.elapsed + kTimeSlack >= wait.delay;
        case PendingWait::Kind::Until:
            if (timePasses && wait.startFrame == Time::frameCount) return false;
            return wait.predicate();
    }
    return false;
}
}  // namespace

World& World::Get() {
    if (!current) current = new World();
    return *current;
}

void World::SetFrameStep(FrameStep step, std::function<void(float)> run, std::function<void()> reset) {
    Steps()[static_cast<std::size_t>(step)] = {std::move(run), std::move(reset)};
}

void World::Reset() {
    delete current;
    current = nullptr;
    for (const RegisteredStep& step : Steps())
        if (step.reset) step.reset();
    SceneManager::ForgetActiveScene();
    Time::time = 0.0;
    Time::frameCount = 0;
}

World::~World() {
    // Sequences first: their frames may hold handles into the objects. The index goes before them,
    // so that nothing a closing frame does can reach a sequence already freed.
    sequencesByOwner_.clear();
    sequences_.clear();
    scheduled_.clear();
    for (auto* roots : {&sceneRoots_, &persistentRoots_})
        for (auto& root : *roots) CallOnDestroy(root.get());
    sceneRoots_.clear();
    persistentRoots_.clear();
}

void World::Post(std::function<void()> callback) { posted_.push_back(std::move(callback)); }

void World::Frame(float deltaTime) {
    Time::deltaTime = deltaTime;
    Time::time += deltaTime;
    ++Time::frameCount;

    RunStep(FrameStep::ReadKeyboard, deltaTime);
    RunStep(FrameStep::PollDownloads, deltaTime);
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& callback : posted) callback();

    RunStarts();
    RunUpdates();
    ResumeSequences(true);
    RunStep(FrameStep::AdvanceTweens, deltaTime);
    RunScheduledCalls();

    auto marked = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& object : marked)
        if (GameObject* o = object.Get()) DestroyNow(o);
    if (SceneManager::FinishPendingLoads()) ResumeSequences(false);
}

// ---- the tree ---------------------------------------------------------------------------------

void World::AdoptRoot(std::unique_ptr<GameObject> object, bool persistent) {
    object->parent_ = nullptr;
    object->persistent_ = persistent;
    GameObject* raw = object.get();
    (persistent ? persistentRoots_ : sceneRoots_).push_back(std::move(object));
    Moved(*raw);
}

bool World::MayUpdate(const GameObject& object) {
    for (const auto& c : object.Components())
        if (c->started_ && c->updates_) return true;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (MayUpdate(*object.Child(i))) return true;
    return false;
}

void World::Moved(const GameObject& object) {
    // Pools move their pieces all the time, and most have no Update: the order of those that do
    // stands, and walking the tree for it again would cost more than the rest of the frame.
    if (!updateOrderStale_ && MayUpdate(object)) UpdateOrderChanged();
}

std::vector<std::unique_ptr<GameObject>>& World::SiblingsOf(GameObject* object) {
    if (object->parent_) return object->parent_->children_;
    return object->persistent_ ? persistentRoots_ : sceneRoots_;
}

std::unique_ptr<GameObject> World::Detach(GameObject* object) {
    auto& siblings = SiblingsOf(object);
    auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    object->parent_ = nullptr;
    return owned;
}

void World::Propagate(GameObject* object, bool becomingActive) {
    // By index: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (becomingActive) {
            Enable(c);
        } else {
            StopSequences(*c);
            Disable(c);
        }
    }
    for (std::size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* child = object->children_[i].get();
        if (child->activeSelf_) Propagate(child, becomingActive);
    }
}

void World::Enable(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    if (!c->enabled_ || c->live_) return;
    c->live_ = true;
    // Still listed (it left the tree and came back since the last collection): its place stands.
    if (c->started_ && c->updates_ && !c->listed_) UpdateOrderChanged();
    c->OnEnable();
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.emplace_back(c);
    }
}

void World::Disable(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    c->OnDisable();
}

void World::MarkForDestroy(GameObject* object) {
    if (object->markedForDestroy_) return;
    object->markedForDestroy_ = true;
    destroyQueue_.emplace_back(object);
}

void World::DestroyNow(GameObject* object) {
    Weak<GameObject> handle(object);
    if (object->ActiveInHierarchy()) Propagate(object, false);
    if (!handle) return;
    CallOnDestroy(object);
    if (!handle) return;
    Detach(object);  // the returned owner goes out of scope here and frees the subtree
}

void World::CallOnDestroy(GameObject* object) {
    for (auto& c : object->components_) c->OnDestroy();
    for (auto& child : object->children_) CallOnDestroy(child.get());
}

void World::DestroySceneObjects() {
    auto roots = std::move(sceneRoots_);
    sceneRoots_.clear();
    UpdateOrderChanged();
    for (auto& root : roots)
        if (root->ActiveInHierarchy()) Propagate(root.get(), false);
    for (auto& root : roots) CallOnDestroy(root.get());
    roots.clear();
    // Objects a hook created while the scene was going down belong to the dead scene as well.
    sceneRoots_.clear();
}

// ---- frame steps ------------------------------------------------------------------------------

void World::RunStarts() {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& handle : queue) {
        Component* c = handle.Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->live_) continue;
        c->started_ = true;
        if (QuietKinds().count(typeid(*c))) c->updates_ = false;
        else UpdateOrderChanged();
        c->Start();
    }
}

void World::CollectUpdatable(GameObject* object) {
    for (auto& c : object->components_)
        if (c->live_ && c->started_ && c->updates_) {
            c->listed_ = true;
            updateOrder_.emplace_back(c.get());
        }
    for (auto& child : object->children_)
        if (child->activeSelf_) CollectUpdatable(child.get());
}

void World::RunUpdates() {
    if (updateOrderStale_) {
        updateOrderStale_ = false;
        for (const Weak<Component>& listed : updateOrder_)
            if (Component* c = listed.Get()) c->listed_ = false;
        updateOrder_.clear();
        for (auto* roots : {&sceneRoots_, &persistentRoots_})
            for (auto& root : *roots)
                if (root->activeSelf_) CollectUpdatable(root.get());
    }
    // By index, on the order as it stood when the updates began: a change an update makes counts
    // from the next frame, and this list is only collected again then. What left the active tree
    // since it was collected stays listed until then and is passed over.
    for (std::size_t i = 0; i < updateOrder_.size(); ++i) {
        Component* c = updateOrder_[i].Get();
        if (!c || !c->live_ || !c->updates_) continue;
        c->Update();
        if (updateOrder_[i].Get() == c && !c->updates_) QuietKinds().insert(typeid(*c));
    }
}

// ---- sequences ---------------------------------------------------------------------------------

SequenceHandle World::StartSequence(Component& owner, Task task) {
    if (task.Done()) return {};
    if (!owner.gameObject->ActiveInHierarchy()) {
        Log::Error("a sequence cannot start on the inactive object " + owner.gameObject->Path());
        return {};
    }
    auto sequence = std::make_unique<Sequence>();
    sequence->startedBy = &owner;
    sequence->owner = owner.Token();
    sequence->task = std::move(task);
    Task::Handle top = sequence->task.GetHandle();
    top.promise().sequence = sequence.get();
    Sequence& s = *sequence;
    SequenceHandle handle(s.finished);
    sequences_.push_back(std::move(sequence));
    sequencesByOwner_[&owner].push_back(&s);
    Resume(s, top);
    return handle;
}

void World::Resume(Sequence& s, Task::Handle handle) {
    s.running = true;
    s.wait = {};
    handle.resume();
    s.running = false;
    if (s.task.Done()) *s.finished = true;
    if (s.cancelled) s.task = Task();
}

void World::StopSequences(const Component& owner) {
    const auto found = sequencesByOwner_.find(&owner);
    if (found == sequencesByOwner_.end()) return;
    // A component that died at this address may have left sequences not yet swept: they are not its.
    const auto token = owner.Token().lock();
    // By index: a frame that closes may start sequences of its own.
    const std::vector<Sequence*>& owned = found->second;
    for (std::size_t i = 0; i < owned.size(); ++i) {
        Sequence* s = owned[i];
        if (s->cancelled || s->owner.lock() != token) continue;
        s->cancelled = true;
        *s->finished = true;
        // A sequence that stops its own owner finishes its current step; its frame goes when it yields.
        if (!s->running) s->task = Task();
    }
}

void World::ResumeSequences(bool timePasses) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        Sequence& s = *sequences_[i];
        if (s.cancelled || *s.finished) continue;
        if (s.owner.expired()) {
            s.cancelled = true;
            *s.finished = true;
            continue;
        }
        if (!s.leaf || !WaitIsOver(s.wait, timePasses)) continue;
        Task::Handle leaf = s.leaf;
        s.leaf = {};
        Resume(s, leaf);
    }
    std::erase_if(sequences_, [this](const auto& s) {
        if (!*s->finished) return false;
        Unindex(*s);
        return true;
    });
}

void World::Unindex(const Sequence& sequence) {
    const auto found = sequencesByOwner_.find(sequence.startedBy);
    if (found == sequencesByOwner_.end()) return;
    std::erase(found->second, &sequence);
    if (found->second.empty()) sequencesByOwner_.erase(found);
}

std::optional<double> World::SecondsToNextTimedWake() const {
    std::optional<double> soonest;
    auto consider = [&soonest](double delay, double elapsed) {
        const double left = std::max(0.0, delay - elapsed);
        if (!soonest || left < *soonest) soonest = left;
    };
    for (const auto& s : sequences_)
        if (!s->cancelled && !*s->finished && s->leaf && s->wait.kind == PendingWait::Kind::Seconds)
            consider(s->wait.delay, s->wait.elapsed);
    for (const ScheduledCall& call : scheduled_) consider(call.delay, call.elapsed);
    return soonest;
}

void World::Schedule(const Trackable* owner, std::function<void()> callback, float delay) {
    scheduled_.push_back({owner ? owner->Token() : std::weak_ptr<char>(), owner != nullptr, delay, 0.0,
                          Time::frameCount, std::move(callback)});
}

void World::CancelScheduled(const Component& owner) {
    const auto token = owner.Token().lock();
    std::erase_if(scheduled_, [&](const ScheduledCall& call) { return call.owned && call.owner.lock() == token; });
}

void World::RunScheduledCalls() {
    // Calls scheduled by a running call join the list and wait for a later frame.
    std::vector<ScheduledCall> due;
    std::erase_if(scheduled_, [&](ScheduledCall& call) {
        if (call.owned && call.owner.expired()) return true;
        if (call.startFrame == Time::frameCount) return false;
        call.elapsed += Time::deltaTime;
        if (call.elapsed + kTimeSlack < call.delay) return false;
        due.push_back(std::move(call));
        return true;
    });
    for (auto& call : due)
        if (!call.owned || !call.owner.expired()) call.callback();
}

}  // namespace engine
