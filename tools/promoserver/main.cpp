// promoserver: serves the game's ad configuration, promotion lists and pictures from a folder.
//   promoserver [--host 127.0.0.1] [--port 8765] --root content/promotion [--pictures DIR]
// Without --pictures it serves ROOT/pictures, else the pictures the build draws.
// --port 0 takes a free port; the port in use is printed on the first line ("listening on ...").
#include "PromoOptions.h"
#include "PromoRoutes.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A signal handler receives nothing but the signal number, so it finds the server through this
// pointer. The server itself belongs to main.
httplib::Server* running = nullptr;

// Stopping the server makes listen_after_bind return, which lets main finish.
void Stop(int) {
    if (running) running->stop();
}

void Usage() {
    std::fprintf(stderr,
                 "usage: promoserver [--host ADDRESS] [--port N] --root DIR [--pictures DIR]\n"
                 "  --host      address to listen on (default 127.0.0.1)\n"
                 "  --port      port, 0 for any free one (default 8765)\n"
                 "  --root      catalogue folder: ad/config-<lang>.txt and lists/*.txt\n"
                 "  --pictures  picture folder (default ROOT/pictures, else the pictures the build draws)\n");
}

// The build's pictures, found from the program's own place as the game finds its assets.
fs::path BuiltPictures() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return (self.parent_path() / PROMOSERVER_PICTURES_FROM_BINARY).lexically_normal();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<promo::Options> options = promo::ParseOptions(args, BuiltPictures(), error);
    if (!options) {
        std::fprintf(stderr, "promoserver: %s\n", error.c_str());
        Usage();
        return 2;
    }
    const std::string& host = options->host;
    const int port = options->port;
    const promo::Catalogue& catalogue = options->catalogue;

    httplib::Server server;
    promo::Mount(server, catalogue, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        std::fprintf(stderr, "promoserver: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    std::printf("listening on http://%s:%d\n", host.c_str(), bound);
    std::fflush(stdout);
    running = &server;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    return server.listen_after_bind() ? 0 : 1;
}
