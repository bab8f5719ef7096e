#include "game/scenes/SceneLauncherBase.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/services/Log.h"
#include "game/frame/ManagerComfort.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelBase.h"
#include "game/frame/UIBase.h"
#include "game/boosters/PanelAddMove.h"
#include "game/match/LevelDisplay.h"
#include "game/match/LevelPanel.h"
#include "game/match/MatchController.h"

void SceneLauncherBase::Start() {
    // The panel manager carries the receiver of UI touches: made on first use, it would otherwise
    // leave the buttons of the first scene dead until some panel opens.
    ManagerPanel::Instance();
    // Read before anything of the scene moves, so that its first tweens already follow the player's choice.
    ManagerComfort::Instance();
    OnSceneEnter();
}

void SceneLauncherBase::Update() {
    OnSceneUpdate();
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    ManagerPanel* panels = ManagerPanel::Instance();
    if (panels->OpenCount() == 0) {
        panels->EnterPanel(PanelType::PanelSetting);
    } else if (panels->OpenCount() == 1 && panels->IsTop(PanelType::PanelSetting)) {
        panels->ExitPanel();
    }
}

MatchController* SceneLauncherBase::LevelInPlay() {
    for (const char* root : {"/GameScene", "/EditorScene"})
        if (engine::GameObject* scene = engine::GameObject::Find(root))
            if (auto* launcher = scene->GetComponent<SceneLauncherBase>())
                if (MatchController* level = launcher->Level()) return level;
    return nullptr;
}

void SceneLauncherBase::HandOverLevel(MatchController& level) {
    ManagerPanel::Instance()->OnPanelEnter.Subscribe(this, [played = engine::Weak<MatchController>(&level)](PanelBase& panel) {
        auto* acting = dynamic_cast<LevelPanel*>(&panel);
        if (MatchController* controller = played.Get(); acting && controller) acting->ShowLevel(*controller);
    });
    PanelAddMove::GiveSpinMovesTo(level);
}

void SceneLauncherBase::InitDisplaysUnder(const std::string& rootPath, MatchController* level) {
    engine::GameObject* root = engine::GameObject::Find(rootPath);
    if (!root) {
        engine::Log::Error("scene root " + rootPath + " is missing");
        return;
    }
    for (UIBase* display : root->GetComponentsInChildren<UIBase>(true)) {
        auto* shown = level ? dynamic_cast<LevelDisplay*>(display) : nullptr;
        if (shown) shown->ShowLevel(*level);
        else display->Init();
    }
}

namespace {
// A slow breath looks as smooth at this rate, and the screen costs a third of the full one.
constexpr int kRestingFrameRate = 20;
}  // namespace

void SceneLauncherBase::RestWhenLeftAlone() {
    rests_ = true;
    engine::Application::SetRestingFrameRate(kRestingFrameRate);
}

void SceneLauncherBase::OnDestroy() {
    if (rests_) engine::Application::SetRestingFrameRate(0);
}
