/*
 * Turns a level's XML tutorial into parallel lists with one entry per step. Init looks for the
 * level's document and hands its text to InitFrom, which reads each element through a TipReader
 * into local lists. The number of text names sets the step count the other lists are checked
 * against. The reader keeps the first fault, and the members are filled only if there was none, so
 * a tutorial is loaded whole or not at all. StepFitsBoard needs a loaded tutorial, as it indexes
 * those lists by step.
 */
#include "game/match/MatchTip.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include <pugixml.hpp>

#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace {

// Returns a view into the given text, so that text must outlive the result. Blank input gives an
// empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Keeps empty parts, so the result has at least one entry: "a,,b" gives three parts and an empty
// text gives one empty part. The parts are views into text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    const std::string_view digits = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole entry has to be a number: " 12 " gives 12, while "12a", a blank entry or a value
    // too large for int gives nothing.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// "3,4" becomes row 3, column 4; one number or three are refused.
std::optional<glm::ivec2> ParsePosition(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto row = ParseInt(parts[0]);
    const auto column = ParseInt(parts[1]);
    if (!row || !column) return std::nullopt;
    return glm::ivec2(*row, *column);
}

// Reads one element of the document, remembering the first fault found.
class TipReader {
public:
    explicit TipReader(pugi::xml_node root) : root_(root) {}

    const std::string& Fault() const { return fault_; }

    // A missing element is noted as a fault and read as empty text, so the caller can carry on
    // without a check of its own. The view points into the parsed document and is valid while that
    // lives.
    std::string_view Text(const char* element) {
        const pugi::xml_node node = root_.child(element);
        if (!node) Fail(std::string("<") + element + "> is missing");
        return node.text().get();
    }

    // Stops at the first bad entry. The shortened list may then fail its count check as well, but
    // the recorded fault stays the first one.
    std::vector<int> Integers(const char* element) {
        std::vector<int> values;
        for (std::string_view entry : Split(Text(element), ',')) {
            const auto value = ParseInt(entry);
            if (!value) {
                Fail(std::string("<") + element + "> entry '" + std::string(Trim(entry)) + "' is not a number");
                break;
            }
            values.push_back(*value);
        }
        return values;
    }

    std::vector<glm::ivec2> Positions(std::string_view text, const char* element) {
        std::vector<glm::ivec2> positions;
        // Blank text is a legal empty list, so a step may light no cells at all.
        if (Trim(text).empty()) return positions;
        for (std::string_view entry : Split(text, '|')) {
            const auto position = ParsePosition(entry);
            if (!position) {
                Fail(std::string("<") + element + "> position '" + std::string(Trim(entry)) + "' is not row,column");
                break;
            }
            positions.push_back(*position);
        }
        return positions;
    }

    // One entry per step, or at least one per step where the document may carry more.
    void CheckCount(const char* element, std::size_t count, std::size_t steps, bool atLeast = false) {
        if (count == steps || (atLeast && count > steps)) return;
        Fail(std::string("<") + element + "> has " + std::to_string(count) + " entries for " + std::to_string(steps) +
             " steps");
    }

    void Fail(std::string fault) {
        // Later faults often follow from the first, so they are dropped and the log names the
        // cause.
        if (fault_.empty()) fault_ = std::move(fault);
    }

private:
    pugi::xml_node root_;
    std::string fault_;
};

// Values above 0 become true. Entries beyond count are cut off: 5 values for 3 steps give 3 flags.
std::vector<bool> Flags(const std::vector<int>& values, std::size_t count) {
    std::vector<bool> flags;
    for (std::size_t i = 0; i < count && i < values.size(); ++i) flags.push_back(values[i] > 0);
    return flags;
}

}  // namespace

std::string MatchTip::TipResourceName(int levelIndex) {
    char name[32];
    // Pads to three digits, so level 7 gives "MatchTip/Level007". Even the longest int fits the 32
    // characters.
    std::snprintf(name, sizeof name, "MatchTip/Level%03d", levelIndex);
    return name;
}

void MatchTip::Init(int levelIndex) {
    // Done before the lookup, so a level without a document does not keep the previous level's
    // steps.
    Clear();
    const std::string resource = TipResourceName(levelIndex);
    // Most levels have no tutorial, which is not worth a log line: look for the file first.
    const auto text = engine::Resources::ReadFile(engine::Resources::ContentDir() + "/" + resource + ".xml");
    if (text) InitFrom(*text, resource);
}

bool MatchTip::InitFrom(std::string_view text, std::string_view sourceName) {
    Clear();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    TipReader reader(document.child("TipData"));
    if (!parsed) {
        reader.Fail(std::string("not XML: ") + parsed.description());
    } else if (!document.child("TipData")) {
        reader.Fail("no <TipData> document element");
    } else {
        std::vector<std::string> names;
        for (std::string_view name : Split(reader.Text("TipTextName"), ',')) {
            if (Trim(name).empty()) reader.Fail("<TipTextName> has an empty name");
            names.emplace_back(Trim(name));
        }
        const std::size_t steps = names.size();

        std::vector<std::vector<glm::ivec2>> itemPos;
        // Three separators nest here: '%' between steps, '|' between cells, ',' between row and
        // column. "1,2|1,3%4,4" lights two cells in the first step and one in the second.
        for (std::string_view group : Split(reader.Text("TipItemPos"), '%'))
            itemPos.push_back(reader.Positions(group, "TipItemPos"));
        reader.CheckCount("TipItemPos", itemPos.size(), steps);

        const std::vector<int> slotPosY = reader.Integers("TipSlotPosY");
        reader.CheckCount("TipSlotPosY", slotPosY.size(), steps);
        const std::vector<int> exits = reader.Integers("ShowExit");
        reader.CheckCount("ShowExit", exits.size(), steps);
        const std::vector<int> targets = reader.Integers("ShowTarget");
        // Measured against ShowExit, whose own count has just been checked against the steps.
        // Extra entries are allowed and cut off by Flags below.
        reader.CheckCount("ShowTarget", targets.size(), exits.size(), true);
        const std::vector<int> marks = reader.Integers("MarkMatchPos");
        reader.CheckCount("MarkMatchPos", marks.size(), exits.size(), true);
        const std::vector<glm::ivec2> hands = reader.Positions(reader.Text("HandPos"), "HandPos");
        reader.CheckCount("HandPos", hands.size(), steps);

        // Reached with the members still cleared, so a fault in one element leaves none of the
        // others behind.
        if (reader.Fault().empty()) {
            tipTextName = std::move(names);
            tipItemPos = std::move(itemPos);
            tipSlotPosY = slotPosY;
            showExit = Flags(exits, exits.size());
            showTarget = Flags(targets, exits.size());
            markMatchPos = Flags(marks, exits.size());
            handPos = hands;
            tipTotalCount = static_cast<int>(steps);
            tipIndex = 0;
            return true;
        }
    }
    engine::Log::Error(std::string(sourceName) + ": " + reader.Fault() + "; the level plays without tutorial");
    return false;
}

// The step must lie between 0 and tipTotalCount - 1, as the lists are indexed without a check. One
// cell off the board is enough to refuse the step.
bool MatchTip::StepFitsBoard(int step, int rows, int columns) const {
    const auto onBoard = [rows, columns](glm::ivec2 p) { return p.x >= 0 && p.x < rows && p.y >= 0 && p.y < columns; };
    const auto index = static_cast<std::size_t>(step);
    for (glm::ivec2 position : tipItemPos[index])
        if (!onBoard(position)) return false;
    return onBoard(handPos[index]);
}

// Resets the tutorial's data but leaves tipMask as it is.
void MatchTip::Clear() {
    tipIndex = kNoTutorial;
    tipTotalCount = 0;
    tipTextName.clear();
    tipItemPos.clear();
    tipSlotPosY.clear();
    showExit.clear();
    showTarget.clear();
    markMatchPos.clear();
    handPos.clear();
}
