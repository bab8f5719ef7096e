#include "game/platform/SystemPorting.h"

#include "engine/services/Host.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/platform/DesktopShell.h"
#include "game/platform/DesktopStore.h"
#include "game/platform/DesktopVideo.h"

void SystemPorting::OpenShare() {
    SendMesseageToAndroid(kOpenShare);
    DesktopShell::AnswerShare();
}

void SystemPorting::OpenFullScreenAd() {
    ManagerData& data = *ManagerData::Instance();
    DataADOnline& online = data.dataADOnline;
    if (!online.showFullAd || !online.GetADTime()) return;
    ++online.showFullAdCount;
    // Level ends go on counting while the level is still locked; only an advertisement resets them.
    if (online.showFullAdCount < online.showFullAdRate || !data.dataLevel.GetLevelUnlock(online.showFullAdLevel))
        return;
    online.showFullAdCount = 0;
    SendMesseageToAndroid(kOpenFullScreenAd);
    engine::Log::Dev("FullAd");
}

void SystemPorting::OpenVideoAd() {
    // Stored before the host hears of it, so that its report finds the request even after a restart.
    engine::Prefs::SetInt(kVideoWaitingKey, 1);
    SendMesseageToAndroid(kOpenVideoAd);
    DesktopVideo::Answer();
}

void SystemPorting::Open5Star() {
    SendMesseageToAndroid(kOpen5Star);
    DesktopShell::AnswerRate();
}

void SystemPorting::BuyItem(int itemIndex) {
    // Stored before the host hears of it, so that its answer finds the request even after a restart.
    ManagerData::Instance()->dataPurchase.AddWaiting(itemIndex);
    SendMesseageToAndroid(kBuyItem + itemIndex);
    DesktopStore::Answer(itemIndex);
}

void SystemPorting::OpenRank() {
    SendMesseageToAndroid(kOpenRank);
    DesktopShell::AnswerRank();
}

void SystemPorting::EnterStage(int stage) { SendMesseageToAndroid(kEnterStage + stage); }

void SystemPorting::WinStage(int stage) { SendMesseageToAndroid(kWinStage + stage); }

void SystemPorting::LoseStage(int stage) { SendMesseageToAndroid(kLoseStage + stage); }

void SystemPorting::SendMesseageToAndroid(int msg) { engine::Host::Send(msg); }
