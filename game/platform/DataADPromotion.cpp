/*
 * Loads a list of promotions and their pictures without blocking, then hands them out by index and
 * counts the clicks on each. Start sends the list request, and repeated calls of Update poll it
 * and the picture requests until none is open. Only then, and once the caller allows it, does
 * Finish sort the results and raise the loaded event. DataADMoreGame builds on this with a fixed
 * set of one big and several small promotions.
 */
#include "game/platform/DataADPromotion.h"

#include <algorithm>

#include "engine/render/MemoryPictures.h"
#include "engine/render/PictureCheck.h"
#include "engine/services/Host.h"
#include "engine/services/Http.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/platform/PromotionCache.h"

namespace {
// Lists are short texts; anything longer is not a list.
constexpr size_t maxListBytes = 64 * 1024;
}  // namespace

DataADPromotion::DataADPromotion(std::string url, std::string clickKey, std::string cachePrefix,
                                 std::string doneMessage)
    : url_(std::move(url)),
      clickKey_(std::move(clickKey)),
      cachePrefix_(std::move(cachePrefix)),
      doneMessage_(std::move(doneMessage)) {}

// The cache may be null, and must otherwise outlive the fetching. With no base URL nothing starts,
// so Update stays idle and the loaded event is not raised.
void DataADPromotion::Start(PromotionCache* cache) {
    cache_ = cache;
    if (!engine::Http::HasBaseUrl()) return;
    started_ = true;
    listRequest_ = engine::Http::Get(url_);
}

void DataADPromotion::Update(bool mayAnnounce) {
    if (!started_ || loaded_) return;
    // Remembered, so that waiting for permission to announce does not run Fetch again.
    if (!fetched_) fetched_ = Fetch();
    if (fetched_ && mayAnnounce) Finish();
}

// True means nothing is left to wait for, not that it worked: a failed list also returns true and
// ends in empty lists.
bool DataADPromotion::Fetch() {
    if (listRequest_) {
        if (!listRequest_->done) return false;
        const engine::HttpResponse response = std::move(listRequest_->response);
        listRequest_.reset();
        if (!response.ok || response.body.size() > maxListBytes) {
            engine::Log::Error(clickKey_ + " promotion list not loaded (" +
                               (response.ok ? std::string("too long") : response.error) + ")");
            return true;
        }
        const std::vector<PromotionEntry> entries = ParsePromotionAnswer(response.body);
        for (size_t order = 0; order < entries.size(); ++order) {
            const PromotionEntry& entry = entries[order];
            const std::string name = PromotionCache::FileName(cachePrefix_, entry);
            if (cache_ && !name.empty()) {
                if (std::optional<std::string> cached = cache_->Read(name)) {
                    if (engine::DecodesAsPicture(*cached)) {
                        Keep(entry, std::move(*cached), order);
                        continue;
                    }
                    // A cached file that no longer decodes is dropped and its picture downloaded
                    // again below.
                    cache_->Forget(name);
                }
            }
            // The order is kept because cached pictures are stored at once and downloads finish in
            // any sequence.
            pending_.push_back({entry, engine::Http::Get(entry.image), order});
        }
    }
    for (Pending& pending : pending_) {
        if (!pending.request || !pending.request->done) continue;
        engine::HttpResponse response = std::move(pending.request->response);
        // Released before the checks, so a failed picture counts as finished too; a null request
        // marks an entry as dealt with.
        pending.request.reset();
        if (!response.ok || !engine::DecodesAsPicture(response.body)) {
            engine::Log::Error(clickKey_ + " promotion picture of " + pending.entry.id + " skipped (" +
                               (response.ok ? std::string("not a picture") : response.error) + ")");
            continue;
        }
        const std::string name = PromotionCache::FileName(cachePrefix_, pending.entry);
        // Has to come before Keep, which moves the body away.
        if (cache_ && !name.empty()) cache_->Write(name, response.body);
        Keep(pending.entry, std::move(response.body), pending.order);
    }
    return std::none_of(pending_.begin(), pending_.end(), [](const Pending& p) { return p.request != nullptr; });
}

void DataADPromotion::Keep(const PromotionEntry& entry, std::string picture, size_t order) {
    (entry.big ? big_ : small_).push_back({entry, engine::MemoryPictures::Add(std::move(picture)), order});
}

void DataADPromotion::Finish() {
    pending_.clear();
    const auto byOrder = [](const LoadedPromotion& a, const LoadedPromotion& b) { return a.order < b.order; };
    std::sort(big_.begin(), big_.end(), byOrder);
    std::sort(small_.begin(), small_.end(), byOrder);
    // Least clicked first, and the stable sort keeps list order among equals: clicks 2, 0, 0 give
    // second, third, first.
    std::stable_sort(small_.begin(), small_.end(), [this](const LoadedPromotion& a, const LoadedPromotion& b) {
        return GetClickADCount(a.entry.target) < GetClickADCount(b.entry.target);
    });
    loaded_ = true;
    if (!doneMessage_.empty()) engine::Log::Dev(doneMessage_);
    RaiseLoaded();
}

bool DataADPromotion::PromotionsAllowed() {
    const ManagerData& data = *ManagerData::Instance();
    return data.dataLevel.GetLevelUnlock(data.dataADOnline.showQuitAdLevel) && data.dataADOnline.GetADTime();
}

bool DataADPromotion::CanShowAD() const { return !small_.empty() && PromotionsAllowed(); }

int DataADPromotion::NextAdType(int adType) const {
    const int loaded = static_cast<int>(small_.size());
    // With three loaded, 0, 1, 2 lead to 1, 2, 0. A negative index or an empty list gives 0.
    return adType + 1 >= loaded || adType < 0 ? 0 : adType + 1;
}

const LoadedPromotion* DataADPromotion::Shown(int adType) const {
    // Checked first, since the upper bound of the clamp would be -1 for an empty list.
    if (small_.empty()) return nullptr;
    return &small_[static_cast<size_t>(std::clamp(adType, 0, static_cast<int>(small_.size()) - 1))];
}

int DataADPromotion::ClickShown(int adType) {
    if (const LoadedPromotion* shown = Shown(adType)) ButtonClickAD(shown->entry.target);
    return NextAdType(adType);
}

int DataADPromotion::GetClickADCount(const std::string& target) const {
    return engine::Prefs::GetInt(clickKey_ + target);
}

void DataADPromotion::ButtonClickAD(const std::string& target) {
    engine::Host::OpenUrl(target);
    engine::Prefs::SetInt(clickKey_ + target, GetClickADCount(target) + 1);
}

void DataADPromotion::RaiseLoaded() { OnIconLoaded.Invoke(); }

void DataADMoreGame::RaiseLoaded() {
    DataADPromotion::RaiseLoaded();
    OnMoreGameCountChange.Invoke();
}

bool DataADMoreGame::Complete() const { return !Big().empty() && Small().size() >= kSmallShown; }

bool DataADMoreGame::CanShowAD() const { return Complete() && PromotionsAllowed(); }

void DataADMoreGame::ButtonClickAD(const std::string& target) {
    DataADPromotion::ButtonClickAD(target);
    // Raised after the click is stored, so listeners that ask for the count get the new one.
    OnMoreGameCountChange.Invoke();
}

int DataADMoreGame::GetMoreGameCount() const {
    // Guards the Front call and the indexing below. The result runs from 0 to kSmallShown + 1.
    if (!Complete()) return 0;
    int never = GetClickADCount(Big().front().entry.target) == 0 ? 1 : 0;
    for (size_t k = 0; k < kSmallShown; ++k) never += GetClickADCount(Small()[k].entry.target) == 0 ? 1 : 0;
    return never;
}
