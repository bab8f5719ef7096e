#include "game/board/MatchLevelMap.h"

#include <cstdio>
#include <optional>
#include <variant>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/frame/ManagerScene.h"

namespace {

std::string editorDir;

// Outside the Game scene levels are edited files; without a folder of its own the editor works on the
// shipped ones.
std::optional<std::string> ReadEditorFile(const std::string& name) {
    const std::string dir = editorDir.empty() ? engine::Resources::ContentDir() + "/Map" : editorDir;
    const std::string path = dir + "/" + name + ".xml";
    std::optional<std::string> text = engine::Resources::ReadFile(path);
    if (!text) engine::Log::Error(name + ": cannot read " + path);
    return text;
}

template <class Entry, class Field>
auto Column(const std::vector<Entry>& entries, Field Entry::*field) {
    std::vector<Field> values;
    values.reserve(entries.size());
    for (const Entry& entry : entries) values.push_back(entry.*field);
    return values;
}

}  // namespace

std::string MatchLevelMap::LevelFileName(int levelIndex) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", levelIndex);
    return std::string("Level") + digits;
}

void MatchLevelMap::SetEditorDir(std::string dir) { editorDir = std::move(dir); }

bool MatchLevelMap::InitLevel(int levelIndex) {
    const std::string name = LevelFileName(levelIndex);
    const std::optional<std::string> text = ManagerScene::Instance()->NowSceneName == SceneName::Game
                                                ? engine::Resources::LoadText("Map/" + name)
                                                : ReadEditorFile(name);
    return text && InitLevelFrom(*text, name);
}

bool MatchLevelMap::InitLevelFrom(std::string_view text, std::string_view sourceName) {
    LevelDocumentResult result = LevelDocument::Parse(text);
    if (const LevelDocumentError* error = std::get_if<LevelDocumentError>(&result)) {
        engine::Log::Error(error->Describe(sourceName));
        return false;
    }
    document = std::move(std::get<LevelDocument>(result));

    moveValue = document.move;
    targetScore = document.score;
    normalItemColor = document.normalItemColor;

    resetItemType = Column(document.resetItem, &LevelItemEntry::type);
    resetItemValue = Column(document.resetItem, &LevelItemEntry::value);

    resetForceItemType = Column(document.forceResetItem, &LevelCappedItemEntry::type);
    resetForceItemValue = Column(document.forceResetItem, &LevelCappedItemEntry::value);
    resetForceItemCountMax = Column(document.forceResetItem, &LevelCappedItemEntry::countMax);
    resetForceItemCount.assign(document.forceResetItem.size(), 0);

    resetForceRandomItemType = Column(document.forceRandomResetItem, &LevelCappedItemEntry::type);
    resetForceRandomItemValue = Column(document.forceRandomResetItem, &LevelCappedItemEntry::value);
    resetForceRandomItemCountMax = Column(document.forceRandomResetItem, &LevelCappedItemEntry::countMax);
    resetForceRandomItemCount.assign(document.forceRandomResetItem.size(), 0);

    targetItemType = Column(document.goal, &LevelGoalEntry::type);
    targetItemValue = Column(document.goal, &LevelGoalEntry::value);
    targetItemCountValue = Column(document.goal, &LevelGoalEntry::count);
    return true;
}

bool MatchLevelMap::CanGetForceRandomResetItem(ItemType itemType, int itemValue) {
    if (resetForceRandomItemType.empty()) return true;
    for (std::size_t i = 0; i < resetForceRandomItemType.size(); ++i) {
        if (resetForceRandomItemType[i] != itemType || resetForceRandomItemValue[i] != itemValue) continue;
        ++resetForceRandomItemCount[i];
        if (resetForceRandomItemCount[i] > resetForceRandomItemCountMax[i]) return false;
    }
    return true;
}
