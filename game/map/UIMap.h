#pragma once
#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "game/frame/UIBase.h"
#include "game/types/EffectType.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine
class LevelButton;
class MapSlice;
class UILevelBonus;
class UIStarBonus;

// The level map: 400 levels on a tall scrolling map drawn by three slices that move by whole cycles
// as it scrolls, the avatar at the frontier, and on entry what the last level's result asked for.
class UIMap : public UIBase {
public:
    static inline int enterLevelSceneCount = 0;
    // Where the player left the map when a level was chosen, so coming back shows the same place.
    static inline std::optional<float> returnScroll;

    // Where the map begins below level 1 and how far it reaches above level 400.
    static constexpr float kMapBottom = 320.f;
    static constexpr float kMapTopMargin = 700.f;

    engine::RectTransform* avatar = nullptr;
    engine::RectTransform* scrollRect = nullptr;  // the scrolled content
    engine::ScrollRect* scrollView = nullptr;
    // The layer of the map's lights, over the slices and under the avatar.
    engine::GameObject* lights = nullptr;
    // The light that stays on the frontier; made on the first call to light it.
    engine::GameObject* frontierLight = nullptr;
    engine::GameObject* starTargetPos = nullptr;
    UIStarBonus* uIStarBonus = nullptr;
    UILevelBonus* uILevelBonus = nullptr;
    std::array<MapSlice*, 3> mapSlice{};
    float scrollOriginalPosY = 0.f;
    int openedMaxLevel = 0;

    static UIMap* Current();
    // A new run of the game: no count, no place remembered.
    static void ResetRunState();

    void Init() override;
    void OnDestroy() override;
    // Sets openedMaxLevel to the last level of the unbroken run of open levels from level 1.
    void FindOpenedMaxLevel();
    // Places the three slices for the scroll position and renumbers their buttons.
    void SetMapSlicePos();
    void OnMove();
    void MoveMapToLevel();
    // Whether the last passed level has an earned star not yet collected.
    bool CollectStar() const;
    // Opens the information panel of `level`: the map's own buttons and its entry steps come here.
    void OpenLevel(int level);

    // How far the map is scrolled up from level 1, and the most it can be.
    float ScrollDistance() const;
    float MaxScrollDistance() const;
    void SetScrollDistance(float distance);
    // Scrolls so that `level` stands a little below the middle of the screen.
    void ScrollToLevel(int level);
    // The button that stands for `level` now, nullptr when no slice shows it.
    LevelButton* FindButton(int level) const;

    // The centre of `level`'s button on the content, in UI units from the map's bottom.
    static glm::vec2 LevelPoint(int level);
    static float ContentHeight();
    // The star `starIndex` of `level` collected and counted toward the star box, together.
    static void CreditStar(int level, int starIndex);

    static UIMap* Create(engine::GameObject* canvas);

private:
    engine::Task UnlockLevelAni(int level);
    engine::Task CollectStarAni(bool moveOn, bool rate);
    engine::Task MoveOn(float waitTime);
    // The rating prompt; once it is closed, moving on to the next level when asked to.
    engine::Task AskRatingThenMoveOn(bool moveOn);
    engine::Task OpenLevelAfter(int level, float waitTime);
    void PlaceAvatar(int level);
    void LightFrontier(int level);
    // A pooled light on `level`'s button, handed back after `lifetime` seconds (negative: it stays).
    engine::GameObject* ShowLight(EffectType kind, int level, float lifetime);
};
