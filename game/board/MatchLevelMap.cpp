/*
 * Turns a level's text into play data, and then into a board of pooled objects. Loading and
 * building are separate steps: InitLevel finds the text, the InitLevelFrom overloads parse it and
 * spread the document over the map's fields, and InitItemAndSlot later takes a cell and a piece
 * for each map entry and puts them in the controller's grids. Parsing and the template check each
 * finish before anything is changed, so a refused level leaves the map as it was. The size, scale
 * and spacing set while building are what the two position functions convert with.
 */
#include "game/board/MatchLevelMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "game/board/ItemBase.h"
#include "game/board/SlotBase.h"
#include "game/frame/ManagerPool.h"
#include "game/frame/ManagerScene.h"
#include "game/board/LevelBoard.h"
#include "game/types/LockedItem.h"

namespace {

// Shared by all maps, because the static path functions have no instance to read it from.
std::string editorDir;

// Outside the Game scene levels are edited files; without a folder of its own the editor works on the
// shipped ones.
std::optional<std::string> ReadEditorFile(int levelIndex) {
    const std::string name = MatchLevelMap::LevelFileName(levelIndex);
    const std::string path = MatchLevelMap::EditorFilePath(levelIndex);
    std::string fault;
    std::optional<std::string> text = engine::Resources::ReadFile(path, &fault);
    if (!text) engine::Log::Error(name + ": " + path + " " + fault);
    return text;
}

}  // namespace

std::optional<std::string> MatchLevelMap::MissingTemplate(const LevelDocument& document) {
    // The index in the message is row-major and counts from 0: on a map 9 columns wide, cell 12 is
    // row 1, column 3, since 1 * 9 + 3 = 12.
    for (std::size_t i = 0; i < document.cells.size(); ++i) {
        const LevelCell& cell = document.cells[i];
        // A lock's covered piece is made when the lock opens, mid-move: it must exist from the start.
        const ItemType covered = cell.itemType == ItemType::ItemLock
                                     ? LockedItemType(cell.itemValue / 10).value_or(ItemType::ItemNull)
                                     : ItemType::ItemNull;
        // A lock of value 32 looks up its covered kind with 32 / 10 = 3. Any other piece checks
        // ItemNull in that place, so the ItemNull template is needed even by a board with no empty
        // cell.
        for (std::string path :
             {"Prefab/Slot/" + std::string(EnumName(cell.slotType)),
              "Prefab/Item/" + std::string(EnumName(cell.itemType)), "Prefab/Item/" + std::string(EnumName(covered))}) {
            if (!engine::Resources::HasTemplate(path)) return "<Map> cell " + std::to_string(i) + ": " + path;
        }
    }
    // A new piece that cannot be made leaves its hole unfilled for the rest of the level.
    const auto newPiece = [](const char* element, std::size_t index, ItemType type) -> std::optional<std::string> {
        const std::string path = "Prefab/Item/" + std::string(EnumName(type));
        if (engine::Resources::HasTemplate(path)) return std::nullopt;
        return "<" + std::string(element) + "> entry " + std::to_string(index) + ": " + path;
    };
    for (std::size_t i = 0; i < document.resetItem.size(); ++i)
        if (auto missing = newPiece("ResetItem", i, document.resetItem[i].type)) return missing;
    for (std::size_t i = 0; i < document.forceResetItem.size(); ++i)
        if (auto missing = newPiece("ForceResetItem", i, document.forceResetItem[i].type)) return missing;
    return std::nullopt;
}

namespace {

// Pulls one member out of each entry and keeps the order, so index i means the same entry in all
// the vectors made from one list.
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
    // Three digits are a minimum, not a limit; 16 characters hold any 32-bit number with its sign
    // and terminator.
    std::snprintf(digits, sizeof digits, "%03d", levelIndex);
    return std::string("Level") + digits;
}

void MatchLevelMap::SetEditorDir(std::string dir) { editorDir = std::move(dir); }

std::string MatchLevelMap::EditorFilePath(int levelIndex) {
    const std::string dir = editorDir.empty() ? engine::Resources::ContentDir() + "/Map" : editorDir;
    return dir + "/" + LevelFileName(levelIndex) + ".xml";
}

bool MatchLevelMap::InitLevel(int levelIndex) {
    const std::string name = LevelFileName(levelIndex);
    // The scene is asked on each call, so the same index can read a different file once the scene
    // changes.
    const std::optional<std::string> text = ManagerScene::Instance()->NowSceneName == SceneName::Game
                                                ? engine::Resources::LoadText("Map/" + name)
                                                : ReadEditorFile(levelIndex);
    return text && InitLevelFrom(*text, name);
}

bool MatchLevelMap::InitLevelFrom(std::string_view text, std::string_view sourceName) {
    LevelDocumentResult result = LevelDocument::Parse(text);
    // The error is handled before the document is moved out, so a malformed text never reaches the
    // fields below.
    if (const LevelDocumentError* error = std::get_if<LevelDocumentError>(&result)) {
        engine::Log::Error(error->Describe(sourceName));
        return false;
    }
    InitLevelFrom(std::move(std::get<LevelDocument>(result)));
    return true;
}

void MatchLevelMap::InitLevelFrom(LevelDocument levelDocument) {
    // The fields are copied from the member, not from the parameter, which has been moved from by
    // then.
    document = std::move(levelDocument);
    moveValue = document.move;
    targetScore = document.score;
    normalItemColor = document.normalItemColor;

    resetItemType = Column(document.resetItem, &LevelItemEntry::type);
    resetItemValue = Column(document.resetItem, &LevelItemEntry::value);

    resetForceItemType = Column(document.forceResetItem, &LevelCappedItemEntry::type);
    resetForceItemValue = Column(document.forceResetItem, &LevelCappedItemEntry::value);
    resetForceItemCountMax = Column(document.forceResetItem, &LevelCappedItemEntry::countMax);
    // The counters start at 0 and get one place per entry, so they can be indexed together with
    // the type, value and maximum vectors.
    resetForceItemCount.assign(document.forceResetItem.size(), 0);

    resetForceRandomItemType = Column(document.forceRandomResetItem, &LevelCappedItemEntry::type);
    resetForceRandomItemValue = Column(document.forceRandomResetItem, &LevelCappedItemEntry::value);
    resetForceRandomItemCountMax = Column(document.forceRandomResetItem, &LevelCappedItemEntry::countMax);
    resetForceRandomItemCount.assign(document.forceRandomResetItem.size(), 0);

    targetItemType = Column(document.goal, &LevelGoalEntry::type);
    targetItemValue = Column(document.goal, &LevelGoalEntry::value);
    targetItemCountValue = Column(document.goal, &LevelGoalEntry::count);
}

int MatchLevelMap::RandomNormalItemColor() const { return engine::Random::Pick(normalItemColor); }

// Asking has a side effect: each call counts, even one that is refused. With a maximum of 2 the
// first two calls for a kind answer true and the third raises the count to 3 and answers false, as
// do later ones until a level is loaded again. A kind without an entry is not limited.
bool MatchLevelMap::CanGetForceRandomResetItem(ItemType itemType, int itemValue) {
    if (resetForceRandomItemType.empty()) return true;
    for (std::size_t i = 0; i < resetForceRandomItemType.size(); ++i) {
        if (resetForceRandomItemType[i] != itemType || resetForceRandomItemValue[i] != itemValue) continue;
        ++resetForceRandomItemCount[i];
        if (resetForceRandomItemCount[i] > resetForceRandomItemCountMax[i]) return false;
    }
    return true;
}

bool MatchLevelMap::InitItemAndSlot(LevelBoard& controller, const LevelDocument& rootNode) {
    // Checked for the whole document first, because the loop below uses what the pools return
    // without testing it, and stopping halfway would leave objects taken and the grids partly
    // filled.
    if (const std::optional<std::string> missing = MissingTemplate(rootNode)) {
        engine::Log::Error("board cannot be built: " + *missing + " has no template");
        return false;
    }
    rows = rootNode.rows;
    columns = rootNode.columns;
    distance = 0.85f;
    // The longer side sets the scale for both axes: 10 rows by 8 columns gives 8 / 10 = 0.8. This
    // and the size must be set before the loop, since CellLocalPosition reads them.
    scale = 8.f / static_cast<float>(std::max(rows, columns));

    controller.itemList = BoardGrid<ItemBase*>(rows, columns);
    controller.slotList = BoardGrid<SlotBase*>(rows, columns);
    ManagerPool& pools = *ManagerPool::Instance();
    const glm::vec3 cellScale(scale);
    for (int x = 0; x < rows; ++x) {
        for (int y = 0; y < columns; ++y) {
            const LevelCell& cell = rootNode.Cell(x, y);
            const glm::vec3 place = CellLocalPosition(x, y);

            ItemBase* item = pools.poolItem->GetObject(cell.itemType)->GetComponent<ItemBase>();
            controller.itemList(x, y) = item;
            item->levelBoard = &controller;
            item->Init(x, y, cell.itemValue);
            item->gameObject->SetParent(controller.gameObject, false);
            item->transform().localScale = cellScale;
            item->transform().localPosition = place;
            item->gameObject->SetActive(true);

            SlotBase* slot = pools.poolSlot->GetObject(cell.slotType)->GetComponent<SlotBase>();
            controller.slotList(x, y) = slot;
            slot->levelBoard = &controller;
            slot->Init(x, y, cell.slotValue);
            slot->gameObject->SetParent(controller.gameObject, false);
            slot->transform().localScale = cellScale;
            slot->transform().localPosition = place;
            slot->gameObject->SetActive(true);

            // Last, because SetItem needs the cell's coordinates and board, and makes the piece a
            // child of the cell. The piece's local scale then becomes 1, so that the board scale
            // is not applied twice.
            slot->SetItem(item);
        }
    }
    controller.transform().localPosition = {0.f, -1.f, 0.f};
    // A second pass, since a cell's outline depends on all eight neighbours, and those to the
    // right and below are not in the grid yet while the first pass runs.
    for (SlotBase* slot : controller.slotList) slot->ShowSide();

    topX.assign(static_cast<std::size_t>(columns), 0);
    bottomX.assign(static_cast<std::size_t>(columns), 0);
    // Each scan stops at its first real cell, so gaps in between are ignored: a column of gap,
    // cell, gap, cell, gap gets top 1 and bottom 3.
    for (int y = 0; y < columns; ++y) {
        const auto isCell = [&](int x) { return rootNode.Cell(x, y).slotType != SlotType::SlotNull; };
        for (int x = 0; x < rows; ++x) {
            if (isCell(x)) {
                topX[static_cast<std::size_t>(y)] = x;
                break;
            }
        }
        for (int x = rows - 1; x >= 0; --x) {
            if (isCell(x)) {
                bottomX[static_cast<std::size_t>(y)] = x;
                break;
            }
        }
    }
    return true;
}

glm::vec3 MatchLevelMap::CellLocalPosition(int x, int y) const {
    // Centres the indices around 0: with 8 columns, column 0 gives 0 - 4 + 0.5 = -3.5 and column 7
    // gives 3.5. Rows are negated below because row 0 is at the top while y grows upwards.
    const auto offset = [](int index, int count) { return static_cast<float>(index) - count * 0.5f + 0.5f; };
    return {scale * (distance * offset(y, columns)), -(scale * distance * offset(x, rows)), 0.f};
}

std::optional<glm::ivec2> MatchLevelMap::CellAtLocalPosition(glm::vec3 local) const {
    const float pitch = scale * distance;
    if (pitch <= 0.f) return std::nullopt;
    const auto index = [pitch](float along, int count) {
        // The inverse of CellLocalPosition: with pitch 0.85 and 8 columns, -2.975 gives -3.5 + 4 =
        // 0.5, so column 0. It must round down, as a plain cast would turn -0.3, a point just off
        // the board, into index 0.
        return static_cast<int>(std::floor(along / pitch + count * 0.5f));
    };
    const int x = index(-local.y, rows);
    const int y = index(local.x, columns);
    // Only the bounds are tested, so a gap inside the board is still returned as a cell.
    if (x < 0 || x >= rows || y < 0 || y >= columns) return std::nullopt;
    return glm::ivec2(x, y);
}
