#pragma once
#include "game/frame/PanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Announces a tool that has just become available; closing it unlocks the tool with two for free.
class PanelToolUnlock : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr int kFreeTools = 2;
    // The tool announced, 1 to 7; set before the panel opens.
    static inline int toolIndex = 1;

    engine::Image* toolImage = nullptr;
    engine::Text* toolName = nullptr;

    // Announces the first of the tools `firstTool` to `lastTool` whose unlock level the current level
    // has reached and which is still locked; false when there is none. At most one per call.
    static bool AnnounceDueTool(int firstTool, int lastTool);

    void OnEnter() override;
    // The tool is given as the panel starts to close, unlock flag and free tools in one write.
    void Close() override;
};
