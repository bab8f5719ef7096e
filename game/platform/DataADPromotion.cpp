#include "game/platform/DataADPromotion.h"

#include <algorithm>

#include "engine/render/PictureCheck.h"
#include "engine/services/Host.h"
#include "engine/services/Http.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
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

void DataADPromotion::Start(PromotionCache* cache) {
    cache_ = cache;
    if (!engine::Http::HasBaseUrl()) return;
    started_ = true;
    listRequest_ = engine::Http::Get(url_);
}

void DataADPromotion::Update() {
    if (!started_ || loaded_) return;
    if (listRequest_) {
        if (!listRequest_->done) return;
        const engine::HttpResponse response = std::move(listRequest_->response);
        listRequest_.reset();
        if (!response.ok || response.body.size() > maxListBytes) {
            engine::Log::Error(clickKey_ + " promotion list not loaded (" +
                               (response.ok ? std::string("too long") : response.error) + ")");
            return Finish();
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
                    cache_->Forget(name);
                }
            }
            pending_.push_back({entry, engine::Http::Get(entry.image), order});
        }
    }
    for (Pending& pending : pending_) {
        if (!pending.request || !pending.request->done) continue;
        engine::HttpResponse response = std::move(pending.request->response);
        pending.request.reset();
        if (!response.ok || !engine::DecodesAsPicture(response.body)) {
            engine::Log::Error(clickKey_ + " promotion picture of " + pending.entry.id + " skipped (" +
                               (response.ok ? std::string("not a picture") : response.error) + ")");
            continue;
        }
        const std::string name = PromotionCache::FileName(cachePrefix_, pending.entry);
        if (cache_ && !name.empty()) cache_->Write(name, response.body);
        Keep(pending.entry, std::move(response.body), pending.order);
    }
    if (std::any_of(pending_.begin(), pending_.end(), [](const Pending& p) { return p.request != nullptr; })) return;
    Finish();
}

void DataADPromotion::Keep(const PromotionEntry& entry, std::string picture, size_t order) {
    (entry.big ? big_ : small_).push_back({entry, std::move(picture), order});
}

void DataADPromotion::Finish() {
    pending_.clear();
    const auto byOrder = [](const LoadedPromotion& a, const LoadedPromotion& b) { return a.order < b.order; };
    std::sort(big_.begin(), big_.end(), byOrder);
    std::sort(small_.begin(), small_.end(), byOrder);
    std::stable_sort(small_.begin(), small_.end(), [this](const LoadedPromotion& a, const LoadedPromotion& b) {
        return GetClickADCount(a.entry.target) < GetClickADCount(b.entry.target);
    });
    loaded_ = true;
    if (!doneMessage_.empty()) engine::Log::Dev(doneMessage_);
    OnIconLoaded.Invoke();
}

int DataADPromotion::GetClickADCount(const std::string& target) const {
    return engine::Prefs::GetInt(clickKey_ + target);
}

void DataADPromotion::ButtonClickAD(const std::string& target) {
    engine::Host::OpenUrl(target);
    engine::Prefs::SetInt(clickKey_ + target, GetClickADCount(target) + 1);
}
