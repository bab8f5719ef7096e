// The promotion server's answers: the ad configuration per language, the four promotion lists and
// the pictures they name, all read from files under a root folder at each request, so an edited
// catalogue is served at once.
#pragma once

#include <httplib.h>

#include <filesystem>
#include <functional>
#include <string>

namespace promo {

struct Catalogue {
    // Holds ad/config-<lang>.txt and lists/{icon,setting,quit,moregame}.txt.
    std::filesystem::path root;
    // Holds <game>.png (icons) and <game>Big.png (big pictures).
    std::filesystem::path pictures;
};

// Lists name their pictures as "{server}/pictures/<game>.png"; the placeholder becomes this server's
// own address as the client reached it, so one catalogue serves any port.
inline constexpr const char* serverPlaceholder = "{server}";

// Mounts every route on server and logs each request in one line through log. Unknown paths and
// missing files answer 404.
void Mount(httplib::Server& server, const Catalogue& catalogue, std::function<void(const std::string&)> log);

}  // namespace promo
