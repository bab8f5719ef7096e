#pragma once
#include <functional>
#include <string>

// The desktop has no share sheet, store page or leaderboard, so it answers those messages itself, as
// its store answers purchases: sharing copies a line inviting a friend to the clipboard, and each
// answer is a short notice to the player. The interface registers how a notice is shown and how a
// label reads in the player's language.
class DesktopShell {
public:
    static constexpr const char* kShareLine = "Come and play Meadow Pop with me!";
    static constexpr const char* kShared = "Copied to the clipboard, ready to share";
    static constexpr const char* kNotShared = "Sharing is not available in this version";
    static constexpr const char* kRated = "Thank you! Rating is not available in this version";
    static constexpr const char* kNoLeaderboard = "The leaderboard is not available in this version";

    using Notice = std::function<void(const std::string& english)>;
    using Translate = std::function<std::string(const std::string& english)>;
    static void SetInterface(Notice notice, Translate translate);

    static void AnswerShare();
    static void AnswerRate();
    static void AnswerRank();
};
