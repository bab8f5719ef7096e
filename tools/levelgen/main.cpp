// Writes level documents from a recipe: every level of the recipe, or those named, checked by the
// game's own reader before a file is written. A file that would not change is left alone.
//
//   levelgen RECIPE --out DIR [--levels FIRST-LAST]

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/board/MatchLevelMap.h"
#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelMaker.h"
#include "tools/levelgen/Recipe.h"

namespace {
constexpr const char* kUsage = "usage: levelgen RECIPE --out DIR [--levels FIRST-LAST]\n";

bool ParseSpan(const std::string& text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    const std::string firstText = text.substr(0, dash);
    const std::string lastText = dash == std::string::npos ? firstText : text.substr(dash + 1);
    const auto number = [](const std::string& part, int& out) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc() && end == part.data() + part.size() && out > 0;
    };
    return number(firstText, first) && number(lastText, last) && first <= last;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Beside the target first, then renamed over it, so that no reader ever meets half a level.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}
}  // namespace

int main(int argc, char** argv) {
    std::string recipeFile;
    std::filesystem::path out;
    int first = 1;
    int last = 1 << 30;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--levels" && i + 1 < argc) {
            if (!ParseSpan(argv[++i], first, last)) {
                std::fprintf(stderr, "levelgen: --levels needs FIRST-LAST, like 51-70\n");
                return 2;
            }
        } else if (arg.rfind("--", 0) == 0 || !recipeFile.empty()) {
            std::fputs(kUsage, stderr);
            return 2;
        } else {
            recipeFile = arg;
        }
    }
    if (recipeFile.empty() || out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::optional<std::string> text = ReadWhole(recipeFile);
    if (!text) {
        std::fprintf(stderr, "levelgen: cannot read %s\n", recipeFile.c_str());
        return 1;
    }
    const auto parsed = Recipe::Parse(*text);
    if (const auto* error = std::get_if<RecipeError>(&parsed)) {
        std::fprintf(stderr, "levelgen: %s\n", error->Describe(recipeFile).c_str());
        return 1;
    }
    const Recipe& recipe = std::get<Recipe>(parsed);

    int written = 0, unchanged = 0, faults = 0;
    for (const LevelRecipe& level : recipe.levels) {
        if (level.level < first || level.level > last) continue;
        const auto made = MakeLevelDocument(recipe, level);
        if (const auto* error = std::get_if<RecipeError>(&made)) {
            std::fprintf(stderr, "levelgen: %s\n", error->Describe(recipeFile).c_str());
            ++faults;
            continue;
        }
        const std::string& document = std::get<std::string>(made);
        if (const std::optional<std::string> fault = CheckLevelDocument(document)) {
            std::fprintf(stderr, "levelgen: %s:%d: level %d: %s\n", recipeFile.c_str(), level.line, level.level,
                         fault->c_str());
            ++faults;
            continue;
        }
        const std::filesystem::path path = out / (MatchLevelMap::LevelFileName(level.level) + ".xml");
        if (ReadWhole(path) == document) {
            ++unchanged;
        } else if (WriteWhole(path, document)) {
            ++written;
        } else {
            std::fprintf(stderr, "levelgen: cannot write %s\n", path.string().c_str());
            ++faults;
        }
    }
    std::printf("levelgen: %d written, %d unchanged, %d faulty\n", written, unchanged, faults);
    return faults ? 1 : 0;
}
