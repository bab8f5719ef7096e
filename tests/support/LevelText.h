#pragma once
#include <map>
#include <optional>
#include <string>

// The text of a good level document with every element used, as a base that tests change one
// element of. Its map is two rows of four cells.
inline const std::map<std::string, std::string>& GoodLevelElements() {
    static const std::map<std::string, std::string> elements{
        {"Move", "20"},
        {"Score", "1500"},
        {"NormalItemColor", "1,2,3"},
        {"ResetItem", "1*0,2*11"},
        {"ForceResetItem", "4*0*2"},
        {"ForceRandomResetItem", "1*0*5,2*11*1"},
        {"Goal", "1*3*15,50*0*4"},
        {"MapSize", "2,4"},
        {"Map", "1*0-1*0,1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,1*0-2*41,2*0-1*6,1*0-23*2"},
    };
    return elements;
}

// The good level with some elements replaced, or left out where the change is nullopt.
inline std::string LevelText(const std::map<std::string, std::optional<std::string>>& changes = {}) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelData>\n";
    auto element = [&text](const std::string& name, const std::string& content) {
        text += "  <" + name + ">" + content + "</" + name + ">\n";
    };
    for (const auto& [name, content] : GoodLevelElements()) {
        const auto change = changes.find(name);
        if (change == changes.end()) element(name, content);
        else if (change->second) element(name, *change->second);
    }
    for (const auto& [name, content] : changes) {
        if (!GoodLevelElements().contains(name) && content) element(name, *content);
    }
    return text + "</LevelData>\n";
}
