#include "game/board/LevelDocument.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <pugixml.hpp>

#include "game/board/BlockLayout.h"
#include "game/types/BombType.h"
#include "game/types/EnumNames.h"
#include "game/types/LockedItem.h"

namespace {

constexpr std::string_view whitespace = " \t\r\n\v\f";
constexpr std::size_t shownLengthMax = 24;

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whitespace);
    // Blank text has to leave here, since substr throws when its start is npos. For " 12 " the
    // first kept character is at 1 and the last at 2, which gives a length of 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

// Empty parts are kept: "1,,2" gives three parts with a blank in the middle, and empty text gives
// one blank part. A forgotten entry is therefore reported at its own index and does not shift the
// later ones. The parts are views into the caller's text and last no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// The first N parts of a text split at a separator, or nothing when it has fewer.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> FirstParts(std::string_view text, char separator) {
    std::array<std::string_view, N> parts;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t at = text.find(separator);
        // Only the last part may lack a separator after it. With N = 2, "9" gives nothing, "9,8"
        // gives both numbers, "9,8,7" gives 9 and 8, and "9," gives a blank second part that
        // Number later refuses.
        if (at == std::string_view::npos && i + 1 < N) return std::nullopt;
        parts[i] = text.substr(0, at);
        text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
    }
    return parts;
}

// A piece of the document inside a one-line message: control characters would break the line and a
// long text would bury the fault.
std::string Shown(std::string_view text) {
    std::string shown = "'";
    // The cast matters: iscntrl is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (const char c : text.substr(0, shownLengthMax)) shown += std::iscntrl(static_cast<unsigned char>(c)) ? ' ' : c;
    if (text.size() > shownLengthMax) shown += "...";
    return shown + "'";
}

// Where in an element something stands; spelled out only when it is wrong, so that a good document
// costs no message text.
struct Place {
    int index = -1;         // entry or cell, -1 for the element as a whole
    int columns = 0;        // set for map cells, which are also named by row and column
    std::string_view half;  // "slot" or "piece" of a map cell
    std::string_view part;  // the number's name

    static Place Entry(int index) { return {index, 0, {}, {}}; }
    static Place Cell(int index, int columns, std::string_view half = {}) { return {index, columns, half, {}}; }

    // Works on a copy, so that one Place can serve for each number of its entry in turn.
    Place Named(std::string_view name) const {
        Place named = *this;
        named.part = name;
        return named;
    }

    // Cell 13 on a board 8 columns wide, for the value of its piece, reads "cell 13 (row 1, column
    // 5), piece value: ". Entries, rows and columns count from 0. With nothing set the answer is
    // empty, without a colon, so the message begins with the fault itself.
    std::string Describe() const {
        std::string text;
        if (index >= 0 && columns > 0) {
            text = "cell " + std::to_string(index) + " (row " + std::to_string(index / columns) + ", column " +
                   std::to_string(index % columns) + ")";
        } else if (index >= 0) {
            text = "entry " + std::to_string(index);
        }
        std::string name(half);
        if (!part.empty()) name += (name.empty() ? "" : " ") + std::string(part);
        if (!name.empty()) text += (text.empty() ? "" : ", ") + name;
        return text.empty() ? text : text + ": ";
    }
};

// The whole text of an element, as its inner text: every text and CDATA section below it in order.
class InnerText : public pugi::xml_tree_walker {
public:
    std::string text;

    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        // Returning false would end the walk at this node and lose the text after it.
        return true;
    }
};

// One child element of LevelData, read as text; every fault names the element.
class ElementText {
public:
    ElementText(pugi::xml_node levelData, const char* elementName) : name(elementName) {
        pugi::xml_node node = levelData.child(elementName);
        present = static_cast<bool>(node);
        // Reading the first of two would silently drop what the author wrote in the other.
        if (present && node.next_sibling(elementName)) Fail("appears more than once");
        InnerText inner;
        if (present) node.traverse(inner);
        text = std::move(inner.text);
    }

    bool Present() const { return present; }

    // Since this never returns, the code after a failed check can count on the check, as where
    // PieceType reads its optional.
    [[noreturn]] void Fail(std::string fault) const { throw LevelDocumentError{name, std::move(fault)}; }

    void Require() const {
        if (!present) Fail("missing");
    }

    // Accepts a whole number that fits an int, with blanks around it. Blank text, other characters
    // and values too large each get a message of their own.
    int Number(std::string_view raw, const Place& place) const {
        const std::string_view shown = Trim(raw);
        if (shown.empty()) Fail(place.Describe() + "a number is missing");
        std::string_view digits = shown;
        // from_chars reads a minus sign but not a plus, so a plus is dropped first. It is dropped
        // only in front of a digit: "+5" reads as 5, while "+-5" is still refused.
        if (digits.size() > 1 && digits.front() == '+' && std::isdigit(static_cast<unsigned char>(digits[1]))) {
            digits.remove_prefix(1);
        }
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc::result_out_of_range) Fail(place.Describe() + Shown(shown) + " is out of range");
        // from_chars stops without an error at the first character it cannot use. Comparing the
        // end is what refuses "12a" and "3.5", which would otherwise read as 12 and 3.
        if (error != std::errc{} || end != digits.data() + digits.size()) {
            Fail(place.Describe() + Shown(shown) + " is not a whole number");
        }
        return value;
    }

    // The element's one number.
    int Number() const { return Number(text, {}); }

    // The entries between ","; a required list must be there and hold something, an optional one may
    // be absent or blank.
    std::vector<std::string_view> Entries(bool required) const {
        if (required) Require();
        // Blank text is caught before Split, which would turn it into one blank entry and make an
        // optional list fail for a missing number.
        if (Trim(text).empty()) {
            if (required) Fail("is empty");
            return {};
        }
        return Split(text, ',');
    }

    // The first N numbers of an entry split at "*"; further numbers are not read.
    template <std::size_t N>
    std::array<int, N> EntryNumbers(std::string_view entry, const Place& place,
                                    const std::array<std::string_view, N>& names) const {
        // For the names type, value and maximum, "3*1*8" gives 3, 1 and 8, while "3*1" is refused
        // with a message that spells out "type*value*maximum".
        const std::optional<std::array<std::string_view, N>> parts = FirstParts<N>(entry, '*');
        if (!parts) {
            std::string layout(names[0]);
            for (std::size_t i = 1; i < N; ++i) layout += "*" + std::string(names[i]);
            Fail(place.Describe() + Shown(Trim(entry)) + " needs " + layout);
        }
        std::array<int, N> numbers{};
        for (std::size_t i = 0; i < N; ++i) numbers[i] = Number((*parts)[i], place.Named(names[i]));
        return numbers;
    }

    // The base check for a piece on the map or in a list. An empty place passes here, because a
    // map cell may hold one; NewPieceType adds the stricter rules for pieces that drop in.
    ItemType PieceType(int code, const Place& place) const {
        const std::optional<ItemType> type = EnumFromInt<ItemType>(code);
        // Bubbles are a goal only; no piece of that kind exists.
        if (!type || *type == ItemType::SlotBubble)
            Fail(place.Describe() + std::to_string(code) + " is not a piece kind");
        return *type;
    }

    // A piece dropped in: an empty place would leave a hole that no refill ever fills.
    ItemType NewPieceType(int code, int value, const Place& place) const {
        const Place typePlace = place.Named("type");
        const ItemType type = PieceType(code, typePlace);
        if (type == ItemType::ItemNull) Fail(typePlace.Describe() + "0 is an empty place, not a new piece");
        // One cell cannot hold a whole block.
        if (BlockLayout::IsBlockKind(type)) {
            Fail(typePlace.Describe() + std::to_string(code) + " is a 2 x 2 block, which cannot drop in as a new piece");
        }
        if (type == ItemType::ItemBomb) CheckBombValue(value, place.Named("value"));
        return type;
    }

    // Combined blasts come from bombs that touch; one made as a single bomb fires nothing it knows.
    void CheckBombValue(int value, const Place& place) const {
        const int bombType = BombTypeOfValue(value);
        if (bombType < ToInt(BombType::BombLine) || bombType > ToInt(BombType::BombColor)) {
            Fail(place.Describe() + std::to_string(value) + " is not a bomb of kind " +
                 std::to_string(ToInt(BombType::BombLine)) + " to " + std::to_string(ToInt(BombType::BombColor)));
        }
    }

    // Wider than PieceType: SlotBubble passes, as bubbles can be collected.
    ItemType GoalType(int code, const Place& place) const {
        const std::optional<ItemType> type = EnumFromInt<ItemType>(code);
        if (!type) Fail(place.Describe() + std::to_string(code) + " is not a goal kind");
        return *type;
    }

    SlotType CellType(int code, const Place& place) const {
        const std::optional<SlotType> type = EnumFromInt<SlotType>(code);
        if (!type) Fail(place.Describe() + std::to_string(code) + " is not a cell kind");
        return *type;
    }

    const std::string& Text() const { return text; }

private:
    const char* name;
    bool present = false;
    std::string text;
};

// The length of each array also sets how many numbers EntryNumbers reads from an entry.
constexpr std::array<std::string_view, 2> itemNames{"type", "value"};
constexpr std::array<std::string_view, 3> cappedNames{"type", "value", "maximum"};
constexpr std::array<std::string_view, 3> goalNames{"type", "value", "count"};

// `makesPieces`: the entries are new pieces themselves (forced ones), not caps on the cycle's.
std::vector<LevelCappedItemEntry> ReadCappedItems(const ElementText& element, bool makesPieces) {
    std::vector<LevelCappedItemEntry> entries;
    int index = 0;
    for (const std::string_view entry : element.Entries(false)) {
        const Place place = Place::Entry(index++);
        const auto [type, value, countMax] = element.EntryNumbers(entry, place, cappedNames);
        if (countMax < 0) element.Fail(place.Named("maximum").Describe() + std::to_string(countMax) + " is below 0");
        entries.push_back({makesPieces ? element.NewPieceType(type, value, place)
                                       : element.PieceType(type, place.Named("type")),
                           value, countMax});
    }
    return entries;
}

LevelCell ReadCell(const ElementText& map, std::string_view entry, int index, int columns) {
    const std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos) {
        map.Fail(Place::Cell(index, columns).Describe() + "no '-' between slot and piece");
    }
    std::string_view piece = entry.substr(dash + 1);
    piece = piece.substr(0, piece.find('-'));

    const Place slotPlace = Place::Cell(index, columns, "slot");
    const Place piecePlace = Place::Cell(index, columns, "piece");
    const auto [slotCode, slotValue] = map.EntryNumbers(entry.substr(0, dash), slotPlace, itemNames);
    const auto [itemCode, itemValue] = map.EntryNumbers(piece, piecePlace, itemNames);
    const ItemType itemType = map.PieceType(itemCode, piecePlace.Named("type"));
    // A lock must name the piece it covers: revealing nothing would leave a hole in the board.
    if (itemType == ItemType::ItemLock && !LockedItemType(itemValue / 10)) {
        map.Fail(piecePlace.Named("value").Describe() + "lock " + std::to_string(itemValue) +
                 " covers no piece kind (kind x 10 + value, kind 1 to 13)");
    }
    if (itemType == ItemType::ItemBomb) map.CheckBombValue(itemValue, piecePlace.Named("value"));
    // A fish looking nowhere would sit on the board doing nothing, which no level author means.
    if (itemType == ItemType::ItemFish && (itemValue < 0 || itemValue > 3)) {
        map.Fail(piecePlace.Named("value").Describe() + std::to_string(itemValue) +
                 " is not a fish direction 0 to 3 (right, left, down, up)");
    }
    if (BlockLayout::IsBlockKind(itemType) && !BlockLayout::IsPart(BlockLayout::PartOf(itemValue))) {
        map.Fail(piecePlace.Named("value").Describe() + std::to_string(itemValue) +
                 " is not part 1 to 4 of a 2 x 2 block (part x 10 + value)");
    }
    // The box holds bottles only in the two layouts it knows.
    if (itemType == ItemType::ItemSodaBox && BlockLayout::BlockValueOf(itemValue) > 1) {
        map.Fail(piecePlace.Named("value").Describe() + std::to_string(itemValue) +
                 " is not a soda box of layout 0 or 1 (part x 10 + layout)");
    }
    return {map.CellType(slotCode, slotPlace.Named("type")), slotValue, itemType, itemValue};
}

std::string RowAndColumn(int x, int y) { return "row " + std::to_string(x) + ", column " + std::to_string(y); }

// A 2 x 2 block reaches play whole or not at all: the main part must find its three others in their
// places, with its kind and value, and every other part its main part.
void CheckBlocks(const ElementText& map, const LevelDocument& document) {
    // Answers null outside the board, so a block hanging over the edge is reported like any other
    // missing part. The pointers go into the document's cells, which do not change during the
    // check.
    const auto cellAt = [&](int x, int y) { return document.Contains(x, y) ? &document.Cell(x, y) : nullptr; };
    for (int x = 0; x < document.rows; ++x) {
        for (int y = 0; y < document.columns; ++y) {
            const LevelCell& cell = document.Cell(x, y);
            if (!BlockLayout::IsBlockKind(cell.itemType)) continue;
            const int part = BlockLayout::PartOf(cell.itemValue);
            const int value = BlockLayout::BlockValueOf(cell.itemValue);
            const std::string here =
                Place::Cell(x * document.columns + y, document.columns, "piece").Named("value").Describe() +
                std::to_string(cell.itemValue) + " is part " + std::to_string(part) + " of a 2 x 2 block";
            // Taking a part's offset from its own position gives the place of its main part: with
            // an offset of one row and one column, a part at (4, 5) expects part 1 at (3, 4).
            const BlockLayout::Offset offset = BlockLayout::OffsetOf(part);
            const int mainX = x - offset.rows;
            const int mainY = y - offset.columns;
            // The check runs both ways. A secondary part only looks for its main part, which
            // catches strays; the main part looks for the other three, which catches gaps.
            if (part != 1) {
                const LevelCell* main = cellAt(mainX, mainY);
                if (!main || main->itemType != cell.itemType || BlockLayout::PartOf(main->itemValue) != 1) {
                    map.Fail(here + ", but no part 1 of its kind stands at " + RowAndColumn(mainX, mainY));
                }
                continue;
            }
            for (int other = 2; other <= BlockLayout::kParts; ++other) {
                const BlockLayout::Offset at = BlockLayout::OffsetOf(other);
                const LevelCell* piece = cellAt(x + at.rows, y + at.columns);
                const std::string where = RowAndColumn(x + at.rows, y + at.columns);
                if (!piece || piece->itemType != cell.itemType || BlockLayout::PartOf(piece->itemValue) != other) {
                    map.Fail(here + ", but its part " + std::to_string(other) + " is not at " + where);
                }
                // Values are compared from the main part only, so a mismatch is reported once, at
                // part 1, together with the place of the differing part.
                if (BlockLayout::BlockValueOf(piece->itemValue) != value) {
                    map.Fail(here + " of value " + std::to_string(value) + ", but its part " + std::to_string(other) +
                             " at " + where + " has value " +
                             std::to_string(BlockLayout::BlockValueOf(piece->itemValue)));
                }
            }
        }
    }
}

void ReadBoard(pugi::xml_node levelData, LevelDocument& document) {
    const ElementText mapSize(levelData, "MapSize");
    mapSize.Require();
    const std::optional<std::array<std::string_view, 2>> size = FirstParts<2>(mapSize.Text(), ',');
    if (!size || Split(mapSize.Text(), ',').size() != 2) mapSize.Fail(Shown(Trim(mapSize.Text())) + " is not rows,columns");
    document.rows = mapSize.Number((*size)[0], Place{}.Named("rows"));
    document.columns = mapSize.Number((*size)[1], Place{}.Named("columns"));
    if (document.rows <= 0 || document.columns <= 0) {
        mapSize.Fail(std::to_string(document.rows) + "," + std::to_string(document.columns) +
                     " is not two positive numbers");
    }
    if (document.rows > LevelDocument::sideMax || document.columns > LevelDocument::sideMax) {
        mapSize.Fail(std::to_string(document.rows) + " x " + std::to_string(document.columns) + " is larger than " +
                     std::to_string(LevelDocument::sideMax) + " x " + std::to_string(LevelDocument::sideMax));
    }

    const ElementText map(levelData, "Map");
    const std::vector<std::string_view> entries = map.Entries(true);
    const std::size_t needed = static_cast<std::size_t>(document.rows * document.columns);
    // Cells past the size would never be read, and too few would shift every row after the gap.
    if (entries.size() != needed) {
        map.Fail("has " + std::to_string(entries.size()) + " cells, needs " + std::to_string(needed) + " for " +
                 std::to_string(document.rows) + " x " + std::to_string(document.columns));
    }
    document.cells.reserve(needed);
    for (std::size_t index = 0; index < needed; ++index) {
        document.cells.push_back(ReadCell(map, entries[index], static_cast<int>(index), document.columns));
    }
    CheckBlocks(map, document);
}

LevelDocument Read(pugi::xml_node levelData) {
    LevelDocument document;

    const ElementText move(levelData, "Move");
    move.Require();
    document.move = move.Number();
    if (document.move < LevelDocument::moveMin || document.move > LevelDocument::moveMax) {
        move.Fail(std::to_string(document.move) + " moves is not " + std::to_string(LevelDocument::moveMin) + " to " +
                  std::to_string(LevelDocument::moveMax));
    }

    const ElementText score(levelData, "Score");
    if (score.Present()) document.score = score.Number();
    if (document.score < LevelDocument::scoreMin) {
        score.Fail(std::to_string(document.score) + " is below " + std::to_string(LevelDocument::scoreMin));
    }

    const ElementText colours(levelData, "NormalItemColor");
    int index = 0;
    for (const std::string_view entry : colours.Entries(true)) {
        const Place place = Place::Entry(index++);
        const int colour = colours.Number(entry, place);
        if (!IsColour(colour)) {
            colours.Fail(place.Describe() + "colour " + std::to_string(colour) + " is not 1 to " +
                         std::to_string(ColourCount));
        }
        document.normalItemColor.push_back(colour);
    }

    const ElementText resetItem(levelData, "ResetItem");
    index = 0;
    for (const std::string_view entry : resetItem.Entries(true)) {
        const Place place = Place::Entry(index++);
        const auto [type, value] = resetItem.EntryNumbers(entry, place, itemNames);
        document.resetItem.push_back({resetItem.NewPieceType(type, value, place), value});
    }

    document.forceResetItem = ReadCappedItems(ElementText(levelData, "ForceResetItem"), true);
    document.forceRandomResetItem = ReadCappedItems(ElementText(levelData, "ForceRandomResetItem"), false);

    const ElementText goal(levelData, "Goal");
    const std::vector<std::string_view> goals = goal.Entries(true);
    if (goals.size() > static_cast<std::size_t>(LevelDocument::goalCountMax)) {
        goal.Fail("has " + std::to_string(goals.size()) + " goals, more than " +
                  std::to_string(LevelDocument::goalCountMax));
    }
    index = 0;
    for (const std::string_view entry : goals) {
        const Place place = Place::Entry(index++);
        const auto [type, value, count] = goal.EntryNumbers(entry, place, goalNames);
        // A goal of nothing is met before the first tap: the level would be won unplayed.
        if (count < 1) goal.Fail(place.Named("count").Describe() + std::to_string(count) + " is not 1 or more");
        document.goal.push_back({goal.GoalType(type, place.Named("type")), value, count});
    }

    ReadBoard(levelData, document);
    return document;
}

}  // namespace

// The source is named by the caller, since Parse sees only text. For a source called "level7" the
// result could be "level7: <Map> is empty".
std::string LevelDocumentError::Describe(std::string_view sourceName) const {
    return std::string(sourceName) + ": <" + element + "> " + fault;
}

LevelDocumentResult LevelDocument::Parse(std::string_view text) {
    pugi::xml_document xml;
    const pugi::xml_parse_result loaded = xml.load_buffer(text.data(), text.size());
    if (!loaded) {
        return LevelDocumentError{"LevelData", std::string("not readable as XML: ") + loaded.description() +
                                                   " at offset " + std::to_string(loaded.offset)};
    }
    const pugi::xml_node levelData = xml.child("LevelData");
    if (!levelData) return LevelDocumentError{"LevelData", "missing"};
    if (levelData.next_sibling("LevelData")) return LevelDocumentError{"LevelData", "appears more than once"};
    try {
        return Read(levelData);
    } catch (LevelDocumentError& error) {
        return std::move(error);
    }
}
