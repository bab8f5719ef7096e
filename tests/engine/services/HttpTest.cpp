/*
 * Runs the Http client against a real server on the local machine and checks answers, failures and
 * limits. A test starts a request with Http::Get, and fetch then calls Http::Poll until the
 * request is done and hands back its response. Each refusal or failure must come back as a
 * response that is not ok, rather than as a request that never finishes. The base URL is global to
 * Http, so the fixture sets it to the server's address before each test and clears it afterwards.
 */
#include "engine/services/Http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using std::chrono::steady_clock;

// A local server on an ephemeral loopback port, answering in its own thread.
class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        server.server.Get(
            "/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("meadow", "text/plain"); });
        // The whole body is set at once, so its length is announced in the headers and a client
        // can judge it before reading any of it.
        server.server.Get("/sized/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "application/octet-stream");
        });
        // Chunked transfer announces no length, so a client can notice an oversized body only by
        // counting what arrives.
        server.server.Get("/streamed/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::stoul(req.matches[1]);
            res.set_chunked_content_provider(
                "application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    // Pieces are at most 64 KiB and the last holds the rest: a total of 100000
                    // bytes goes out as 65536 and 34464.
                    const std::string chunk(std::min<size_t>(64 * 1024, total - offset), 's');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        // The number is how many redirects are still to come, so "/hops/3" passes 2 and 1 and
        // answers at 0 after three of them.
        server.server.Get("/hops/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            const int left = std::stoi(req.matches[1]);
            if (left == 0) res.set_content("arrived", "text/plain");
            else res.set_redirect("/hops/" + std::to_string(left - 1));
        });
        // The path is read when the request comes in, on the server's thread, so the fixture must
        // outlive the running server.
        server.server.Get("/to-file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file://" + secretFile.string());
        });
        // The delay keeps a request unanswered long enough for a test to act while it is in
        // flight.
        server.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        ASSERT_TRUE(server.Start());
        // The address includes the port, so it is read only after the server has started.
        Http::SetBaseUrl(server.Address());

        std::ofstream(secretFile) << "secret";
    }

    // The client is shut down first, so that no request is left waiting on a server that has
    // stopped.
    void TearDown() override {
        Http::Shutdown();
        Http::SetBaseUrl("");
        server.Stop();
    }

    // Polls as the frame loop would, giving up after a bound so a fault cannot hang the suite.
    static HttpResponse fetch(const std::string& pathOrUrl) {
        const auto request = Http::Get(pathOrUrl);
        const auto deadline = steady_clock::now() + std::chrono::seconds(5);
        // A request that was already finished when Get returned skips the loop altogether.
        while (!request->done && steady_clock::now() < deadline) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(request->done) << pathOrUrl;
        return request->response;
    }

    LoopbackServer server;
    // Must stay above secretFile, whose initialiser takes its path from this directory.
    ScratchDir scratch_{"http-test"};
    fs::path secretFile = scratch_.Path() / "secret.txt";
};

TEST_F(HttpTest, TextAnswer) {
    const HttpResponse response = fetch("/hello");
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "meadow");
    EXPECT_EQ(response.error, "");
}

// Covers a slash on both sides, on the base alone and on neither, and then a full address, which
// must not have the base put in front of it.
TEST_F(HttpTest, PathsJoinTheBaseWithOrWithoutSlashes) {
    Http::SetBaseUrl(server.Address() + "/");
    EXPECT_EQ(fetch("/hello").body, "meadow");
    EXPECT_EQ(fetch("hello").body, "meadow");
    Http::SetBaseUrl(server.Address());
    EXPECT_EQ(fetch("hello").body, "meadow");
    EXPECT_EQ(fetch(server.Address() + "/hello").body, "meadow");
}

TEST_F(HttpTest, NotFoundIsAFailureWithItsStatus) {
    const HttpResponse response = fetch("/missing");
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 404);
    EXPECT_THAT(response.error, testing::HasSubstr("404"));
}

struct BodySize {
    const char* name;
    const char* route;
    size_t bytes;
    bool ok;
};

class HttpBodyLimitTest : public HttpTest, public testing::WithParamInterface<BodySize> {};

TEST_P(HttpBodyLimitTest, BodiesOverTheLimitAreAborted) {
    const BodySize& c = GetParam();
    const HttpResponse response = fetch(std::string(c.route) + std::to_string(c.bytes));
    EXPECT_EQ(response.ok, c.ok) << response.error;
    // An aborted body comes back empty, not cut off at the limit.
    EXPECT_EQ(response.body.size(), c.ok ? c.bytes : 0u);
    if (!c.ok) {
        EXPECT_THAT(response.error, testing::HasSubstr("larger than"));
    }
}

// Each way of sending is tried exactly at the limit, which must pass, and one byte over it, which
// must fail.
INSTANTIATE_TEST_SUITE_P(HttpTest, HttpBodyLimitTest,
                         testing::Values(BodySize{"AnnouncedAtLimit", "/sized/", Http::maxBodyBytes, true},
                                         BodySize{"AnnouncedOverLimit", "/sized/", Http::maxBodyBytes + 1, false},
                                         BodySize{"StreamedAtLimit", "/streamed/", Http::maxBodyBytes, true},
                                         BodySize{"StreamedOverLimit", "/streamed/", Http::maxBodyBytes + 1, false}),
                         [](const testing::TestParamInfo<BodySize>& param) { return param.param.name; });

TEST_F(HttpTest, RedirectsAreFollowedUpToThree) {
    EXPECT_EQ(fetch("/hops/3").body, "arrived");
    // Four redirects are one more than allowed, so the final text is never reached.
    const HttpResponse tooMany = fetch("/hops/4");
    EXPECT_FALSE(tooMany.ok);
    EXPECT_NE(tooMany.error, "");
}

// Without a base even a full address is refused. The request must be done as soon as Get returns,
// as nothing here polls for it.
TEST_F(HttpTest, NoBaseUrlFailsAtOnce) {
    Http::SetBaseUrl("");
    for (const std::string& target : {std::string("/hello"), server.Address() + "/hello"}) {
        const auto request = Http::Get(target);
        EXPECT_TRUE(request->done);
        EXPECT_FALSE(request->response.ok);
        EXPECT_NE(request->response.error, "");
    }
}

TEST_F(HttpTest, OtherSchemesAreRefusedDirectlyAndOnRedirect) {
    // The first target asks for the file outright, while the second gets there through an allowed
    // http address that redirects to it.
    for (const std::string& target : {"file://" + secretFile.string(), std::string("/to-file")}) {
        const HttpResponse response = fetch(target);
        EXPECT_FALSE(response.ok) << target;
        // The file's content is "secret", so finding that word in the body would mean the file had
        // been read.
        EXPECT_THAT(response.body, testing::Not(testing::HasSubstr("secret"))) << target;
        EXPECT_NE(response.error, "") << target;
    }
}

TEST_F(HttpTest, ShutdownFinishesRequestsInFlightAsFailed) {
    const auto request = Http::Get("/slow");
    // One poll lets the request get going, and the shutdown then comes while the route is still
    // asleep.
    Http::Poll();
    Http::Shutdown();
    EXPECT_TRUE(request->done);
    EXPECT_FALSE(request->response.ok);
    EXPECT_NE(request->response.error, "");
    // Shutdown is not final: a new request works afterwards, and the base URL is still in place.
    EXPECT_EQ(fetch("/hello").body, "meadow");
}

}  // namespace
}  // namespace engine
