/*
 * Keeps one object per panel kind, built from its template on first use and left inactive after
 * closing, so a later opening reuses it. Opening pushes the panel on a stack and pauses the one
 * below; closing pops it and resumes the one uncovered. Questions about a kind are answered by
 * comparing its loaded object with those on the stack. The end of a scene change destroys the
 * panels and empties all three containers.
 */
#include "game/frame/ManagerPanel.h"

#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardFocus.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/PanelBase.h"
#include "game/types/EnumNames.h"

void ManagerPanel::OnInitialized() {
    canvas = gameObject->AddComponent<engine::Canvas>();
    canvas->sortingLayer = kSortingLayer;
    canvas->sortingOrder = kSortingOrder;
    canvas->worldCamera = engine::Camera::Main();
    gameObject->AddComponent<engine::EventSystem>();
    gameObject->AddComponent<engine::KeyboardFocus>();
    ManagerScene::Instance()->OnLoadSceneEnd.Subscribe(this, [this] { OnLoadScene(); });
}

PanelBase* ManagerPanel::TopPanel() const { return openedPanelList.empty() ? nullptr : openedPanelList.back().Get(); }

bool ManagerPanel::IsTop(PanelType panelType) const {
    const PanelBase* top = TopPanel();
    // find rather than operator[], so that asking about a kind never loaded adds no empty entry.
    auto it = panelResourcesDictionary.find(panelType);
    return top && it != panelResourcesDictionary.end() && it->second.Get() == top->gameObject;
}

bool ManagerPanel::IsOpen(PanelType panelType) const {
    const auto loaded = panelResourcesDictionary.find(panelType);
    if (loaded == panelResourcesDictionary.end() || !loaded->second) return false;
    for (const engine::Weak<PanelBase>& panel : openedPanelList)
        if (panel && panel->gameObject == loaded->second.Get()) return true;
    return false;
}

PanelBase* ManagerPanel::LoadPanel(PanelType panelType) {
    auto it = panelResourcesDictionary.find(panelType);
    // An entry whose object has since been destroyed reads as null, falls through, and is
    // overwritten by the fresh panel below.
    if (it != panelResourcesDictionary.end())
        if (engine::GameObject* loaded = it->second.Get()) return loaded->GetComponent<PanelBase>();
    engine::GameObject* object =
        engine::Resources::Instantiate(panelPath + std::string(EnumName(panelType)), gameObject);
    if (!object) return nullptr;
    PanelBase* panel = object->GetComponent<PanelBase>();
    if (!panel) {
        engine::Log::Error("panel template " + object->name + " has no panel component");
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    // Init runs once per object, while it is still inactive; showing it is left to Enter.
    object->SetActive(false);
    panel->Init();
    panelResourcesDictionary[panelType] = object;
    loadedPanelList.emplace_back(object);
    return panel;
}

void ManagerPanel::EnterPanel(PanelType panelType) {
    if (!canvas->worldCamera) canvas->worldCamera = engine::Camera::Main();
    // Loading comes before anything else changes, so a missing template leaves the current top
    // panel unpaused and the stack as it was.
    PanelBase* panel = LoadPanel(panelType);
    if (!panel) return;
    if (PanelBase* top = TopPanel()) top->Pause();
    // Pushed before the event, so its listeners already find this panel on top; they run before
    // Enter, which calls OnEnter.
    openedPanelList.emplace_back(panel);
    OnPanelEnter.Invoke(*panel);
    panel->Enter();
    OnPanelOpenChange.Invoke(true);
}

void ManagerPanel::ExitPanel() {
    if (openedPanelList.empty()) return;
    engine::Weak<PanelBase> closing = openedPanelList.back();
    // Popped before Close, so TopPanel and IsOpen disregard the panel while it still shrinks. With
    // two open, the lower one resumes and no event is raised; with one, listeners get false.
    openedPanelList.pop_back();
    if (PanelBase* panel = closing.Get()) panel->Close();
    if (PanelBase* top = TopPanel()) top->Resume();
    else OnPanelOpenChange.Invoke(false);
}

void ManagerPanel::OnLoadScene() {
    for (auto& panel : loadedPanelList) engine::GameObject::Destroy(panel.Get());
    loadedPanelList.clear();
    openedPanelList.clear();
    panelResourcesDictionary.clear();
}
