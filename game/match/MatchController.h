#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "game/match/LevelBoard.h"

class ItemBase;
class MatchTip;
class SlotBase;
class UIMove;
class UIScore;
class UIStarSlider;
class UITarget;
class UITargetTip;
class UITool;
class UITipText;

// The level controller of the Game and Editor scenes: holds the board and the level data and runs
// the level. Every level display reaches it through Instance; pieces and cells reach the same object
// through LevelBoard::Instance.
class MatchController : public LevelBoard {
public:
    static inline engine::Weak<MatchController> Instance;
    // Pre-level tools chosen before the level; read by the opening sequence, never cleared here.
    static inline std::array<bool, 3> useLevelTool{};

    std::unique_ptr<MatchTip> matchTip;
    bool isTouching = false;
    bool isTouchEffective = false;
    std::vector<ItemBase*> linkItemList;
    std::vector<ItemBase*> matchList;
    std::vector<ItemBase*> tipList;
    std::vector<ItemBase*> bombBonusList;
    // The level displays register themselves here when they initialise.
    engine::Weak<UIMove> uIMove;
    engine::Weak<UIScore> uIScore;
    engine::Weak<UIStarSlider> uIStarSlider;
    engine::Weak<UITarget> uITarget;
    engine::Weak<UITargetTip> uITargetTip;
    engine::Weak<UITool> uITool;
    // New pieces made in each column during the current refill pass.
    std::vector<int> newItemCount;
    bool isGameOver = false;
    bool isCompleted = false;
    int useToolIndex = 0;
    engine::Weak<engine::GameObject> useToolMask;
    engine::Weak<UITipText> uITipText;
    float tipTimer = 0.f;
    bool isSendMassage = false;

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
    bool CanMatchItem(ItemBase* item);
    void LinkItem(ItemBase* item);
    static bool EqualsLinkedItem(const ItemBase* itemA, const ItemBase* itemB);
    bool ShowBombTip(const ItemBase* item) const;
    void ShowBombIcon();
    void AddInBombList(ItemBase* item) override;
    void AddInMatchList(ItemBase* item);
    // True when the board has settled: no piece is busy.
    bool IsTriggering() const;

    // match resolution
    engine::Task MatchItem(ItemBase* item);
    engine::Task MatchBomb(ItemBase* item);
    engine::Task SetBomb(ItemBase* item);
    engine::Task OnMatchEnd(float delayTime);

    // goals, moves, score and level end
    void ChangeScoreValue(int value) override;
    void ChangeTargetCount(ItemType itemType, int value, glm::vec3 pos) override;
    engine::Task OnTargetComplete();
    void OnOutOfMove();
    engine::Task StepBonus();
    void StepBonusAni();

    // refill and falling
    float FillMatchMap();
    float FillMatchSlot(SlotBase* slot);
    void PlaceItemNull(SlotBase* slot) override;
    void OnFillMapEnd();
    bool HaveEmptySlot() const;
};
