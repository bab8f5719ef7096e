#pragma once
#include <string>

#include "engine/core/Component.h"

class MatchController;

// One per scene: runs the scene's enter step when the scene starts and watches the back key.
class SceneLauncherBase : public engine::Component {
public:
    void Start() override;
    void Update() override;

    virtual void OnSceneEnter() {}
    virtual void OnSceneUpdate() {}
    virtual void OnSceneExit() {}
    virtual void UIBaseInit() {}
    void OnDestroy() override;
    // The level this scene plays; nullptr where it plays none.
    virtual MatchController* Level() const { return nullptr; }

    // The level the scene shown now plays, asked of its launcher: what the command line and the
    // tests drive. nullptr where no level is in play.
    static MatchController* LevelInPlay();

protected:
    // For a scene that, left alone, only breathes (the title, the map): the window may then drop to
    // a few frames a second, and takes the full rate back when the scene goes.
    void RestWhenLeftAlone();
    // Calls Init on every display element under the scene root, inactive ones included, parents first;
    // with a level, its displays are handed that level instead.
    static void InitDisplaysUnder(const std::string& rootPath, MatchController* level = nullptr);
    // The panels entered in this scene from now on that act on a level are handed `level`, and so
    // are the spin's moves.
    void HandOverLevel(MatchController& level);

private:
    bool rests_ = false;
};
