#include "game/match/MatchController.h"

#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"

void MatchController::Init() {
    Instance = this;
    auto level = std::make_unique<MatchLevelMap>();
    if (!level->InitLevel(ManagerData::Instance()->dataLevel.currentLevelIndex)) {
        matchMap.reset();
        ManagerScene::Instance()->LoadScene(SceneName::Level);
        return;
    }
    matchMap = std::move(level);
    isGameOver = false;
    isSendMassage = false;
    tipTimer = 0.f;
}

engine::Task MatchController::GameStart() {
    if (!matchMap) co_return;
    ManagerAudio::Instance()->PlaySound(SoundName::GameStart);
    isTouchEffective = false;
    co_await engine::Wait(0.5);
    isTouchEffective = true;
}

void MatchController::RecycleItemAndSlot() {}
