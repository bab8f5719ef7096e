/*
 * Turns the argument list into checked Options in two stages: a loop reads name and value pairs,
 * then the folders are tested on disk. The first fault ends the parse with an empty result and its
 * message in error. The picture fallback comes last because it builds on a root already found to
 * be a folder.
 */
#include "PromoOptions.h"

#include <charconv>
#include <system_error>

namespace promo {
namespace fs = std::filesystem;

namespace {
bool IsFolder(const fs::path& path) {
    // With an error code, a path that cannot be examined gives false instead of throwing.
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}
}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, const fs::path& builtPictures,
                                    std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name != "--host" && name != "--port" && name != "--root" && name != "--pictures") {
            error = "unknown option '" + name + "'";
            return std::nullopt;
        }
        // "--host --port 80" fails at --host, so no value can begin with "--".
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
            error = name + " needs a value";
            return std::nullopt;
        }
        // Skips the value, so the loop's own step lands on the next name; a repeated option
        // overwrites the earlier one.
        const std::string& value = args[++i];
        if (name == "--host") options.host = value;
        else if (name == "--root") options.catalogue.root = value;
        else if (name == "--pictures") options.catalogue.pictures = value;
        else {
            // Parsing stops at the first non-digit: "80x" fails the end check, while "70000"
            // parses and fails the range.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.port);
            if (ec != std::errc() || end != value.data() + value.size() || options.port < 0 || options.port > 65535) {
                error = "--port needs a number from 0 (any free port) to 65535, not '" + value + "'";
                return std::nullopt;
            }
        }
    }
    if (options.catalogue.root.empty()) {
        error = "--root DIR is needed: the catalogue folder with ad/ and lists/";
        return std::nullopt;
    }
    if (!IsFolder(options.catalogue.root)) {
        error = "--root " + options.catalogue.root.string() + " is not a folder";
        return std::nullopt;
    }
    // A folder given by --pictures is final: a bad one is an error, with no fallback.
    if (!options.catalogue.pictures.empty()) {
        if (IsFolder(options.catalogue.pictures)) return options;
        error = "--pictures " + options.catalogue.pictures.string() + " is not a folder";
        return std::nullopt;
    }
    for (const fs::path& pictures : {options.catalogue.root / "pictures", builtPictures}) {
        if (!pictures.empty() && IsFolder(pictures)) {
            options.catalogue.pictures = pictures;
            return options;
        }
    }
    error = "no pictures to serve: neither " + (options.catalogue.root / "pictures").string() + " nor the build's " +
            builtPictures.string() + " is a folder (give --pictures DIR)";
    return std::nullopt;
}

}  // namespace promo
