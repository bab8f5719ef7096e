// promoserver: serves the game's ad configuration, promotion lists and pictures from a folder.
//   promoserver [--host 127.0.0.1] [--port 8765] --root content/promotion [--pictures DIR]
// --port 0 takes a free port; the port in use is printed on the first line ("listening on ...").
#include "PromoRoutes.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A signal handler receives nothing but the signal number, so it finds the server through this
// pointer. The server itself belongs to main.
httplib::Server* running = nullptr;

// Stopping the server makes listen_after_bind return, which lets main finish.
void Stop(int) {
    if (running) running->stop();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: promoserver [--host ADDRESS] [--port N] --root DIR [--pictures DIR]\n"
                 "  --host      address to listen on (default 127.0.0.1)\n"
                 "  --port      port, 0 for any free one (default 8765)\n"
                 "  --root      catalogue folder: ad/config-<lang>.txt and lists/*.txt\n"
                 "  --pictures  picture folder (default ROOT/pictures)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string host = "127.0.0.1";
    int port = 8765;
    promo::Catalogue catalogue;
    for (size_t i = 0; i < args.size(); ++i) {
        // Options come in pairs. i stands on a name here and moves on to its value, so args[i - 1]
        // below is the name; a name without a value gets the usage text.
        if (i + 1 >= args.size()) return Usage();
        const std::string& value = args[++i];
        if (args[i - 1] == "--host") host = value;
        else if (args[i - 1] == "--root") catalogue.root = value;
        else if (args[i - 1] == "--pictures") catalogue.pictures = value;
        else if (args[i - 1] == "--port") {
            // stoi throws both for text that is no number and for one too large for int.
            try {
                port = std::stoi(value);
            } catch (const std::exception&) {
                return Usage();
            }
            if (port < 0 || port > 65535) return Usage();
        } else return Usage();
    }
    if (catalogue.root.empty()) return Usage();
    if (catalogue.pictures.empty()) catalogue.pictures = catalogue.root / "pictures";

    httplib::Server server;
    // Flushed line by line, since output into a pipe or file would otherwise wait in the buffer.
    promo::Mount(server, catalogue, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    // Binding is kept apart from listening so that the real port, which port 0 leaves to the
    // system, can be printed before the blocking call. A failure gives -1 on either path.
    const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        std::fprintf(stderr, "promoserver: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    std::printf("listening on http://%s:%d\n", host.c_str(), bound);
    std::fflush(stdout);
    // Set before the handlers are installed, so a signal finds the server.
    running = &server;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    return server.listen_after_bind() ? 0 : 1;
}
