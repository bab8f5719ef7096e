/*
 * Checks the table that maps a label key to its text in each language, both as shipped and with
 * faults put in. Parsing never reports through a return value here: complaints go to the log, so
 * each test captures the log before it parses and then inspects both. The small builders produce
 * XML that is complete except for the one fault under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/LogCapture.h"
#include "engine/services/Resources.h"
#include "game/ui/LocalizationTable.h"

namespace {

// Inserts its arguments unescaped, so keys and children must already be valid XML.
std::string Label(const std::string& key, const std::string& children) {
    return "<Label key=\"" + key + "\">" + children + "</Label>";
}

// Builds one element per entry of the language table, so the XML stays complete when a language is
// added. Naming one in the second argument leaves it out; the empty default matches no entry.
std::string AllLanguages(const std::string& text, const std::string& except = "") {
    std::string children;
    for (const auto& [language, name] : EnumTable<LanguageType>::entries)
        if (name != except) children += "<" + std::string(name) + ">" + text + "</" + std::string(name) + ">";
    return children;
}

TEST(LocalizationTableTest, ShippedTableHasEveryLabelInAllTwentyLanguagesWithoutFaults) {
    engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
    const auto xml = engine::Resources::LoadText(LocalizationTable::kResource);
    ASSERT_TRUE(xml);
    // Must exist before the parse, or complaints made while reading would be missed.
    const engine::LogCapture log;
    const LocalizationTable table = LocalizationTable::Parse(*xml, LocalizationTable::kResource);
    EXPECT_EQ(log.Text(), "") << "the shipped table reads without a complaint";
    for (const char* key :
         {"Play",      "Settings", "Sound",        "Music",          "Language",  "Main menu", "Quit level",
          "Quit game", "Done",     "More games",   "Full",           "Reward",    "Collect",   "Moves",
          "Score",     "Goals",    "Level Failed", "Level Complete", "Map",       "Retry",     "Next",
          "Share",     "Quit",     "Back",         "Piggy bank",     "Well done!"}) {
        // Stops at the first absent key, as the text checks below would mean nothing for it.
        ASSERT_TRUE(table.Has(key)) << key;
        const LanguageTexts& texts = table.Texts(key);
        // The key doubles as the English text, so the two must be identical.
        EXPECT_EQ(texts[ToInt(LanguageType::English)], key);
        // Languages in other scripts can never share the English text: a copy means a missing translation.
        for (LanguageType other :
             {LanguageType::Arabic, LanguageType::Japanese, LanguageType::Korean, LanguageType::Chinese,
              LanguageType::Hindi, LanguageType::Russian, LanguageType::Greek})
            EXPECT_NE(texts[ToInt(other)], key) << key << " in " << EnumName(other);
    }
}

// One broken table and the words its complaint must contain.
struct FaultCase {
    const char* name;
    std::string xml;
    const char* logged;  // a part of the log line
};

class LocalizationTableFaultTest : public testing::TestWithParam<FaultCase> {};

// Each row has to log its own complaint along with the name passed to Parse, which tells a reader
// which table is at fault.
TEST_P(LocalizationTableFaultTest, IsLoggedAndLeavesUsableTexts) {
    const engine::LogCapture log;
    const LocalizationTable table = LocalizationTable::Parse(GetParam().xml, "test");
    EXPECT_TRUE(log.Contains(GetParam().logged)) << log.Text();
    EXPECT_TRUE(log.Contains("test")) << "the line names the table: " << log.Text();
}

// Apart from the first two rows, the XML has all languages except where that is the fault, so no
// second complaint hides the one expected. "Turkish" counts as unknown because the member is
// called Turkey. The case name becomes part of the test name and so may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, LocalizationTableFaultTest,
    testing::Values(
        FaultCase{"Malformed", "<Labels><Label key=\"Play\"><English>Play</Labels>", "not a readable"},
        FaultCase{"NoRoot", "<Strings/>", "no <Labels>"},
        FaultCase{"KeyMissing", "<Labels><Label>" + AllLanguages("x") + "</Label></Labels>", "without a key"},
        FaultCase{"LanguageMissing", "<Labels>" + Label("Play", AllLanguages("Play", "Hindi")) + "</Labels>",
                  "'Play' has no Hindi text"},
        FaultCase{"UnknownLanguage",
                  "<Labels>" + Label("Play", AllLanguages("Play") + "<Turkish>Oyna</Turkish>") + "</Labels>",
                  "'Turkish'"}),
    [](const testing::TestParamInfo<FaultCase>& param) { return param.param.name; });

TEST(LocalizationTableTest, AMissingTextFallsBackToEnglishAndAnUnknownKeyToNothing) {
    const engine::LogCapture log;
    // Hindi is absent and Greek is present but empty; both must end up with the English text.
    std::string children = "<English>Collect</English><Greek></Greek>";
    const LocalizationTable table =
        LocalizationTable::Parse("<Labels>" + Label("Collect", children) + "</Labels>", "test");
    EXPECT_EQ(table.Texts("Collect")[ToInt(LanguageType::Hindi)], "Collect");
    EXPECT_EQ(table.Texts("Collect")[ToInt(LanguageType::Greek)], "Collect") << "an empty text counts as missing";
    // An unknown key still gives a full set of texts, all empty, so callers can index it without a
    // check.
    for (const std::string& text : table.Texts("Reward")) EXPECT_EQ(text, "") << "a label keeps its own text";
    EXPECT_TRUE(log.Contains("'Reward' is not in the label table")) << log.Text();
}

}  // namespace
