// Cost of one frame while five downloads are in flight against a loopback server that trickles its
// answers, beside an idle frame, in one run: downloads must never cost the frame its time.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Http.h"

namespace {

using namespace engine;

constexpr float kFrame = engine::Time::fixedStep;

// Answers every request with a byte every 10 ms until stopped, so transfers stay in flight.
class TricklingServer {
public:
    TricklingServer() {
        server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                if (stopping_) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return sink.write("x", 1);
            });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TricklingServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    int port_ = 0;
};

void Frame(benchmark::State& state) {
    World::Reset();
    const auto downloads = int(state.range(0));
    TricklingServer server;
    Http::SetBaseUrl(server.Address());
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < downloads; ++i) requests.push_back(Http::Get("/trickle"));
    World::Get().Frame(kFrame);
    for (auto _ : state) World::Get().Frame(kFrame);
    int inFlight = 0;
    for (const auto& request : requests) inFlight += request->done ? 0 : 1;
    state.counters["in_flight_at_end"] = inFlight;
    Http::Shutdown();
    Http::SetBaseUrl("");
    World::Reset();
}
BENCHMARK(Frame)->ArgName("downloads")->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
