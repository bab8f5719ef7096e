/*
 * Checks the tables that tie enum members to their names and numbers. Typed tests run the same
 * round trip and the same failed lookups over each listed enum, so they prove a table consistent
 * with itself. The plain tests compare against literals written out here: table sizes, last
 * members, chosen numbers and scene file names. Both kinds are needed, because a table that lost
 * an entry can still round-trip perfectly.
 */
#include "game/types/EnumNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/types/AnimalType.h"
#include "game/types/BombEffectType.h"
#include "game/types/EffectType.h"
#include "game/types/ItemType.h"
#include "game/types/LanguageType.h"
#include "game/types/PanelType.h"
#include "game/types/SceneName.h"
#include "game/types/SlotType.h"
#include "game/types/SortingLayer.h"
#include "game/types/SoundName.h"
#include "game/types/TargetType.h"

namespace {

// Holds no state; it only gives the typed tests a suite to be instantiated with, once per enum. A
// new enum is covered when it is added to the type list below.
template <class E>
class EnumNamesTable : public ::testing::Test {};

using AllEnums = ::testing::Types<ItemType, SlotType, TargetType, BombEffectType, EffectType, PanelType, SoundName,
                                  MusicName, SceneName, LanguageType, SortingLayer, AnimalType, AnimalState>;
TYPED_TEST_SUITE(EnumNamesTable, AllEnums);

// A copy-paste slip in a table (a repeated member or name) would make lookups silently pick the first.
TYPED_TEST(EnumNamesTable, EveryMemberRoundTripsByNameAndNumber) {
    // Inserting into a set reports false in second when the value was there already, which is how
    // a repeated number or name is found.
    std::set<int> values;
    std::set<std::string_view> names;
    for (const auto& [member, name] : EnumTable<TypeParam>::entries) {
        EXPECT_TRUE(values.insert(ToInt(member)).second) << "value " << ToInt(member) << " twice";
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(EnumName(member), name);
        EXPECT_EQ(EnumFromName<TypeParam>(name), member) << name;
        EXPECT_EQ(EnumFromInt<TypeParam>(ToInt(member)), member) << name;
    }
}

// A failed lookup gives an empty optional, never a default member, so callers can tell it from the
// member numbered 0.
TYPED_TEST(EnumNamesTable, UnknownNamesAndNumbersGiveNothing) {
    EXPECT_FALSE(EnumFromName<TypeParam>("").has_value());
    EXPECT_FALSE(EnumFromName<TypeParam>("NoSuchMember").has_value());
    const auto& first = EnumTable<TypeParam>::entries.front();
    // A real name with a space behind it shows that lookup neither trims nor matches by prefix.
    EXPECT_FALSE(EnumFromName<TypeParam>(std::string(first.second) + " ").has_value());
    EXPECT_FALSE(EnumFromInt<TypeParam>(-1).has_value());
    EXPECT_FALSE(EnumFromInt<TypeParam>(1000).has_value());
    // The reverse direction has no optional: a number outside the table gives an empty name.
    EXPECT_TRUE(EnumName(static_cast<TypeParam>(1000)).empty());
}

// Size, last name and last value together reveal a missing entry as well as shifted numbers. The
// enum name only labels failures and is not compared.
struct TableShape {
    std::string enumName;
    std::size_t count;
    std::string_view lastName;
    int lastValue;
};

// Reads the shape from the live table. The table must not be empty, as back() needs an entry.
template <class E>
TableShape ShapeOf(std::string enumName) {
    const auto& entries = EnumTable<E>::entries;
    return {std::move(enumName), entries.size(), entries.back().second, ToInt(entries.back().first)};
}

TEST(EnumNames, TablesHaveTheirFullSizeAndLastMember) {
    // The last value is the count less one where numbering runs from 0 without gaps, as in
    // SlotType with 3 entries ending at 2. Two rows differ: ItemType has 0 to 25 plus 50, which
    // makes 27 entries, and BombEffectType runs from 1 to 11, which makes 11.
    const TableShape expected[] = {
        {"ItemType", 27, "SlotBubble", 50},
        {"SlotType", 3, "SlotBubble", 2},
        {"TargetType", 42, "TargetItemLight", 41},
        {"BombEffectType", 11, "BombColor_Color", 11},
        {"EffectType", 103, "MapButtonLight3", 102},
        {"PanelType", 26, "PanelRate", 25},
        {"SoundName", 32, "CollectDone", 31},
        {"MusicName", 1, "BGM", 0},
        {"SceneName", 5, "Editor", 4},
        {"LanguageType", 20, "Hungarian", 19},
        {"SortingLayer", 8, "LoadScene", 7},
        {"AnimalType", 7, "Animal07Panda", 6},
        {"AnimalState", 3, "Producing", 2},
    };
    // Must stay in the same order as the expected rows, because the two arrays are paired by
    // index.
    const TableShape actual[] = {
        ShapeOf<ItemType>("ItemType"),         ShapeOf<SlotType>("SlotType"),
        ShapeOf<TargetType>("TargetType"),     ShapeOf<BombEffectType>("BombEffectType"),
        ShapeOf<EffectType>("EffectType"),     ShapeOf<PanelType>("PanelType"),
        ShapeOf<SoundName>("SoundName"),       ShapeOf<MusicName>("MusicName"),
        ShapeOf<SceneName>("SceneName"),       ShapeOf<LanguageType>("LanguageType"),
        ShapeOf<SortingLayer>("SortingLayer"), ShapeOf<AnimalType>("AnimalType"),
        ShapeOf<AnimalState>("AnimalState"),
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Adds the enum's name to failures inside this pass, which would otherwise show only bare
        // numbers.
        SCOPED_TRACE(expected[i].enumName);
        EXPECT_EQ(actual[i].count, expected[i].count);
        EXPECT_EQ(actual[i].lastName, expected[i].lastName);
        EXPECT_EQ(actual[i].lastValue, expected[i].lastValue);
    }
}

// Members in the middle of long tables, where a dropped or swapped entry shifts every later value.
TEST(EnumNames, MembersKeepTheirNumbersInsideLongTables) {
    // If an entry before DesBox0 were dropped and the numbers closed up, it would become 62 and
    // fail here, although the round trip would still pass.
    EXPECT_EQ(ToInt(EffectType::BombColorLight), 0);
    EXPECT_EQ(ToInt(EffectType::LoadSceneMask), 49);
    EXPECT_EQ(ToInt(EffectType::DesBox0), 63);
    EXPECT_EQ(ToInt(EffectType::BombTip), 44);
    EXPECT_EQ(ToInt(TargetType::TargetItemBoxColor6), 20);
    EXPECT_EQ(ToInt(TargetType::TargetItemEggColor1), 25);
    EXPECT_EQ(ToInt(TargetType::TargetSlotBubble), 40);
    EXPECT_EQ(ToInt(ItemType::ItemLight), 25);
    EXPECT_EQ(ToInt(SoundName::GoldCollcet), 7);
    EXPECT_EQ(ToInt(PanelType::PanelMagicWandGift), 2);
    EXPECT_EQ(ToInt(LanguageType::Turkey), 13);
    EXPECT_EQ(ToInt(LanguageType::Netherlands), 14);
    EXPECT_EQ(ToInt(BombEffectType::BombLine), 1);
}

// ItemType jumps from 25 to 50; the numbers in between are no piece.
TEST(EnumNames, GapsInItemTypeAreNoMember) {
    // Covers 26 to 49, the whole gap between the last two members.
    for (int value = 26; value < 50; ++value) {
        EXPECT_FALSE(EnumFromInt<ItemType>(value).has_value()) << value;
    }
    EXPECT_FALSE(EnumFromInt<ItemType>(51).has_value());
    // BombEffectType starts at 1 and ends at 11, so 0 and 12 are the nearest numbers outside it.
    EXPECT_FALSE(EnumFromInt<BombEffectType>(0).has_value());
    EXPECT_FALSE(EnumFromInt<BombEffectType>(12).has_value());
    EXPECT_EQ(EnumFromInt<ItemType>(50), ItemType::SlotBubble);
}

// Names match letter for letter, case included. The members are spelled Turkey and GoldCollcet, so
// the more usual spellings find nothing, and correcting a member's spelling would change what
// lookup accepts.
TEST(EnumNames, NameLookupIsExact) {
    EXPECT_FALSE(EnumFromName<LanguageType>("english").has_value());
    EXPECT_FALSE(EnumFromName<LanguageType>("Turkish").has_value());
    EXPECT_FALSE(EnumFromName<SoundName>("GoldCollect").has_value());
    EXPECT_EQ(EnumFromName<SoundName>("GoldCollcet"), SoundName::GoldCollcet);
    // The same spelling in two enumerations resolves within the one asked for.
    EXPECT_EQ(EnumFromName<SlotType>("SlotBubble"), SlotType::SlotBubble);
    EXPECT_EQ(EnumFromName<ItemType>("SlotBubble"), ItemType::SlotBubble);
}

// The file prefix is not the enum number: Editor has the value 4, yet its scene is 05Editor. The
// names must match exactly, as scenes are loaded by them.
TEST(EnumNames, SceneFileNames) {
    EXPECT_EQ(SceneFileName(SceneName::Main), "01Main");
    EXPECT_EQ(SceneFileName(SceneName::Level), "02Level");
    EXPECT_EQ(SceneFileName(SceneName::Game), "03Game");
    EXPECT_EQ(SceneFileName(SceneName::Farm), "04Farm");
    EXPECT_EQ(SceneFileName(SceneName::Editor), "05Editor");
}

}  // namespace
