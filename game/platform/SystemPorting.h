#pragma once
#include <string_view>

// The messages the game sends to the host, the application shell that runs purchases,
// advertisements, sharing, rating, the leaderboard and level analytics. Each is one integer.
class SystemPorting {
public:
    // The host class whose "saveParam" receives the messages.
    static constexpr std::string_view androidPkg = "com.quenbrook.game.free.Game";

    static constexpr int kOpenShare = 1;
    static constexpr int kOpenFullScreenAd = 3;
    static constexpr int kOpenVideoAd = 8;
    static constexpr int kOpen5Star = 30;
    static constexpr int kBuyItem = 50;
    static constexpr int kOpenRank = 101;
    static constexpr int kEnterStage = 20000;
    static constexpr int kWinStage = 30000;
    static constexpr int kLoseStage = 40000;

    static void OpenShare();
    // Run at every level end: asks for a full-screen advertisement every few level ends, once the
    // online configuration allows it, the player has had the game for a while and the configured
    // level is open.
    static void OpenFullScreenAd();
    // The host calls back when the video has been watched; only an answer to a request made here
    // pays, and only once.
    static void OpenVideoAd();
    // Stored: a video asked of the host that has not yet been reported watched.
    static constexpr const char* kVideoWaitingKey = "VideoWaiting";
    static void Open5Star();
    // Nothing is granted here: the host calls back when the purchase has gone through, and only an
    // answer to a request made here grants anything.
    static void BuyItem(int itemIndex);
    static void OpenRank();
    static void EnterStage(int stage);
    static void WinStage(int stage);
    static void LoseStage(int stage);

    static void SendMessageToHost(int msg);
};
