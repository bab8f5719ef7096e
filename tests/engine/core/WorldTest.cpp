/*
 * Tests how the world drives components: the order of their callbacks, how a change to the object
 * tree reaches the updates of the next frame, and what reparenting and lookups give back. The
 * fixture empties the world around each test, recorder components append their callbacks to the
 * fixture's log, and the tests step frames and compare that log. A recorder has to be added while
 * its object is inactive, because activation fires the first callbacks and these write through a
 * pointer that is set only after the add. The parameterised part builds one small tree, applies
 * one change and compares only the updates of the frame that follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class WorldTest : public ::testing::Test {
protected:
    // Reset on both sides of a test, so that objects left by another test in the same process can
    // neither be found by path nor write into this log.
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    std::vector<std::string> log;  // outlives the objects, whose OnDestroy runs at TearDown
    // One fixed step per frame: the expected logs rely on each such frame giving every enabled
    // recorder exactly one Update.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(Time::fixedStep);
    }
};

// Writes "tag.Callback" lines into a log it does not own. The pointer starts null and no callback
// checks it, so it must be set before the object first becomes active.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Awake() override { log->push_back(tag + ".Awake"); }
    void OnEnable() override { log->push_back(tag + ".OnEnable"); }
    void Start() override { log->push_back(tag + ".Start"); }
    void Update() override { log->push_back(tag + ".Update"); }
    void OnDisable() override { log->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
};

// Keeps the address of the log, which therefore has to outlive the component up to its OnDestroy.
Recorder* AddRecorder(GameObject* o, std::vector<std::string>& log, std::string tag) {
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    r->tag = std::move(tag);
    // AddComponent on an active object wakes the component before its fields are set; the test
    // components are added to inactive objects to see the real order.
    return r;
}

TEST_F(WorldTest, LifecycleRunsInOrderAndUpdatesInHierarchyOrder) {
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    // The child's own flag stays on; it is inactive only through its parent, so activating the
    // root alone wakes both.
    GameObject* child = GameObject::Create("Child", root);
    GameObject* sibling = GameObject::Create("Sibling");
    sibling->SetActive(false);
    // Added child, root, sibling but activated sibling first, then root: the enable order
    // (sibling, root, child) differs from the hierarchy order (root, child, sibling), and the log
    // shows which of the two a callback follows.
    AddRecorder(child, log, "child");
    AddRecorder(root, log, "root");
    AddRecorder(sibling, log, "sibling");
    sibling->SetActive(true);
    root->SetActive(true);
    // Awake and OnEnable run as a pair for one component before the next one is woken, parent
    // before child, and no Start comes before a frame is run.
    EXPECT_EQ(log, (std::vector<std::string>{"sibling.Awake", "sibling.OnEnable", "root.Awake", "root.OnEnable",
                                             "child.Awake", "child.OnEnable"}));
    log.clear();
    Frames(1);
    // Start in the order the components were enabled, then Update in hierarchy order.
    EXPECT_EQ(log, (std::vector<std::string>{"sibling.Start", "root.Start", "child.Start", "root.Update",
                                             "child.Update", "sibling.Update"}));
    log.clear();
    GameObject::Destroy(root);
    EXPECT_NE(GameObject::Find("/Root/Child"), nullptr) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(GameObject::Find("/Root/Child"), nullptr);
    // The destroyed objects still get their Update in this frame. After all updates OnDisable goes
    // through the whole subtree, and only then does the first OnDestroy run.
    EXPECT_EQ(log, (std::vector<std::string>{"root.Update", "child.Update", "sibling.Update", "root.OnDisable",
                                             "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
}

TEST_F(WorldTest, FindChildAndSiblingOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject::Create("Leaf", b);
    EXPECT_EQ(GameObject::Find("/Root/B/Leaf")->Parent(), b);
    // The root exists under that name, so it is the missing leading slash that makes this lookup
    // fail.
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    // Child indices follow the sibling order, not the order of creation: A, B becomes B, A.
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(root->Child(1), a);
}

TEST_F(WorldTest, SetParentKeepsWorldPlacementWhenAsked) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform.localPosition = {1.f, 2.f, 0.f};
    parent->transform.localScale = {2.f, 2.f, 2.f};
    GameObject* object = GameObject::Create("Object");
    object->transform.localPosition = {3.f, 4.f, 0.f};
    // With true the world placement stays and the local values are worked out from it: x is (3 -
    // 1) / 2 = 1 and the scale is 1 / 2 = 0.5.
    object->SetParent(parent, true);
    EXPECT_NEAR(object->transform.GetPosition().x, 3.f, 1e-5);
    EXPECT_NEAR(object->transform.localPosition.x, 1.f, 1e-5);
    EXPECT_NEAR(object->transform.localScale.x, 0.5f, 1e-5);
    GameObject* other = GameObject::Create("Other");
    other->transform.localPosition = {1.f, 0.f, 0.f};
    // With false the local values stay and the world ones follow from the new parent: x is 1 * 2 +
    // 1 = 3, though the object stood at 1 before.
    other->SetParent(parent, false);
    EXPECT_NEAR(other->transform.GetPosition().x, 3.f, 1e-5);
}

TEST_F(WorldTest, DeactivatingAParentDisablesAndReactivatingEnablesAgain) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    child->SetActive(false);
    AddRecorder(child, log, "c");
    child->SetActive(true);
    // Uses up Awake, Start and the first Update, so that the log cleared after it holds only what
    // the switch of the parent causes.
    Frames(1);
    log.clear();
    root->SetActive(false);
    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update"}))
        << "Awake and Start run once only";
}

// One change to the tree and the tags expected to update afterwards, in order. The change is
// handed the log too, for cases that add recorders of their own.
struct OrderCase {
    const char* name;
    // Changes the tree of roots A (children A1, A2) and B, each with a recorder named like it.
    std::function<void(GameObject* a, GameObject* a1, GameObject* a2, GameObject* b, std::vector<std::string>& log)>
        change;
    std::vector<std::string> updates;  // in the frame after the change
};

class UpdateOrderTest : public WorldTest, public ::testing::WithParamInterface<OrderCase> {};

// The list of what updates is kept between frames; every kind of change to the tree must reach it.
TEST_P(UpdateOrderTest, UpdatesFollowTheTreeAfterEachChange) {
    GameObject* a = GameObject::Create("A");
    GameObject* a1 = GameObject::Create("A1", a);
    GameObject* a2 = GameObject::Create("A2", a);
    GameObject* b = GameObject::Create("B");
    // Each object is switched off just for the add, so its recorder has its log and tag by the
    // time it wakes.
    for (GameObject* o : {a, a1, a2, b}) {
        o->SetActive(false);
        AddRecorder(o, log, o->name);
        o->SetActive(true);
    }
    // The Starts are done and the list of updates is in use before the change; a list first
    // collected after it would prove nothing about keeping it current.
    Frames(2);
    log.clear();
    GetParam().change(a, a1, a2, b, log);
    // A change may itself run a frame or wake objects, and those lines must not count.
    log.clear();
    Frames(1);
    std::vector<std::string> updates;
    // Other callbacks of the frame, such as the Start of a new component, are passed over. The 7
    // is the length of ".Update": "A1.Update" has 9 characters, which leaves "A1".
    for (const std::string& line : log)
        if (line.ends_with(".Update")) updates.push_back(line.substr(0, line.size() - 7));
    EXPECT_EQ(updates, GetParam().updates);
}

// Each expected list walks the tree with a parent before its children and one root's subtree
// before the next root. A reparented object goes behind its new siblings, so A1 made a root comes
// after B. The names become part of the test names, where gtest wants them unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, UpdateOrderTest,
    ::testing::Values(
        OrderCase{"Nothing", [](auto...) {}, {"A", "A1", "A2", "B"}},
        OrderCase{"LastSibling",
                  [](GameObject*, GameObject* a1, auto...) { a1->SetAsLastSibling(); },
                  {"A", "A2", "A1", "B"}},
        OrderCase{"SiblingIndex",
                  [](GameObject*, GameObject*, GameObject* a2, auto...) { a2->SetSiblingIndex(0); },
                  {"A", "A2", "A1", "B"}},
        OrderCase{"Reparented",
                  [](GameObject*, GameObject* a1, GameObject*, GameObject* b, auto&) { a1->SetParent(b); },
                  {"A", "A2", "B", "A1"}},
        OrderCase{
            "MadeARoot", [](GameObject*, GameObject* a1, auto...) { a1->SetParent(nullptr); }, {"A", "A2", "B", "A1"}},
        OrderCase{
            "Persistent", [](GameObject* a, auto...) { GameObject::DontDestroyOnLoad(a); }, {"B", "A", "A1", "A2"}},
        // What moves is an object with nothing to update of its own, above one that has.
        OrderCase{"HolderReparented",
                  [](GameObject* a, GameObject*, GameObject*, GameObject* b, std::vector<std::string>& log) {
                      GameObject* holder = GameObject::Create("H", b);
                      GameObject* held = GameObject::Create("H1", holder);
                      held->SetActive(false);
                      AddRecorder(held, log, "H1");
                      held->SetActive(true);
                      // This frame has H1 updating below B; the move must then carry it ahead of
                      // B, to the end of A's children.
                      World::Get().Frame(Time::fixedStep);
                      holder->SetParent(a);
                  },
                  {"A", "A1", "A2", "H1", "B"}},
        OrderCase{"Deactivated", [](GameObject* a, auto...) { a->SetActive(false); }, {"B"}},
        OrderCase{
            "Disabled",
            [](GameObject*, GameObject*, GameObject* a2, auto...) { a2->GetComponent<Recorder>()->SetEnabled(false); },
            {"A", "A1", "B"}},
        // Left out of a list collected again meanwhile, then back in its place.
        OrderCase{"EnabledAgain",
                  [](GameObject* a, GameObject*, GameObject*, GameObject* b, auto&) {
                      a->GetComponent<Recorder>()->SetEnabled(false);
                      // B is last already, so the expected order stays the same while the list is
                      // collected without A's recorder.
                      b->SetAsLastSibling();
                      World::Get().Frame(Time::fixedStep);
                      a->GetComponent<Recorder>()->SetEnabled(true);
                  },
                  {"A", "A1", "A2", "B"}},
        OrderCase{"Destroyed",
                  [](GameObject*, GameObject* a1, auto...) {
                      GameObject::Destroy(a1);
                      // Destruction waits for the end of a frame, so A1 is still there during this
                      // one and the frame compared is the first without it.
                      World::Get().Frame(Time::fixedStep);
                  },
                  {"A", "A2", "B"}},
        // A component added now starts in the next frame and updates after the ones before it.
        OrderCase{"ComponentAdded",
                  [](GameObject* a, GameObject*, GameObject*, GameObject*, std::vector<std::string>& log) {
                      a->SetActive(false);
                      AddRecorder(a, log, "A+");
                      // Brings back the children along with A. Components of one object update
                      // before its children, so A+ belongs between A and A1.
                      a->SetActive(true);
                  },
                  {"A", "A+", "A1", "A2", "B"}},
        OrderCase{"ChildCreated",
                  [](GameObject* a, GameObject*, GameObject*, GameObject*, std::vector<std::string>& log) {
                      GameObject* child = GameObject::Create("A0", a);
                      child->SetActive(false);
                      AddRecorder(child, log, "A0");
                      child->SetActive(true);
                      // A new child goes last, and A0 is already enabled when it moves to the
                      // front, so its place has to come from the tree and not from the order of
                      // enabling.
                      child->SetSiblingIndex(0);
                  },
                  {"A", "A0", "A1", "A2", "B"}}),
    [](const ::testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

// Deactivated, then activated again before the next frame: still updated, in its place.
TEST_F(WorldTest, AnObjectSwitchedOffAndOnBetweenFramesKeepsItsPlace) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    for (GameObject* o : {a, b}) {
        o->SetActive(false);
        AddRecorder(o, log, o->name);
        o->SetActive(true);
    }
    Frames(1);
    a->SetActive(false);
    a->SetActive(true);
    // Drops the callbacks of the switch itself. A was enabled last, so an order taken from
    // enabling would put it behind B, and a second entry for it would show as a second Update.
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "B.Update"}));
}

// Lookups are remembered per object: a type first looked up before it was added is found once it is.
TEST_F(WorldTest, GetComponentFindsAComponentAddedAfterALookupMissedIt) {
    struct Other : Component {};
    GameObject* object = GameObject::Create("Object");
    // Both types are asked for while the object has no components, so a remembered miss that
    // outlasted the adds below would fail the later checks.
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Component>(), nullptr);
    object->SetActive(false);
    auto* other = object->AddComponent<Other>();
    Recorder* first = AddRecorder(object, log, "first");
    AddRecorder(object, log, "second");
    EXPECT_EQ(object->GetComponent<Recorder>(), first);
    EXPECT_EQ(object->GetComponent<Component>(), other) << "the first that is one, in the order they were added";
    EXPECT_EQ(object->GetComponent<Recorder>(), first) << "asked again";
}

}  // namespace
