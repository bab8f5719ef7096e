// Writes level documents from a recipe: every level of the recipe, or those named, checked by the
// game's own reader before a file is written. A file that would not change is left alone. Then
// checks the variety of every level in DIR, made or drawn by hand, with the tutorials beside it in
// DIR/../MatchTip, and fails when the map repeats itself or goes too long with nothing new
// (tools/levelgen/MapVariety.h).
//
//   levelgen RECIPE --out DIR [--levels FIRST-LAST] [--table]
//
// --table prints each chapter's board shapes and the new things first met in it.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/services/Resources.h"
#include "game/board/MatchLevelMap.h"
#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelMaker.h"
#include "tools/levelgen/MapFolder.h"
#include "tools/levelgen/MapVariety.h"
#include "tools/levelgen/Recipe.h"

namespace {
constexpr const char* kUsage = "usage: levelgen RECIPE --out DIR [--levels FIRST-LAST] [--table]\n";

// Accepts "51-70", or a lone "51", which stands for both ends. An empty side as in "5-" fails, and
// so does 0 or a first level above the last. The outputs may be partly written on failure, so they
// count only when the result is true.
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

}  // namespace

int main(int argc, char** argv) {
    std::string recipeFile;
    std::filesystem::path out;
    int first = 1;
    int last = 1 << 30;
    bool table = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--table") {
            table = true;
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
    std::string fault;
    const std::optional<std::string> text = engine::Resources::ReadFile(recipeFile, &fault);
    if (!text) {
        std::fprintf(stderr, "levelgen: %s %s\n", recipeFile.c_str(), fault.c_str());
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
        if (const std::optional<std::string> unplayable = CheckLevelDocument(document)) {
            std::fprintf(stderr, "levelgen: %s:%d: level %d: %s\n", recipeFile.c_str(), level.line, level.level,
                         unplayable->c_str());
            ++faults;
            continue;
        }
        const std::filesystem::path path = out / (MatchLevelMap::LevelFileName(level.level) + ".xml");
        if (engine::Resources::ReadFile(path.string()) == document) {
            ++unchanged;
        } else if (engine::Resources::WriteFileAtomically(path.string(), document, &fault)) {
            ++written;
        } else {
            std::fprintf(stderr, "levelgen: %s %s\n", path.string().c_str(), fault.c_str());
            ++faults;
        }
    }
    std::printf("levelgen: %d written, %d unchanged, %d faulty\n", written, unchanged, faults);

    const std::vector<MapLevel> map = ReadMapFolder(recipe, out);
    if (table)
        for (const std::string& line : ChapterTable(map)) std::printf("%s\n", line.c_str());
    const std::vector<std::string> repeats = CheckMapVariety(map);
    for (const std::string& repeat : repeats) std::fprintf(stderr, "levelgen: %s\n", repeat.c_str());
    if (!repeats.empty())
        std::printf("levelgen: the map of %zu levels repeats itself %zu times\n", map.size(), repeats.size());
    return faults || !repeats.empty() ? 1 : 0;
}
