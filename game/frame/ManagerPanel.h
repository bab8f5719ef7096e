#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/SortingLayers.h"
#include "game/frame/ManagerBase.h"
#include "game/types/PanelType.h"

namespace engine {
class Canvas;
}
class PanelBase;

// Loads each panel on first use in a scene and keeps the stack of open panels: the top one is live,
// the ones beneath are paused.
class ManagerPanel : public ManagerBase<ManagerPanel> {
public:
    // Panels draw above the whole scene, a tutorial step's mask and lifted pieces included (they sit on
    // the tutorial's own layer, in front of it); only the scene-change mask covers them.
    static constexpr int kSortingLayer = engine::SortingLayers::Tip;
    static constexpr int kSortingOrder = 100;

    engine::Canvas* canvas = nullptr;
    const std::string panelPath = "Prefab/Panel/";
    std::vector<engine::Weak<PanelBase>> openedPanelList;
    std::vector<engine::Weak<engine::GameObject>> loadedPanelList;
    std::map<PanelType, engine::Weak<engine::GameObject>> panelResourcesDictionary;
    // True whenever a panel opens, false when the last open one closes: what lies beneath the panels
    // must not take touches meanwhile.
    engine::Event<bool> OnPanelOpenChange;
    // A panel is about to be entered: the scene hands it what it shows.
    engine::Event<PanelBase&> OnPanelEnter;

    void EnterPanel(PanelType panelType);
    void ExitPanel();
    // Forgets the panels of the scene that ended.
    void OnLoadScene();

    PanelBase* TopPanel() const;
    // Whether the open panel on top is the one of that kind.
    bool IsTop(PanelType panelType) const;
    // Whether the panel of that kind is open, on top or beneath others.
    bool IsOpen(PanelType panelType) const;
    std::size_t OpenCount() const { return openedPanelList.size(); }

protected:
    void OnInitialized() override;

private:
    PanelBase* LoadPanel(PanelType panelType);
};
