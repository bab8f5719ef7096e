/*
 * Builds a level, runs its opening and hands its pieces back. Init and InitWith differ in where
 * the level data comes from, and both pass through BeginLevel, which leaves a map with its rules
 * and board, or no map and no rules. GameStart then runs over that board as a coroutine and ends
 * in OnFillMapEnd, the step that decides how a level goes on. Touches depend on two flags, what
 * the level wants and whether a panel is open, and isTouchEffective is worked out again whenever
 * either is set.
 */
#include "game/match/MatchController.h"

#include "engine/services/Log.h"
#include "game/board/ItemBase.h"
#include "game/board/SlotBase.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerComfort.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/match/GoalReach.h"
#include "game/match/MatchTip.h"
#include "game/match/UITargetTip.h"
#include "game/platform/SystemPorting.h"

namespace {
constexpr float kLevelToolTime = 3.f;
// A tool panel held open by another panel over it (the settings) is watched this often.
constexpr float kHeldPanelPoll = 0.1f;
// The bomb's flight from a panel that closed late: it lands before the next tool shows.
constexpr float kLateBombFlight = 1.f;
// These three waits add up to 3 seconds between the last tool and the end of the opening, and they
// run even when no goals display is registered.
constexpr float kBeforeGoalsTime = 0.5f;
constexpr float kGoalsShownTime = 2.f;
constexpr float kAfterGoalsTime = 0.5f;
// A panel missing from the dictionary, or null there, counts as not shown, so the opening does not
// wait for it.
bool LevelToolShown() {
    const auto& panels = ManagerPanel::Instance()->panelResourcesDictionary;
    const auto it = panels.find(PanelType::PanelLevelTool);
    return it != panels.end() && it->second && it->second->ActiveSelf();
}
}  // namespace

MatchController::MatchController() = default;
MatchController::~MatchController() = default;

void MatchController::Awake() {
    // Only the current board of the Game scene: the Editor looks after its own board.
    auto isPlayedBoard = [this] {
        return lastBegun_.Get() == this && ManagerScene::Instance()->NowSceneName == SceneName::Game;
    };
    ManagerPanel::Instance()->OnPanelOpenChange.Subscribe(this, [this, isPlayedBoard](bool open) {
        if (!isPlayedBoard()) return;
        heldByPanel_ = open;
        isTouchEffective = !open && touchWanted_;
    });
    ManagerScene::Instance()->OnLoadSceneStart.Subscribe(this, [this, isPlayedBoard] {
        if (isPlayedBoard()) RecycleItemAndSlot();
    });
    // The pieces on the board follow the symbols' switch at once.
    ManagerComfort::Instance()->OnColourSymbolsChange.Subscribe(this, [this] {
        for (ItemBase* item : itemList) item->RefreshSymbol();
    });
}

void MatchController::Init() {
    const int levelIndex = ManagerData::Instance()->dataLevel.currentLevelIndex;
    if (!BeginLevel([levelIndex](MatchLevelMap& map) { return map.InitLevel(levelIndex); }))
        ManagerScene::Instance()->LoadScene(SceneName::Level);
}

bool MatchController::InitWith(LevelDocument document) {
    // Capturing by reference is enough because BeginLevel calls the reader before it returns, and
    // calls it once, so the document can be moved out. The reader answers true, which leaves the
    // building of the board as the one step that can fail here.
    return BeginLevel([&document](MatchLevelMap& map) {
        map.InitLevelFrom(std::move(document));
        return true;
    });
}

bool MatchController::BeginLevel(const std::function<bool(MatchLevelMap&)>& readLevel) {
    lastBegun_ = this;
    bombList.clear();
    tipList.clear();
    matchList.clear();
    bombBonusList.clear();
    const int levelIndex = ManagerData::Instance()->dataLevel.currentLevelIndex;
    matchTip = std::make_unique<MatchTip>();
    matchTip->Init(levelIndex);
    matchMap = std::make_unique<MatchLevelMap>();
    // The old rules go before the new data is read, so a failed read cannot leave the last level's
    // score and goals beside an empty map.
    rules.reset();
    if (!readLevel(*matchMap)) {
        matchMap.reset();
        return false;
    }
    // The rules copy moves, star score and goals from the map, so they can be made only after
    // readLevel has filled it.
    rules = std::make_unique<LevelRules>(levelIndex, *matchMap);
    if (!matchMap->InitItemAndSlot(*this, matchMap->Document())) {
        matchMap.reset();
        rules.reset();
        return false;
    }
    // A goal out of reach is only logged; the level is still built and played.
    for (TargetType goal : UnreachableGoals(matchMap->Document()))
        engine::Log::Error(MatchLevelMap::LevelFileName(levelIndex) + ": no piece of the level can count towards " +
                           std::string(EnumName(goal)));
    isGameOver = false;
    openingDone_ = false;
    jellyDecidedThisMove = false;
    ShowBombIcon();
    isResultSent = false;
    tipTimer = 0.f;
    // Reached only once the board is built, so a level that fails to load is not reported as
    // entered.
    SystemPorting::EnterStage(levelIndex);
    return true;
}

engine::Task MatchController::GameStart() {
    if (!matchMap) co_return;
    ManagerAudio::Instance()->PlaySound(SoundName::GameStart);
    SetTouchEffective(false);
    DataTool& tools = ManagerData::Instance()->dataTool;
    // Tool 2, for example, reads preLevelTools[1] and the stock of tool 5 + 2 - 1 = 6. A tool not
    // chosen or out of stock is passed over without any wait.
    for (int tool = 1; tool <= static_cast<int>(preLevelTools.size()); ++tool) {
        if (!preLevelTools[static_cast<std::size_t>(tool - 1)] || tools.GetToolCount(kFirstLevelTool + tool - 1) <= 0)
            continue;
        // The panel shows the tool, then drops its bomb as it closes (DropLevelTool).
        levelToolIndex = tool;
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelLevelTool);
        co_await engine::Wait(kLevelToolTime);
        // A panel gone within the 3 seconds lets the next tool follow at once. One still open is
        // polled until it closes, and its bomb then gets a second to land.
        if (!LevelToolShown()) continue;
        while (LevelToolShown()) co_await engine::Wait(kHeldPanelPoll);
        co_await engine::Wait(kLateBombFlight);
    }
    co_await engine::Wait(kBeforeGoalsTime);
    if (UITargetTip* tip = uITargetTip.Get()) tip->ShowTip(true);
    co_await engine::Wait(kGoalsShownTime);
    if (UITargetTip* tip = uITargetTip.Get()) tip->ShowTip(false);
    co_await engine::Wait(kAfterGoalsTime);
    // Gives the board to the player, unless the board is already decided.
    openingDone_ = true;
    OnFillMapEnd();
    OnGameStartEnd.Invoke();
}

// The wish is stored even when it cannot take effect: a call with true under an open panel changes
// nothing yet, and the panel's closing then reads touchWanted_ and opens the board.
void MatchController::SetTouchEffective(bool effective) {
    touchWanted_ = effective;
    isTouchEffective = effective && !heldByPanel_;
}

void MatchController::RecycleItemAndSlot() {
    for (int x = 0; x < itemList.Rows(); ++x) {
        for (int y = 0; y < itemList.Columns(); ++y) {
            ItemBase* item = itemList(x, y);
            // The hint is taken off and the collider put back before the piece goes to its pool,
            // so that its next use does not start with this board's state.
            item->ShowTip(false);
            item->ShowCollider(true);
            item->Recycle();
            slotList(x, y)->Recycle();
        }
    }
    if (matchTip) matchTip->tipIndex = 0;
}
