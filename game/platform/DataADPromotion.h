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

// A promoted game ready to show: its entry and its picture's bytes.
struct LoadedPromotion {
    PromotionEntry entry;
    std::string picture;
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

    engine::Event<> OnIconLoaded;

    // Asks for the list; without a server nothing is asked and the list stays empty.
    void Start(PromotionCache* cache);
    // Takes answers as they arrive; called every frame.
    void Update();
    bool IsLoaded() const { return loaded_; }

    // Small entries in click order; big ones (the more-games list's) in load order.
    const std::vector<LoadedPromotion>& Small() const { return small_; }
    const std::vector<LoadedPromotion>& Big() const { return big_; }

    int GetClickADCount(const std::string& target) const;
    // Opens the game's store address through the platform and counts the click.
    void ButtonClickAD(const std::string& target);

private:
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
    bool loaded_ = false;
};
