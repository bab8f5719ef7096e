#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "game/frame/ManagerBase.h"
#include "game/platform/DataADPromotion.h"
#include "game/platform/PromotionCache.h"
#include "game/platform/PromotionFetcher.h"

// The four promotion lists of a run, loaded once at start with their pictures cached in the data
// folder. At the end of every scene load the places of the scene left are forgotten and each
// single-picture place moves on to its next game.
class ManagerPromotion : public ManagerBase<ManagerPromotion> {
public:
    // The single-picture places show no big games.
    DataADPromotion dataADIcon{"/ad/get_games_from_cocos2d.php?id=0&lang=zh", "ADIcon", "ADIcon----",
                               "关卡图标广告加载完成!", DataADPromotion::kSmallLoaded, 0};
    DataADPromotion dataADSetting{"/left_ad/left_ad.php?id=1&lang=en", "ADSetting", "ADSetting----",
                                  "暂停广告加载完成!", DataADPromotion::kSmallLoaded, 0};
    DataADPromotion dataADQuit{"/newgame/bigad.php?id=0&lang=zh", "ADQuit", "ADQuit----", "退出面板广告加载完成!",
                               DataADPromotion::kSmallLoaded, 0};
    DataADMoreGame dataADMoreGame{"/ad/new_more/new_more.php", "ADMoreGame", "ADMoreGame----", "更多游戏广告加载完成!"};

    // The places rotate themselves (they live above this layer); each registers its step here.
    static void AddRotation(std::function<void()> changeAdType);

    // Starts the four downloads, caching pictures in dataFolder.
    void StartDownloads(const std::filesystem::path& dataFolder);
    void Update() override;

protected:
    void OnInitialized() override;

private:
    void OnLoadSceneEnd();
    std::array<DataADPromotion*, 4> Lists();

    std::unique_ptr<PromotionCache> cache_;
    // One fetch of each picture for the four lists, a few at a time.
    PromotionFetcher fetcher_;
    // The cache is trimmed once, when every list has loaded.
    bool trimmed_ = false;
};
