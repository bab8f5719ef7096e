/*
 * Edits one LevelDocument and shows it as a live board. A toolbar press or a painted stroke
 * changes the document through LevelEdit, Edited marks it unsaved, and Rebuild clears the board,
 * builds it again from the document, keeps a copy in the carried work and refreshes the displays
 * and the toolbar. The document is the source and the board its picture, so leaving play brings
 * back what was painted. The row builders must fill the widget vectors before the first Rebuild,
 * because RefreshToolbar indexes them.
 */
#include "game/scenes/SceneLauncherEditor.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <variant>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/board/LevelEdit.h"
#include "game/board/MatchLevelMap.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/match/MatchController.h"
#include "game/match/UITarget.h"
#include "game/match/UITargetTip.h"
#include "game/scenes/EditorPalette.h"
#include "game/scenes/SceneLauncherGame.h"
#include "game/scenes/SceneRoots.h"
#include "game/types/BombType.h"

namespace {

// Limits typing to 9999, far inside an int. ShowField itself does not apply the limit.
constexpr std::size_t kFieldDigitsMax = 4;
constexpr uint32_t kEditingSeed = 7;

// The document the designer works on outlives the scene: a level played to its end reloads the
// Editor scene, which picks the work up where it was.
struct CarriedWork {
    int level = 0;
    LevelDocument document;
    bool unsaved = false;
};
// Empty until the first Rebuild. It holds the work of one level only, so moving to another level
// replaces it.
std::optional<CarriedWork> carried;

// A board to start painting on when the level has no file yet.
LevelDocument BlankLevel() {
    constexpr int kSide = 9;
    LevelDocument blank;
    blank.move = 20;
    blank.normalItemColor = {1, 2, 3, 4};
    blank.resetItem = {{ItemType::ItemNormal, 0}};
    blank.goal = {{ItemType::ItemNormal, 1, 10}};
    blank.rows = blank.columns = kSide;
    // The number of cells has to agree with rows and columns: 9 by 9 gives 81 equal cells.
    blank.cells.assign(kSide * kSide, {SlotType::SlotNormal, 0, ItemType::ItemNormal, 0});
    return blank;
}

int CurrentLevel() { return ManagerData::Instance()->dataLevel.currentLevelIndex; }

// The status line of a level read from its file.
std::string FromFileLine() {
    const int level = CurrentLevel();
    return MatchLevelMap::LevelFileName(level) + " from " + MatchLevelMap::EditorFilePath(level);
}

// The document of a level file, or why it cannot be used.
std::variant<LevelDocument, std::string> ReadLevelFile(int level) {
    // A file passes three gates: it can be read, it parses, and what it names has a template. The
    // caller tells the outcomes apart by the type held, a string being the fault already worded
    // for the status line.
    const std::string name = MatchLevelMap::LevelFileName(level);
    const std::string path = MatchLevelMap::EditorFilePath(level);
    std::string fault;
    const std::optional<std::string> text = engine::Resources::ReadFile(path, &fault);
    if (!text) return name + ": " + path + " " + fault;
    LevelDocumentResult result = LevelDocument::Parse(*text);
    if (const auto* error = std::get_if<LevelDocumentError>(&result)) return error->Describe(name);
    LevelDocument document = std::get<LevelDocument>(std::move(result));
    // A document can be well formed and still name something the game has no template for.
    // Refusing it here keeps it away from the board.
    if (const std::optional<std::string> missing = MatchLevelMap::MissingTemplate(document))
        return name + ": " + *missing + " has no template";
    return document;
}

}  // namespace

// Settles the current level first, since the file name, the status line and the carried copy all
// depend on it. The document then comes from the carried work, from the level's file or from a
// blank board, in that order.
void SceneLauncherEditor::OnSceneEnter() {
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    ManagerScene::Instance()->NowSceneName = SceneName::Editor;
    // A request without a positive level keeps the one that is already current.
    if (const int level = ManagerScene::Instance()->Request().level; level > 0)
        ManagerData::Instance()->dataLevel.currentLevelIndex = level;
    const int level = CurrentLevel();
    ShowField(std::to_string(level));
    // The carried copy goes before the file, otherwise unsaved strokes would be lost when a
    // finished play reloads the scene. It counts only for the same level.
    if (carried && carried->level == level) {
        document = carried->document;
        unsaved = carried->unsaved;
        Report(MatchLevelMap::LevelFileName(level) + (unsaved ? ": back to editing (not saved)" : ": back to editing"),
               false);
    } else {
        auto read = ReadLevelFile(level);
        if (auto* fault = std::get_if<std::string>(&read)) {
            document = BlankLevel();
            // No file matches the blank board, so it is unsaved from the start.
            unsaved = true;
            Report(*fault + "; a blank board to paint", true);
        } else {
            document = std::get<LevelDocument>(std::move(read));
            Report(FromFileLine(), false);
        }
    }
    engine::GameObject* object = engine::GameObject::Create("MatchController");
    auto* board = object->AddComponent<MatchController>();
    controller = board;
    HandOverLevel(*board);
    // The scene opens in editing even when it was reloaded out of a play. The controller has to be
    // set by now, because Rebuild returns at once without one.
    Rebuild(false);
}

// Rebuild calls this after each board it manages to build, so the displays are handed a controller
// that already holds the new document.
void SceneLauncherEditor::UIBaseInit() { InitDisplaysUnder("/EditorScene", controller.Get()); }

// Works on a copy of the field, so the text on screen is set only when it changed. Digits and
// Backspace come before Return, so a digit typed in the same frame as Return still counts.
void SceneLauncherEditor::OnSceneUpdate() {
    std::string typed = inputField;
    for (const char c : engine::Input::TypedText()) {
        if (c >= '0' && c <= '9' && typed.size() < kFieldDigitsMax) typed += c;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace) && !typed.empty()) typed.pop_back();
    if (typed != inputField) ShowField(std::move(typed));
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) ReLoad();
    // In play the pointer belongs to the board, so a touch must not paint as well.
    if (!playing) PaintUnderPointer();
}

// The stroke has three states in strokeCell: empty while no stroke runs, (-1, -1) while it runs
// outside the board, and otherwise the cell painted last.
void SceneLauncherEditor::PaintUnderPointer() {
    if (!engine::Input::GetMouseButton()) {
        strokeCell.reset();
        return;
    }
    MatchController* board = controller.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!board || !board->matchMap || !camera || ManagerPanel::Instance()->OpenCount() > 0) return;
    // A stroke starts only in a frame where the button goes down. A pointer still held when a
    // panel closes therefore paints nothing until it is pressed again.
    if (!strokeCell && !engine::Input::GetMouseButtonDown()) return;
    const glm::vec3 world = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    // The board may be moved or scaled, so the point is taken back into its own space before a
    // cell is looked up. The fourth component is 1 so that the translation applies to it.
    const glm::vec4 local = glm::inverse(board->transform().LocalToWorld()) * glm::vec4(world, 1.f);
    const std::optional<glm::ivec2> cell = board->matchMap->CellAtLocalPosition(glm::vec3(local));
    if (!cell) {
        // Keeps the stroke alive off the board, so a drag that begins beside it or leaves it
        // paints again on reaching a cell.
        strokeCell = std::pair(-1, -1);
        return;
    }
    const std::pair at(cell->x, cell->y);
    // Without this a resting pointer would paint, and possibly rebuild the board, in each frame.
    // Only the last cell is remembered, so returning to an earlier one paints it again.
    if (strokeCell == at) return;
    strokeCell = at;
    const auto& brush = EditorPalette()[static_cast<std::size_t>(brushIndex)];
    Edited(LevelEdit::Paint(document, at.first, at.second, brush.brush));
}

// Does everything that can be refused, the number and the file, before changing any state, so a
// refusal leaves level, document and board in step.
void SceneLauncherEditor::ReLoad() {
    int level = 0;
    const char* end = inputField.data() + inputField.size();
    const auto [ptr, ec] = std::from_chars(inputField.data(), end, level);
    // The whole text must be a number: an empty field fails in from_chars, and 0 is refused by the
    // last test, while 007 is read as 7.
    if (ec != std::errc() || ptr != end || level <= 0) {
        Report("'" + inputField + "' is not a level number", true);
        return;
    }
    auto read = ReadLevelFile(level);
    if (auto* fault = std::get_if<std::string>(&read)) {
        Report(*fault + "; the board stays as it was", true);
        return;
    }
    // Comes before FromFileLine and Rebuild, which both ask for the current level.
    ManagerData::Instance()->dataLevel.currentLevelIndex = level;
    document = std::get<LevelDocument>(std::move(read));
    unsaved = false;
    Report(FromFileLine(), false);
    // Keeps the mode: a level loaded during play starts playing at once.
    Rebuild(playing);
}

void SceneLauncherEditor::ButtonStepLevel(int delta) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Steps from the current level, not from the digits typed. At level 1 a step down clamps to 1
    // and reads that file again. The clamp needs levelIndexMax to be at least 1.
    ShowField(std::to_string(std::clamp(CurrentLevel() + delta, 1, ManagerData::Instance()->dataLevel.levelIndexMax)));
    ReLoad();
}

// The file is that of the current level, whatever number stands in the field. A failed write
// leaves the document marked unsaved.
void SceneLauncherEditor::ButtonSave() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    const int level = CurrentLevel();
    const std::string path = MatchLevelMap::EditorFilePath(level);
    std::string fault;
    if (!engine::Resources::WriteFileAtomically(path, document.ToText(), &fault)) {
        Report("not saved: " + path + " " + fault, true);
        return;
    }
    unsaved = false;
    // The carried copy still says unsaved until it is taken again.
    Remember();
    Report("saved " + path, false);
}

void SceneLauncherEditor::ButtonPlay() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    MatchController* board = controller.Get();
    // Only leaving play has to wait for the board to take touches. A finished game is let through,
    // since its touches may stay off.
    if (playing && board && !board->isTouchEffective && !board->isGameOver) {
        Report("the board is still moving", false);
        return;
    }
    // Both directions build from the document, so what was done to the board in play is dropped on
    // return.
    Rebuild(!playing);
}

void SceneLauncherEditor::SelectBrush(int index) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Keeps brushIndex inside the palette, which painting, ButtonGoal and RefreshToolbar index
    // without a check of their own. The palette must not be empty.
    brushIndex = std::clamp(index, 0, static_cast<int>(EditorPalette().size()) - 1);
    Report("brush: " + std::string(EditorPalette()[static_cast<std::size_t>(brushIndex)].name), false);
    RefreshToolbar();
}

// Slot 3 of page 2 is brush 2 * 8 + 3 = 19, both counted from 0.
void SceneLauncherEditor::ButtonBrush(int slot) { SelectBrush(palettePage * brushesPerPage + slot); }

void SceneLauncherEditor::ButtonPalettePage() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Rounds up, so that a part-filled page counts: 20 brushes give 27 / 8 = 3 pages, and 16 give
    // 23 / 8 = 2. After the last page the remainder leads back to page 0, while the selected brush
    // stays as it was.
    const int pages = (static_cast<int>(EditorPalette().size()) + brushesPerPage - 1) / brushesPerPage;
    palettePage = (palettePage + 1) % pages;
    RefreshToolbar();
}

void SceneLauncherEditor::ButtonMoves(int delta) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // While playing, the condition stops before LevelEdit is called, so the document stays
    // untouched and Edited receives false. ButtonColour and ButtonGoal rely on the same order.
    Edited(!playing && LevelEdit::ChangeMoves(document, delta));
}

void SceneLauncherEditor::ButtonColour(int colour) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    Edited(!playing && LevelEdit::ToggleColour(document, colour));
}

void SceneLauncherEditor::ButtonGoal(int delta) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    const std::optional<LevelItemEntry>& goal = EditorPalette()[static_cast<std::size_t>(brushIndex)].brush.goal;
    if (!goal) {
        Report("this brush's kind is no goal", false);
        return;
    }
    // The buttons pass -1 or 1, and goalStep turns that into the number of pieces.
    Edited(!playing && LevelEdit::ChangeGoal(document, *goal, delta * LevelEdit::goalStep));
}

const std::string& SceneLauncherEditor::Status() const {
    // The result is a reference, so the empty text needs an object that outlives the call.
    static const std::string none;
    return statusText ? statusText->text : none;
}

// The common end of each edit. A change that had no effect neither marks the document unsaved nor
// costs a rebuild.
void SceneLauncherEditor::Edited(bool changed) {
    if (!changed) return;
    unsaved = true;
    Rebuild(false);
}

void SceneLauncherEditor::Remember() const { carried = CarriedWork{CurrentLevel(), document, unsaved}; }

// The old board is cleared, the new one built, and only then are the displays and the toolbar
// brought up to date. Both editing and play go through here.
void SceneLauncherEditor::Rebuild(bool play) {
    MatchController* board = controller.Get();
    if (!board) return;
    // Comes first, because a coroutine still running could reach for pieces that are about to be
    // recycled.
    board->StopAllCoroutines();
    if (board->matchMap) board->RecycleItemAndSlot();
    // The goal icons go back too, before UIBaseInit hands both displays the level again. The paths
    // repeat the names given in BuildGoals and BuildGoalsAnnouncement; an element not found is
    // passed over without a message.
    for (const char* path : {"/EditorScene/Canvas/HudBar/GoalFrame/UITarget", "/EditorScene/TipCanvas/UITargetTip"}) {
        if (engine::GameObject* icons = engine::GameObject::Find(path)) {
            if (auto* target = icons->GetComponent<TargetIcons>()) target->Recycle();
        }
    }
    // Pieces of any colour are drawn again at every rebuild; from the same seed, a stroke changes only
    // what it paints, not the colours around it. The stream then goes on from a fresh draw.
    const int nextSeed = engine::Random::Range(0, 1 << 30);
    // Play leaves the stream as it is, so its random pieces need not match those seen while
    // editing.
    if (!play) engine::Random::Seed(kEditingSeed);
    const bool built = board->InitWith(document);
    // Applies to both modes. Without it, whatever draws after an editing rebuild would get the
    // same numbers each time.
    engine::Random::Seed(static_cast<uint32_t>(nextSeed));
    // Taken before the result is looked at, so even a document that cannot be built is kept for
    // the next scene.
    Remember();
    if (!built) {
        Report(MatchLevelMap::LevelFileName(CurrentLevel()) + ": its board cannot be built", true);
        return;
    }
    playing = play;
    UIBaseInit();
    if (play) {
        // No pre-level tools: a choice made on a level's information panel belongs to that level.
        board->StartCoroutine(board->GameStart());
    } else board->SetTouchEffective(false);
    RefreshToolbar();
}

// Holds the digits alone in inputField, which ReLoad parses; the prefix exists only on screen,
// where 12 reads Level 12.
void SceneLauncherEditor::ShowField(std::string text) {
    inputField = std::move(text);
    if (fieldText) fieldText->text = "Level " + inputField;
}

void SceneLauncherEditor::Report(const std::string& line, bool fault) {
    if (fault) engine::Log::Error("editor: " + line);
    else engine::Log::Info("editor: " + line);
    if (statusText) statusText->text = line;
}

// Derives the whole toolbar from the document, the page, the brush and the mode, so callers change
// those and call this, without touching a widget.
void SceneLauncherEditor::RefreshToolbar() {
    const auto palette = EditorPalette();
    for (std::size_t slot = 0; slot < brushImages.size(); ++slot) {
        const std::size_t index = static_cast<std::size_t>(palettePage * brushesPerPage) + slot;
        // The last page may be part-filled: with 20 brushes, page 2 uses slots 0 to 3, and slots 4
        // to 7 are hidden and never read the palette.
        const bool used = index < palette.size();
        brushButtons[slot]->SetActive(used);
        if (used) brushImages[slot]->sprite = std::string(palette[index].sprite);
        if (slot < brushMarks.size()) brushMarks[slot]->SetActive(used && static_cast<int>(index) == brushIndex);
    }
    for (std::size_t i = 0; i < colourImages.size(); ++i) {
        // Colours count from 1 and the images from 0, in the order BuildLevelRow added them.
        const int colour = static_cast<int>(i) + 1;
        const bool on = std::find(document.normalItemColor.begin(), document.normalItemColor.end(), colour) !=
                        document.normalItemColor.end();
        // A colour left out is faded and not hidden, so it can still be pressed to bring it back.
        colourImages[i]->SetAlpha(on ? 1.f : 0.3f);
    }
    if (playText) playText->text = playing ? "Edit" : "Play";
    if (goalText) {
        const std::optional<LevelItemEntry>& goal = palette[static_cast<std::size_t>(brushIndex)].brush.goal;
        // Stays 0 when the document has no goal of the brush's kind.
        int count = 0;
        for (const LevelGoalEntry& entry : document.goal)
            if (goal && entry.type == goal->type && entry.value == goal->value) count = entry.count;
        goalText->text = goal ? "Goal " + std::to_string(count) : "No goal";
    }
}

namespace {

// Returns the label and not the button, for callers such as the play button whose caption changes
// later.
engine::Text* LabelledButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                             glm::vec2 position, glm::vec2 size, std::function<void()> onClick) {
    engine::Button* button = UiBuild::Button(parent, name, "ButtonBlue", position, size, std::move(onClick));
    engine::Text* text = UiBuild::Text(button->gameObject, "Label", label, 26, {0.f, 2.f}, size, UiBuild::kTextLight);
    text->bold = true;
    return text;
}

// The callbacks keep a plain pointer to the editor. The canvas lies under the root that carries
// the editor, so the buttons belong to the same scene tree.
void BuildTopRow(engine::GameObject* canvas, SceneLauncherEditor* editor) {
    constexpr float kY = 600.f;
    constexpr glm::vec2 kStep{50.f, 60.f};
    constexpr glm::vec2 kWide{100.f, 60.f};
    LabelledButton(canvas, "LevelBefore", "<", {-330.f, kY}, kStep, [editor] { editor->ButtonStepLevel(-1); });
    engine::Image* field = UiBuild::Image(canvas, "InputField", "ScoreFrame", {-240.f, kY}, {124.f, 60.f});
    editor->fieldText =
        UiBuild::Text(field->gameObject, "Text", "Level", 24, {0.f, 2.f}, {118.f, 56.f}, UiBuild::kTextLight);
    LabelledButton(canvas, "LevelAfter", ">", {-150.f, kY}, kStep, [editor] { editor->ButtonStepLevel(1); });
    LabelledButton(canvas, "ReLoad", "Load", {-65.f, kY}, kWide, [editor] { editor->ReLoad(); });
    LabelledButton(canvas, "Save", "Save", {45.f, kY}, kWide, [editor] { editor->ButtonSave(); });
    editor->playText = LabelledButton(canvas, "Play", "Play", {155.f, kY}, kWide, [editor] { editor->ButtonPlay(); });
}

void BuildPalette(engine::GameObject* canvas, SceneLauncherEditor* editor) {
    constexpr float kY = -545.f;
    constexpr float kPitch = 76.f;
    constexpr glm::vec2 kSlot{70.f, 70.f};
    engine::GameObject* row = UiBuild::Element(canvas, "Palette", {0.f, kY}, {720.f, 80.f});
    for (int slot = 0; slot < SceneLauncherEditor::brushesPerPage; ++slot) {
        // Slot 0 lies at -305 and slot 7 at -305 + 7 * 76 = 227. Its right edge at 262 stays clear
        // of the page button, which begins at 275.
        const glm::vec2 at{-305.f + kPitch * static_cast<float>(slot), 0.f};
        engine::Button* button = UiBuild::Button(row, "Brush" + std::to_string(slot), "ToolSlot", at, kSlot,
                                                 [editor, slot] { editor->ButtonBrush(slot); });
        // The three vectors grow together, so one slot number finds the button, its icon and its
        // mark.
        editor->brushButtons.push_back(button->gameObject);
        editor->brushImages.push_back(
            UiBuild::Image(button->gameObject, "Icon", "SlotNormal", {0.f, 0.f}, {54.f, 54.f}));
        // The icon and the mark let the press through to the button they cover.
        editor->brushImages.back()->raycastTarget = false;
        engine::Image* mark = UiBuild::Image(button->gameObject, "Chosen", "Check", {24.f, -24.f}, {30.f, 30.f});
        mark->raycastTarget = false;
        editor->brushMarks.push_back(mark->gameObject);
    }
    LabelledButton(row, "NextPage", ">>", {310.f, 0.f}, {70.f, 70.f}, [editor] { editor->ButtonPalettePage(); });
}

void BuildLevelRow(engine::GameObject* canvas, SceneLauncherEditor* editor) {
    constexpr float kY = -612.f;
    constexpr glm::vec2 kSmall{50.f, 50.f};
    engine::GameObject* row = UiBuild::Element(canvas, "LevelRow", {0.f, kY}, {720.f, 60.f});
    UiBuild::Text(row, "MovesLabel", "Moves", 22, {-320.f, 0.f}, {80.f, 40.f}, UiBuild::kTextLight);
    LabelledButton(row, "MovesLess", "-", {-258.f, 0.f}, kSmall, [editor] { editor->ButtonMoves(-1); });
    LabelledButton(row, "MovesMore", "+", {-204.f, 0.f}, kSmall, [editor] { editor->ButtonMoves(1); });
    for (int colour = 1; colour <= ColourCount; ++colour) {
        // Colour 1 lies at -130 and colour 3 at -30, 50 units to each step.
        const glm::vec2 at{-130.f + 50.f * static_cast<float>(colour - 1), 0.f};
        engine::Button* button =
            UiBuild::Button(row, "Colour" + std::to_string(colour), "ItemNormal" + std::to_string(colour), at,
                            {46.f, 46.f}, [editor, colour] { editor->ButtonColour(colour); });
        // The button's own picture is kept, since RefreshToolbar fades it to show the colour as
        // off.
        editor->colourImages.push_back(button->GetComponent<engine::Image>());
    }
    editor->goalText = UiBuild::Text(row, "GoalLabel", "Goal", 22, {202.f, 0.f}, {110.f, 40.f}, UiBuild::kTextLight);
    LabelledButton(row, "GoalLess", "-", {278.f, 0.f}, kSmall, [editor] { editor->ButtonGoal(-1); });
    LabelledButton(row, "GoalMore", "+", {332.f, 0.f}, kSmall, [editor] { editor->ButtonGoal(1); });
}

}  // namespace

void SceneLauncherEditor::BuildScene() {
    CreateSceneCamera();
    engine::GameObject* root = CreateSceneRoot("EditorScene");
    auto* editor = root->AddComponent<SceneLauncherEditor>();
    engine::GameObject* canvas = UiBuild::Canvas("Canvas", engine::SortingLayers::Default, 0, root)->gameObject;
    // Shares the game scene's display but leaves out the tools bar, whose place at the bottom the
    // palette takes.
    SceneLauncherGame::BuildHud(*root, *canvas, false);
    BuildTopRow(canvas, editor);
    editor->statusText = UiBuild::Text(canvas, "Status", "", 22, {0.f, -472.f}, {700.f, 30.f}, UiBuild::kTextDark);
    BuildPalette(canvas, editor);
    BuildLevelRow(canvas, editor);
}
