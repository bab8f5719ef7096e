/*
 * Shares one Fetch per address among its callers and queues addresses until a transfer is free.
 * Get adds an address, and Update moves finished responses into their Fetch before it starts
 * waiting ones, so a freed place is used in the same call.
 */
#include "game/platform/PromotionFetcher.h"

#include "engine/services/Http.h"

std::shared_ptr<const PromotionFetcher::Fetch> PromotionFetcher::Get(const std::string& url) {
    auto [at, added] = transfers_.try_emplace(url);
    if (added) {
        at->second.fetch = std::make_shared<Fetch>();
        waiting_.push_back(url);
        Update();
    }
    return at->second.fetch;
}

void PromotionFetcher::Update() {
    for (auto& [url, transfer] : transfers_) {
        // No request means the address is still waiting or has already been taken.
        if (!transfer.request || !transfer.request->done) continue;
        engine::HttpResponse& response = transfer.request->response;
        transfer.fetch->ok = response.ok;
        transfer.fetch->body = std::move(response.body);
        transfer.fetch->error = std::move(response.error);
        transfer.fetch->done = true;
        transfer.request.reset();
        --inFlight_;
    }
    while (inFlight_ < maxInFlight && !waiting_.empty()) {
        Transfer& transfer = transfers_.at(waiting_.front());
        const std::string url = std::move(waiting_.front());
        waiting_.pop_front();
        ++inFlight_;
        transfer.request = engine::Http::Get(url);
    }
}

void PromotionFetcher::ForgetFinished() {
    // Waiting entries must stay, since Update looks them up with at().
    std::erase_if(transfers_, [](const auto& entry) { return entry.second.fetch->done; });
}
