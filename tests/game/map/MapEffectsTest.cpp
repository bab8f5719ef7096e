// The lights of the map and the bonus boxes: each appears when its moment comes, where it belongs,
// and goes again, but for the one that marks the frontier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/map/PanelBonusBoxOpen.h"
#include "game/map/UIMap.h"
#include "game/map/UIStarBonus.h"
#include "support/GameHarness.h"

namespace {

struct Light {
    std::string name;
    int level;
    bool operator==(const Light&) const = default;
};

// The active children of `parent` named `name`.
int Shown(const engine::GameObject& parent, const std::string& name) {
    int count = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (const engine::GameObject* child = parent.Child(i); child->name == name && child->ActiveSelf()) ++count;
    return count;
}

class MapEffectsTest : public ::testing::Test {
protected:
    GameHarness game;

    static DataLevel& Levels() { return ManagerData::Instance()->dataLevel; }
    static UIMap& Map() { return *UIMap::Current(); }
    void OpenMap() {
        game.OpenScene(SceneName::Level);
        game.Step(2);
        ASSERT_NE(UIMap::Current(), nullptr);
    }
    // The lights on the map now, each with the level it stands on (0: on none).
    static std::vector<Light> Lights() {
        std::vector<Light> lights;
        const engine::GameObject& layer = *Map().lights;
        for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
            const engine::GameObject& light = *layer.Child(i);
            if (!light.ActiveSelf()) continue;
            const glm::vec2 at = light.GetComponent<engine::RectTransform>()->anchoredPosition;
            int level = 0;
            for (int l = 1; l <= DataLevel::levelIndexMax; ++l)
                if (glm::distance(at, UIMap::LevelPoint(l)) < 0.5f) level = l;
            lights.push_back({light.name, level});
        }
        return lights;
    }
};

TEST_F(MapEffectsTest, AFrontierReachedEarlierKeepsOneLightOnIt) {
    for (int level = 2; level <= 9; ++level) Levels().SetLevelUnlock(level, true);
    OpenMap();
    EXPECT_EQ(Lights(), (std::vector<Light>{{"MapButtonLight1", 9}}));
    game.StepSeconds(5.0);
    EXPECT_EQ(Lights(), (std::vector<Light>{{"MapButtonLight1", 9}})) << "it stays";
}

// Winning level 5 opens level 6: the passed level glows while the avatar leaves it, the new one
// gathers light while the avatar walks there and flashes as it opens, and then only its own light stays.
TEST_F(MapEffectsTest, AnUnlockLightsThePassedLevelThenTheNewOneInTurn) {
    for (int level = 2; level <= 6; ++level) Levels().SetLevelUnlock(level, true);
    game.AskNext({.mapUnlockLevel = true});
    OpenMap();
    struct Moment {
        double at;
        std::vector<Light> lights;
    };
    const std::vector<Moment> moments{
        {0.2, {{"MapButtonLight1", 5}}},
        {0.7, {{"MapButtonLight1", 5}, {"MapButtonLight2", 6}}},
        {1.6, {{"MapButtonLight1", 5}, {"MapButtonLight2", 6}, {"MapButtonLight3", 6}}},
        {1.9, {{"MapButtonLight1", 5}, {"MapButtonLight2", 6}, {"MapButtonLight3", 6}, {"MapButtonLight1", 6}}},
        {2.2, {{"MapButtonLight2", 6}, {"MapButtonLight3", 6}, {"MapButtonLight1", 6}}},
        {2.7, {{"MapButtonLight1", 6}}},
        {6.0, {{"MapButtonLight1", 6}}},
    };
    double now = 2.0 / 60.0;
    for (const Moment& moment : moments) {
        game.StepSeconds(moment.at - now);
        now = moment.at;
        EXPECT_EQ(Lights(), moment.lights) << "at " << moment.at << " s";
    }
}

// The star glitters on its way; the counter shows it, lights up and glints on its box only when it lands.
TEST_F(MapEffectsTest, AFlyingStarTrailsGlitterAndTheCounterLightsUpWhenItLands) {
    Levels().SetLevelUnlock(2, true);
    Levels().SetLevelStarCount(1, 1);
    OpenMap();
    UIStarBonus& counter = *Map().uIStarBonus;
    engine::GameObject& canvas = *Map().gameObject->Parent();
    ASSERT_TRUE(game.RunUntil([&] { return Shown(canvas, "StarFly") == 1; }, 3.0));
    const engine::GameObject& star = *canvas.FindChild("StarFly");
    EXPECT_EQ(Shown(star, "StarTrial"), 1);
    EXPECT_EQ(ManagerData::Instance()->dataBonus.GetStarBonusStarCount(), 1) << "counted as it leaves";
    EXPECT_EQ(counter.countText->text, "0/20") << "shown as it lands";
    EXPECT_EQ(Shown(*counter.gameObject, "StarBonusButtonLight"), 0);

    ASSERT_TRUE(game.RunUntil([&] { return counter.countText->text == "1/20"; }, 1.5));
    EXPECT_EQ(Shown(*counter.gameObject, "StarBonusButtonLight"), 1);
    EXPECT_EQ(Shown(*counter.boxIcon, "BonusStarGet"), 1);
    game.StepSeconds(0.6);
    EXPECT_EQ(Shown(*counter.gameObject, "StarBonusButtonLight"), 0);
    EXPECT_EQ(Shown(*counter.boxIcon, "BonusStarGet"), 0);
    EXPECT_EQ(canvas.FindChild("StarFly"), nullptr) << "the star is gone, and its trail with it";
}

// Each of the three bursts throws stars out of the lid, each card shines as it lands, and nothing
// is left over once the box stands open.
TEST_F(MapEffectsTest, AnOpeningBoxBurstsThreeTimesAndEachCardShines) {
    ManagerData::Instance()->dataBonus.ChangeStarBonusStarCount(20);
    OpenMap();
    Map().uIStarBonus->EnterBonusPanel();
    game.Step();
    auto& opening = *ManagerPanel::Instance()->TopPanel()->GetComponent<PanelBonusBoxOpen>();
    ASSERT_TRUE(game.RunUntil([&] { return opening.canOpenBox; }, 2.0));
    opening.ButtonOpen();
    const engine::GameObject& body = *opening.targetBonusAni->Parent();
    int bursts = 0, burstsShown = 0, frames = 0;
    std::vector<bool> shone(3, false);
    while (!opening.exitButton->ActiveSelf()) {
        ASSERT_LT(++frames, 600) << "the box opens within ten seconds";
        game.Step();
        const int now = Shown(body, "OpenBoxStar");
        if (now > burstsShown) ++bursts;
        burstsShown = now;
        for (std::size_t i = 0; i < 3; ++i)
            if (Shown(*opening.bonusBG[i], "BosBonusGetLight") == 1) shone[i] = true;
    }
    EXPECT_EQ(bursts, 3);
    EXPECT_EQ(shone, std::vector<bool>(3, true));
    game.StepSeconds(1.1);
    EXPECT_EQ(Shown(body, "OpenBoxStar"), 0);
    for (const engine::GameObject* card : opening.bonusBG) EXPECT_EQ(Shown(*card, "BosBonusGetLight"), 0);
}

}  // namespace
