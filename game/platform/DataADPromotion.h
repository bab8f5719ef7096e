#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/platform/PromotionAnswer.h"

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
// network, then ordered so the least-clicked games come first. A picture that does not decode is
// skipped and never kept, so a later start fetches it again.
class DataADPromotion {
public:
    // doneMessage goes to the development log when loading ends.
    DataADPromotion(std::string url, std::string clickKey, std::string cachePrefix, std::string doneMessage = "");
    virtual ~DataADPromotion() = default;

    engine::Event<> OnIconLoaded;

    // Asks for the list; without a server nothing is asked and the list stays empty.
    void Start(PromotionCache* cache);
    // Takes answers as they arrive; called every frame. Once everything has arrived, loading ends at
    // the first frame that may announce it (the places need the ad configuration to decide).
    void Update(bool mayAnnounce = true);
    bool IsLoaded() const { return loaded_; }

    // Small entries in click order; big ones (the more-games list's) in load order.
    const std::vector<LoadedPromotion>& Small() const { return small_; }
    const std::vector<LoadedPromotion>& Big() const { return big_; }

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
    // Whether every answer has arrived.
    bool Fetch();
    void Finish();
    void Keep(const PromotionEntry& entry, std::string picture, size_t order);

    std::string url_, clickKey_, cachePrefix_, doneMessage_;
    PromotionCache* cache_ = nullptr;
    std::shared_ptr<engine::HttpRequest> listRequest_;
    struct Pending {
        PromotionEntry entry;
        std::shared_ptr<engine::HttpRequest> request;
        size_t order;
    };
    std::vector<Pending> pending_;
    std::vector<LoadedPromotion> small_, big_;
    bool started_ = false;
    bool fetched_ = false;
    bool loaded_ = false;
};

// The more-games list: its panel needs one big and four small games, and its badge counts those
// never clicked.
class DataADMoreGame : public DataADPromotion {
public:
    static constexpr size_t kSmallShown = 4;

    using DataADPromotion::DataADPromotion;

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
