#include "game/platform/SystemPorting.h"

#include "engine/services/Host.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/platform/DesktopShell.h"
#include "game/platform/DesktopStore.h"
#include "game/platform/DesktopVideo.h"

void SystemPorting::OpenShare() {
    SendMessageToHost(kOpenShare);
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
    SendMessageToHost(kOpenFullScreenAd);
    engine::Log::Dev("FullAd");
}

void SystemPorting::OpenVideoAd() {
    // Stored before the host hears of it, so that its report finds the request even after a restart.
    engine::Prefs::SetInt(kVideoWaitingKey, 1);
    SendMessageToHost(kOpenVideoAd);
    DesktopVideo::Answer();
}

void SystemPorting::Open5Star() {
    SendMessageToHost(kOpen5Star);
    DesktopShell::AnswerRate();
}

void SystemPorting::BuyItem(int itemIndex) {
    // Stored before the host hears of it, so that its answer finds the request even after a restart.
    ManagerData::Instance()->dataPurchase.AddWaiting(itemIndex);
    SendMessageToHost(kBuyItem + itemIndex);
    DesktopStore::Answer(itemIndex);
}

void SystemPorting::OpenRank() {
    SendMessageToHost(kOpenRank);
    DesktopShell::AnswerRank();
}

void SystemPorting::EnterStage(int stage) { SendMessageToHost(kEnterStage + stage); }

void SystemPorting::WinStage(int stage) { SendMessageToHost(kWinStage + stage); }

void SystemPorting::LoseStage(int stage) { SendMessageToHost(kLoseStage + stage); }

void SystemPorting::SendMessageToHost(int msg) { engine::Host::Send(msg); }
