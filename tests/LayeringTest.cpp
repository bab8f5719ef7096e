/*
 * Parses a table of folder dependencies, looks for cycles in it and compares the includes of
 * source files with it. ParseTable turns the text into a LayerTable, which FolderCycle and
 * CheckIncludes then read without changing it. Problems come back as strings instead of failing on
 * the spot, so the same functions serve the real source tree in the first test and small tables
 * written into the code in the other two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Keeps the layers true: every #include of engine/, game/ and app/ is checked against the table of
// allowed folder dependencies in tests/LayerTable.txt.

namespace {

namespace fs = std::filesystem;

struct SourceFile {
    std::string path;  // from the source root, with forward slashes
    std::string text;
};

// A folder that may include nothing from other folders still needs a row, with an empty set: a
// missing row is itself reported as a fault.
struct LayerTable {
    // Per folder: the folders and the single headers it may include; "<SDL.h>" entries included.
    std::map<std::string, std::set<std::string>> rows;
    // Problems are collected rather than stopping the parse, so one run shows them together.
    std::vector<std::string> errors;
};

// The carriage return counts as blank because ReadFile reads in binary, which leaves it at the end
// of lines in files with Windows line ends.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool IsHeaderEntry(const std::string& entry) { return entry.ends_with(".h"); }

// The folder a file or header belongs to: engine/MODULE, game/FOLDER, or app.
std::string FolderOf(const std::string& path) {
    // "game/ui/Language.h" gives "game/ui" and "app/GameApp.h" gives "app". A name without a slash
    // comes back unchanged, which CheckIncludes uses to spot includes written without their path.
    // Pass file paths only: the bare folder "game/ui" would give "game".
    const auto first = path.find('/');
    if (first == std::string::npos) return path;
    const std::string root = path.substr(0, first);
    if (root == "app") return root;
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? root : path.substr(0, second);
}

LayerTable ParseTable(const std::string& text) {
    LayerTable table;
    std::map<std::string, std::vector<std::string>> groups;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find returns npos and substr keeps the whole line. Line numbers still
        // count blank and comment lines, so errors point at the right place.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const std::string where = "table line " + std::to_string(number) + ": ";
        const auto equals = line.find('=');
        const auto colon = line.find(':');
        // Whichever of '=' and ':' comes first decides whether the line defines a list or a
        // folder's row.
        const bool isGroup = equals != std::string::npos && (colon == std::string::npos || equals < colon);
        if (!isGroup && colon == std::string::npos) {
            table.errors.push_back(where + "neither 'FOLDER: ...' nor 'NAME = ...'");
            continue;
        }
        const std::string name = Trim(line.substr(0, isGroup ? equals : colon));
        std::istringstream tokens(line.substr((isGroup ? equals : colon) + 1));
        std::vector<std::string> entries;
        for (std::string token; tokens >> token;) {
            // A list is expanded where it is used, so it must be defined on an earlier line. Lists
            // built from other lists are already flat by the time they are stored.
            if (auto group = groups.find(token); group != groups.end()) {
                entries.insert(entries.end(), group->second.begin(), group->second.end());
            } else if (token.find('/') == std::string::npos && !token.starts_with("<")) {
                table.errors.push_back(where + "'" + token + "' is no folder, header or list defined above");
            } else {
                entries.push_back(token);
            }
        }
        if (isGroup) {
            groups[name] = entries;
        } else if (table.rows.contains(name)) {
            // The first row stays as it was; the entries of the second are dropped, not merged.
            table.errors.push_back(where + "a second row for " + name);
        } else {
            table.rows[name].insert(entries.begin(), entries.end());
        }
    }
    // A misspelt entry would allow nothing and hide its intent.
    for (const auto& [folder, entries] : table.rows) {
        // Runs after the whole text is read, because a row may name a folder whose own row comes
        // further down.
        for (const std::string& entry : entries) {
            if (entry.starts_with("<")) continue;
            // Folder entries must bypass FolderOf, which would cut "game/board" down to "game".
            const std::string target = IsHeaderEntry(entry) ? FolderOf(entry) : entry;
            if (!table.rows.contains(target))
                table.errors.push_back(folder + " names " + entry + ", but " + target + " has no row");
        }
    }
    return table;
}

// A cycle of folder entries, as "a -> b -> a"; empty when there is none. Single-header entries are the
// deliberate ways up and are not followed.
std::string FolderCycle(const LayerTable& table) {
    std::map<std::string, int> state;  // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    // A depth-first walk. The lambda receives itself as `self` because it cannot refer to its own
    // name while `auto` is still being deduced.
    auto visit = [&](auto& self, const std::string& folder) -> void {
        state[folder] = 1;
        path.push_back(folder);
        for (const std::string& entry : table.rows.at(folder)) {
            if (!cycle.empty()) return;
            // Skipping entries without a row also keeps the `at` call above from throwing in the
            // recursive visit.
            if (entry.starts_with("<") || IsHeaderEntry(entry) || !table.rows.contains(entry)) continue;
            // State 1 means the entry is an ancestor on the current path, so the cycle runs from
            // there to the end of the path and back. With the path a, b, c and the entry a, the
            // result is "a -> b -> c -> a".
            if (state[entry] == 1) {
                for (auto it = std::find(path.begin(), path.end(), entry); it != path.end(); ++it)
                    cycle += *it + " -> ";
                cycle += entry;
                return;
            }
            // Finished folders are not walked again, so a folder shared by several rows costs one
            // visit and is not mistaken for a cycle.
            if (state[entry] == 0) self(self, entry);
        }
        path.pop_back();
        state[folder] = 2;
    };
    // The map is sorted, so the walk starts at the same folder each time and the text of the cycle
    // is stable enough to compare exactly.
    for (const auto& [folder, entries] : table.rows)
        if (cycle.empty() && state[folder] == 0) visit(visit, folder);
    return cycle;
}

// Every include the table does not allow, as "file:line: what and why".
std::vector<std::string> CheckIncludes(const LayerTable& table, const std::vector<SourceFile>& files) {
    // Group 1 is the opening mark and group 2 the path. Only blanks may stand before the '#', so
    // an include behind "//" does not match.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    std::set<std::string> unplaced;
    for (const SourceFile& file : files) {
        const std::string folder = FolderOf(file.path);
        const auto row = table.rows.find(folder);
        if (row == table.rows.end()) {
            // `insert` reports whether the folder is new, so a folder without a row gives one
            // fault, however many files it holds.
            if (unplaced.insert(folder).second)
                faults.push_back(file.path + ": " + folder + " has no row in the table");
            continue;
        }
        std::istringstream lines(file.text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[2];
            const std::string at = file.path + ":" + std::to_string(number) + ": ";
            if (match[1] == "<") {
                // Other angle-bracket includes, such as <vector>, are outside the table's control.
                // Matching the prefix brings in <SDL_ttf.h> as well, which needs an entry of its
                // own. In a header the SDL include is refused even if the folder's row lists it.
                if (!target.starts_with("SDL")) continue;
                if (file.path.ends_with(".h"))
                    faults.push_back(at + "<" + target + "> in a header: forward-declare the SDL types instead");
                else if (!row->second.contains("<" + target + ">"))
                    faults.push_back(at + folder + " may not include <" + target + ">");
                continue;
            }
            const std::string targetFolder = FolderOf(target);
            if (targetFolder == target || !table.rows.contains(targetFolder)) {
                faults.push_back(at + "\"" + target +
                                 "\" is not a path from the source root into engine/, game/ or app/");
                continue;
            }
            // Three ways to be allowed: the same folder, a folder in the row, or that exact header
            // in the row. In the fixture, game/board may include game/match/LevelBoard.h but no
            // other header of game/match.
            if (targetFolder == folder || row->second.contains(targetFolder) || row->second.contains(target)) continue;
            faults.push_back(at + folder + " may not include \"" + target + "\"");
        }
    }
    return faults;
}

// A file that cannot be opened reads as empty text; for the table, the test's first assertion
// catches this.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each entry starts on its own indented line, and an empty list adds nothing to the message.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

TEST(LayeringTest, EveryIncludeOfTheSourceTreeKeepsToTheTable) {
    const fs::path root = MEADOWPOP_SOURCE_DIR;
    const LayerTable table = ParseTable(ReadFile(root / "tests/LayerTable.txt"));
    // These assertions end the test early, since checking includes against a missing or faulty
    // table would only bury the real cause under false faults.
    ASSERT_FALSE(table.rows.empty()) << "tests/LayerTable.txt is missing or empty";
    ASSERT_TRUE(table.errors.empty()) << "tests/LayerTable.txt:" << Joined(table.errors);
    EXPECT_EQ(FolderCycle(table), "") << "the table's folders must not form a cycle";

    std::vector<SourceFile> files;
    for (const char* top : {"engine", "game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
            // `generic_string` gives forward slashes on each platform, which FolderOf needs to
            // split the path.
            files.push_back({fs::relative(path, root).generic_string(), ReadFile(path)});
        }
    }
    // Without a lower bound, a nearly empty tree would pass with no faults found.
    ASSERT_GT(files.size(), 100u) << "the source tree was not found under " << root;
    const std::vector<std::string> faults = CheckIncludes(table, files);
    EXPECT_TRUE(faults.empty()) << "includes that break tests/LayerTable.txt (move the code to its layer, or "
                                   "raise an event the higher layer follows):"
                                << Joined(faults);
}

// Here game/match lists game/board, while game/board names one header of game/match. That upward
// entry is legal and does not count as a cycle.
const char* const kFixtureTable = R"(
# a comment
game/types:
ENGINE = engine/core
game/board: ENGINE game/types game/match/LevelBoard.h   # one header up
game/match: ENGINE game/types game/board
engine/core:
engine/render: engine/core <SDL.h>
app: game/match
)";

struct IncludeCase {
    const char* file;
    const char* line;
    bool allowed;
};

TEST(LayeringTest, TheCheckAllowsWhatTheTableSaysAndNothingElse) {
    const LayerTable table = ParseTable(kFixtureTable);
    ASSERT_TRUE(table.errors.empty()) << Joined(table.errors);
    const IncludeCase cases[] = {
        {"game/board/ItemBase.cpp", R"(#include "game/board/SlotBase.h")", true},
        {"game/board/ItemBase.cpp", R"(#include "game/board/LevelBoard.h")", true},
        {"game/board/ItemBase.cpp", R"(#include "game/match/MatchController.h")", false},
        {"game/board/ItemBase.cpp", R"(  #  include "game/match/MatchController.h")", false},
        {"game/board/ItemBase.cpp", R"(// #include "game/match/MatchController.h")", true},
        {"game/board/ItemBase.cpp", R"(#include "engine/core/Component.h")", true},
        {"game/board/ItemBase.cpp", R"(#include "engine/render/Camera.h")", false},
        {"game/board/ItemBase.cpp", R"(#include "SlotBase.h")", false},
        {"game/board/ItemBase.cpp", R"(#include <vector>)", true},
        {"game/board/ItemBase.cpp", R"(#include <SDL.h>)", false},
        {"game/match/MatchController.cpp", R"(#include "game/board/ItemBase.h")", true},
        {"game/types/ItemType.h", R"(#include "game/board/BoardGrid.h")", false},
        {"engine/core/World.cpp", R"(#include "game/types/ItemType.h")", false},
        {"engine/core/World.cpp", R"(#include "app/GameApp.h")", false},
        {"engine/render/Painter.cpp", R"(#include <SDL.h>)", true},
        {"engine/render/Painter.cpp", R"(#include <SDL_ttf.h>)", false},
        {"engine/render/Painter.h", R"(#include <SDL.h>)", false},
        {"app/main.cpp", R"(#include "app/GameApp.h")", true},
        {"app/main.cpp", R"(#include "game/match/UIScore.h")", true},
    };
    for (const IncludeCase& c : cases) {
        const std::vector<std::string> faults = CheckIncludes(table, {{c.file, std::string("\n\n") + c.line + "\n"}});
        EXPECT_EQ(faults.empty(), c.allowed) << c.file << ": " << c.line << Joined(faults);
        if (!faults.empty()) {
            EXPECT_TRUE(faults[0].starts_with(std::string(c.file) + ":3: ")) << "names file and line: " << faults[0];
        }
    }
    // The second file is empty yet would also be faulty, as the row is looked up before the text
    // is read. One expected entry therefore proves that the folder is reported once.
    const std::vector<std::string> unplaced = CheckIncludes(
        table, {{"game/farm/UIFarm.cpp", "#include \"game/types/ItemType.h\"\n"}, {"game/farm/Farm.cpp", ""}});
    EXPECT_EQ(unplaced, std::vector<std::string>{"game/farm/UIFarm.cpp: game/farm has no row in the table"})
        << "a folder without a row is reported once";
}

TEST(LayeringTest, TheTableRefusesCyclesAndEntriesThatNameNoRow) {
    struct TableCase {
        const char* text;
        bool parses;
        const char* cycle;
    };
    // The third case points back through a single header and must give no cycle. The failing ones
    // cover an unknown folder, a header in an unknown folder, an undefined list, a repeated row
    // and a line without a separator.
    const TableCase cases[] = {
        {"game/a: game/b\ngame/b: game/c\ngame/c:\n", true, ""},
        {"game/a: game/b\ngame/b: game/c\ngame/c: game/a\n", true, "game/a -> game/b -> game/c -> game/a"},
        {"game/a: game/b\ngame/b: game/a/Narrow.h\n", true, ""},
        {"game/a: game/mispelt\n", false, ""},
        {"game/a: game/mispelt/Header.h\n", false, ""},
        {"game/a: UNDEFINED\n", false, ""},
        {"game/a:\ngame/a:\n", false, ""},
        {"game/a game/b\n", false, ""},
    };
    for (const TableCase& c : cases) {
        const LayerTable table = ParseTable(c.text);
        EXPECT_EQ(table.errors.empty(), c.parses) << c.text << Joined(table.errors);
        if (c.parses) {
            EXPECT_EQ(FolderCycle(table), c.cycle) << c.text;
        }
    }
}

}  // namespace
