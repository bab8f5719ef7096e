#include "PromoRoutes.h"

#include <array>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace promo {
namespace {
namespace fs = std::filesystem;

// Catalogue files are small; anything larger is a mistake in the folder, not something to send.
constexpr std::uintmax_t maxFileBytes = 4 * 1024 * 1024;

bool ReadFile(const fs::path& file, std::string& out) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > maxFileBytes || ec) return false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return static_cast<bool>(in) || in.eof();
}

bool IsLanguageCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

// The Host header comes from the client; only a plain host[:port] is reflected into the lists.
std::string ServerAddress(const httplib::Request& req) {
    static const std::regex plainHost(R"([A-Za-z0-9.\-]{1,253}(:[0-9]{1,5})?)");
    const std::string host = req.get_header_value("Host");
    if (std::regex_match(host, plainHost)) return "http://" + host;
    return "http://127.0.0.1:" + std::to_string(req.local_port);
}

// The line end an editor leaves would otherwise become part of the last target address.
std::string FillServer(std::string text, const std::string& address) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    const std::string placeholder = serverPlaceholder;
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + address.size()))
        text.replace(at, placeholder.size(), address);
    return text;
}

void NotFound(httplib::Response& res) {
    res.status = 404;
    res.set_content("not found\n", "text/plain");
}

}  // namespace

void Mount(httplib::Server& server, const Catalogue& catalogue, std::function<void(const std::string&)> log) {
    server.Get("/ad/get_ad_config.php", [catalogue](const httplib::Request& req, httplib::Response& res) {
        std::string lang = req.get_param_value("lang");
        if (!IsLanguageCode(lang) || !fs::exists(catalogue.root / "ad" / ("config-" + lang + ".txt"))) lang = "en";
        std::string text;
        if (!ReadFile(catalogue.root / "ad" / ("config-" + lang + ".txt"), text)) return NotFound(res);
        res.set_content(text, "text/plain");
    });

    struct List {
        const char* path;
        const char* file;
    };
    static constexpr std::array<List, 4> lists{{{"/ad/get_games_from_cocos2d.php", "icon.txt"},
                                                {"/left_ad/left_ad.php", "setting.txt"},
                                                {"/newgame/bigad.php", "quit.txt"},
                                                {"/ad/new_more/new_more.php", "moregame.txt"}}};
    for (const List& list : lists) {
        const fs::path file = catalogue.root / "lists" / list.file;
        server.Get(list.path, [file](const httplib::Request& req, httplib::Response& res) {
            std::string text;
            if (!ReadFile(file, text)) return NotFound(res);
            res.set_content(FillServer(text, ServerAddress(req)), "text/plain");
        });
    }

    // Picture names are matched whole by the route, so no request reaches outside the folder.
    const auto picture = [catalogue](const std::string& file, httplib::Response& res) {
        std::string bytes;
        if (!ReadFile(catalogue.pictures / file, bytes)) return NotFound(res);
        res.set_content(bytes, "image/png");
    };
    server.Get(R"(/pictures/([a-z0-9\-]{1,64})\.png)", [picture](const httplib::Request& req, httplib::Response& res) {
        picture(std::string(req.matches[1]) + ".png", res);
    });
    // The game tells a big picture by an address ending in "b.jpg"; the picture itself is a PNG.
    server.Get(R"(/big/([a-z0-9\-]{1,64})b\.jpg)", [picture](const httplib::Request& req, httplib::Response& res) {
        picture(std::string(req.matches[1]) + "Big.png", res);
    });

    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.status == 404 && res.body.empty()) NotFound(res);
    });
    server.set_logger([log](const httplib::Request& req, const httplib::Response& res) {
        std::string target = req.path;
        if (!req.params.empty()) {
            target += '?';
            for (const auto& [key, value] : req.params) target += key + "=" + value + "&";
            target.pop_back();
        }
        // Clients choose the path: keep the line one line and of bounded length.
        for (char& c : target)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        if (target.size() > 200) target = target.substr(0, 200) + "...";
        log(req.remote_addr + " " + req.method + " " + target + " " + std::to_string(res.status) + " " +
            std::to_string(res.body.size()));
    });
}

}  // namespace promo
