#include "game/platform/ManagerPromotion.h"

#include <algorithm>

#include "game/data/ManagerData.h"
#include "game/frame/ManagerScene.h"

namespace {
// The places that rotate, registered by their layers' registries at start.
std::vector<std::function<void()>>& Rotations() {
    static std::vector<std::function<void()>> rotations;
    return rotations;
}
}  // namespace

void ManagerPromotion::AddRotation(std::function<void()> changeAdType) {
    Rotations().push_back(std::move(changeAdType));
}

void ManagerPromotion::OnInitialized() {
    ManagerScene::Instance()->OnLoadSceneEnd.Subscribe(this, [this] { OnLoadSceneEnd(); });
}

void ManagerPromotion::OnLoadSceneEnd() {
    // The displays that had subscribed belonged to the scene just left.
    for (DataADPromotion* list : Lists()) list->OnIconLoaded.Clear();
    dataADMoreGame.OnMoreGameCountChange.Clear();
    for (const auto& changeAdType : Rotations()) changeAdType();
}

std::array<DataADPromotion*, 4> ManagerPromotion::Lists() {
    return {&dataADIcon, &dataADSetting, &dataADQuit, &dataADMoreGame};
}

void ManagerPromotion::StartDownloads(const std::filesystem::path& dataFolder) {
    cache_ = std::make_unique<PromotionCache>(dataFolder);
    trimmed_ = false;
    for (DataADPromotion* list : Lists()) list->Start(cache_.get(), &fetcher_);
}

void ManagerPromotion::Update() {
    // The places show a loaded list only once the configuration says whether they may.
    const bool configured = ManagerData::Instance()->dataADOnline.IsApplied();
    fetcher_.Update();
    for (DataADPromotion* list : Lists()) list->Update(configured);
    const auto lists = Lists();
    if (trimmed_ || !cache_ || !std::all_of(lists.begin(), lists.end(), [](auto* list) { return list->IsLoaded(); }))
        return;
    trimmed_ = true;
    fetcher_.ForgetFinished();
    std::vector<std::string> inUse;
    for (const DataADPromotion* list : lists)
        inUse.insert(inUse.end(), list->CachedNames().begin(), list->CachedNames().end());
    cache_->Trim(inUse);
}
