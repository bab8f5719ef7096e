#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

// An HTTP server of the test's own on an ephemeral 127.0.0.1 port, answering in its own thread.
// Routes are added to `server` before Start.
class LoopbackServer {
public:
    ~LoopbackServer() { Stop(); }

    // Returns whether the server listens; a test asserts on it.
    bool Start() {
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) return false;
        listener = std::thread([this] { server.listen_after_bind(); });
        // stop() is ignored by a server that has not started listening yet.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server.is_running();
    }

    void Stop() {
        server.stop();
        if (listener.joinable()) listener.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

    httplib::Server server;
    int port = 0;

private:
    std::thread listener;
};
