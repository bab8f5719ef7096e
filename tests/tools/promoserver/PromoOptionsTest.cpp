/*
 * Runs ParseOptions on whole command lines against real folders in a scratch directory. The table
 * writes folders as marks, and the same replacement is applied to the arguments, the expected
 * message and the expected pictures folder, so the cases do not depend on where the scratch
 * directory is. A case either gives no options and an exact message, or options whose pictures
 * folder and port are compared.
 */
#include "PromoOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/ScratchDir.h"

namespace promo {
namespace {
namespace fs = std::filesystem;

struct OptionsCase {
    const char* name;
    // ROOT, BARE (a root without pictures/), BUILT (the build's pictures) and NONE (a folder that
    // does not exist) stand for the scratch folders.
    const char* arguments;
    // When false, SetUp does not make the folder passed as the default, as if the build had no
    // pictures.
    bool builtPicturesExist;
    const char* error;  // empty: accepted
    const char* pictures = "";
    // The port expected when the command line gives none.
    int port = 8765;
};

class PromoOptionsTest : public testing::TestWithParam<OptionsCase> {
protected:
    // Runs before each case. "none" is deliberately left out here, so that its path leads nowhere.
    void SetUp() override {
        fs::create_directories(dir / "root/pictures");
        fs::create_directories(dir / "bare/ad");
        if (GetParam().builtPicturesExist) fs::create_directories(dir / "built");
    }
    std::string Named(std::string word) const {
        // Spelling out std::pair in the first entry fixes the list's type; the bare braces after
        // it could not be deduced alone.
        for (const auto& [mark, folder] : {std::pair{"ROOT", "root"}, {"BARE", "bare"}, {"BUILT", "built"}, {"NONE", "none"}}) {
            // A mark can stand inside longer text, as in BARE/pictures, so it is searched for
            // within the word and each occurrence is replaced.
            for (size_t at; (at = word.find(mark)) != std::string::npos;)
                word.replace(at, std::string(mark).size(), (dir / folder).string());
        }
        return word;
    }

    // Must stay above dir, which is initialised from it; members are set up in the order they are
    // declared.
    ScratchDir scratch{"meadowpop-promooptions"};
    fs::path dir = scratch.Path();
};

TEST_P(PromoOptionsTest, ABadOrMissingValueIsNamedAndTheBuildsPicturesAreFoundByDefault) {
    const OptionsCase& c = GetParam();
    std::vector<std::string> args;
    std::istringstream words(c.arguments);
    // Splits at spaces first and puts the paths in afterwards, so a scratch path with a space in
    // it remains one argument.
    for (std::string word; words >> word;) args.push_back(Named(word));
    std::string error;
    const std::optional<Options> options = ParseOptions(args, dir / "built", error);
    if (*c.error) {
        EXPECT_FALSE(options);
        // The whole message is compared, so any change of wording in ParseOptions must be made in
        // the table too.
        EXPECT_EQ(error, Named(c.error));
        return;
    }
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->catalogue.pictures, fs::path(Named(c.pictures)));
    EXPECT_EQ(options->port, c.port);
}

// The accepted cases show the order of choice: --pictures if given, then the root's own pictures/,
// then the build's. After --port, "-1" is taken as a value and refused for its range, but "--root"
// counts as the next option, so the value is missing.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PromoOptionsTest,
    testing::Values(
        OptionsCase{"RootWithItsPictures", "--root ROOT", true, "", "ROOT/pictures"},
        OptionsCase{"AnyFreePort", "--port 0 --root ROOT", false, "", "ROOT/pictures", 0},
        OptionsCase{"RootWithoutPicturesServesTheBuilds", "--port 9000 --root BARE", true, "", "BUILT", 9000},
        OptionsCase{"PicturesGiven", "--root BARE --pictures ROOT", false, "", "ROOT"},
        OptionsCase{"NoPicturesAnywhere", "--root BARE", false,
                    "no pictures to serve: neither BARE/pictures nor the build's BUILT is a folder (give --pictures DIR)"},
        OptionsCase{"PicturesNotAFolder", "--root ROOT --pictures NONE", true, "--pictures NONE is not a folder"},
        OptionsCase{"RootMissing", "--port 8765", true, "--root DIR is needed: the catalogue folder with ad/ and lists/"},
        OptionsCase{"RootNotAFolder", "--root NONE", true, "--root NONE is not a folder"},
        OptionsCase{"NegativePort", "--port -1 --root ROOT", true,
                    "--port needs a number from 0 (any free port) to 65535, not '-1'"},
        OptionsCase{"PortTooHigh", "--port 65536 --root ROOT", true,
                    "--port needs a number from 0 (any free port) to 65535, not '65536'"},
        OptionsCase{"PortNotANumber", "--port abc --root ROOT", true,
                    "--port needs a number from 0 (any free port) to 65535, not 'abc'"},
        OptionsCase{"PortWithTrailingText", "--port 80x --root ROOT", true,
                    "--port needs a number from 0 (any free port) to 65535, not '80x'"},
        OptionsCase{"ValueIsTheNextOption", "--port --root ROOT", true, "--port needs a value"},
        OptionsCase{"UnknownOption", "--root ROOT --verbose", true, "unknown option '--verbose'"}),
    [](const testing::TestParamInfo<OptionsCase>& param) { return param.param.name; });

}  // namespace
}  // namespace promo
