/*
 * Keeps each tool's count and unlock flag in the preferences, under keys ending in the tool's
 * index. The setters write first and then raise OnChangeTool, so a subscriber that reads back gets
 * the new value.
 */
#include "game/data/DataTool.h"

#include <string>

#include "engine/services/Prefs.h"
#include "game/data/StoredNumber.h"

using engine::Prefs;

int DataTool::GetToolCount(int toolIndex) const {
    return StoredNumber::Read("ToolValue" + std::to_string(toolIndex), 0, toolMaxValue);
}

void DataTool::ChangeToolValue(int toolIndex, int value) {
    // Taking more than is held stores 0 and reports nothing: 2 held and a change of -3 leave 0.
    Prefs::SetInt("ToolValue" + std::to_string(toolIndex),
                  StoredNumber::Add(GetToolCount(toolIndex), value, 0, toolMaxValue));
    OnChangeTool.Invoke();
}

bool DataTool::GetToolUnlock(int toolIndex) const {
    return Prefs::GetInt("ToolUnlock" + std::to_string(toolIndex)) == 1;
}

void DataTool::SetToolUnlock(int toolIndex, bool isUnlock) {
    Prefs::SetInt("ToolUnlock" + std::to_string(toolIndex), isUnlock ? 1 : 0);
    OnChangeTool.Invoke();
}
