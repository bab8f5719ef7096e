// The console's "spin" command opens the lucky spin, so the wheel can be played outside a level;
// "spin turn" also presses its button, for a look at the wheel mid-turn.
#include "game/economy/SpinConsoleCommand.h"

#include <string_view>

#include "engine/services/HostConsole.h"
#include "game/economy/PanelSpin.h"
#include "game/frame/ManagerPanel.h"

bool SpinConsoleCommand::Run(std::string_view arguments) {
    const bool turn = arguments == "turn";
    if (!turn && !arguments.empty()) return false;
    ManagerPanel& panels = *ManagerPanel::Instance();
    panels.EnterPanel(PanelType::PanelSpin);
    if (turn)
        if (auto* spin = dynamic_cast<PanelSpin*>(panels.TopPanel())) spin->ButtonStop();
    return true;
}
