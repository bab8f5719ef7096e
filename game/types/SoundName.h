/*
 * Identifiers for the sound effects and the music track, each enum followed by a table pairing its
 * values with their text. Callers pass the enum value, and the text in the table is what ties it
 * to a clip. The values run without gaps from 0, in the same order as the table rows.
 */
#pragma once
#include "game/types/EnumNames.h"

// Sound effects; the member name is the clip name.
enum class SoundName : int {
    DesBalloon = 0,
    Pass = 1,
    Fail = 2,
    ButtonClick = 3,
    PassStar1 = 4,
    PassStar2 = 5,
    PassStar3 = 6,
    // The spelling is repeated as it stands in the table below; as the member name is the clip
    // name, changing it here alone would part the two.
    GoldCollcet = 7,
    BombCreate = 8,
    ItemFall = 9,
    DesItem = 10,
    BombCross = 11,
    BombCircle = 12,
    BombColor = 13,
    SliderStar = 14,
    SliderStarMove = 15,
    MixBomb = 16,
    StepBonus = 17,
    MoveAvatar = 18,
    CantMove = 19,
    ResetMap = 20,
    Complete = 21,
    GameStart = 22,
    CollectItem = 23,
    BonusGet = 24,
    LevelShowStar = 25,
    LevelStarCollect1 = 26,
    LevelStarCollect2 = 27,
    LevelStarCollect3 = 28,
    BoxLand = 29,
    BoxOpen = 30,
    CollectDone = 31,
};

template <>
struct EnumTable<SoundName> {
    // Thirty-two rows cover the values 0 to 31. A new sound needs a member, a row and a larger
    // size: a row too many does not compile, while a size too large leaves trailing entries with
    // value 0 and an empty name.
    static constexpr std::array<std::pair<SoundName, std::string_view>, 32> entries{{
        {SoundName::DesBalloon, "DesBalloon"},
        {SoundName::Pass, "Pass"},
        {SoundName::Fail, "Fail"},
        {SoundName::ButtonClick, "ButtonClick"},
        {SoundName::PassStar1, "PassStar1"},
        {SoundName::PassStar2, "PassStar2"},
        {SoundName::PassStar3, "PassStar3"},
        {SoundName::GoldCollcet, "GoldCollcet"},
        {SoundName::BombCreate, "BombCreate"},
        {SoundName::ItemFall, "ItemFall"},
        {SoundName::DesItem, "DesItem"},
        {SoundName::BombCross, "BombCross"},
        {SoundName::BombCircle, "BombCircle"},
        {SoundName::BombColor, "BombColor"},
        {SoundName::SliderStar, "SliderStar"},
        {SoundName::SliderStarMove, "SliderStarMove"},
        {SoundName::MixBomb, "MixBomb"},
        {SoundName::StepBonus, "StepBonus"},
        {SoundName::MoveAvatar, "MoveAvatar"},
        {SoundName::CantMove, "CantMove"},
        {SoundName::ResetMap, "ResetMap"},
        {SoundName::Complete, "Complete"},
        {SoundName::GameStart, "GameStart"},
        {SoundName::CollectItem, "CollectItem"},
        {SoundName::BonusGet, "BonusGet"},
        {SoundName::LevelShowStar, "LevelShowStar"},
        {SoundName::LevelStarCollect1, "LevelStarCollect1"},
        {SoundName::LevelStarCollect2, "LevelStarCollect2"},
        {SoundName::LevelStarCollect3, "LevelStarCollect3"},
        {SoundName::BoxLand, "BoxLand"},
        {SoundName::BoxOpen, "BoxOpen"},
        {SoundName::CollectDone, "CollectDone"},
    }};
};

// Music tracks; the member name is the clip name.
enum class MusicName : int {
    BGM = 0,
};

template <>
struct EnumTable<MusicName> {
    // Music has its own table, so its value 0 does not clash with the sound effect numbered 0.
    static constexpr std::array<std::pair<MusicName, std::string_view>, 1> entries{{
        {MusicName::BGM, "BGM"},
    }};
};
