#pragma once

// One thing the player did that a level took: a move, a tool, an offer answered, the level left. What a replay
// keeps of a play, and all it needs, since a level plays the same for the same actions and seed.
struct PlayerAction {
    // ToolChosen is announced as a tool is taken up; a replay keeps it with the tool's aim.
    enum class Kind { Tap, ToolChosen, Tool, Shuffle, OfferBought, OfferDeclined, Quit };

    Kind kind = Kind::Tap;
    // The cell tapped, or the tool aimed at: row and column as the level document counts them.
    int row = 0;
    int column = 0;
    // The tool aimed (1 to 3); the shuffle is tool 4 and takes no cell.
    int tool = 0;

    friend bool operator==(const PlayerAction&, const PlayerAction&) = default;
};
