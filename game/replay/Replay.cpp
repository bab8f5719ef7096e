/*
 * Converts a Replay to and from a line-based text and ties it to a level document by a hash. Parse
 * hands a Reader to ParseReplay, which takes the headers in a fixed order, then the action lines
 * up to the end line. Helpers throw a Fault at the first thing they cannot accept, and Parse pairs
 * it with the Reader's current line number. ToText writes the same layout, so a change to the
 * format has to be made on both sides.
 */
#include "game/replay/Replay.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "game/board/LevelDocument.h"
#include "game/data/DataGold.h"
#include "game/data/DataLevel.h"
#include "game/data/DataTool.h"

namespace {
constexpr std::string_view kMagic = "meadowpop replay ";
constexpr std::string_view kEnd = "end";
// The pre-tools 5 to 7 are stored in slots 0 to 2, so this is subtracted on reading and added on
// writing.
constexpr int kFirstPreTool = 5;
constexpr int kAimedTools = 3;

// Thrown inside Parse only, caught at its top.
struct Fault {
    std::string text;
};

// Bytes outside printable ASCII become '?', and dots after the fortieth character show that the
// text was cut.
std::string Shown(std::string_view text) {
    constexpr std::size_t kShownMax = 40;
    std::string shown(text.substr(0, kShownMax));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return "'" + shown + (text.size() > kShownMax ? "...'" : "'");
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both bounds are inclusive. The whole text must be consumed, so "7x", " 7" and an empty text
    // give nothing, as does a number too large for its type.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// The text up to the next `separator`, taken off the front of `text` with it.
std::string_view Take(std::string_view& text, char separator = ' ') {
    const std::size_t at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    // "3,4" gives "3" and leaves "4". Both "5" and "5," leave an empty rest, which is why callers
    // that read lists also check for a trailing comma.
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    return part;
}

// Walks through the text without copying it: the lines it returns are views, so the text must
// outlive them. It also counts lines, so that a fault can be placed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    int LineNumber() const { return line_; }

    // The next line without its ending; a file that ends first was cut off.
    std::string_view Next() {
        // Counted before the check below, so a file that was cut off is reported at the line that
        // should have followed.
        ++line_;
        if (text_.empty()) throw Fault{"the file ends here, before its '" + std::string(kEnd) + "' line: it was cut off"};
        const std::size_t end = text_.find('\n');
        std::string_view line = text_.substr(0, end);
        text_ = end == std::string_view::npos ? std::string_view() : text_.substr(end + 1);
        // Files with Windows line endings read the same.
        if (line.ends_with('\r')) line.remove_suffix(1);
        return line;
    }

    bool AtEnd() const { return text_.empty(); }

    // The value of the header line `key VALUE`.
    std::string_view Header(std::string_view key) {
        std::string_view line = Next();
        // The length is tested before the character after the key is looked at. The space must
        // follow directly, so "levels 3" does not pass for "level".
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ')
            throw Fault{"expected '" + std::string(key) + " ...', found " + Shown(line)};
        return line.substr(key.size() + 1);
    }

private:
    std::string_view text_;
    int line_ = 0;
};

std::array<bool, 3> ParsePreTools(std::string_view text) {
    std::array<bool, 3> chosen{};
    if (text == "none") return chosen;
    for (std::string_view rest = text; !rest.empty();) {
        const auto tool = ParseNumber(Take(rest, ','), kFirstPreTool, kFirstPreTool + 2);
        // "5,7" sets slots 0 and 2. A repeated tool, an empty item as in "5,,7" and a trailing
        // comma are refused.
        if (!tool || chosen[static_cast<std::size_t>(*tool - kFirstPreTool)] || text.ends_with(','))
            throw Fault{"pre-tools " + Shown(text) + " are not 'none' or tools from 5 to 7, as 5,7"};
        chosen[static_cast<std::size_t>(*tool - kFirstPreTool)] = true;
    }
    return chosen;
}

std::optional<std::array<int, 7>> ParseStock(std::string_view text) {
    if (text == "stored") return std::nullopt;
    std::array<int, 7> stock{};
    std::string_view rest = text;
    bool ok = true;
    for (std::size_t i = 0; ok && i < stock.size(); ++i) {
        // With fewer than seven counts Take returns an empty text, which is no number, so a short
        // list fails here. A longer one leaves something in rest and fails below.
        const auto count = ParseNumber(Take(rest, ','), 0, DataTool::toolMaxValue);
        ok = count.has_value();
        if (ok) stock[i] = *count;
    }
    if (!ok || !rest.empty() || text.ends_with(',')) throw Fault{"stock " + Shown(text) + " is not 'stored' or seven counts from 0 to 99"};
    return stock;
}

PlayerAction ParseCell(std::string_view text, PlayerAction action) {
    std::string_view rest = text;
    const auto row = ParseNumber(Take(rest, ','), 0, LevelDocument::sideMax - 1);
    // The whole rest is parsed, not just the part up to a comma, so "3,4,5" is refused.
    const auto column = ParseNumber(rest, 0, LevelDocument::sideMax - 1);
    if (!row || !column) throw Fault{Shown(text) + " is not a cell row,column"};
    action.row = *row;
    action.column = *column;
    return action;
}

// "FRAME what ...": an action, or the ending when `ending` is set.
ReplayAction ParseAction(std::string_view line, std::optional<ReplayEnding>& ending) {
    std::string_view rest = line;
    const std::string_view frameText = Take(rest);
    const auto frame = ParseNumber(frameText, 0LL, Replay::frameMax);
    if (!frame) throw Fault{"expected an action 'FRAME what', or 'end'; found " + Shown(line)};
    ReplayAction entry{*frame, {}, 0};
    const std::string_view what = Take(rest);
    if (what == "tap") {
        entry.action = ParseCell(rest, {PlayerAction::Kind::Tap});
    } else if (what == "tool") {
        // For "120 tool 2 at 3,4 aimed 150" the rest is now "2 at 3,4 aimed 150", and each Take
        // below removes one word. The order of these calls is the grammar.
        const auto tool = ParseNumber(Take(rest), 1, kAimedTools);
        if (!tool || Take(rest) != "at") throw Fault{"expected 'FRAME tool K at R,C aimed FRAME', found " + Shown(line)};
        entry.action = ParseCell(Take(rest), {PlayerAction::Kind::Tool});
        entry.action.tool = *tool;
        // The choice frame is the lower bound: with 120 chosen, an aim at 120 is accepted and one
        // at 119 is not. The last number is read from the whole rest, so trailing words are
        // refused.
        const auto aim = Take(rest) == "aimed" ? ParseNumber(rest, *frame, Replay::frameMax) : std::nullopt;
        if (!aim) throw Fault{"a tool is aimed at a frame from the one it was chosen in: " + Shown(line)};
        entry.aimFrame = *aim;
    } else if (what == "shuffle" && rest.empty()) {
        entry.action = {PlayerAction::Kind::Shuffle};
    } else if (what == "quit" && rest.empty()) {
        entry.action = {PlayerAction::Kind::Quit};
    } else if (what == "offer" && (rest == "bought" || rest == "declined")) {
        entry.action = {rest == "bought" ? PlayerAction::Kind::OfferBought : PlayerAction::Kind::OfferDeclined};
    } else if (what == "result" && (rest == "won" || rest == "lost")) {
        // The entry returned with an ending holds no real action; ParseReplay sees that the ending
        // is set and does not store it.
        ending = ReplayEnding{*frame, rest == "won"};
    } else {
        throw Fault{Shown(line) + " is no action (tap, tool, shuffle, offer, quit, result)"};
    }
    return entry;
}

// The frame an action ends in: a tool's aim comes after its choice.
long long LastFrame(const ReplayAction& entry) {
    return entry.action.kind == PlayerAction::Kind::Tool ? entry.aimFrame : entry.frame;
}

Replay ParseReplay(Reader& reader) {
    Replay replay;
    const std::string_view first = reader.Next();
    if (!first.starts_with(kMagic)) throw Fault{"this is not a replay file (it starts with " + Shown(first) + ")"};
    const auto version = ParseNumber(first.substr(kMagic.size()), 1, 1 << 30);
    if (!version) throw Fault{"the format version " + Shown(first.substr(kMagic.size())) + " is not a number"};
    // Checked before the headers are read, so a file of another format is reported as such and not
    // as a faulty header.
    if (*version != Replay::formatVersion)
        throw Fault{"the replay is of format " + std::to_string(*version) + "; this game reads format " +
                    std::to_string(Replay::formatVersion)};

    const std::string_view level = reader.Header("level");
    const auto levelNumber = ParseNumber(level, 1, DataLevel::levelNumberMax);
    if (!levelNumber) throw Fault{"level " + Shown(level) + " is not a level number"};
    replay.level = *levelNumber;
    replay.documentHash = std::string(reader.Header("document"));
    // Lower-case digits only, the form DocumentHash writes, because RefusalFor compares the two as
    // plain text.
    const bool hex = replay.documentHash.size() == 16 &&
                     replay.documentHash.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (!hex) throw Fault{"document " + Shown(replay.documentHash) + " is not sixteen hex digits"};
    const std::string_view seed = reader.Header("seed");
    // The type is named because the bounds are of different types. As it is unsigned, a minus sign
    // is refused; 4294967295 is the largest seed that fits.
    const auto seedNumber = ParseNumber<std::uint32_t>(seed, 0, std::numeric_limits<std::uint32_t>::max());
    if (!seedNumber) throw Fault{"seed " + Shown(seed) + " is not a seed"};
    replay.seed = *seedNumber;
    replay.preTools = ParsePreTools(reader.Header("pre-tools"));
    replay.stock = ParseStock(reader.Header("stock"));
    const std::string_view gold = reader.Header("gold");
    if (gold != "stored") {
        replay.gold = ParseNumber(gold, 0, DataGold::goldMaxValue);
        // An empty gold stands for "stored", so a failed parse must be caught here or it would
        // pass for that.
        if (!replay.gold) throw Fault{"gold " + Shown(gold) + " is not 'stored' or an amount of gold"};
    }

    long long lastFrame = 0;
    // Next throws when the text runs out, so the loop ends normally only at the end line.
    for (std::string_view line = reader.Next(); line != kEnd; line = reader.Next()) {
        if (replay.ending) throw Fault{"nothing comes after the result but 'end'; found " + Shown(line)};
        if (replay.actions.size() >= Replay::actionsMax)
            throw Fault{"more than " + std::to_string(Replay::actionsMax) + " actions"};
        const ReplayAction entry = ParseAction(line, replay.ending);
        // Equal frames are allowed. After a tool chosen in frame 120 and aimed in 150, an action
        // in 150 is accepted and one in 149 is refused, since LastFrame takes the aim.
        if (entry.frame < lastFrame) throw Fault{"frame " + std::to_string(entry.frame) + " comes before frame " +
                                                 std::to_string(lastFrame) + " of the action above"};
        lastFrame = replay.ending ? replay.ending->frame : LastFrame(entry);
        if (!replay.ending) replay.actions.push_back(entry);
    }
    if (!reader.AtEnd()) {
        // Read only to move the line count on, so the fault names the extra line and not the end
        // line.
        reader.Next();
        throw Fault{"nothing may follow the '" + std::string(kEnd) + "' line"};
    }
    return replay;
}

std::string CellText(const PlayerAction& action) {
    return std::to_string(action.row) + "," + std::to_string(action.column);
}
}  // namespace

std::string ReplayError::Describe(std::string_view sourceName) const {
    return std::string(sourceName) + " line " + std::to_string(line) + ": " + fault;
}

ReplayResult Replay::Parse(std::string_view text) {
    // Declared outside the try block, so the handler can still ask it for the line where reading
    // stopped.
    Reader reader(text);
    try {
        return ParseReplay(reader);
    } catch (const Fault& fault) {
        return ReplayError{reader.LineNumber(), fault.text};
    }
}

std::string Replay::ToText() const {
    std::string out = std::string(kMagic) + std::to_string(formatVersion) + "\n";
    out += "level " + std::to_string(level) + "\n";
    out += "document " + documentHash + "\n";
    out += "seed " + std::to_string(seed) + "\n";
    std::string tools;
    // Slots 0 and 2 give "5,7", the list ParsePreTools reads back.
    for (std::size_t slot = 0; slot < preTools.size(); ++slot)
        if (preTools[slot]) tools += (tools.empty() ? "" : ",") + std::to_string(kFirstPreTool + slot);
    out += "pre-tools " + (tools.empty() ? std::string("none") : tools) + "\n";
    std::string counts;
    // Testing stock in the condition keeps an empty optional from being read; "stored" is then
    // written instead.
    for (std::size_t i = 0; stock && i < stock->size(); ++i) counts += (i ? "," : "") + std::to_string((*stock)[i]);
    out += "stock " + (stock ? counts : std::string("stored")) + "\n";
    out += "gold " + (gold ? std::to_string(*gold) : std::string("stored")) + "\n";
    for (const ReplayAction& entry : actions) {
        out += std::to_string(entry.frame) + " ";
        switch (entry.action.kind) {
            case PlayerAction::Kind::Tap: out += "tap " + CellText(entry.action); break;
            // A replay keeps a tool's choice only with its aim.
            case PlayerAction::Kind::ToolChosen:
            case PlayerAction::Kind::Tool:
                out += "tool " + std::to_string(entry.action.tool) + " at " + CellText(entry.action) + " aimed " +
                       std::to_string(entry.aimFrame);
                break;
            case PlayerAction::Kind::Shuffle: out += "shuffle"; break;
            case PlayerAction::Kind::OfferBought: out += "offer bought"; break;
            case PlayerAction::Kind::OfferDeclined: out += "offer declined"; break;
            case PlayerAction::Kind::Quit: out += "quit"; break;
        }
        out += "\n";
    }
    // Written after the actions because ParseReplay accepts nothing but the end line after a
    // result.
    if (ending) out += std::to_string(ending->frame) + " result " + (ending->won ? "won" : "lost") + "\n";
    out += std::string(kEnd) + "\n";
    return out;
}

std::string Replay::DocumentHash(const LevelDocument& document) {
    // FNV-1a over the document as a level file: the same for the same document however its file
    // was laid out.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : document.ToText()) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits of the
        // hash where char is signed. The product wraps at 64 bits, as the hash intends, and the
        // XOR must come before the multiplication.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    // Sixteen digits and the terminating zero. The zero padding below keeps small hashes at the
    // length ParseReplay requires.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::optional<std::string> Replay::RefusalFor(const LevelDocument& document) const {
    // Nothing returned means the replay fits. Only the content decides: the level number appears
    // in the message but is not compared.
    if (DocumentHash(document) == documentHash) return std::nullopt;
    return "level " + std::to_string(level) +
           " has changed since this play was kept: the replay cannot be watched on it";
}
