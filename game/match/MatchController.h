#pragma once
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "game/board/MatchLevelMap.h"

// The level controller of the Game and Editor scenes: holds the level data and runs the level.
class MatchController : public engine::Component {
public:
    static inline engine::Weak<MatchController> Instance;
    // Pre-level tools chosen before the level; read by the opening sequence.
    static inline std::array<bool, 3> useLevelTool{};

    std::unique_ptr<MatchLevelMap> matchMap;
    bool isTouchEffective = false;
    bool isGameOver = false;
    bool isSendMassage = false;
    float tipTimer = 0.f;

    // Makes this the current controller and loads the current level. A level document that cannot be
    // read leaves no level (matchMap empty) and sends the player back to the level list.
    void Init();
    engine::Task GameStart();
    void RecycleItemAndSlot();
};
