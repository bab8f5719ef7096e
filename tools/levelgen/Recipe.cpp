/*
 * Parses recipe text into levels, shapes and the defaults they start from. Recipe::Parse goes line
 * by line and keeps two states: inside a drawn shape, where each line is a row, or outside, where
 * a line opens a shape, sets defaults or makes a level. Level and defaults lines go through
 * ApplyAll, which cuts them into directives, and Apply, which writes each into a LevelRecipe. The
 * small readers below check one kind of value each and call Fail on bad input; Parse catches that
 * and adds the line it was reading, so the first fault ends the parse.
 */
#include "tools/levelgen/Recipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "game/types/EnumNames.h"

namespace {

// Thrown inside the parser and turned into the result at its top.
struct Fault {
    // Only the text travels with the throw; Parse keeps the line number and joins the two.
    std::string text;
};

// Being noreturn lets a function such as Kind end in a call to Fail without returning a value.
[[noreturn]] void Fail(std::string text) { throw Fault{std::move(text)}; }

// The result is a view into the given text, which must outlive it. Text of nothing but blanks
// gives an empty view, and "\r" counts as blank, so lines ending in "\r\n" read the same as
// others.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// Gives at least one part, and keeps empty ones: "a,,b" makes three parts and "" makes one. The
// callers decide what an empty part means: Number refuses it, ApplyAll skips it. The parts are
// views into the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(Trim(text.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Any run of blanks separates words, so a list must be written without blanks: "new normal*0,
// egg*0" is three words, and Apply refuses it.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Reads the whole text or fails. The conversion stops at the first character that is no digit, so
// "12x" ends early and is refused, as are an empty text and a number too large for int. A leading
// minus is accepted, and the callers check the range.
int Number(std::string_view text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        Fail(std::string(what) + " '" + std::string(text) + "' is not a whole number");
    return value;
}

// Zero is refused as well, which leaves 0 free to mean "not set": Parse relies on that for the
// moves.
int Positive(std::string_view text, std::string_view what) {
    const int value = Number(text, what);
    if (value <= 0) Fail(std::string(what) + " must be above 0, not " + std::to_string(value));
    return value;
}

// The recipe's name of a kind: the member's name without its family, in lower case ("egg",
// "boxnormal", "icecream2x2"; "bubble" for the bubbles of goals).
std::string KindName(std::string_view member) {
    // Only this local view is shortened, so the name in the enum table stays whole: "SlotBubble"
    // is read as "bubble".
    for (const std::string_view family : {"Item", "Slot"}) {
        if (member.starts_with(family)) member.remove_prefix(family.size());
    }
    std::string name(member);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Searches the enum table, so a new member can be named in a recipe without a change here.
// ItemNull is passed over and cannot be written. If two members shortened to the same name, the
// first in the table would win.
ItemType Kind(std::string_view name) {
    for (const auto& [member, memberName] : EnumTable<ItemType>::entries) {
        if (member != ItemType::ItemNull && KindName(memberName) == name) return member;
    }
    Fail("'" + std::string(name) + "' is not a kind of piece");
}

// Reads "egg" as value 0 and "bomb*31" as value 31. Bubbles pass here because a goal may ask for
// them; put and fill refuse them on their own.
RecipePiece Piece(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '*');
    if (parts.size() > 2) Fail("'" + std::string(text) + "' is not kind or kind*value");
    RecipePiece piece{Kind(parts[0]), 0};
    if (parts.size() == 2) piece.value = Number(parts[1], "the value of " + std::string(parts[0]));
    return piece;
}

// For the lists of new, capped and forced pieces, where a bubble has no place.
ItemType PieceKind(std::string_view text) {
    const ItemType type = Kind(text);
    if (type == ItemType::SlotBubble) Fail("bubbles are a cell, not a piece: use 'bubbles N'");
    return type;
}

std::vector<LevelItemEntry> NewPieces(std::string_view text) {
    std::vector<LevelItemEntry> entries;
    for (std::string_view entry : Split(text, ',')) {
        // "normal*0^18": the entry 18 times over, so that a few special pieces come rarely.
        int times = 1;
        // The repeat is cut off before the entry is split at '*': "normal*0^18,egg*0" gives 18
        // normal entries and one egg, 19 in all. Without '^' an entry counts once.
        if (const std::size_t hat = entry.find('^'); hat != std::string_view::npos) {
            times = Positive(Trim(entry.substr(hat + 1)), "the repeat");
            entry = Trim(entry.substr(0, hat));
        }
        const std::vector<std::string_view> parts = Split(entry, '*');
        if (parts.size() > 2) Fail("new piece '" + std::string(entry) + "' is not kind or kind*value");
        const LevelItemEntry item{PieceKind(parts[0]), parts.size() == 2 ? Number(parts[1], "the value") : 0};
        entries.insert(entries.end(), static_cast<std::size_t>(times), item);
    }
    return entries;
}

// Shared by "cap" and "force". All three parts must be given, in the order kind, value, maximum;
// the value may be 0, the maximum may not.
std::vector<LevelCappedItemEntry> CappedPieces(std::string_view text) {
    std::vector<LevelCappedItemEntry> entries;
    for (const std::string_view entry : Split(text, ',')) {
        const std::vector<std::string_view> parts = Split(entry, '*');
        if (parts.size() != 3) Fail("'" + std::string(entry) + "' is not kind*value*maximum");
        entries.push_back({PieceKind(parts[0]), Number(parts[1], "the value"), Positive(parts[2], "the maximum")});
    }
    return entries;
}

// A lone number is a count and a list names the colours: "colours 3" gives 1, 2 and 3, while
// "colours 3,5" gives just those two in that order. Both forms end with 2 to 6 different colours,
// since a list has at least two entries and repeats are refused.
std::vector<int> Colours(std::string_view text) {
    std::vector<int> colours;
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() == 1) {
        // "colours 5": the first five.
        const int count = Number(parts[0], "the number of colours");
        if (count < 2 || count > 6) Fail("a level plays 2 to 6 colours, not " + std::to_string(count));
        for (int colour = 1; colour <= count; ++colour) colours.push_back(colour);
        return colours;
    }
    for (const std::string_view part : parts) {
        const int colour = Number(part, "the colour");
        if (colour < 1 || colour > 6) Fail("colour " + std::to_string(colour) + " is not 1 to 6");
        if (std::find(colours.begin(), colours.end(), colour) != colours.end())
            Fail("colour " + std::to_string(colour) + " is named twice");
        colours.push_back(colour);
    }
    return colours;
}

// "rows 2-4" and "cols 0-1": both ends included.
std::pair<int, int> Span(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '-');
    if (parts.size() != 2) Fail("'" + std::string(text) + "' is not FROM-TO");
    const int from = Number(parts[0], "the first row or column");
    const int to = Number(parts[1], "the last row or column");
    if (from < 0 || to < from) Fail("'" + std::string(text) + "' is no span of rows or columns");
    return {from, to};
}

// The words after a placement's piece and count: a region, and "mirror".
void ReadWhere(const std::vector<std::string>& words, std::size_t at, RecipePlacement& placement) {
    bool regionNamed = false;
    for (; at < words.size(); ++at) {
        const std::string& word = words[at];
        if (word == "mirror") {
            placement.mirror = true;
            continue;
        }
        if (regionNamed) Fail("'" + word + "': a placement takes one region");
        regionNamed = true;
        using K = RecipeRegion::Kind;
        static const std::map<std::string, K, std::less<>> named{{"any", K::Any},       {"top", K::Top},
                                                                 {"middle", K::Middle}, {"bottom", K::Bottom},
                                                                 {"edge", K::Edge},     {"centre", K::Centre}};
        if (const auto found = named.find(word); found != named.end()) {
            placement.region.kind = found->second;
        } else if (word == "rows" || word == "cols") {
            if (at + 1 == words.size()) Fail("'" + word + "' needs FROM-TO");
            placement.region.kind = word == "rows" ? K::Rows : K::Columns;
            // Moves on to the argument as it reads it, so the loop does not take "2-4" for a
            // region of its own. The check above makes sure that the word exists.
            std::tie(placement.region.from, placement.region.to) = Span(words[++at]);
        } else if (word == "at") {
            if (at + 1 == words.size()) Fail("'at' needs ROW,COLUMN");
            const std::vector<std::string_view> parts = Split(words[++at], ',');
            if (parts.size() != 2) Fail("'" + words[at] + "' is not ROW,COLUMN");
            placement.region.kind = K::At;
            // For this kind the two fields hold a row and a column, not a span: "at 5,2" sets from
            // to 5 and to to 2. Code that reads them must look at the kind first.
            placement.region.from = Number(parts[0], "the row");
            placement.region.to = Number(parts[1], "the column");
            if (placement.region.from < 0 || placement.region.to < 0) Fail("'" + words[at] + "' is off the board");
        } else {
            Fail("'" + word +
                 "' is not a region (any, top, middle, bottom, edge, centre, rows A-B, cols A-B, at R,C) or mirror");
        }
    }
}

// The count includes the directive's own name, so 2 means one argument. There must be at least one
// word, which ApplyAll sees to.
void NeedWords(const std::vector<std::string>& words, std::size_t least, std::string_view usage) {
    if (words.size() < least) Fail("'" + words[0] + "' needs " + std::string(usage));
}

// One directive; `isLevel` false for the defaults, which hold no placement or goal.
void Apply(const std::vector<std::string>& words, LevelRecipe& level, bool isLevel, int line) {
    const std::string& name = words[0];
    // For directives with exactly one argument. It returns a view into words, valid as long as the
    // caller's list.
    const auto single = [&](std::string_view usage) {
        NeedWords(words, 2, usage);
        if (words.size() > 2) Fail("'" + name + "' takes one " + std::string(usage));
        return std::string_view(words[1]);
    };
    // Every level starts as a copy of the defaults, so a placement, goal or seed there would be
    // repeated in all the levels that follow.
    if (!isLevel && (name == "put" || name == "fill" || name == "bubbles" || name == "goal" || name == "seed"))
        Fail("'" + name + "' belongs to a level, not to the defaults");

    if (name == "board") {
        NeedWords(words, 2, "a shape and, for a drawn-in shape, ROWSxCOLUMNS");
        if (words.size() > 3) Fail("'board' takes a shape and a size");
        // The name is not looked up here, so a shape may be drawn below the level that uses it.
        // Without a size, the rows and columns already set, such as by the defaults, stay.
        level.shape = words[1];
        if (words.size() == 3) {
            // "9x8" is cut at the 'x' into 9 rows and 8 columns. A missing side, as in "9x",
            // reaches Number as an empty text and fails there.
            const std::size_t by = words[2].find('x');
            if (by == std::string::npos) Fail("board size '" + words[2] + "' is not ROWSxCOLUMNS");
            level.rows = Positive(std::string_view(words[2]).substr(0, by), "the rows");
            level.columns = Positive(std::string_view(words[2]).substr(by + 1), "the columns");
            if (level.rows > LevelDocument::sideMax || level.columns > LevelDocument::sideMax)
                Fail("a board is at most " + std::to_string(LevelDocument::sideMax) + " on a side");
        }
    } else if (name == "colours") {
        level.colours = Colours(single("list of colours or a number"));
    } else if (name == "moves") {
        level.moves = Positive(single("number"), "the moves");
    } else if (name == "score") {
        level.score = Positive(single("number"), "the score");
    } else if (name == "seed") {
        level.seed = static_cast<unsigned>(Number(single("number"), "the seed"));
    } else if (name == "new") {
        level.newPieces = NewPieces(single("list of kind*value"));
    } else if (name == "cap") {
        level.caps = CappedPieces(single("list of kind*value*maximum"));
    } else if (name == "force") {
        level.forced = CappedPieces(single("list of kind*value*maximum"));
    } else if (name == "put" || name == "bubbles") {
        RecipePlacement placement;
        placement.line = line;
        // Points at the next unread word. In "put egg 6 top" the piece is word 1, the count word 2
        // and the region starts at 3; "bubbles 4 top" has no piece, so its count is word 1 and the
        // region starts at 2.
        std::size_t at = 1;
        if (name == "put") {
            NeedWords(words, 3, "a piece and a count");
            placement.piece = Piece(words[at++]);
            if (placement.piece.type == ItemType::SlotBubble) Fail("bubbles are a cell: use 'bubbles N'");
        } else {
            NeedWords(words, 2, "a count");
            placement.kind = RecipePlacement::Kind::Bubbles;
        }
        placement.count = Positive(words[at++], "the count");
        ReadWhere(words, at, placement);
        level.placements.push_back(placement);
    } else if (name == "fill") {
        NeedWords(words, 3, "a piece and a region");
        RecipePlacement placement;
        placement.kind = RecipePlacement::Kind::Fill;
        placement.line = line;
        // A fill takes no count, so the words for the region start right after the piece.
        placement.piece = Piece(words[1]);
        if (placement.piece.type == ItemType::SlotBubble) Fail("bubbles are a cell: use 'bubbles N'");
        ReadWhere(words, 2, placement);
        level.placements.push_back(placement);
    } else if (name == "goal") {
        NeedWords(words, 3, "a piece and a count or 'all'");
        if (words.size() > 3) Fail("'goal' takes a piece and a count");
        // An empty count stands for "all": the number depends on what gets placed, which is not
        // known while parsing.
        RecipeGoal goal{Piece(words[1]), std::nullopt};
        if (words[2] != "all") goal.count = Positive(words[2], "the goal count");
        level.goals.push_back(goal);
    } else {
        Fail("'" + name + "' is not a directive (board, colours, moves, score, seed, new, cap, force, put, fill, " +
             "bubbles, goal)");
    }
}

void ApplyAll(std::string_view text, LevelRecipe& level, bool isLevel, int line) {
    for (const std::string_view directive : Split(text, ';')) {
        const std::vector<std::string> words = Words(directive);
        // An empty directive is skipped, so a ';' at the end or two in a row do no harm.
        if (!words.empty()) Apply(words, level, isLevel, line);
    }
}

}  // namespace

std::string RecipeError::Describe(std::string_view sourceName) const {
    return std::string(sourceName) + (line > 0 ? ":" + std::to_string(line) : "") + ": " + fault;
}

// The pointer leads into this recipe's own list and is valid while the recipe lives and its levels
// do not change. It is null for a number the recipe does not hold.
const LevelRecipe* Recipe::Level(int level) const {
    for (const LevelRecipe& recipe : levels)
        if (recipe.level == level) return &recipe;
    return nullptr;
}

std::variant<Recipe, RecipeError> Recipe::Parse(std::string_view text) {
    Recipe recipe;
    LevelRecipe defaults;
    int lineNumber = 0;
    std::string openShape;
    int shapeLine = 0;
    try {
        const std::vector<std::string_view> lines = Split(text, '\n');
        for (std::size_t index = 0; index < lines.size(); ++index) {
            // Set before anything on the line can fail, since the catch below reports this number.
            // It counts from 1 and includes blank and comment lines.
            lineNumber = static_cast<int>(index) + 1;
            std::string_view line = lines[index];
            if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
            line = Trim(line);
            if (line.empty()) continue;
            // While a shape is open, every line that is not empty must be a row or "end", so a
            // level line in between is reported as a bad row.
            if (!openShape.empty()) {
                if (line == "end") {
                    const std::vector<std::string>& rows = recipe.shapes[openShape];
                    if (rows.empty()) Fail("shape " + openShape + " has no rows");
                    openShape.clear();
                    continue;
                }
                if (line.find_first_not_of("x.") != std::string_view::npos)
                    Fail("a shape row is made of 'x' (a cell) and '.' (a gap), not '" + std::string(line) + "'");
                std::vector<std::string>& rows = recipe.shapes[openShape];
                // The first row sets the width and the others must match it, which keeps every
                // shape a rectangle.
                if (!rows.empty() && rows.front().size() != line.size())
                    Fail("every row of shape " + openShape + " needs " + std::to_string(rows.front().size()) +
                         " cells");
                rows.emplace_back(line);
                if (static_cast<int>(rows.size()) > LevelDocument::sideMax || line.size() > LevelDocument::sideMax)
                    Fail("a board is at most " + std::to_string(LevelDocument::sideMax) + " on a side");
                continue;
            }
            // Holds the words before the colon, or the whole line when there is none; "shape NAME"
            // is the one form without a colon.
            const std::vector<std::string> words = Words(line.substr(0, line.find(':')));
            if (words.size() == 2 && words[0] == "shape" && line.find(':') == std::string_view::npos) {
                if (recipe.shapes.contains(words[1])) Fail("shape " + words[1] + " is drawn twice");
                openShape = words[1];
                shapeLine = lineNumber;
                recipe.shapes[openShape];
                continue;
            }
            const std::size_t colon = line.find(':');
            if (colon == std::string_view::npos) Fail("a line is 'level N: ...', 'defaults: ...' or 'shape NAME'");
            if (words.size() == 1 && words[0] == "defaults") {
                ApplyAll(line.substr(colon + 1), defaults, false, lineNumber);
                continue;
            }
            if (words.size() != 2 || words[0] != "level")
                Fail("'" + std::string(line.substr(0, colon)) + "' is not 'level N'");
            // Takes the defaults as they stand at this line: a defaults line further down changes
            // only the levels below it, and several such lines add up.
            LevelRecipe level = defaults;
            level.level = Positive(words[1], "the level");
            level.line = lineNumber;
            // Keeps the level's own directives as written, without those it takes from the
            // defaults.
            level.directives = std::string(Trim(line.substr(colon + 1)));
            // Numbers must rise, which rules out repeats too, so comparing with the last level is
            // enough. Gaps are allowed.
            if (!recipe.levels.empty() && level.level <= recipe.levels.back().level)
                Fail("level " + words[1] + " comes after level " + std::to_string(recipe.levels.back().level));
            ApplyAll(line.substr(colon + 1), level, true, lineNumber);
            // Checked after the directives are applied, because the moves may come from the
            // defaults; a goal can come only from the level itself.
            if (level.moves == 0) Fail("level " + words[1] + " has no moves");
            if (level.goals.empty()) Fail("level " + words[1] + " has no goal");
            recipe.levels.push_back(std::move(level));
        }
        if (!openShape.empty()) {
            // Points the fault at the line that opened the shape, as the last line read would say
            // little about where "end" is missing.
            lineNumber = shapeLine;
            Fail("shape " + openShape + " has no 'end'");
        }
    } catch (const Fault& fault) {
        return RecipeError{lineNumber, fault.text};
    }
    return recipe;
}
