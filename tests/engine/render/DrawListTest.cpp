/*
 * Builds small scenes and compares the names of the drawables from DrawList::Collect, in the order
 * returned, with the order expected. Sprites bring a sorting layer and order of their own, while
 * UI images take theirs from a canvas above them. Ties are settled by the place in the hierarchy,
 * so the order in which a test creates its objects matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }

    // The name serves both the object and its sprite, and Drawn reports the object's.
    static SpriteRenderer* Sprite(const std::string& name, int layer, int order, GameObject* parent = nullptr) {
        auto* renderer = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        renderer->sprite = name;
        renderer->sortingLayer = layer;
        renderer->sortingOrder = order;
        return renderer;
    }
    static Image* UiImage(const std::string& name, GameObject* parent) {
        auto* image = GameObject::Create(name, parent)->AddComponent<Image>();
        image->sprite = name;
        return image;
    }
    static std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        // An item points to a drawable, which has to be cast across to Component to reach the
        // object and its name.
        for (const DrawItem& item : DrawList::Collect())
            names.push_back(dynamic_cast<const Component*>(item.drawable)->gameObject->name);
        return names;
    }
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenHierarchy) {
    Sprite("effect", SortingLayers::Effect, 0);
    Sprite("itemHigh", SortingLayers::Item, 5);
    // Three sprites share this layer and the order -1. The hierarchy decides between them: this
    // root first, then the next root, then that root's child.
    Sprite("itemLowFirst", SortingLayers::Item, -1);
    GameObject* parent = Sprite("itemLowSecond", SortingLayers::Item, -1)->gameObject;
    Sprite("itemLowChild", SortingLayers::Item, -1, parent);
    // An order of 100 does not lift it over the Item layer, because orders only count within one
    // layer.
    Sprite("slot", SortingLayers::Slot, 100);
    GameObject* persistent = GameObject::Create("persistentRoot");
    GameObject::DontDestroyOnLoad(persistent);
    // Created before sceneDefaultLast but expected after it: with layer and order equal,
    // persistent roots come after those of the scene.
    Sprite("persistentDefault", SortingLayers::Default, 0, persistent);
    Sprite("sceneDefaultLast", SortingLayers::Default, 0);

    EXPECT_EQ(Drawn(), (std::vector<std::string>{"sceneDefaultLast", "persistentDefault", "slot", "itemLowFirst",
                                                 "itemLowSecond", "itemLowChild", "itemHigh", "effect"}));
}

TEST_F(DrawListTest, SkipsInactiveObjectsAndDisabledRenderers) {
    Sprite("shown", 0, 0);
    Sprite("disabled", 0, 0)->SetEnabled(false);
    GameObject* hidden = Sprite("hiddenParent", 0, 0)->gameObject;
    Sprite("hiddenChild", 0, 0, hidden);
    // Only the parent is switched off; the child, still active itself, must vanish with it.
    hidden->SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, UiGraphicsDrawOnTheirCanvasSortingInHierarchyOrder) {
    auto* panelCanvas = GameObject::Create("PanelCanvas")->AddComponent<Canvas>();
    panelCanvas->sortingLayer = SortingLayers::Panel;
    GameObject* panel = UiImage("mask", panelCanvas->gameObject)->gameObject;
    UiImage("body", panel);
    auto* lifted = GameObject::Create("lifted", panel)->AddComponent<Canvas>();
    // With its own sorting, this canvas takes its button out of the panel's run and up to the Tip
    // layer.
    lifted->overrideSorting = true;
    lifted->sortingLayer = SortingLayers::Tip;
    UiImage("liftedButton", lifted->gameObject);
    // Without overrideSorting the nested canvas changes nothing: its image stays on the panel's
    // layer, after body.
    auto* nested = GameObject::Create("nested", panel)->AddComponent<Canvas>();
    UiImage("nestedImage", nested->gameObject);
    // Shares the Tip layer with the lifted canvas, whose order is left alone; -1 puts the sprite
    // beneath the button.
    Sprite("tipSprite", SortingLayers::Tip, -1);
    Sprite("itemSprite", SortingLayers::Item, 0);
    // Has no canvas above it, so it is missing from the expected list.
    UiImage("outsideAnyCanvas", nullptr);

    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"itemSprite", "mask", "body", "nestedImage", "tipSprite", "liftedButton"}));
}

}  // namespace
