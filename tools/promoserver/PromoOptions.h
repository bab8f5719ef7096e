// The promotion server's command line: where to listen and which folders to serve.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PromoRoutes.h"

namespace promo {

struct Options {
    std::string host = "127.0.0.1";
    // 0 takes any free port.
    int port = 8765;
    Catalogue catalogue;
};

// The options of args, or nothing with `error` naming the bad or missing value in one line. Without
// --pictures the pictures are ROOT/pictures, else the ones the build draws (`builtPictures`); a root or
// picture folder that does not exist is refused, so the server never answers 404 for every file.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& builtPictures,
                                    std::string& error);

}  // namespace promo
