/*
 * Runs GET requests without blocking. Get creates a curl handle, adds it to the shared multi
 * handle and returns a request the caller watches; Poll, called from the frame step, moves the
 * transfers on and hands completed ones to finish, which fills in the response and sets `done`.
 * Nothing here takes a lock, so the calls belong on one thread.
 */
#include "engine/services/Http.h"

#include <curl/curl.h>

#include <map>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// Curl keeps pointers to this object and its errorText while the transfer runs, so it must stay at
// one address until the easy handle is cleaned up.
struct Transfer {
    std::shared_ptr<HttpRequest> request;
    std::string body;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

struct Client {
    std::string baseUrl;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};
Client client;

size_t appendBody(char* data, size_t size, size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit; one of exactly
    // maxBodyBytes still passes.
    if (transfer->body.size() + bytes > Http::maxBodyBytes) {
        transfer->bodyTooLarge = true;
        return 0;  // anything short of `bytes` makes curl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Gives an early failure the same shape as a late one: the caller gets a request that is already
// done, with its reason.
std::shared_ptr<HttpRequest> failed(std::shared_ptr<HttpRequest> request, std::string error) {
    request->done = true;
    request->response.ok = false;
    request->response.error = std::move(error);
    return request;
}

// Leaves one slash at the joint: "base/" with "/scores", "base" with "scores" and "base/" with
// "scores" all give "base/scores".
std::string joinUrl(const std::string& base, const std::string& pathOrUrl) {
    if (pathOrUrl.find("://") != std::string::npos) return pathOrUrl;
    const bool baseHasSlash = !base.empty() && base.back() == '/';
    const bool pathHasSlash = !pathOrUrl.empty() && pathOrUrl.front() == '/';
    if (baseHasSlash && pathHasSlash) return base + pathOrUrl.substr(1);
    if (baseHasSlash || pathHasSlash) return base + pathOrUrl;
    return base + "/" + pathOrUrl;
}

bool ensureMulti() {
    if (client.multi) return true;
    // The global start is tried once per process and its result is kept, so a failure is final.
    // The multi handle is made anew if Shutdown has cleared it.
    static const bool globalReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (globalReady) client.multi = curl_multi_init();
    return client.multi != nullptr;
}

// Curl copies the address string, so `url` may be a temporary, but it stores the pointers to
// `transfer` as they are.
void configure(CURL* easy, Transfer& transfer, const std::string& url) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, Http::maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Http::connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Http::totalTimeoutMs);
    // Refuses an announced oversized body before it arrives; appendBody catches the unannounced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::maxBodyBytes));
    // Keeps curl from using signals for its timeouts, which could disturb other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
}

// The order matters: the handle leaves the multi handle before it is cleaned up, and the map entry
// goes last because `transfer` and `response` are reached through it.
void finish(CURL* easy, CURLcode result) {
    auto found = client.transfers.find(easy);
    if (found == client.transfers.end()) return;
    Transfer& transfer = *found->second;
    HttpResponse& response = transfer.request->response;
    // Read for failed transfers too, so a body cut off after a 200 answer has status 200 with ok
    // false.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.ok = false;
        response.error = transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED
                             ? "answer larger than " + std::to_string(Http::maxBodyBytes) + " bytes"
                             : std::string(curl_easy_strerror(result)) +
                                   (transfer.errorText[0] ? std::string(": ") + transfer.errorText : "");
    } else {
        // A 404 sets the error "HTTP status 404" but still passes its body on.
        response.ok = response.status >= 200 && response.status < 300;
        if (!response.ok) response.error = "HTTP status " + std::to_string(response.status);
        // Error pages can still carry something worth reading; a cut-off transfer never does.
        response.body = std::move(transfer.body);
    }
    transfer.request->done = true;
    curl_multi_remove_handle(client.multi, easy);
    curl_easy_cleanup(easy);
    client.transfers.erase(found);
}
}  // namespace

void Http::SetBaseUrl(std::string baseUrl) { client.baseUrl = std::move(baseUrl); }

bool Http::HasBaseUrl() { return !client.baseUrl.empty(); }

std::shared_ptr<HttpRequest> Http::Get(const std::string& pathOrUrl) {
    auto request = std::make_shared<HttpRequest>();
    if (client.baseUrl.empty()) return failed(request, "no server address is set");
    if (!ensureMulti()) return failed(request, "HTTP client could not start");
    CURL* easy = curl_easy_init();
    if (!easy) return failed(request, "HTTP client could not start a transfer");

    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    configure(easy, *transfer, joinUrl(client.baseUrl, pathOrUrl));
    // A handle that was not added is freed here, as it never enters the map that finish and
    // Shutdown work from.
    if (CURLMcode added = curl_multi_add_handle(client.multi, easy); added != CURLM_OK) {
        curl_easy_cleanup(easy);
        return failed(request, curl_multi_strerror(added));
    }
    // Moving the unique_ptr leaves the Transfer itself in place, so curl's pointers stay valid.
    client.transfers.emplace(easy, std::move(transfer));
    return request;
}

void Http::Poll() {
    if (!client.multi || client.transfers.empty()) return;
    int running = 0;
    // An error is logged but does not stop the loop below from collecting transfers that have
    // completed.
    if (CURLMcode rc = curl_multi_perform(client.multi, &running); rc != CURLM_OK)
        Log::Error(std::string("HTTP poll failed: ") + curl_multi_strerror(rc));
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(client.multi, &queued)) {
        // finish removes the handle, which invalidates `message`, so the handle and result are
        // passed by value and the message is not touched again.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
}

void Http::Shutdown() {
    // Each easy handle must leave the multi handle before that is cleaned up. A later Get starts a
    // new one.
    for (auto& [easy, transfer] : client.transfers) {
        failed(transfer->request, "cancelled by shutdown");
        curl_multi_remove_handle(client.multi, easy);
        curl_easy_cleanup(easy);
    }
    client.transfers.clear();
    if (client.multi) curl_multi_cleanup(client.multi);
    client.multi = nullptr;
}

namespace {
// Answers are picked up at the start of every frame.
[[maybe_unused]] const bool frameStepRegistered =
    (World::SetFrameStep(FrameStep::PollDownloads, [](float) { Http::Poll(); }), true);
}  // namespace

}  // namespace engine
