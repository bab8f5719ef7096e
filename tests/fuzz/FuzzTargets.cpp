/*
 * Feeds arbitrary bytes to the program's readers and reports the first broken promise as text,
 * with an empty string for success. The parser checks stand alone: a refusal passes, and accepted
 * input must be in range, agree with itself and, where there is a writer, survive being written
 * and read again. The console and host checks instead play their lines into one shared running
 * game, and the store check puts the bytes on disk as a database. A table at the end ties each
 * check to its name and seed files.
 */
#include "fuzz/FuzzTargets.h"

#include <sqlite3.h>
#include <filesystem>
#include <fstream>

#include "LevelBands.h"
#include "engine/services/Host.h"
#include "engine/services/HostConsole.h"
#include "engine/services/Prefs.h"
#include "game/board/LevelDocument.h"
#include "game/data/DataADOnline.h"
#include "game/match/MatchTip.h"
#include "game/platform/PromotionAnswer.h"
#include "game/replay/Replay.h"
#include "game/types/SceneName.h"
#include "game/ui/LocalizationTable.h"
#include "support/GameHarness.h"
#include "support/ScratchDir.h"
#include "tools/levelgen/Recipe.h"

namespace fs = std::filesystem;

namespace {

// Refusing the input passes. An accepted document must be in bounds and then survive parse, write,
// parse, write: the second document equals the first, and the second text equals the first text.
std::string CheckLevelDocument(std::string_view bytes) {
    const LevelDocumentResult read = LevelDocument::Parse(bytes);
    const auto* document = std::get_if<LevelDocument>(&read);
    if (!document) return {};
    if (document->rows < 1 || document->rows > LevelDocument::sideMax || document->columns < 1 ||
        document->columns > LevelDocument::sideMax)
        return "accepted a board of " + std::to_string(document->rows) + " x " + std::to_string(document->columns);
    if (document->cells.size() != static_cast<std::size_t>(document->rows * document->columns))
        return "accepted " + std::to_string(document->cells.size()) + " cells for " + std::to_string(document->rows) +
               " x " + std::to_string(document->columns);
    if (document->move < LevelDocument::moveMin || document->move > LevelDocument::moveMax)
        return "accepted " + std::to_string(document->move) + " moves";
    const std::string text = document->ToText();
    const LevelDocumentResult again = LevelDocument::Parse(text);
    const auto* reread = std::get_if<LevelDocument>(&again);
    if (!reread) return "refused its own writing: " + std::get<LevelDocumentError>(again).Describe("written");
    if (!(*reread == *document)) return "read back its own writing as another document";
    if (reread->ToText() != text) return "wrote the same document two ways";
    return {};
}

std::string CheckReplay(std::string_view bytes) {
    const ReplayResult read = Replay::Parse(bytes);
    const auto* replay = std::get_if<Replay>(&read);
    if (!replay) return {};
    if (replay->actions.size() > Replay::actionsMax)
        return "accepted " + std::to_string(replay->actions.size()) + " actions";
    // The latest frame reached so far; starting at 0 also rejects negative frames.
    long long last = 0;
    for (const ReplayAction& entry : replay->actions) {
        if (entry.frame < last) return "accepted frame " + std::to_string(entry.frame) + " after frame " + std::to_string(last);
        const PlayerAction& action = entry.action;
        const bool aimed = action.kind == PlayerAction::Kind::Tool;
        if (aimed && (entry.aimFrame < entry.frame || action.tool < 1 || action.tool > 3))
            return "accepted a tool " + std::to_string(action.tool) + " aimed before it was chosen";
        if (action.row < 0 || action.column < 0 || action.row >= LevelDocument::sideMax ||
            action.column >= LevelDocument::sideMax)
            return "accepted the cell " + std::to_string(action.row) + "," + std::to_string(action.column);
        // A tool occupies the span from choice to aim: chosen at frame 10 and aimed at 25, it
        // makes the next entry start at 25 or later. Equal frames pass.
        last = aimed ? entry.aimFrame : entry.frame;
    }
    if (replay->ending && replay->ending->frame < last) return "accepted a result before the last action";
    const std::string text = replay->ToText();
    const ReplayResult again = Replay::Parse(text);
    const auto* reread = std::get_if<Replay>(&again);
    if (!reread) return "refused its own writing: " + std::get<ReplayError>(again).Describe("written");
    if (!(*reread == *replay)) return "read back its own writing as another replay";
    if (reread->ToText() != text) return "wrote the same replay two ways";
    return {};
}

std::string CheckTutorial(std::string_view bytes) {
    MatchTip tip;
    if (!tip.InitFrom(bytes, "fuzz")) {
        if (tip.tipTotalCount != 0) return "refused a tutorial but kept its steps";
        return {};
    }
    // The lists run in parallel, one value per step. A negative count would turn into a huge size
    // here and fail the comparison.
    const auto steps = static_cast<std::size_t>(tip.tipTotalCount);
    if (tip.tipTextName.size() != steps || tip.tipItemPos.size() != steps || tip.tipSlotPosY.size() != steps ||
        tip.showExit.size() != steps || tip.showTarget.size() != steps || tip.markMatchPos.size() != steps ||
        tip.handPos.size() != steps)
        return "accepted a tutorial whose steps disagree on their number";
    return {};
}

std::string CheckLocalizationTable(std::string_view bytes) {
    // This reader has no refusal to report, so only agreement between the listed keys and the
    // lookup is checked; an empty table passes.
    const LocalizationTable table = LocalizationTable::Parse(bytes, "fuzz");
    for (const std::string& key : table.Keys())
        if (!table.Has(key)) return "lists key '" + key + "' it does not hold";
    return {};
}

std::string CheckRecipe(std::string_view bytes) {
    const auto read = Recipe::Parse(bytes);
    const auto* recipe = std::get_if<Recipe>(&read);
    if (!recipe) return {};
    for (const LevelRecipe& level : recipe->levels)
        if (recipe->Level(level.level) == nullptr) return "cannot find its own level " + std::to_string(level.level);
    return {};
}

std::string CheckBands(std::string_view bytes) {
    const auto read = LevelBands::Parse(bytes);
    const auto* bands = std::get_if<LevelBands>(&read);
    if (!bands) return {};
    for (const LevelBand& band : bands->bands) {
        if (band.min > band.max || band.min < 0 || band.max > 100)
            return "accepted the band " + std::to_string(band.min) + "-" + std::to_string(band.max);
        // Asking for the levels a band names must answer a band.
        if (!bands->For(band.first, band.plain))
            return "names level " + std::to_string(band.first) + " but has no band for it";
    }
    return {};
}

std::string CheckPromotionAnswer(std::string_view bytes) {
    for (const PromotionEntry& entry : ParsePromotionAnswer(bytes)) {
        if (!entry.id.empty() && !IsPromotionId(entry.id)) return "kept the unsafe picture name '" + entry.id + "'";
        if (entry.image.size() > maxImageAddressLength) return "kept a picture address of " + std::to_string(entry.image.size()) + " bytes";
    }
    return {};
}

std::string CheckAdConfiguration(std::string_view bytes) {
    // A new object for each input, so the applied flag can only come from this answer, which must
    // set it even for bytes that make no sense.
    DataADOnline online;
    online.ApplyAnswer(bytes);
    if (!online.IsApplied()) return "took an answer without applying it";
    return {};
}

// One game for every input of the targets that play it: starting a game per input would leave
// the fuzzer a few inputs a second.
GameHarness& SharedGame() {
    // Built on the first call and never deleted, so no harness destructor runs at exit. What one
    // input does to the game is still there for the next.
    static GameHarness* game = [] {
        auto* harness = new GameHarness();
        harness->OpenScene(SceneName::Level);
        harness->Step(30);
        return harness;
    }();
    return *game;
}

// Lines of the input, at most a few, so that one input stays quick.
std::vector<std::string> FirstLines(std::string_view bytes, std::size_t most) {
    std::vector<std::string> lines;
    while (!bytes.empty() && lines.size() < most) {
        const std::size_t end = bytes.find('\n');
        lines.emplace_back(bytes.substr(0, end));
        // Without this break, end + 1 would wrap to 0, nothing would be removed, and the last line
        // would be repeated until the limit.
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::string CheckConsoleLines(std::string_view bytes) {
    GameHarness& game = SharedGame();
    for (const std::string& line : FirstLines(bytes, 4)) {
        engine::HostConsole::Run(line);
        // The game runs on after each line, so the effects of one are played before the next
        // arrives; a fault shows as a crash, since there is no result to compare.
        game.Step(2);
    }
    return {};
}

// "method argument": a callback of the platform host, as it arrives from outside the game.
std::string CheckHostCallback(std::string_view bytes) {
    GameHarness& game = SharedGame();
    for (const std::string& line : FirstLines(bytes, 4)) {
        // Only the first space splits: "show a b" is method show with argument "a b". Without a
        // space, substr takes the whole line as the method and the argument is empty.
        const std::size_t space = line.find(' ');
        engine::Host::Deliver(std::string(engine::HostConsole::receiverObject), line.substr(0, space),
                              space == std::string::npos ? std::string() : line.substr(space + 1));
        game.Step(2);
    }
    return {};
}

std::vector<std::string> StoredKeys(const fs::path& file) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    // Opened read-only, so this look at the keys does not create or rewrite the file before the
    // store sees it. Any failure just leaves the list empty.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM prefs LIMIT 64", -1, &statement, nullptr) == SQLITE_OK) {
            // Keys are copied, as the text belongs to SQLite only until the next step; null keys
            // are skipped.
            while (sqlite3_step(statement) == SQLITE_ROW)
                if (const unsigned char* key = sqlite3_column_text(statement, 0))
                    keys.emplace_back(reinterpret_cast<const char*>(key));
        }
        // Runs even after a failed prepare, where finalizing null does nothing; it must come
        // before the close, which refuses while a statement is open.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return keys;
}

// The bytes as the store file of a data folder: the store opens it or sets it aside, and whatever it
// opens reads every value and takes a new one.
std::string CheckStore(std::string_view bytes) {
    static const ScratchDir scratch("meadowpop-fuzz-store");
    const fs::path& folder = scratch.Path();
    std::error_code ignored;
    // Anything left by the last input goes first, including files the store set aside or added.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
    const fs::path file = folder / "prefs.sqlite";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before SQLite opens it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::vector<std::string> keys = StoredKeys(file);

    if (!engine::Prefs::Open(folder.string())) return {};
    for (const std::string& key : keys) {
        engine::Prefs::HasKey(key);
        engine::Prefs::GetInt(key);
        engine::Prefs::GetFloat(key);
        engine::Prefs::GetString(key);
    }
    engine::Prefs::SetInt("FuzzProbe", 7);
    // A store that reports a failed write is excused; both questions must be asked before Close.
    const bool kept = engine::Prefs::WriteFailed() || engine::Prefs::GetInt("FuzzProbe") == 7;
    engine::Prefs::Close();
    return kept ? std::string() : "an opened store lost a value just written";
}

}  // namespace

// The list is built once and stays unchanged, so pointers from FindFuzzTarget remain valid.
const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"level_document", CheckLevelDocument, "Map/"},
        {"replay", CheckReplay, ""},
        {"tutorial", CheckTutorial, "MatchTip/"},
        {"localization", CheckLocalizationTable, "strings/"},
        {"recipe", CheckRecipe, "levels.recipe"},
        {"bands", CheckBands, "levels.bands"},
        {"promotion_answer", CheckPromotionAnswer, "promotion/lists/"},
        {"ad_configuration", CheckAdConfiguration, "promotion/ad/"},
        {"console", CheckConsoleLines, ""},
        {"host_callback", CheckHostCallback, ""},
        {"store", CheckStore, ""},
    };
    return targets;
}

// Compares the text of the names exactly; an unknown name gives null, which the caller must
// handle.
const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& target : FuzzTargets())
        if (name == target.name) return &target;
    return nullptr;
}
