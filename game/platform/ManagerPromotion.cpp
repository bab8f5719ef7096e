#include "game/platform/ManagerPromotion.h"

void ManagerPromotion::Start(const std::filesystem::path& dataFolder) {
    cache_ = std::make_unique<PromotionCache>(dataFolder);
    for (DataADPromotion* list : {&dataADIcon, &dataADSetting, &dataADQuit, &dataADMoreGame}) list->Start(cache_.get());
}

void ManagerPromotion::Update() {
    for (DataADPromotion* list : {&dataADIcon, &dataADSetting, &dataADQuit, &dataADMoreGame}) list->Update();
}
