/*
 * Checks how a text resource is read under a size bound and how a file is replaced atomically,
 * against real files, folders, FIFOs and devices. The fixture gives each test a scratch folder of
 * its own, and its helpers put files and FIFOs there and hand back their paths. The tests then
 * call the static Resources functions and compare both the result and the fault text. The content
 * folder and the file size limit are process-wide, so one is put back after use and the other is
 * set only in a forked child.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
    // The stream is a temporary, so it is flushed and closed at the end of its statement; the file
    // has its full size before the path is returned.
    std::string Write(const std::string& name, std::size_t bytes) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
        return path;
    }

    // Opened as a plain file, a FIFO would wait for a writer for ever.
    std::string Fifo(const std::string& name) {
        const std::string path = dir_ + "/" + name;
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }

    ScratchDir scratch_{"meadowpop-resources"};
    // Initialised from scratch_, so it must stay declared after it.
    std::string dir_ = scratch_.Path().string();
};

TEST_F(ResourcesTest, ReadsAWholeFileUpToTheBoundAndSaysWhyOtherwise) {
    struct Case {
        std::string path;
        std::size_t bytes;  // read, when `fault` is empty
        std::string fault;
    };
    fs::create_directory(dir_ + "/Map");
    // The bound is inclusive: kTextBytesMax bytes are read whole, and one byte more is refused
    // with no partial text. The files are made while this list is built, before the first read.
    for (const Case& c : {Case{Write("small.xml", 12), 12, ""},
                          Case{Write("bound.xml", Resources::kTextBytesMax), Resources::kTextBytesMax, ""},
                          Case{Write("over.xml", Resources::kTextBytesMax + 1), 0, "is larger than 4 MiB"},
                          Case{"/dev/zero", 0, "is a character device, not a file"},
                          Case{"/dev/null", 0, "is a character device, not a file"},
                          Case{Fifo("level.fifo"), 0, "is a FIFO, not a file"}, Case{dir_ + "/Map", 0, "is a folder"},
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
    // A readable file beside the folder: if the folder were passed over and this read instead, a
    // text would come back and the check for none would fail.
    std::ofstream(dir_ + "/Map/Level001.txt") << "<LevelData/>";
    const std::string previous = Resources::ContentDir();
    Resources::SetContentDir(dir_);
    const engine::LogCapture log;
    const std::optional<std::string> text = Resources::LoadText("Map/Level001");
    // Put back before the checks, so later tests in this process find the folder they expect.
    Resources::SetContentDir(previous);
    EXPECT_FALSE(text);
    EXPECT_TRUE(log.Contains("Level001.xml is a folder")) << log.Text();
}

// A file written whole or not at all: a write the disk cannot take, or a target that is no file,
// leaves what was there and no companion file.
TEST_F(ResourcesTest, AnAtomicWriteThatCannotFinishLeavesTheOldFile) {
    const std::string path = Write("picture.png", 100);
    std::string fault;
    EXPECT_FALSE(Resources::WriteFileAtomically("/dev/null", "x", &fault));
    EXPECT_EQ(fault, "is a character device, not a file");
    EXPECT_FALSE(Resources::WriteFileAtomically(Fifo("out.fifo"), "x", &fault));
    EXPECT_EQ(fault, "is a FIFO, not a file");

    // The disk full after 4 KiB, in a child of its own: the limit holds for the whole process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an
        // error that can be reported.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        const bool written = Resources::WriteFileAtomically(path, std::string(64 * 1024, 'y'), &why);
        // The child answers by exit status, since a failed expectation in it would not reach the
        // parent. _exit also skips the exit handlers and buffered output copied from the parent.
        _exit(!written && why.starts_with("cannot be written whole: ") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write is told as one";
    EXPECT_EQ(fs::file_size(path), 100u);
    EXPECT_FALSE(fs::exists(path + ".part"));
    // Without the limit the same path can be replaced: 3 bytes, not 100, show that nothing of the
    // old content remains.
    EXPECT_TRUE(Resources::WriteFileAtomically(path, "new", &fault)) << fault;
    EXPECT_EQ(fs::file_size(path), 3u);
}

}  // namespace
