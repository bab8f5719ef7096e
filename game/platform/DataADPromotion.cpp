/*
 * Loads a promotion list step by step, driven by repeated Update calls after Start. The list's
 * answer becomes candidates of two sizes, the candidates become cached or downloaded pictures, and
 * Finish orders the result and raises the events. Click counts kept in Prefs decide both which
 * small games are tried first and the order they end in. The more-games variant adds a
 * completeness test and a count of games never clicked.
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
// A picture that fails may be replaced by the next game of the list, a few times over.
constexpr size_t kTriesPerShown = 2;

// Why bytes cannot be a promoted game's picture, from their header alone; empty when they can.
std::string PictureFault(std::string_view bytes) {
    // The size test needs a readable header, so that is checked first. A side exactly equal to the
    // maximum still passes.
    const std::optional<engine::PictureSize> size = engine::ReadPictureSize(bytes);
    if (!size) return "not a picture";
    if (size->width > engine::maxPictureSide || size->height > engine::maxPictureSide)
        return "too large: " + std::to_string(size->width) + " x " + std::to_string(size->height) + ", at most " +
               std::to_string(engine::maxPictureSide) + " a side";
    return "";
}
}  // namespace

DataADPromotion::DataADPromotion(std::string url, std::string clickKey, std::string cachePrefix,
                                 std::string doneMessage, size_t smallLoaded, size_t bigLoaded)
    : url_(std::move(url)),
      clickKey_(std::move(clickKey)),
      cachePrefix_(std::move(cachePrefix)),
      doneMessage_(std::move(doneMessage)) {
    // Index 0 is small and 1 is big throughout. A wanted count of 0 also leaves no tries, so no
    // picture of that size is started.
    sizes_[0].wanted = smallLoaded;
    sizes_[1].wanted = bigLoaded;
}

// The cache and a shared fetcher are held as plain pointers and must outlive the loading. Without
// a base address started_ stays false, so Update does nothing and IsLoaded never turns true.
void DataADPromotion::Start(PromotionCache* cache, PromotionFetcher* fetcher) {
    cache_ = cache;
    fetcher_ = fetcher ? fetcher : &ownFetcher_;
    if (!engine::Http::HasBaseUrl()) return;
    started_ = true;
    listRequest_ = engine::Http::Get(url_);
}

// fetched_ remembers that the answers are in, so while the announcement waits Fetch is not run
// again. Both steps can happen in one call.
void DataADPromotion::Update(bool mayAnnounce) {
    if (!started_ || loaded_) return;
    if (!fetched_) fetched_ = Fetch();
    if (fetched_ && mayAnnounce) Finish();
}

bool DataADPromotion::Fetch() {
    if (listRequest_) {
        if (!listRequest_->done) return false;
        // The response is moved out before the request is dropped, since it lives inside the
        // request.
        const engine::HttpResponse response = std::move(listRequest_->response);
        listRequest_.reset();
        if (!response.ok || response.body.size() > maxListBytes) {
            engine::Log::Error(clickKey_ + " promotion list not loaded (" +
                               (response.ok ? std::string("too long") : response.error) + ")");
            // A failed list counts as fetched, so loading still ends, with both sizes empty.
            return true;
        }
        TakeList(response.body);
    }
    // A shared fetcher is updated by its owner; only the list's own one is driven from here.
    if (fetcher_ == &ownFetcher_) ownFetcher_.Update();
    for (Pending& pending : pending_)
        if (pending.fetch->done) TakePicture(pending);
    // Finished entries must go before StartPictures counts those on the way, or a failed picture
    // would still hold its slot and no replacement would start. They also hold a null fetch that
    // the loop above would dereference next time.
    std::erase_if(pending_, [](const Pending& pending) { return !pending.fetch; });
    StartPictures();
    return pending_.empty();
}

void DataADPromotion::TakeList(std::string_view answer) {
    const std::vector<PromotionEntry> entries = ParsePromotionAnswer(answer);
    // The place in the answer is recorded before sorting, so Finish can restore it. Big candidates
    // are tried in that order.
    for (size_t order = 0; order < entries.size(); ++order)
        sizes_[entries[order].big ? 1 : 0].candidates.push_back({entries[order], order});
    // The place shows the least clicked first, so those are the ones worth loading.
    std::stable_sort(sizes_[0].candidates.begin(), sizes_[0].candidates.end(),
                     [this](const Candidate& a, const Candidate& b) {
                         return GetClickADCount(a.entry.target) < GetClickADCount(b.entry.target);
                     });
    // With 4 wanted there are 8 tries, so up to four pictures may fail and still be replaced.
    for (Size& size : sizes_) size.triesLeft = size.wanted * kTriesPerShown;
}

void DataADPromotion::StartPictures() {
    for (const bool big : {false, true}) {
        Size& size = sizes_[big ? 1 : 0];
        const auto onTheWay = [&] {
            return static_cast<size_t>(std::count_if(pending_.begin(), pending_.end(), [big](const Pending& pending) {
                return pending.candidate.entry.big == big;
            }));
        };
        // With 3 loaded and 1 on the way, a size that wants 4 starts nothing more. Cached pictures
        // count as loaded at once.
        while (Loaded(big).size() + onTheWay() < size.wanted && size.triesLeft > 0 && !size.candidates.empty()) {
            const Candidate candidate = std::move(size.candidates.front());
            size.candidates.pop_front();
            --size.triesLeft;
            const std::string name = PromotionCache::FileName(cachePrefix_, candidate.entry);
            if (cache_ && !name.empty()) {
                if (std::optional<std::string> cached = cache_->Read(name)) {
                    if (PictureFault(*cached).empty()) {
                        cachedNames_.push_back(name);
                        Keep(candidate, std::move(*cached));
                        continue;
                    }
                    // A cached file that fails the check is dropped and the same candidate is
                    // downloaded instead, without using another try.
                    cache_->Forget(name);
                }
            }
            pending_.push_back({candidate, fetcher_->Get(candidate.entry.image)});
        }
    }
}

void DataADPromotion::TakePicture(Pending& pending) {
    const PromotionFetcher::Fetch& fetch = *pending.fetch;
    const PromotionEntry& entry = pending.candidate.entry;
    const std::string fault = fetch.ok ? PictureFault(fetch.body) : fetch.error;
    if (!fault.empty()) {
        engine::Log::Error(clickKey_ + " promotion picture of " + (entry.id.empty() ? entry.image : entry.id) +
                           " skipped (" + fault + ")");
    } else {
        const std::string name = PromotionCache::FileName(cachePrefix_, entry);
        // The name is recorded only if the write succeeded, but the picture is kept for this run
        // either way.
        if (cache_ && !name.empty() && cache_->Write(name, fetch.body)) cachedNames_.push_back(name);
        Keep(pending.candidate, fetch.body);
    }
    // The null fetch marks the entry for removal in Fetch. It is reset last because the local
    // reference points into it.
    pending.fetch.reset();
}

void DataADPromotion::Keep(const Candidate& candidate, std::string picture) {
    Loaded(candidate.entry.big)
        .push_back({candidate.entry, engine::MemoryPictures::Add(std::move(picture)), candidate.order});
}

void DataADPromotion::Finish() {
    pending_.clear();
    for (Size& size : sizes_) size.candidates.clear();
    const auto byOrder = [](const LoadedPromotion& a, const LoadedPromotion& b) { return a.order < b.order; };
    // Pictures arrive in any order, so the answer's order is restored first. The stable sort then
    // keeps it among equal click counts: orders 0, 1, 2 with 1, 0, 0 clicks end as 1, 2, 0.
    std::sort(big_.begin(), big_.end(), byOrder);
    std::sort(small_.begin(), small_.end(), byOrder);
    std::stable_sort(small_.begin(), small_.end(), [this](const LoadedPromotion& a, const LoadedPromotion& b) {
        return GetClickADCount(a.entry.target) < GetClickADCount(b.entry.target);
    });
    // Set before the event, so listeners already find the list loaded.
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
    // With 4 loaded, 2 gives 3, while 3 and -1 give 0.
    return adType + 1 >= loaded || adType < 0 ? 0 : adType + 1;
}

const LoadedPromotion* DataADPromotion::Shown(int adType) const {
    // Must precede the clamp, whose upper bound would be -1 for an empty list.
    if (small_.empty()) return nullptr;
    return &small_[static_cast<size_t>(std::clamp(adType, 0, static_cast<int>(small_.size()) - 1))];
}

int DataADPromotion::ClickShown(int adType) {
    if (const LoadedPromotion* shown = Shown(adType)) ButtonClickAD(shown->entry.target);
    return NextAdType(adType);
}

int DataADPromotion::GetClickADCount(const std::string& target) const {
    // The key joins clickKey_ and the target, so lists with different keys count the same game
    // separately.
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

// Also guards the unchecked Big().front() and Small()[k] in GetMoreGameCount.
bool DataADMoreGame::Complete() const { return !Big().empty() && Small().size() >= kSmallShown; }

bool DataADMoreGame::CanShowAD() const { return Complete() && PromotionsAllowed(); }

void DataADMoreGame::ButtonClickAD(const std::string& target) {
    // The click is stored before the event, so a listener that asks for the count gets the new
    // one.
    DataADPromotion::ButtonClickAD(target);
    OnMoreGameCountChange.Invoke();
}

int DataADMoreGame::GetMoreGameCount() const {
    if (!Complete()) return 0;
    // The result runs from 0 to 5: a clicked big game and two unclicked small ones give 2.
    int never = GetClickADCount(Big().front().entry.target) == 0 ? 1 : 0;
    for (size_t k = 0; k < kSmallShown; ++k) never += GetClickADCount(Small()[k].entry.target) == 0 ? 1 : 0;
    return never;
}
