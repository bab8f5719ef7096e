#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "game/board/LevelDocument.h"
#include "game/board/LevelBoard.h"
#include "game/match/LevelRules.h"
#include "game/types/EffectType.h"

class ItemBase;
class MatchTip;
class SlotBase;
class UIMove;
class UITarget;
class UITargetTip;
class UITool;
class UITipText;

// The level controller of the Game and Editor scenes: holds the board, the level data and the
// level's rules, and runs the level. Its scene hands it to the level's displays and to the panels
// that act on the level; pieces and cells are handed it as their LevelBoard when they are placed.
class MatchController : public LevelBoard {
public:
    // The mask that darkens the board around a tutorial's cells.
    static void RegisterTemplates();
    // Pre-level tools chosen before the level, handed over by the scene; the opening drops them.
    std::array<bool, 3> preLevelTools{};
    // The pre-level tool (1 to 3, tools 5 to 7) the opening shows on its panel now.
    static inline int levelToolIndex = 1;
    // Pre-level tool i (1 to 3) is tool 4 + i of the stock.
    static constexpr int kFirstLevelTool = 5;

    std::unique_ptr<MatchTip> matchTip;
    bool isTouching = false;
    // Whether the board takes touches now: what the level wants (SetTouchEffective), held off while a
    // panel is open.
    bool isTouchEffective = false;
    std::vector<ItemBase*> linkItemList;
    std::vector<ItemBase*> matchList;
    std::vector<ItemBase*> tipList;
    std::vector<ItemBase*> bombBonusList;
    // The rules of the level being played: moves, score, stars, goals and the result. Made with
    // the level; none while no level is built.
    std::unique_ptr<LevelRules> rules;
    // The level displays register themselves here when they initialise: the moves' counter is where
    // the step bonus starts, the goals are lifted above the tutorial's mask.
    engine::Weak<UIMove> uIMove;
    engine::Weak<UITarget> uITarget;
    engine::Weak<UITargetTip> uITargetTip;
    engine::Weak<UITool> uITool;
    // New pieces made in each column during the current refill pass.
    std::vector<int> newItemCount;
    bool isGameOver = false;
    bool isCompleted = false;
    int useToolIndex = 0;
    // The tool chosen and not yet acting: its mask fades in, then it waits for its target.
    int toolPending = 0;
    engine::Weak<engine::GameObject> useToolMask;
    engine::Weak<UITipText> uITipText;
    float tipTimer = 0.f;
    bool isResultSent = false;
    // The opening has ended and the board is the player's: the tools bar starts its tips here.
    engine::Event<> OnGameStartEnd;
    // A chosen tool has acted or been put down: its tip is over.
    engine::Event<> OnToolEnd;

    // Out of line, where the tutorial's class is complete.
    MatchController();
    ~MatchController() override;

    // Follows the panels (no touches while one is open) and the scene changes (the board goes back to
    // the pools as the mask falls).
    void Awake() override;

    // Makes this the current controller and loads and builds the current level. A level that cannot
    // be built leaves no level (matchMap empty, nothing taken from the pools) and sends the player
    // back to the level list.
    void Init();
    // As Init, for the document the editor holds instead of the level's file. False, with a log line,
    // when its board cannot be built; then there is no level, and the editor says so.
    bool InitWith(LevelDocument document);
    // Gives the board touches or takes them away. While a panel is open the board waits, and when the
    // last panel closes it takes touches again only if the level wants them then: a sequence that
    // was running when the panel opened keeps the board.
    void SetTouchEffective(bool effective);
    // The opening sequence: pre-level tools, the goals announcement, then the board accepts touches.
    engine::Task GameStart();
    // Hands every piece and cell back to the pools; the grids stay until the next Init.
    void RecycleItemAndSlot();

    // bombs
    engine::Task MixBomb(ItemBase* item);

    // hints, shuffle and tutorial
    void ShowTip();
    void HideTip();
    bool HaveMatchItem();
    void ShowMoveTip();
    void ResetMap();
    bool CanResetMap();

    // touch input and linking
    void Update() override;
    void MatchMonitor();
    // The piece under a press the board accepts, if any; follows the press and its release.
    ItemBase* PressedItem();
    // The cell whose slot lies nearest the press: pressed there again, a replay presses the same
    // piece, even one still on its way to the cell it belongs to. Unless `anywhere`, nothing when
    // the press lies outside every cell.
    std::optional<glm::ivec2> PressedCell(bool anywhere) const;
    bool CanMatchItem(ItemBase* item);
    void LinkItem(ItemBase* item);
    static bool EqualsLinkedItem(const ItemBase* itemA, const ItemBase* itemB);
    bool ShowBombTip(const ItemBase* item) const;
    void ShowBombIcon() override;
    void AddInBombList(ItemBase* item) override;
    void AddInMatchList(ItemBase* item);
    // True when the board has settled: no piece is busy.
    bool IsBoardSettled() const;

    // match resolution
    engine::Task MatchItem(ItemBase* item);
    engine::Task MatchBomb(ItemBase* item);
    engine::Task SetBomb(ItemBase* item);
    engine::Task OnMatchEnd(float delayTime);

    // goals, moves, score and level end
    void ChangeScoreValue(int value) override;
    void ChangeTargetCount(ItemType itemType, int value, glm::vec3 pos) override;
    void RaiseGoal(ItemType itemType) override;
    bool IsGoalComplete() const override;
    engine::Task OnTargetComplete();
    void OnOutOfMove();
    engine::Task StepBonus();
    void StepBonusAni();

    // in-level tools
    // A tool is taken only by an idle board of an undecided level with no other tool chosen.
    bool CanUseTool() const;
    // Darkens the board and waits for the tool's target (tool 4 shuffles at once); false when refused.
    bool UseTool(int toolIndex);
    // Leaves the aiming of the tool waiting for its target; nothing is spent.
    void CancelTool();
    void UseToolMonitor();
    // Strikes with the aimed tool; a gap or empty cell is no target and the tool keeps waiting.
    bool AimTool(ItemBase* item);
    engine::Task UseTool1Effect(int x, int y);
    // Strikes `cells` in order, spread over the sweep's time; a piece already struck costs no time.
    engine::Task SweepTool(std::vector<glm::ivec2> cells);
    engine::Task UseTool4Effect();

    // How a dropped bomb travels: the effect flying, from where, and the scale it shrinks to on the
    // way (0 keeps its own).
    struct BombFlight {
        EffectType kind;
        glm::vec3 from;
        float landingScale = 0.f;
    };
    // A bomb flies onto a plain piece drawn from those on the board (but those a coming tutorial step
    // lights) and replaces it, then `landed` runs; with `settle` the board then settles and takes
    // touches again. False, and nothing flies, when the board holds no such piece.
    bool DropBomb(int bombValue, const BombFlight& flight, bool settle, std::function<void()> landed = {});
    // The bomb of pre-level tool `toolIndex` (1 to 3) flies from `from`; the tool is spent as it
    // lands. False, and nothing is spent, when no plain piece can take it.
    bool DropLevelTool(int toolIndex, glm::vec3 from);

    // refill and falling
    float FillMatchMap();
    float FillMatchSlot(SlotBase* slot);
    void PlaceItemNull(SlotBase* slot) override;
    void OnFillMapEnd();
    bool HaveEmptySlot() const;

private:
    // The controller that began a level last: an older board still alive leaves the panels alone.
    static inline engine::Weak<MatchController> lastBegun_;
    // Init's work once `readLevel` has filled the new level data.
    bool BeginLevel(const std::function<bool(MatchLevelMap&)>& readLevel);
    // Ends the aiming of a tool: the mask fades, the hints go and the tip is over.
    void PutToolDown();
    bool touchWanted_ = false;
    bool heldByPanel_ = false;
    // The opening has given the board to the player: a board no shuffle can mend is lost only from
    // then on, so that the level is entered first and its opening's bombs may still make a move.
    bool openingDone_ = false;
};
