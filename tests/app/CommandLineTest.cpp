/*
 * Hands argument lists straight to CommandLine::Parse, without starting the game, and checks both
 * of its results: the parsed line, which is empty on refusal, and the text left in error. Single
 * tests cover options that depend on each other; two tables cover the renderer and drawing options
 * and the values that are missing, empty or out of bounds. The first table looks for part of the
 * message, the second compares all of it.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(CommandLineTest, PromotionServerTakesEitherNameAndDefaultsToTheBuilds) {
    std::string error;
    // An empty argument list is a valid command line, so the result is read without a check here
    // and in the tests below.
    EXPECT_EQ(CommandLine::Parse({}, error)->promotionServer, MEADOWPOP_PROMOTION_SERVER);
    for (const char* option : {"--promotion-server", "--promo-server"}) {
        const auto line = CommandLine::Parse({option, "http://127.0.0.1:8765"}, error);
        ASSERT_TRUE(line) << option << ": " << error;
        EXPECT_EQ(line->promotionServer, "http://127.0.0.1:8765") << option;
    }
    // Here the option is the last word, so nothing follows it that could be its value.
    EXPECT_FALSE(CommandLine::Parse({"--promotion-server"}, error));
    EXPECT_EQ(error, "--promotion-server needs a value");
}

TEST(CommandLineTest, RealtimeIsForHeadlessRuns) {
    std::string error;
    EXPECT_TRUE(CommandLine::Parse({"--headless", "--realtime"}, error)->realtime);
    EXPECT_FALSE(CommandLine::Parse({"--realtime"}, error));
    EXPECT_EQ(error, "--realtime needs --headless (a window keeps to the wall clock anyway)");
}

TEST(CommandLineTest, PreToolsNameTheSlotsOfToolsFiveToSeven) {
    std::string error;
    const auto line = CommandLine::Parse({"--level", "12", "--pre-tools", "7,5"}, error);
    ASSERT_TRUE(line) << error;
    // A tool's slot is its number less 5, whatever the order in the text: "7,5" sets slots 2 and 0
    // and leaves slot 1, tool 6, false.
    EXPECT_EQ(line->preTools, (std::array<bool, 3>{true, false, true}));
    // Without the option the value is absent, which differs from three slots that are all false.
    EXPECT_FALSE(CommandLine::Parse({}, error)->preTools);
    // In turn: a tool below the range, the same tool twice, a comma with nothing after it, and a
    // word in place of a number.
    for (const char* bad : {"4", "5,5", "5,", "six"}) {
        EXPECT_FALSE(CommandLine::Parse({"--pre-tools", bad}, error)) << bad;
        EXPECT_EQ(error, "--pre-tools needs tools from 5 to 7, as 5,7, not '" + std::string(bad) + "'");
    }
}

TEST(CommandLineTest, AReplayOpensTheEditorSceneAndIsWatchedOnlyInTheWindow) {
    std::string error;
    // The scene may be left out or named as the editor; both end with the same scene and file.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--replay", "kept.replay"}, {"--scene", "05Editor", "--replay", "kept.replay"}}) {
        const std::optional<CommandLine> line = CommandLine::Parse(args, error);
        ASSERT_TRUE(line) << error;
        EXPECT_EQ(line->scene, "05Editor");
        EXPECT_EQ(line->replay, "kept.replay");
    }
    // The conflicting scene comes after --replay here, so a later --scene does not quietly replace
    // the editor.
    EXPECT_FALSE(CommandLine::Parse({"--replay", "kept.replay", "--scene", "01Main"}, error));
    EXPECT_EQ(error, "--replay opens in the editor scene, not 01Main");
    EXPECT_FALSE(CommandLine::Parse({"--headless", "--replay", "kept.replay"}, error));
    EXPECT_NE(error.find("--replay is watched in the window"), std::string::npos) << error;
}

// One row of the renderer and drawing table. A row that expects a refusal can leave renderer and
// draw at their defaults, as they are compared only when the line is accepted.
struct ParseCase {
    const char* name;
    const char* arguments;
    const char* error;  // empty: the line is accepted
    engine::RendererChoice renderer = engine::RendererChoice::Measured;
    bool draw = false;
};
// GoogleTest finds this by the argument's type and prints the row's name in its messages; without
// it the row would appear as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class CommandLineOptionTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineOptionTest, TheRendererAndDrawingOptionsAreReadOrRefusedInOneLine) {
    const ParseCase& c = GetParam();
    std::vector<std::string> args;
    // Splits on white space, so "" gives no arguments at all. An empty argument cannot be written
    // this way, which is why ValueCase below holds a list of words instead.
    std::istringstream words(c.arguments);
    for (std::string word; words >> word;) args.push_back(word);
    std::string error;
    const std::optional<CommandLine> line = CommandLine::Parse(args, error);
    // Tests the first character, not the pointer: "" means accepted, and a null pointer would not
    // do in its place.
    if (*c.error) {
        EXPECT_FALSE(line);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->renderer, c.renderer);
    EXPECT_EQ(line->draw, c.draw);
}

// The last argument names each case after its row. GoogleTest needs these names to be unique
// within the suite and made of letters and digits, so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineOptionTest,
    ::testing::Values(ParseCase{"Measured", "", ""},
                      ParseCase{"Software", "--renderer software", "", engine::RendererChoice::Software},
                      ParseCase{"Accelerated", "--renderer accelerated", "", engine::RendererChoice::Accelerated},
                      ParseCase{"UnknownRenderer", "--renderer fast", "software or accelerated, not 'fast'"},
                      ParseCase{"RendererWithoutName", "--renderer", "--renderer"},
                      ParseCase{"RendererHeadless", "--headless --renderer software", "--headless always draws"},
                      ParseCase{"DrawHeadless", "--headless --draw", "", engine::RendererChoice::Measured, true},
                      ParseCase{"DrawInAWindow", "--draw", "--draw needs --headless"}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return param.param.name; });

}  // namespace

namespace {

// One row of the value table. The arguments are already split, so a row can hold an empty value
// such as {"--scene", ""}.
struct ValueCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* error;  // empty: accepted
};
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class CommandLineValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CommandLineValueTest, AMissingEmptyOrOutOfBoundValueNamesItsOption) {
    const ValueCase& c = GetParam();
    std::string error;
    const std::optional<CommandLine> line = CommandLine::Parse(c.arguments, error);
    if (*c.error) {
        EXPECT_FALSE(line);
        // The whole message is compared, so a change to its wording must be made in the table too.
        EXPECT_EQ(error, c.error);
    } else {
        EXPECT_TRUE(line) << error;
    }
}

// In the BeforeAnOption rows the word after the option is itself an option, and it must not be
// swallowed as the value: "--scene --data-dir D" is refused for --scene. An empty value is refused
// for a folder or a scene but accepted for the promotion server. The level rows sit on both
// bounds, with 99999 accepted and 0 and 100000 refused, while --frames takes 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Values, CommandLineValueTest,
    ::testing::Values(
        ValueCase{"SceneBeforeAnOption", {"--scene", "--data-dir", "D"}, "--scene needs a value"},
        ValueCase{"ConsoleFileBeforeAnOption", {"--dev", "--console-file", "--headless"}, "--console-file needs a value"},
        ValueCase{"PanelBeforeAnOption", {"--panel", "--language", "German"}, "--panel needs a value"},
        ValueCase{"LanguageBeforeAnOption", {"--language", "--headless"}, "--language needs a value"},
        ValueCase{"ScreenshotBeforeAnOption", {"--headless", "--screenshot", "--frames", "3"},
                  "--screenshot needs a value"},
        ValueCase{"ServerBeforeAnOption", {"--promotion-server", "--dev"}, "--promotion-server needs a value"},
        ValueCase{"EditorDirBeforeAnOption", {"--editor-dir", "--scene", "05Editor"}, "--editor-dir needs a value"},
        ValueCase{"EmptyDataDir", {"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
        ValueCase{"EmptyScene", {"--scene", ""}, "--scene needs a value, not an empty one"},
        ValueCase{"EmptyServerIsOffline", {"--promotion-server", ""}, ""},
        ValueCase{"HighestLevel", {"--level", "99999"}, ""},
        ValueCase{"LevelPastTheBound", {"--level", "100000"}, "--level needs a whole number from 1 to 99999, not '100000'"},
        ValueCase{"LevelOfTheIntBound", {"--level", "2147483647"},
                  "--level needs a whole number from 1 to 99999, not '2147483647'"},
        ValueCase{"LevelZero", {"--level", "0"}, "--level needs a whole number from 1 to 99999, not '0'"},
        ValueCase{"MapLevelPastTheBound", {"--map-level", "2147483647"},
                  "--map-level needs a whole number from 1 to 99999, not '2147483647'"},
        ValueCase{"ManyFrames", {"--frames", "2147483647"}, ""}),
    [](const ::testing::TestParamInfo<ValueCase>& param) { return param.param.name; });

}  // namespace
