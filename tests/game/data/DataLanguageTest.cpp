/*
 * Checks how the chosen language is kept in the preference store as text and turned back into an
 * enum value. Reading has to cope with whatever text is stored, and falls back to English when it
 * matches no member.
 */
#include "game/data/DataLanguage.h"

#include <gtest/gtest.h>

#include "engine/services/Prefs.h"
#include "support/GameHarness.h"

namespace {
using engine::Prefs;

class DataLanguageTest : public testing::Test {
protected:
    GameHarness harness;
    DataLanguage language;
};

TEST_F(DataLanguageTest, OnlyAnExactMemberNameChoosesALanguage) {
    // Read before this test stores a language, so this is the default.
    EXPECT_EQ(language.GetLanguage(), LanguageType::English);

    struct Case {
        const char* stored;
        LanguageType expected;
    };
    // Matching is exact: a lower-case first letter, a trailing space or a number in place of a
    // name each give English.
    const Case cases[] = {
        {"Indian", LanguageType::English}, {"", LanguageType::English},
        {"hindi", LanguageType::English},  {"Hindi ", LanguageType::English},
        {"9", LanguageType::English},      {"Hindi", LanguageType::Hindi},
        {"Turkey", LanguageType::Turkey},  {"Hungarian", LanguageType::Hungarian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored \"" << c.stored << "\"");
        Prefs::SetString("Language", c.stored);
        EXPECT_EQ(language.GetLanguage(), c.expected);
    }
}

TEST_F(DataLanguageTest, SettingStoresTheMemberNameAndAnnouncesIt) {
    int raised = 0;
    language.OnLanguageChange.Subscribe([&] { ++raised; });
    language.SetLanguage(LanguageType::Netherlands);

    // The raw text is checked as well as the getter, since saved choices depend on this spelling.
    EXPECT_EQ(Prefs::GetString("Language"), "Netherlands");
    EXPECT_EQ(language.GetLanguage(), LanguageType::Netherlands);
    EXPECT_EQ(raised, 1);
}

}  // namespace
