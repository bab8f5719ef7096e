#pragma once
#include <string>

namespace engine {
class Backend;
}
struct Replay;

// A kept play watched in `window` at a player's pace. The play is opened as the replay's header says
// in a data folder of its own (`dataDir`, else a fresh one removed at the end), so watching never
// touches the player's data; a hand makes each action just before it lands, and the watcher's keys
// pause, step and speed it up (WatchedWindow). It prints the lines `meadowpop replay --headless`
// prints, whatever the pace. At its end the result stays shown until the watcher leaves.
// `replayName` names the replay in the log. Returns 0 once the watcher has left, or sim's exit code
// for a play that cannot be opened, or that its level took otherwise than kept (told in the log; the
// watch goes on from there).
int WatchReplay(engine::Backend& window, const Replay& replay, const std::string& levelFile,
                const std::string& replayName, const std::string& dataDir = {});
