#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The tutorial of the current level: a fixed series of steps read from the level's tutorial
// document. Board positions are (x, y) = (row, column).
class MatchTip {
public:
    // tipIndex of a level without tutorial: above any step count, so nothing is shown or hidden.
    static constexpr int kNoTutorial = 100;

    engine::Weak<engine::GameObject> tipMask;
    int tipIndex = kNoTutorial;
    int tipTotalCount = 0;
    std::vector<std::string> tipTextName;
    std::vector<std::vector<glm::ivec2>> tipItemPos;
    std::vector<int> tipSlotPosY;
    std::vector<bool> showExit;
    std::vector<bool> showTarget;
    std::vector<bool> markMatchPos;
    std::vector<glm::ivec2> handPos;

    // "MatchTip/Level001": the resource of level 1's tutorial.
    static std::string TipResourceName(int levelIndex);

    // Reads the level's tutorial document; a level without one, or with a malformed one (one log
    // line), has no tutorial.
    void Init(int levelIndex);
    // Reads a tutorial document; false, with one log line naming `sourceName`, when it is malformed,
    // and then the level has no tutorial.
    bool InitFrom(std::string_view text, std::string_view sourceName);

    // Every position of `step` (its pieces and its hand) lies on a board of that size.
    bool StepFitsBoard(int step, int rows, int columns) const;

private:
    void Clear();
};
