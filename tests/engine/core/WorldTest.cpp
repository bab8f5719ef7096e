#include <gtest/gtest.h>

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
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    std::vector<std::string> log;  // outlives the objects, whose OnDestroy runs at TearDown
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(Time::fixedStep);
    }
};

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
    GameObject* child = GameObject::Create("Child", root);
    GameObject* sibling = GameObject::Create("Sibling");
    sibling->SetActive(false);
    AddRecorder(child, log, "child");
    AddRecorder(root, log, "root");
    AddRecorder(sibling, log, "sibling");
    sibling->SetActive(true);
    root->SetActive(true);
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
    EXPECT_EQ(log, (std::vector<std::string>{"root.Update", "child.Update", "sibling.Update", "root.OnDisable",
                                             "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
}

TEST_F(WorldTest, FindChildAndSiblingOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject::Create("Leaf", b);
    EXPECT_EQ(GameObject::Find("/Root/B/Leaf")->Parent(), b);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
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
    object->SetParent(parent, true);
    EXPECT_NEAR(object->transform.GetPosition().x, 3.f, 1e-5);
    EXPECT_NEAR(object->transform.localPosition.x, 1.f, 1e-5);
    EXPECT_NEAR(object->transform.localScale.x, 0.5f, 1e-5);
    GameObject* other = GameObject::Create("Other");
    other->transform.localPosition = {1.f, 0.f, 0.f};
    other->SetParent(parent, false);
    EXPECT_NEAR(other->transform.GetPosition().x, 3.f, 1e-5);
}

TEST_F(WorldTest, DeactivatingAParentDisablesAndReactivatingEnablesAgain) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    child->SetActive(false);
    AddRecorder(child, log, "c");
    child->SetActive(true);
    Frames(1);
    log.clear();
    root->SetActive(false);
    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update"}))
        << "Awake and Start run once only";
}

}  // namespace
