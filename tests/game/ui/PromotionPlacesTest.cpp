/*
 * Runs the game against a loopback HTTP server that serves the promotion lists and pictures, then
 * checks each place that shows them: the map icon, the settings picture, the more-games panel and
 * the quit panel. The usual order is to qualify the player, load the lists, open the map and then
 * open panels, because a place shows something only when all its conditions hold. Lists arrive
 * over real sockets while the game runs on stepped time, so the waits join the two clocks.
 * Positions in the lists are static and the HTTP settings are global, so the fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "PromoRoutes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/MemoryPictures.h"
#include "engine/render/PictureCheck.h"
#include "engine/services/Http.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/map/UIMap.h"
#include "game/map/UIMoreGame.h"
#include "game/platform/ManagerPromotion.h"
#include "game/ui/PanelMoreGame.h"
#include "game/ui/PanelQuitGame.h"
#include "game/ui/PanelSetting.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

namespace {
namespace fs = std::filesystem;

// Locking this one level is enough to hide the places, as the LevelTenLocked case shows.
constexpr int kQuitAdLevel = 10;

// The shipped catalogue served in-process on a loopback port, feeding the places of a real game.
class PromotionPlacesTest : public testing::Test {
protected:
    PromotionPlacesTest() {
        // These positions survive from one test to the next, and several tests count on starting
        // from the first game.
        PanelSetting::adType = PanelQuitGame::adType = UIMoreGame::adType = 0;
        UIMap::ResetRunState();
        promo::Mount(server.server,
                     {fs::path(MEADOWPOP_CONTENT_DIR) / "promotion", fs::path(MEADOWPOP_ASSET_DIR) / "promotion"},
                     [this](const std::string& line) {
                         // Counts picture requests alone, leaving out the lists. The leading space
                         // ties the match to the start of the path word: "address GET
                         // /pictures/a.png 200" passes and is stored under "/pictures/a.png".
                         if (line.find(" /pictures/") == std::string::npos && line.find(" /big/") == std::string::npos)
                             return;
                         ++pictureRequests;
                         // "address GET path status ...": the path is the third word.
                         std::istringstream words(line);
                         std::string address, method, path;
                         words >> address >> method >> path;
                         // The server calls this from its own threads. The counter is atomic and
                         // needs no lock, but the map does.
                         const std::lock_guard lock(pathsMutex);
                         ++picturePaths[path];
                     });
    }
    // Downloads end before the server goes away. The server has to be stopped here and not left to
    // its own destructor: members are destroyed in reverse order, so the map, the mutex and the
    // counter that its log callback writes to would go first.
    ~PromotionPlacesTest() override {
        engine::Http::Shutdown();
        engine::Http::SetBaseUrl("");
        server.Stop();
        engine::Application::ClearQuitRequest();
    }

    // A player past the first hours, with the level that lets promotions show open.
    void Qualify(bool levelOpen = true, bool pastFirstHours = true) {
        // Both conditions are met by default; passing false leaves one unmet. The two hours are
        // added to the harness clock, so no real time passes.
        ManagerData::Instance()->dataLevel.SetLevelUnlock(kQuitAdLevel, levelOpen);
        if (pastFirstHours) game.Clock().AdvanceSeconds(2 * 3600);
    }

    // Starts the four lists as a start of the game does, and waits for them on the wall clock.
    void LoadLists() {
        // The helper returns void because ASSERT_TRUE needs a plain return. It leaves only this
        // function on failure, not the calling test.
        ASSERT_TRUE(server.Start());
        // The address has to be in place before StartDownloads sends its first requests.
        engine::Http::SetBaseUrl(server.Address());
        Promotions().StartDownloads(game.DataDir());
        WaitForLists();
    }
    void WaitForLists() {
        // The condition is checked once per frame, and the 1 ms sleep gives the server and
        // download threads real time to work. Without it, game seconds would run out far faster
        // than the network could answer. The limit of 600 is in game seconds.
        ASSERT_TRUE(game.RunUntil(
            [this] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return AllLoaded();
            },
            600.0));
    }
    bool AllLoaded() {
        const ManagerPromotion& p = Promotions();
        return p.dataADIcon.IsLoaded() && p.dataADSetting.IsLoaded() && p.dataADQuit.IsLoaded() &&
               p.dataADMoreGame.IsLoaded();
    }
    // Forgets this run's lists, so that LoadLists plays the next start of the game.
    void NextStart() {
        engine::GameObject::Destroy(Promotions().gameObject);
        game.Step(1);
        engine::Http::Shutdown();
        Promotions().StartDownloads(game.DataDir());
        WaitForLists();
    }
    static ManagerPromotion& Promotions() { return *ManagerPromotion::Instance(); }

    // Through the scene manager, as the player goes there: the end of each load moves the places on.
    void OpenMap() {
        ManagerScene::Instance()->LoadScene(SceneName::Level);
        game.StepSeconds(4.0);
    }
    // Looked up on each call because OpenMap loads the scene again, and a kept reference would
    // belong to the earlier one.
    static UIMoreGame& MapIcon() {
        return *engine::GameObject::Find("/LevelScene/Canvas/UIMoreGame")->GetComponent<UIMoreGame>();
    }
    // The template argument and the enum value have to name the same panel; the compiler cannot
    // check that they match.
    template <class Panel>
    Panel& Open(PanelType type) {
        ManagerPanel::Instance()->EnterPanel(type);
        game.StepSeconds(0.6);
        return *ManagerPanel::Instance()->panelResourcesDictionary.at(type)->GetComponent<Panel>();
    }
    // The bounds check in at() turns an index outside the list into an exception. A negative index
    // becomes a huge unsigned one and is caught too.
    static std::string IconId(const DataADPromotion& list, int index) {
        return list.Small().at(static_cast<size_t>(index)).entry.id;
    }

    GameHarness game;
    LoopbackServer server;
    std::atomic<int> pictureRequests = 0;
    std::mutex pathsMutex;
    std::map<std::string, int> picturePaths;
};

TEST_F(PromotionPlacesTest, TheServedListsFillEveryPlaceWithTheirPictures) {
    Qualify();
    LoadLists();
    OpenMap();
    const ManagerPromotion& p = Promotions();
    UIMoreGame& icon = MapIcon();
    ASSERT_TRUE(icon.gameObject->ActiveSelf());
    // Compared with what the list says is shown, not with a fixed picture, so the catalogue's
    // order can change without breaking the test.
    EXPECT_EQ(icon.adImage->sprite, p.dataADIcon.Shown(UIMoreGame::adType)->sprite);
    EXPECT_TRUE(icon.tip->ActiveSelf()) << "never clicked";
    // The sprite name is the key to the downloaded bytes. A picture that came with the game would
    // not prove that the download is what is drawn.
    const std::string* bytes = engine::MemoryPictures::Find(icon.adImage->sprite);
    ASSERT_NE(bytes, nullptr);
    EXPECT_TRUE(engine::DecodesAsPicture(*bytes)) << "the icon draws the downloaded picture";

    PanelSetting& setting = Open<PanelSetting>(PanelType::PanelSetting);
    EXPECT_TRUE(setting.adImage->gameObject->ActiveSelf());
    EXPECT_EQ(setting.adImage->sprite, p.dataADSetting.Shown(PanelSetting::adType)->sprite);
    EXPECT_TRUE(setting.moreGameGo->ActiveSelf());
    EXPECT_TRUE(setting.countSlot->ActiveSelf());
    // One big and four small games, none clicked yet, make 5. The five marks checked below are the
    // same games.
    EXPECT_EQ(setting.countText->text, "5");

    PanelMoreGame& more = Open<PanelMoreGame>(PanelType::PanelMoreGame);
    EXPECT_EQ(more.adImage[0]->sprite, p.dataADMoreGame.Big().at(0).sprite);
    // Place 0 holds the big game, so small game k is drawn at place k + 1.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(more.adImage[1 + k]->sprite, p.dataADMoreGame.Small().at(k).sprite);
    for (engine::GameObject* mark : more.mark) EXPECT_TRUE(mark->ActiveSelf());

    game.OpenScene(SceneName::Main);
    game.Step(2);
    PanelQuitGame& quit = Open<PanelQuitGame>(PanelType::PanelQuitGame);
    EXPECT_TRUE(quit.adImage->gameObject->ActiveSelf());
    EXPECT_TRUE(quit.quitButton.at(0)->ActiveSelf()) << "on the title screen the way out shows";
}

// Several lists name the same games: the first start fetches each picture once all the same.
TEST_F(PromotionPlacesTest, TheFirstStartFetchesEachPictureOnceWhateverListsNameIt) {
    Qualify();
    LoadLists();
    // Server threads may still be writing to the map, so the lock is held for the whole reading.
    const std::lock_guard lock(pathsMutex);
    EXPECT_EQ(picturePaths.size(), 6u) << "five games and the big picture of one";
    for (const auto& [path, count] : picturePaths) EXPECT_EQ(count, 1) << path;
}

// Each row breaks exactly one of the three conditions, so a place that ignored that condition
// would show up under that row's name.
struct HiddenCase {
    const char* name;
    bool online;
    bool levelOpen;
    bool pastFirstHours;
};

class PromotionHiddenTest : public PromotionPlacesTest, public testing::WithParamInterface<HiddenCase> {};

TEST_P(PromotionHiddenTest, EveryPlaceStaysHidden) {
    const HiddenCase c = GetParam();
    Qualify(c.levelOpen, c.pastFirstHours);
    // In the offline case the downloads are not even started, so the lists stay empty.
    if (c.online) LoadLists();
    OpenMap();
    EXPECT_FALSE(MapIcon().gameObject->ActiveSelf());
    PanelSetting& setting = Open<PanelSetting>(PanelType::PanelSetting);
    EXPECT_FALSE(setting.adImage->gameObject->ActiveSelf());
    EXPECT_FALSE(setting.moreGameGo->ActiveSelf());
    EXPECT_FALSE(engine::GameObject::Find("/LevelScene/Canvas/ButtonSetting/CountSlot")->ActiveSelf());
    // The settings are closed first, so that the later Open enters them afresh on the title
    // screen.
    ManagerPanel::Instance()->ExitPanel();
    game.StepSeconds(0.6);

    // Leaving the game asks nothing: there is no game of ours to show on the way out.
    game.OpenScene(SceneName::Main);
    game.Step(2);
    Open<PanelSetting>(PanelType::PanelSetting).ButtonQuitGame();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(ManagerPanel::Instance()->IsTop(PanelType::PanelQuitGame));
}

INSTANTIATE_TEST_SUITE_P(PromotionPlacesTest, PromotionHiddenTest,
                         testing::Values(HiddenCase{"Offline", false, true, true},
                                         HiddenCase{"LevelTenLocked", true, false, true},
                                         HiddenCase{"FirstHours", true, true, false}),
                         [](const testing::TestParamInfo<HiddenCase>& param) { return std::string(param.param.name); });

TEST_F(PromotionPlacesTest, ATapOpensCountsAndMovesOnAndClicksReorderTheNextStart) {
    Qualify();
    LoadLists();
    OpenMap();
    const DataADPromotion& icons = Promotions().dataADIcon;
    // With exactly two games one step forward leads to the other and a second step leads back,
    // which the checks below rely on.
    ASSERT_EQ(icons.Small().size(), 2u);
    const std::string first = IconId(icons, UIMoreGame::adType);
    game.TapObject(*MapIcon().adImage->gameObject);
    game.Step(1);
    // Clicks are counted under the store target, not the bare id, so the key has to be built the
    // same way as the list's own target.
    EXPECT_EQ(icons.GetClickADCount("market://details?id=" + first), 1);
    EXPECT_NE(IconId(icons, UIMoreGame::adType), first) << "the tap moved on to the other game";
    EXPECT_TRUE(MapIcon().tip->ActiveSelf()) << "the other game was never clicked";

    // Every scene load moves on as well: back to the game just tapped, no longer new.
    OpenMap();
    EXPECT_EQ(IconId(icons, UIMoreGame::adType), first);
    EXPECT_FALSE(MapIcon().tip->ActiveSelf());

    const int picturesBefore = pictureRequests;
    NextStart();
    // The list is fetched again because the icons reference belonged to the manager that NextStart
    // destroyed.
    EXPECT_NE(IconId(Promotions().dataADIcon, 0), first) << "the clicked game goes last";
    EXPECT_EQ(IconId(Promotions().dataADIcon, 1), first);
    EXPECT_EQ(pictureRequests, picturesBefore) << "the next start draws the cached pictures";
}

TEST_F(PromotionPlacesTest, TheSettingsPictureReportsTheGameShownAndWraps) {
    Qualify();
    LoadLists();
    OpenMap();
    const DataADPromotion& setting = Promotions().dataADSetting;
    ASSERT_EQ(setting.Small().size(), 3u);
    PanelSetting& panel = Open<PanelSetting>(PanelType::PanelSetting);
    PanelSetting::adType = 2;
    // Read before the press, because the press moves the position on. The click has to be counted
    // for the game that was shown, index 2, and the position then wraps from 2 to 0.
    const std::string target = setting.Small()[2].entry.target;
    panel.ButtonAD();
    EXPECT_EQ(setting.GetClickADCount(target), 1);
    EXPECT_EQ(PanelSetting::adType, 0);
    EXPECT_EQ(panel.adImage->sprite, setting.Small()[0].sprite);

    // An index past the list (a list shorter than last run's) is drawn as its last game.
    PanelSetting::adType = 7;
    // Closing and opening again makes the panel draw from the new index. The panel object is
    // reused, so the earlier reference still shows the result.
    ManagerPanel::Instance()->ExitPanel();
    game.StepSeconds(0.6);
    Open<PanelSetting>(PanelType::PanelSetting);
    EXPECT_EQ(panel.adImage->sprite, setting.Small()[2].sprite);
    // Simply wrapping the next index would give 8 % 3 = 2. An index past the end has to count as
    // the last game or be reset, and either way the next one is 0.
    PanelSetting::ChangeAdType();
    EXPECT_EQ(PanelSetting::adType, 0);
}

TEST_F(PromotionPlacesTest, TheMoreGamesBadgeCountsUnclickedGamesAndThePulseMovesOn) {
    Qualify();
    LoadLists();
    OpenMap();
    PanelMoreGame& panel = Open<PanelMoreGame>(PanelType::PanelMoreGame);
    const DataADMoreGame& more = Promotions().dataADMoreGame;
    // Each call also advances the game by a quarter of a second to let the pulse grow the button,
    // so the order and number of calls matter. The threshold lies just above 1 to ignore rounding
    // in a button at rest.
    const auto pulsing = [&](int place) {
        game.StepSeconds(0.25);
        return panel.buttonGo[place]->transform.localScale.x > 1.001f;
    };
    EXPECT_TRUE(pulsing(0));
    // Small game 2 sits at place 3, after the big one, so its mark is mark[3]. The count goes from
    // 5 to 4.
    panel.ButtonADSmall(2);
    EXPECT_EQ(more.GetMoreGameCount(), 4);
    EXPECT_FALSE(panel.mark[3]->ActiveSelf());
    EXPECT_EQ(engine::GameObject::Find("/LevelScene/Canvas/ButtonSetting/CountSlot/Count")
                  ->GetComponent<engine::Text>()
                  ->text,
              "4")
        << "the settings button's badge follows";
    EXPECT_TRUE(pulsing(0)) << "the big game is still the first never clicked";
    // With the big game clicked, the first game never clicked is at place 1, so the pulse moves
    // there and the count falls to 3.
    panel.ButtonADBig();
    EXPECT_FALSE(pulsing(0));
    EXPECT_TRUE(pulsing(1));
    EXPECT_EQ(more.GetMoreGameCount(), 3);
}

TEST_F(PromotionPlacesTest, EveryThirdVisitToTheMapShowsTheQuitPromotion) {
    Qualify();
    LoadLists();
    // The constructor reset the visit counter, so visits 1 and 2 pass quietly and visit 3 opens
    // the panel. The counter is then back at 0 and the next round starts.
    for (int visit = 1; visit <= 3; ++visit) {
        OpenMap();
        EXPECT_EQ(ManagerPanel::Instance()->IsTop(PanelType::PanelQuitGame), visit == 3) << "visit " << visit;
    }
    EXPECT_EQ(UIMap::enterLevelSceneCount, 0);
}

// The lists often load before the ad configuration that says whether they may show.
TEST(PromotionBeforeConfigurationTest, ThePlacesWaitForTheConfigurationAndThenShow) {
    GameHarness game;
    LoopbackServer server;
    server.server.Get("/ad/get_ad_config.php", [](const httplib::Request&, httplib::Response& res) {
        // The delay blocks only this handler's server thread, so the lists can be answered while
        // the configuration is still pending.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        res.set_content("true*3*8*3*1*-1", "text/plain");
    });
    promo::Mount(server.server,
                 {fs::path(MEADOWPOP_CONTENT_DIR) / "promotion", fs::path(MEADOWPOP_ASSET_DIR) / "promotion"},
                 [](const std::string&) {});
    ASSERT_TRUE(server.Start());
    engine::Http::SetBaseUrl(server.Address());
    const DataADOnline& online = ManagerData::Instance()->dataADOnline;
    // This needs the delay above; with an immediate answer the test could no longer show that the
    // places wait.
    ASSERT_FALSE(online.IsApplied()) << "the configuration is asked for, not yet answered";
    ManagerPromotion& promotions = *ManagerPromotion::Instance();
    promotions.StartDownloads(game.DataDir());
    game.OpenScene(SceneName::Level);
    const auto icon = [] { return engine::GameObject::Find("/LevelScene/Canvas/UIMoreGame"); };
    EXPECT_TRUE(game.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return online.IsApplied();
        },
        600.0));
    // One game second is allowed and no scene is loaded in between, so the icon has to notice the
    // configuration by itself on the open map.
    EXPECT_TRUE(game.RunUntil([&] { return icon()->ActiveSelf(); }, 1.0))
        << "the icon shows once the configuration allows it";
    // The same order as in the fixture's destructor, done by hand because this test does not use
    // the fixture.
    engine::Http::Shutdown();
    engine::Http::SetBaseUrl("");
    server.Stop();
}

}  // namespace
