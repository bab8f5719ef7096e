#pragma once
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    bool ok = false;  // the transfer completed with a 2xx status
    long status = 0;  // 0 when no HTTP answer arrived
    std::string body;
    std::string error;  // why ok is false
};

struct HttpRequest {
    bool done = false;
    HttpResponse response;
};

// Non-blocking GET over libcurl's multi interface, advanced by Poll once per frame. Transfers are
// bounded in time, size, redirects and protocols (http and https), so a bad server cannot stall
// or flood the game.
class Http {
public:
    // Empty (the default) makes every request fail at once.
    static void SetBaseUrl(std::string baseUrl);
    // False when the game plays offline.
    static bool HasBaseUrl();
    // A path is joined to the base address; a full address ("scheme://...") is used as it stands.
    static std::shared_ptr<HttpRequest> Get(const std::string& pathOrUrl);
    static void Poll();
    // Ends every transfer in flight; their requests finish as failed.
    static void Shutdown();

    static constexpr long connectTimeoutMs = 5000;
    static constexpr long totalTimeoutMs = 15000;
    static constexpr size_t maxBodyBytes = 2 * 1024 * 1024;
    static constexpr long maxRedirects = 3;
};

}  // namespace engine
