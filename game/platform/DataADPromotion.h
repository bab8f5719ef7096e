#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/platform/PromotionAnswer.h"
#include "game/platform/PromotionFetcher.h"

namespace engine {
struct HttpRequest;
}
class PromotionCache;

// A promoted game ready to show: its entry and the sprite that draws its picture.
struct LoadedPromotion {
    PromotionEntry entry;
    std::string sprite;
    // Place in the answer, so cached and downloaded pictures keep the answer's order.
    size_t order = 0;
};

// One promotion place's list: fetched once per start, its pictures taken from the cache or the
// network, then ordered so the least-clicked games come first. Only as many games as the place can
// show are loaded, the least clicked first: a list of hundreds costs no more than a list of a few. A
// picture whose header is no picture the game draws is skipped and never kept, so a later start
// fetches it again.
class DataADPromotion {
public:
    // How many games a single-picture place loads: enough to rotate through.
    static constexpr size_t kSmallLoaded = 4;
    static constexpr size_t kBigLoaded = 1;

    // doneMessage goes to the development log when loading ends. smallLoaded and bigLoaded bound the
    // games loaded of each size.
    DataADPromotion(std::string url, std::string clickKey, std::string cachePrefix, std::string doneMessage = "",
                    size_t smallLoaded = kSmallLoaded, size_t bigLoaded = kBigLoaded);
    virtual ~DataADPromotion() = default;

    engine::Event<> OnIconLoaded;

    // Asks for the list; without a server nothing is asked and the list stays empty. Pictures are
    // fetched through `fetcher`, shared with the other lists; without one the list fetches its own.
    void Start(PromotionCache* cache, PromotionFetcher* fetcher = nullptr);
    // Takes answers as they arrive; called every frame. Once everything has arrived, loading ends at
    // the first frame that may announce it (the places need the ad configuration to decide).
    void Update(bool mayAnnounce = true);
    bool IsLoaded() const { return loaded_; }

    // Small entries in click order; big ones (the more-games list's) in load order.
    const std::vector<LoadedPromotion>& Small() const { return small_; }
    const std::vector<LoadedPromotion>& Big() const { return big_; }
    // The cache files this run's pictures came from or went to.
    const std::vector<std::string>& CachedNames() const { return cachedNames_; }

    // Whether the place may show its promotion: something loaded, the level the configuration names
    // open, and the player past the advertising clock's first hours.
    virtual bool CanShowAD() const;
    int GetClickADCount(const std::string& target) const;
    // Opens the game's store address through the platform and counts the click.
    virtual void ButtonClickAD(const std::string& target);

    // A single-picture place's rotation over the small entries: the entry after `adType`, back to 0
    // past the last one and while nothing is loaded.
    int NextAdType(int adType) const;
    // The entry `adType` names, held within the list; nullptr while nothing is loaded.
    const LoadedPromotion* Shown(int adType) const;
    // What a single-picture place shows: the entry `adType` names, nullptr while it may not show.
    const LoadedPromotion* Showable(int adType) const { return CanShowAD() ? Shown(adType) : nullptr; }
    // A tap on a single-picture place: opens and counts the game shown, and answers the next adType.
    int ClickShown(int adType);

protected:
    // The promotions may show at all: the configured level open, the advertising clock past.
    static bool PromotionsAllowed();
    // Tells the places that loading has ended.
    virtual void RaiseLoaded();

private:
    struct Candidate {
        PromotionEntry entry;
        size_t order;
    };
    struct Pending {
        Candidate candidate;
        std::shared_ptr<const PromotionFetcher::Fetch> fetch;
    };
    // Games of one size: those still to try, how many to load and how many more may be tried.
    struct Size {
        std::deque<Candidate> candidates;
        size_t wanted = 0;
        size_t triesLeft = 0;
    };

    // Whether every answer has arrived.
    bool Fetch();
    void TakeList(std::string_view answer);
    // Starts pictures until each size has as many loaded or on the way as it wants.
    void StartPictures();
    void TakePicture(Pending& pending);
    void Finish();
    void Keep(const Candidate& candidate, std::string picture);
    std::vector<LoadedPromotion>& Loaded(bool big) { return big ? big_ : small_; }

    std::string url_, clickKey_, cachePrefix_, doneMessage_;
    PromotionCache* cache_ = nullptr;
    PromotionFetcher ownFetcher_;
    PromotionFetcher* fetcher_ = &ownFetcher_;
    std::shared_ptr<engine::HttpRequest> listRequest_;
    std::array<Size, 2> sizes_;  // [0] small, [1] big
    std::vector<Pending> pending_;
    std::vector<LoadedPromotion> small_, big_;
    std::vector<std::string> cachedNames_;
    bool started_ = false;
    bool fetched_ = false;
    bool loaded_ = false;
};

// The more-games list: its panel needs one big and four small games, and its badge counts those
// never clicked.
class DataADMoreGame : public DataADPromotion {
public:
    static constexpr size_t kSmallShown = 4;

    DataADMoreGame(std::string url, std::string clickKey, std::string cachePrefix, std::string doneMessage = "")
        : DataADPromotion(std::move(url), std::move(clickKey), std::move(cachePrefix), std::move(doneMessage),
                          kSmallShown, 1) {}

    engine::Event<> OnMoreGameCountChange;

    bool CanShowAD() const override;
    void ButtonClickAD(const std::string& target) override;
    // Big entry 0 and small entries 0 to 3 never clicked; 0 until the panel could show them all.
    int GetMoreGameCount() const;

protected:
    void RaiseLoaded() override;

private:
    bool Complete() const;
};
