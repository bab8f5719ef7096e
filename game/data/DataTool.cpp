#include "game/data/DataTool.h"

#include <algorithm>
#include <string>

#include "engine/services/Prefs.h"

using engine::Prefs;

int DataTool::GetToolCount(int toolIndex) const { return Prefs::GetInt("ToolValue" + std::to_string(toolIndex)); }

void DataTool::ChangeToolValue(int toolIndex, int value) {
    Prefs::SetInt("ToolValue" + std::to_string(toolIndex),
                  std::clamp(GetToolCount(toolIndex) + value, 0, toolMaxValue));
    OnChangeTool.Invoke();
}

bool DataTool::GetToolUnlock(int toolIndex) const {
    return Prefs::GetInt("ToolUnlock" + std::to_string(toolIndex)) == 1;
}

void DataTool::SetToolUnlock(int toolIndex, bool isUnlock) {
    Prefs::SetInt("ToolUnlock" + std::to_string(toolIndex), isUnlock ? 1 : 0);
    OnChangeTool.Invoke();
}
