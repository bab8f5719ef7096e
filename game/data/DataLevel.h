#pragma once

// Progress through the levels: which are open, the best stars and score of each, and the stars
// collected on the map.
class DataLevel {
public:
    // The level being shown or played; set by the map, the level result and the editor, never stored.
    int currentLevelIndex = 1;
    static constexpr int levelIndexMax = 400;
    // The highest level number any command, file or tool may name: the host messages that add it to
    // their base stay far within an int.
    static constexpr int levelNumberMax = 99999;

    bool GetLevelUnlock(int levelIndex) const;
    void SetLevelUnlock(int levelIndex, bool isUnlock);
    int GetLevelStarCount(int levelIndex) const;
    // Keeps the best: a lower count than the stored one is ignored.
    void SetLevelStarCount(int levelIndex, int count);
    int GetLevelScore(int levelIndex) const;
    // Keeps the best: a lower score than the stored one is ignored.
    void SetLevelScore(int levelIndex, int value);
    bool GetStarCollectState(int levelIndex, int starIndex) const;
    void SetStarCollectState(int levelIndex, int starIndex, bool isCollect);
};
