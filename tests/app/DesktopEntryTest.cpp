/*
 * Installs the build into a scratch prefix and checks the files a desktop reads from it: menu
 * entry, software centre description, manual page and icons. The first three go through the
 * system's own tools, and the icons are measured from their PNG headers. The tests share that one
 * installed copy and only read it, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/BinaryRun.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// The menu entry, the description and the icons all carry this id as their file name, so a rename
// has to reach all of them.
const std::string kAppId = "org.meadowpop.MeadowPop";

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// One installed copy for every check: installing is the slow part.
class DesktopEntryTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. It has to be static, so the scratch folder is
    // kept in a static pointer that Dir and Prefix read; neither may be called before this line
    // has set it.
    static void SetUpTestSuite() {
        scratch_ = new ScratchDir("meadowpop-desktop");
        const BinaryRun install = BinaryRun::OfProgram(
            MEADOWPOP_CMAKE, "--install " MEADOWPOP_BUILD_DIR " --prefix " + Prefix().string(), Dir());
        ASSERT_EQ(install.exitCode, 0) << Joined(install.err);
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }
    static std::string Dir() { return scratch_->Path().string(); }
    static fs::path Prefix() { return scratch_->Path() / "prefix"; }
    static BinaryRun Run(const std::string& program, const std::string& arguments) {
        return BinaryRun::OfProgram(program, arguments, Dir());
    }

private:
    static ScratchDir* scratch_;
};
ScratchDir* DesktopEntryTest::scratch_ = nullptr;

// Width and height from a PNG's header chunk, which always comes first.
std::array<int, 2> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just to the end of the height: an 8-byte signature, 4 bytes of chunk length,
    // 4 of chunk type, then the width at 16 and the height at 20.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // A missing or shorter file gives 0 by 0, which equals none of the sizes asked for, so the
    // test fails without a special case.
    if (!in) return {0, 0};
    // PNG numbers have their highest byte first: the bytes 0, 0, 1, 0 make 256.
    auto word = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    return {word(16), word(20)};
}

TEST_F(DesktopEntryTest, TheMenuEntryPassesTheFreedesktopValidator) {
    const fs::path entry = Prefix() / "share/applications" / (kAppId + ".desktop");
    ASSERT_TRUE(fs::exists(entry));
    const BinaryRun check = Run("desktop-file-validate", entry.string());
    EXPECT_EQ(check.exitCode, 0) << Joined(check.err);
    // The validator can exit with 0 and still print hints, so its output has to be empty as well.
    EXPECT_EQ(Joined(check.out) + Joined(check.err), "") << "no hint or warning either";
}

TEST_F(DesktopEntryTest, TheSoftwareCentreDescriptionPassesTheAppStreamValidator) {
    const fs::path metainfo = Prefix() / "share/metainfo" / (kAppId + ".metainfo.xml");
    ASSERT_TRUE(fs::exists(metainfo));
    // Without the network the result does not depend on whether the linked pages can be reached.
    const BinaryRun check = Run("appstreamcli", "validate --no-net --no-color " + metainfo.string());
    EXPECT_EQ(check.exitCode, 0) << Joined(check.out) << Joined(check.err);
}

// The newest release listed for software centres is the version the binary reports.
TEST_F(DesktopEntryTest, TheNewestListedReleaseIsTheBinarysVersion) {
    std::ifstream in(Prefix() / "share/metainfo" / (kAppId + ".metainfo.xml"));
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string tag = "<release version=\"";
    // Takes the first release in the text, so the description has to list its newest release
    // first.
    const std::size_t at = text.find(tag);
    ASSERT_NE(at, std::string::npos);
    // The length is the closing quote's position less the start of the value. The tag has 18
    // characters: found at 100, with the quote at 123, it leaves 123 - 100 - 18 = 5 characters
    // from 118 on, as in "1.2.3".
    const std::string listed = text.substr(at + tag.size(), text.find('"', at + tag.size()) - at - tag.size());
    const BinaryRun version = Run((Prefix() / "bin/meadowpop").string(), "--version");
    ASSERT_EQ(version.exitCode, 0);
    ASSERT_EQ(version.out.size(), 1u);
    EXPECT_EQ(version.out[0], "meadowpop " + listed);
}

TEST_F(DesktopEntryTest, TheManualPageFormatsWithoutWarningsAndListsEveryOption) {
    const fs::path page = Prefix() / "share/man/man6/meadowpop.6.gz";
    ASSERT_TRUE(fs::exists(page));
    // MANWIDTH fixes the width of the page, so the formatting does not follow the terminal the
    // test runs in.
    const BinaryRun check = Run("MANWIDTH=80 man", "--warnings -l " + page.string());
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(Joined(check.err), "") << "groff warnings";
    const std::string text = Joined(check.out);
    for (const char* option : {"--data-dir", "--fullscreen", "--headless", "--version", "FILES"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

TEST_F(DesktopEntryTest, TheIconIsInTheHicolorThemeAtEveryMenuSizeAndScalable) {
    const fs::path theme = Prefix() / "share/icons/hicolor";
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        // Compares the picture's real size with its folder's name, so an icon of another size put
        // into 48x48 is caught.
        EXPECT_EQ(PngSize(theme / folder / "apps" / (kAppId + ".png")), (std::array{size, size})) << folder;
    }
    const fs::path svg = theme / "scalable/apps" / (kAppId + ".svg");
    EXPECT_GT(fs::exists(svg) ? fs::file_size(svg) : 0u, 1000u);
}

}  // namespace
