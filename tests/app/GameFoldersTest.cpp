/*
 * Builds small folder trees in a scratch folder and checks which content and assets folders
 * GameFolders::Find picks for a binary in prefix/bin. Each table row lists folders, links and
 * plain files to make, then the root both results must share, or none. Folders are made before
 * files, because the files are written into folders that must already exist.
 */
#include "app/GameFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// Paths are relative to the scratch root. A row expects one root for both folders, so a result
// mixing content from one place with assets from another fails.
struct Layout {
    const char* name;
    std::vector<std::string> folders;  // made under the root; "x/y>target" links x/y to target
    std::vector<std::string> files;
    const char* found;  // the root of both folders, relative to the test's root; nullptr: none
};

class GameFoldersTest : public ::testing::TestWithParam<Layout> {
protected:
    // Must come before root_, which is a reference to this object's path.
    const ScratchDir scratch_{"meadowpop-folders"};
    const fs::path& root_ = scratch_.Path();
};

TEST_P(GameFoldersTest, BesideTheBinaryElseInTheInstalledShareFolder) {
    const Layout& layout = GetParam();
    for (const std::string& entry : layout.folders) {
        const std::size_t arrow = entry.find('>');
        if (arrow == std::string::npos) {
            fs::create_directories(root_ / entry);
            continue;
        }
        // For "prefix/bin/content>source/content" this makes prefix/bin, then links content in it
        // to source/content. The target need not exist, and that is how SourceTreeGone gets a
        // dangling link.
        fs::create_directories((root_ / entry.substr(0, arrow)).parent_path());
        fs::create_directory_symlink(root_ / entry.substr(arrow + 1), root_ / entry.substr(0, arrow));
    }
    for (const std::string& file : layout.files) std::ofstream(root_ / file) << "not a folder";

    std::string error;
    // The share folder is given relative to the binary's: prefix/bin/../share/meadowpop comes to
    // prefix/share/meadowpop.
    const auto folders = GameFolders::Find(root_ / "prefix/bin", "../share/meadowpop", error);
    if (!layout.found) {
        EXPECT_FALSE(folders.has_value());
        // The refusal has to fit on one line and name both places searched, the share folder with
        // its ".." already resolved.
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_NE(error.find((root_ / "prefix/bin").string()), std::string::npos) << error;
        EXPECT_NE(error.find((root_ / "prefix/share/meadowpop").string()), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(folders.has_value()) << error;
    // Normalising removes ".." from the text alone and follows no links, so linked content is
    // expected under prefix/bin and not under source.
    EXPECT_EQ(folders->content.lexically_normal(), (root_ / layout.found / "content").lexically_normal());
    EXPECT_EQ(folders->assets.lexically_normal(), (root_ / layout.found / "assets").lexically_normal());
}

// A place counts when it has both folders. HalfABuildTreeIsPassedOver has content but no assets
// beside the binary, so both must come from the share folder even though one was nearer.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GameFoldersTest,
    ::testing::Values(Layout{"BuildTree", {"prefix/bin/content", "prefix/bin/assets"}, {}, "prefix/bin"},
                      Layout{"Installed",
                             {"prefix/bin", "prefix/share/meadowpop/content", "prefix/share/meadowpop/assets"},
                             {},
                             "prefix/share/meadowpop"},
                      Layout{"BuildTreeBeforeInstalled",
                             {"prefix/bin/content", "prefix/bin/assets", "prefix/share/meadowpop/content",
                              "prefix/share/meadowpop/assets"},
                             {},
                             "prefix/bin"},
                      Layout{"HalfABuildTreeIsPassedOver",
                             {"prefix/bin/content", "prefix/share/meadowpop/content", "prefix/share/meadowpop/assets"},
                             {},
                             "prefix/share/meadowpop"},
                      Layout{"LinkedContentOfTheSourceTree",
                             {"source/content", "prefix/bin/assets", "prefix/bin/content>source/content"},
                             {},
                             "prefix/bin"},
                      Layout{"SourceTreeGone", {"prefix/bin/assets", "prefix/bin/content>source/content"}, {}, nullptr},
                      Layout{"FilesAreNoFolders",
                             {"prefix/bin/assets", "prefix/share/meadowpop/assets"},
                             {"prefix/bin/content", "prefix/share/meadowpop/content"},
                             nullptr},
                      Layout{"Nothing", {"prefix/bin"}, {}, nullptr}),
    [](const ::testing::TestParamInfo<Layout>& param) { return param.param.name; });

}  // namespace
