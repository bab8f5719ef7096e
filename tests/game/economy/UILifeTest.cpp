/*
 * Checks the lives display of the Main scene: the count, the countdown to the next life and the
 * unlimited-lives timer. The tests write a state to the store, restart the game, move the clock
 * and open the scene, so the display must work out from the elapsed time what happened while the
 * game was closed. The harness clock and the frames advance separately, and a test of running play
 * has to move both. The last test measures the word shown at full lives in each language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/economy/UILife.h"
#include "support/GameHarness.h"

namespace {

class UILifeTest : public ::testing::Test {
protected:
    // Lives and countdown as the game left them, the regeneration clock stamped now.
    void LeaveGameWith(int lives, int secondsToNextLife) {
        DataLife& life = ManagerData::Instance()->dataLife;
        engine::Prefs::SetInt("LifeValue", lives);
        life.SetLifeTimerLeftTime(secondsToNextLife);
        // Called for its side effect of stamping the current time; the result is dropped. The
        // closed time is then counted from here.
        life.GetLifeTimerPassedTime();
    }
    void ComeBackAfter(int seconds) {
        // The restart comes before the clock moves, so the seconds pass with the game closed, and
        // the scene opens only after them.
        game.Restart();
        game.Clock().AdvanceSeconds(seconds);
        game.OpenScene(SceneName::Main);
        game.Step(2);
    }
    // One second of play: the clock and the frames move together.
    void PlayOneSecond() {
        game.Clock().AdvanceSeconds(1);
        game.StepSeconds(1.0);
    }
    // Found by path on each call, because a restart and a new scene replace the object.
    static UILife& Display() { return *engine::GameObject::Find("/MainScene/Canvas/UILife")->GetComponent<UILife>(); }

    GameHarness game;
};

TEST_F(UILifeTest, TheCountdownAndLivesAfterTheGameWasClosed) {
    struct Case {
        int lives, left, closedFor;
        std::string timer;
        int livesAfter;
    };
    // A life takes 1800 s and five are the most. With 2 lives, 600 s left and 2100 s away, the
    // third life comes after 600 s and the other 1500 s leave 300 of the next 1800, hence "05:00".
    // With 3 lives, 100 s left and 7200 s away, lives come at 100 s and 1900 s, which is full, and
    // the rest is not used.
    const std::vector<Case> cases = {
        {3, 10, 1, "00:09", 3},     {3, 1, 1, "30:00", 4},    {3, 100, 7200, "Full", 5},   {4, 100, 1000, "Full", 5},
        {2, 600, 2100, "05:00", 3}, {0, 1800, 0, "30:00", 0}, {5, 1800, 99999, "Full", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + " lives, " + std::to_string(c.left) + " s left, closed for " +
                     std::to_string(c.closedFor) + " s");
        LeaveGameWith(c.lives, c.left);
        ComeBackAfter(c.closedFor);
        EXPECT_EQ(Display().lifeTimer->text, c.timer);
        EXPECT_EQ(Display().lifeTimer->fontSize, 35);
        EXPECT_EQ(Display().lifeValue->text, std::to_string(c.livesAfter));
        EXPECT_EQ(ManagerData::Instance()->dataLife.GetLifeValue(), c.livesAfter);
    }
}

TEST_F(UILifeTest, TheCountdownTicksOncePerSecondAndALifeArrivesWhenItRunsOut) {
    LeaveGameWith(3, 3);
    ComeBackAfter(0);
    EXPECT_EQ(Display().lifeTimer->text, "00:03");
    PlayOneSecond();
    EXPECT_EQ(Display().lifeTimer->text, "00:02");
    PlayOneSecond();
    PlayOneSecond();
    // At zero the life is granted and the next countdown begins in the same second, so "00:00" is
    // not what shows.
    EXPECT_EQ(Display().lifeTimer->text, "30:00");
    EXPECT_EQ(Display().lifeValue->text, "4");
}

TEST_F(UILifeTest, UnlimitedLivesShowHoursAndHoldRegenerationUntilTheyEnd) {
    LeaveGameWith(2, 1800);
    ManagerData::Instance()->dataLife.SetUlimitedTimer(3600);
    ComeBackAfter(1);
    EXPECT_EQ(Display().lifeTimer->text, "00:59:59");
    // Hours make the text longer, and it is set at size 30 instead of 35.
    EXPECT_EQ(Display().lifeTimer->fontSize, 30);
    PlayOneSecond();
    EXPECT_EQ(Display().lifeTimer->text, "00:59:58");
    EXPECT_EQ(Display().lifeValue->text, "2");

    // Back after the unlimited time: everything since the last check counts, 5400 s in all.
    ComeBackAfter(5398);
    // 1 + 1 + 5398 s since the state was left make three full periods of 1800 s, taking 2 lives to
    // 5. The hour of unlimited lives only delayed the granting; its seconds still count.
    EXPECT_EQ(Display().lifeTimer->text, "Full");
    EXPECT_EQ(Display().lifeTimer->fontSize, 35);
    EXPECT_EQ(Display().lifeValue->text, "5");
}

TEST_F(UILifeTest, TheCountFollowsLivesSpentElsewhere) {
    LeaveGameWith(5, 1800);
    ComeBackAfter(0);
    // Spending from full lives starts a fresh countdown of 30 minutes, so one second later it
    // reads "29:59". The count must follow at once, before a frame runs.
    ManagerData::Instance()->dataLife.ChangeLifeValue(-1);
    EXPECT_EQ(Display().lifeValue->text, "4");
    PlayOneSecond();
    EXPECT_EQ(Display().lifeTimer->text, "29:59");
}

// The bar's left and right ends of a child, in the bar's own units.
std::pair<float, float> Span(const engine::GameObject& child) {
    // Half the width to either side of the position holds for a centred pivot: x 10 and width 40
    // give -10 to 30.
    const auto* rect = child.GetComponent<engine::RectTransform>();
    return {rect->anchoredPosition.x - rect->sizeDelta.x * 0.5f, rect->anchoredPosition.x + rect->sizeDelta.x * 0.5f};
}

// "Full" in every language, as wide as the language makes it, stays clear of the heart and the "+".
TEST_F(UILifeTest, FullInEveryLanguageStaysBetweenTheHeartAndThePlus) {
    game.OpenScene(SceneName::Main);
    game.Step(2);
    UILife& display = Display();
    const auto [plusLeft, plusRight] = Span(*engine::GameObject::Find("/MainScene/Canvas/UILife/Plus"));
    const auto [iconLeft, iconRight] = Span(*engine::GameObject::Find("/MainScene/Canvas/UILife/Icon"));
    for (const auto& [language, name] : EnumTable<LanguageType>::entries) {
        ManagerData::Instance()->dataLanguage.SetLanguage(language);
        game.StepSeconds(1.0);
        const engine::Text& full = *display.lifeTimer;
        const auto [left, right] = Span(*full.gameObject);
        const int width = engine::TextLayout::Measure(full.text, full.StyleAt(1.f)).width;
        // The text must fit its box and the box must clear both neighbours; only together do these
        // keep the word itself off them.
        EXPECT_LE(static_cast<float>(width), right - left) << name << ": " << full.text;
        EXPECT_LT(right, plusLeft) << name;
        EXPECT_GT(left, iconRight) << name;
    }
}

}  // namespace
