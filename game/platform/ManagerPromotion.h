#pragma once
#include <filesystem>
#include <memory>

#include "game/frame/ManagerBase.h"
#include "game/platform/DataADPromotion.h"
#include "game/platform/PromotionCache.h"

// The four promotion lists of a run, loaded once at start with their pictures cached in the data
// folder.
// Waits for: the promotion places (UIMoreGame, the settings panel's image, PanelQuitGame,
// PanelMoreGame), which will show these lists and count their clicks.
class ManagerPromotion : public ManagerBase<ManagerPromotion> {
public:
    DataADPromotion dataADIcon{"/ad/get_games_from_cocos2d.php?id=0&lang=zh", "ADIcon", "ADIcon----",
                               "关卡图标广告加载完成!"};
    DataADPromotion dataADSetting{"/left_ad/left_ad.php?id=1&lang=en", "ADSetting", "ADSetting----",
                                  "暂停广告加载完成!"};
    DataADPromotion dataADQuit{"/newgame/bigad.php?id=0&lang=zh", "ADQuit", "ADQuit----", "退出面板广告加载完成!"};
    DataADPromotion dataADMoreGame{"/ad/new_more/new_more.php", "ADMoreGame", "ADMoreGame----",
                                   "更多游戏广告加载完成!"};

    // Starts the four downloads, caching pictures in dataFolder.
    void Start(const std::filesystem::path& dataFolder);
    void Update() override;

private:
    std::unique_ptr<PromotionCache> cache_;
};
