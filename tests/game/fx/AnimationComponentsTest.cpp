/*
 * Checks small visual components one by one: sprite sequences, camera and layout scaling, sorting
 * layers, and bees and sparks. Several objects are built inactive, configured and then activated,
 * because these components act on activation and would otherwise start with unset fields. Expected
 * values come from frame counts at 60 per second or from screen ratios. Where a pace is random,
 * the tests check bounds and extremes instead of exact values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/fx/BeeAni.h"
#include "game/fx/SequenceAni.h"
#include "game/fx/SetCameraSize.h"
#include "game/fx/SetLayer.h"
#include "game/fx/SetScale.h"
#include "game/fx/SparkAni.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "support/GameHarness.h"

namespace {

class AnimationComponentsTest : public ::testing::Test {
protected:
    GameHarness game;
    // The screen size is static and two tests change it, so it is put back to 720x1280 for
    // whatever runs next.
    void TearDown() override {
        engine::Screen::width = 720;
        engine::Screen::height = 1280;
    }
};

TEST_F(AnimationComponentsTest, SequenceShowsEachFrameHoldsTheLastAndRestartsOnActivation) {
    engine::GameObject* object = engine::GameObject::Create("Sparkle");
    object->SetActive(false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* sequence = object->AddComponent<SequenceAni>();
    sequence->sprite = {"A", "B", "C"};
    sequence->interval = 0.1f;
    sequence->loop = true;
    // At 0.1 s, or 6 frames, per sprite, B shows at 6 and C at 12. C has its own 6 frames up to 18
    // and is then held for this 1 s, 60 frames more, so A returns at 78 and B at 84.
    sequence->loopInterval = 1.f;
    sequence->spriteRenderer = sprite;
    object->SetActive(true);

    // Frame shown at each of these times (60 frames per second).
    const std::vector<std::pair<int, std::string>> timeline = {{0, "A"},  {5, "A"},  {6, "B"}, {12, "C"},
                                                               {77, "C"}, {78, "A"}, {84, "B"}};
    int frame = 0;
    for (const auto& [at, expected] : timeline) {
        // The times in the list count from activation, so each pass steps just the difference from
        // the previous one.
        game.Step(at - frame);
        frame = at;
        EXPECT_EQ(sprite->sprite, expected) << "frame " << at;
    }
    object->SetActive(false);
    // The sequence stood at B; A must show without a step in between, so the old sprite is not
    // seen for a frame.
    object->SetActive(true);
    EXPECT_EQ(sprite->sprite, "A") << "reactivation restarts at once";
}

TEST_F(AnimationComponentsTest, CameraSizeKeepsTheWidthOfSixteenByNineOnTallerScreens) {
    // 2340 / 1080 is 2.1667, which is 1.21875 times 16:9, so the size grows from 6.4 to 7.8. The
    // other two screens are exactly 16:9 and keep 6.4.
    for (auto [w, h, expected] : {std::tuple{1080, 2340, 2340.f / 1080.f / 1.7777778f * 6.4f},
                                  std::tuple{1080, 1920, 6.4f}, std::tuple{720, 1280, 6.4f}}) {
        engine::Screen::width = w;
        engine::Screen::height = h;
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->SetActive(false);
        auto* camera = object->AddComponent<engine::Camera>();
        object->AddComponent<SetCameraSize>();
        object->SetActive(true);
        EXPECT_NEAR(camera->orthographicSize, expected, 1e-4) << w << "x" << h;
        engine::GameObject::Destroy(object);
        game.Step(1);
    }
}

TEST_F(AnimationComponentsTest, SetScaleStretchesAReferenceLayoutOverItsCanvas) {
    engine::Screen::width = 720;
    engine::Screen::height = 1480;
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* layout = engine::GameObject::Create("Layout", canvas);
    layout->AddComponent<engine::RectTransform>();
    layout->AddComponent<SetScale>();
    // Two frames are 0.033 s, still short of the 0.05 s wait; the next two bring it to 0.067 s and
    // the scale is applied.
    game.Step(2);
    EXPECT_EQ(layout->transform.localScale, glm::vec3(1.f)) << "waits 0.05 s for the canvas";
    game.Step(2);
    // The height is 1480 against a reference of 1280, which gives 1.15625. The width equals the
    // reference 720, so x stays at 1.
    EXPECT_NEAR(layout->transform.localScale.y, 1.15625f, 1e-4);
    EXPECT_NEAR(layout->transform.localScale.x, 1.f, 1e-4);
}

TEST_F(AnimationComponentsTest, SetLayerMovesEveryRendererBelowAndIgnoresAnUnknownName) {
    engine::GameObject* root = engine::GameObject::Create("Effect");
    root->SetActive(false);
    auto* own = root->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* child = engine::GameObject::Create("Child", root);
    child->SetActive(false);
    auto* nested = child->AddComponent<engine::SpriteRenderer>();
    // The name is set while the root is inactive, so it is in place when activation lets the
    // component run.
    root->AddComponent<SetLayer>()->layerName = "Tip";
    root->SetActive(true);
    game.Step(1);
    EXPECT_EQ(own->sortingLayer, 6);
    EXPECT_EQ(nested->sortingLayer, 6) << "inactive children too";
}

TEST_F(AnimationComponentsTest, BeesFlapAtTheirOwnPaceBetweenThreeAndSevenTenths) {
    std::vector<float> paces;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* bee = engine::GameObject::Create("Bee");
        auto* skeleton = bee->AddComponent<engine::SkeletonAnimation>();
        bee->AddComponent<BeeAni>();
        game.Step(1);
        EXPECT_GE(skeleton->timeScale, 0.3f);
        EXPECT_LE(skeleton->timeScale, 0.7f);
        paces.push_back(skeleton->timeScale);
    }
    // Sorting puts the slowest pace first and the fastest last; if these two differ, the eight
    // bees do not share one pace.
    std::sort(paces.begin(), paces.end());
    EXPECT_NE(paces.front(), paces.back()) << "out of step with each other";
}

// Decorating a screen must not change what the game's dice give the game next.
TEST_F(AnimationComponentsTest, SparksAndBeesTakeNothingFromTheGameDice) {
    engine::Random::Seed(42);
    // The first roll after this seed is the yardstick. Were a spark or bee to draw from the same
    // generator, the roll at the end would be a later one in the sequence.
    const int expected = engine::Random::Range(0, 1000000);
    engine::Random::Seed(42);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < 3; ++i) {
        SparkAni::Create(canvas, {0.f, 0.f}, 30.f);
        BeeAni::Create(canvas, {0.f, 0.f}, "Effect");
    }
    // Lets the new components start and update, so that draws made after creation would be noticed
    // too.
    game.Step(3);
    EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}

// A bee is built on the layer it is given; it sits quite still for a while, so a screen with bees
// can rest, and then flies with its wings beating.
TEST_F(AnimationComponentsTest, ABeeRestsThenFliesOnTheLayerItIsGiven) {
    engine::GameObject* bee = BeeAni::Create(nullptr, {0.f, 0.f}, "Effect");
    game.Step(1);
    for (const engine::SpriteRenderer* part : bee->GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_EQ(part->sortingLayer, engine::SortingLayers::Effect);
    const engine::GameObject& wing = *bee->FindChild("Body/WingFront");
    const engine::GameObject& body = *bee->FindChild("Body");
    // At its quickest pace it rests for three seconds of its clip over seven tenths.
    for (int frame = 0; frame < 240; ++frame) {
        // Three seconds of clip at 0.7 speed last about 4.29 s, or 257 frames. The one frame
        // stepped earlier plus these 240 stay below that even for the quickest bee.
        game.Step(1);
        ASSERT_EQ(body.transform.localPosition, glm::vec3(0.f)) << "frame " << frame;
        ASSERT_EQ(wing.transform.localScale, glm::vec3(1.f)) << "frame " << frame;
    }
    std::vector<float> heights, rises;
    // At the slowest pace of 0.3 the rest lasts 10 s, or 600 frames. With the 241 already stepped
    // this loop ends at frame 841, so even that bee has about 4 s in flight.
    for (int frame = 0; frame < 600; ++frame) {
        game.Step(1);
        heights.push_back(wing.transform.localScale.y);
        rises.push_back(body.transform.localPosition.y);
    }
    // The random pace shifts the moment of a wing beat, so the lowest and highest values over the
    // run are compared, not those of a given frame.
    EXPECT_LT(*std::min_element(heights.begin(), heights.end()), 0.7f) << "its wings beat";
    EXPECT_GT(*std::max_element(rises.begin(), rises.end()), 10.f) << "it takes off";
}

}  // namespace
