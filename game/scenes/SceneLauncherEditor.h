#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/board/LevelDocument.h"
#include "game/scenes/SceneLauncherBase.h"

class MatchController;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The designer's place: the board of a level file from the editor folder, painted from a palette
// while editing, played at once, saved back. Only this scene writes level files.
class SceneLauncherEditor : public SceneLauncherBase {
public:
    // Builds the scene's objects; registered under the scene's stored name.
    static void BuildScene();
    // Text of the level-number field; typing digits changes it, Return reloads.
    std::string inputField;

    void OnSceneEnter() override;
    void OnSceneUpdate() override;
    void UIBaseInit() override;

    // Reads the typed level in place. A number that is not one, or a file that cannot be read or
    // built, is reported on the status line and in the log, and the board stays as it was.
    void ReLoad();
    // Steps the field to the level before or after and reloads.
    void ButtonStepLevel(int delta);
    // Writes the document to the editor folder, whole or not at all.
    void ButtonSave();
    // Plays the document as it stands (saved or not); pressed again while playing, back to editing
    // once the board is still.
    void ButtonPlay();
    void SelectBrush(int index);
    // The brush in slot `slot` of the palette page shown.
    void ButtonBrush(int slot);
    void ButtonPalettePage();
    void ButtonMoves(int delta);
    void ButtonColour(int colour);
    // Raises or lowers the goal of the selected brush's kind.
    void ButtonGoal(int delta);

    bool Playing() const { return playing; }
    int SelectedBrush() const { return brushIndex; }
    // The document being edited, unsaved changes included.
    const LevelDocument& Document() const { return document; }
    const std::string& Status() const;

    // Wired by the scene builder.
    engine::Text* fieldText = nullptr;
    engine::Text* statusText = nullptr;
    engine::Text* playText = nullptr;
    engine::Text* goalText = nullptr;
    std::vector<engine::GameObject*> brushButtons;
    std::vector<engine::Image*> brushImages;
    std::vector<engine::GameObject*> brushMarks;
    std::vector<engine::Image*> colourImages;

    static constexpr int brushesPerPage = 8;

private:
    // The board of the document rebuilt from the pools; `play` starts the opening sequence and lets
    // the board take touches, otherwise touches paint.
    void Rebuild(bool play);
    void Edited(bool changed);
    // Keeps the work for the next Editor scene (a level played to its end reloads the scene).
    void Remember() const;
    void ShowField(std::string text);
    void Report(const std::string& line, bool fault);
    void RefreshToolbar();
    void PaintUnderPointer();

    LevelDocument document;
    // Since the last save or load.
    bool unsaved = false;
    bool playing = false;
    int brushIndex = 1;
    int palettePage = 0;
    // The cell last painted in this stroke, so that a held pointer paints each cell once.
    std::optional<std::pair<int, int>> strokeCell;
    engine::Weak<MatchController> controller;

    MatchController* Level() const override { return controller.Get(); }
};
