#pragma once

// The exit codes of the headless plays, sim and replay.
namespace SimExit {
constexpr int badLevel = 1;
constexpr int badInput = 2;
constexpr int neverSettled = 3;
constexpr int noScreenshot = 4;
constexpr int notSaved = 5;
// A replay's level did not take an action as the kept play's level did.
constexpr int wentOtherwise = 6;
// No window could be opened to watch a replay in.
constexpr int noWindow = 7;
}  // namespace SimExit
