/*
 * Checks how resource files are read: the size bound, the wording of each fault, and a text
 * resource whose path is a folder. The files are made in a scratch folder, and the content folder,
 * a setting shared by the process, points there only during the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/LogCapture.h"
#include "engine/services/Resources.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, std::size_t bytes) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
        return path;
    }

    ScratchDir scratch_{"meadowpop-resources"};
    // Declared after scratch_, since it is initialised from it.
    std::string dir_ = scratch_.Path().string();
};

TEST_F(ResourcesTest, ReadsAWholeFileUpToTheBoundAndSaysWhyOtherwise) {
    struct Case {
        std::string path;
        std::size_t bytes;  // read, when `fault` is empty
        std::string fault;
    };
    fs::create_directory(dir_ + "/Map");
    // The bound itself is allowed and one byte more is not. /dev/zero never ends and has no useful
    // size to ask for, so the limit has to hold during the reading too.
    for (const Case& c : {Case{Write("small.xml", 12), 12, ""},
                          Case{Write("bound.xml", Resources::kTextBytesMax), Resources::kTextBytesMax, ""},
                          Case{Write("over.xml", Resources::kTextBytesMax + 1), 0, "is larger than 4 MiB"},
                          Case{"/dev/zero", 0, "is larger than 4 MiB"}, Case{dir_ + "/Map", 0, "is a folder"},
                          Case{dir_ + "/missing.xml", 0, "does not exist"}}) {
        SCOPED_TRACE(c.path);
        std::string fault;
        const std::optional<std::string> text = Resources::ReadFile(c.path, &fault);
        EXPECT_EQ(fault, c.fault);
        if (c.fault.empty()) {
            ASSERT_TRUE(text);
            EXPECT_EQ(text->size(), c.bytes);
        } else {
            EXPECT_FALSE(text);
        }
    }
}

TEST_F(ResourcesTest, ATextResourceThatIsAFolderIsReportedAndNotTakenForAbsent) {
    fs::create_directories(dir_ + "/Map/Level001.xml");
    // A readable sibling: if the folder were taken for a missing file and the .txt tried next,
    // text would come back and the test would fail.
    std::ofstream(dir_ + "/Map/Level001.txt") << "<LevelData/>";
    const std::string previous = Resources::ContentDir();
    Resources::SetContentDir(dir_);
    const engine::LogCapture log;
    const std::optional<std::string> text = Resources::LoadText("Map/Level001");
    // Put back before the checks, as the setting outlives this test.
    Resources::SetContentDir(previous);
    EXPECT_FALSE(text);
    EXPECT_TRUE(log.Contains("Level001.xml is a folder")) << log.Text();
}

}  // namespace
