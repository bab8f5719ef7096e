#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Text;

// The development console of the desktop build: it plays the host's part by delivering the host's
// callbacks ("notifyItemBought 9", "notifyVideoReady 1", "addGold") to the scene object
// "SystemNotify", from a line typed on screen (the Backquote key opens it, Return runs it) or from a
// file of commands, where "wait SECONDS" spaces the lines out. Unknown commands and bad arguments are
// one log line each and change nothing. While open it holds the keyboard: what is typed goes into its
// line and no game key acts; Escape or Backquote closes it.
class HostConsole : public Component {
public:
    // A development command of the game's own; false when its arguments are bad.
    using Command = std::function<bool(std::string_view arguments)>;

    static constexpr std::size_t maxFileBytes = 256 * 1024;
    static constexpr double maxWaitSeconds = 3600.0;
    static constexpr std::string_view receiverObject = "SystemNotify";

    // The console on an object of its own that survives scene changes.
    static HostConsole* Create();
    static void RegisterCommand(std::string name, Command command);

    // The lines of a command file; nothing, with a log line, when it cannot be read or is too large.
    static std::optional<std::vector<std::string>> ReadFile(const std::string& path);
    // Runs the lines in order from the next frame on, "wait" lines spacing them out.
    void Queue(const std::vector<std::string>& lines);
    // Runs one line at once (a host callback arrives at the start of the next frame).
    static void Run(std::string_view line);

    bool IsOpen() const { return open_; }
    std::size_t PendingLines() const { return pending_.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // At the start of the frame, before any component reads a key.
    static void ReadKeyboardOfCurrent();
    void ReadKeyboard();
    void TypeText(std::string_view utf8);
    void Backspace();
    void RunPending();
    void SetOpen(bool open);
    void ShowTyped();

    static inline Weak<HostConsole> current_;
    std::deque<std::string> pending_;
    double waitLeft_ = 0.0;
    bool open_ = false;
    bool holding_ = false;
    std::string typed_;
    GameObject* panel_ = nullptr;
    Text* line_ = nullptr;
};

}  // namespace engine
