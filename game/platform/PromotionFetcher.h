#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace engine {
struct HttpRequest;
}

// The promoted games' pictures fetched from the network for every list of a run: each address is
// fetched once however many lists name it, and only a few transfers run at a time, so a list of
// hundreds of games cannot flood the game.
class PromotionFetcher {
public:
    static constexpr std::size_t maxInFlight = 2;

    struct Fetch {
        bool done = false;
        bool ok = false;
        std::string body;
        // Why ok is false.
        std::string error;
    };

    // The fetch of `url`, shared with every other list that asked for it; it starts when a transfer
    // is free.
    std::shared_ptr<const Fetch> Get(const std::string& url);
    // Takes the transfers that ended and starts those waiting; called every frame.
    void Update();
    // Forgets the fetches that ended, once no list needs them any more.
    void ForgetFinished();

private:
    struct Transfer {
        std::shared_ptr<Fetch> fetch;
        std::shared_ptr<engine::HttpRequest> request;
    };
    std::map<std::string, Transfer> transfers_;
    std::deque<std::string> waiting_;
    std::size_t inFlight_ = 0;
};
