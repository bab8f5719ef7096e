/*
 * Checks the typed key-value store that Prefs keeps in an SQLite file: what it returns, what
 * survives a crash, and what happens to files it cannot use. Prefs is one store per process, so a
 * test closes it before changing the file behind its back, and the fixture closes it at the end.
 * Crashes and lost permissions are played out in child processes, other programs by a second
 * SQLite connection, and a full disk by StoreDisk. Most tests prepare a file, open it, then
 * compare values, log lines and the copies moved aside.
 */
#include "engine/services/LogCapture.h"
#include "engine/services/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "support/HeldStore.h"
#include "support/KilledChild.h"
#include "support/ScratchDir.h"
#include "support/StoreDisk.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Gives the file's bytes unchanged; a file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the next step.
void writeFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class PrefsTest : public testing::Test {
protected:
    void TearDown() override { Prefs::Close(); }

    // Must match the name Prefs uses, since tests write, damage and replace this file directly.
    fs::path storeFile() const { return fs::path(dataDir) / "prefs.sqlite"; }

    // The stores moved aside, without their journal files.
    std::vector<fs::path> movedAside() const {
        std::vector<fs::path> found;
        // The folder must exist, as the iterator throws on a missing one.
        for (const auto& entry : fs::directory_iterator(dataDir)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // The order of these three members matters: root refers into scratch_, and dataDir is built
    // from root.
    ScratchDir scratch_{"prefs-test"};
    const fs::path& root = scratch_.Path();
    // Two levels that do not exist yet, so opening has to create both.
    std::string dataDir = (root / "nested" / "data").string();
};

TEST_F(PrefsTest, OpenCreatesTheFolderAndTheStore) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_TRUE(fs::exists(storeFile()));
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
}

TEST_F(PrefsTest, EachTypeRoundTripsItsExtremes) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    for (int value : {0, 1, -1, INT_MAX, INT_MIN}) {
        Prefs::SetInt("Gold", value);
        // The default, 7, is none of the stored values, so a read that finds nothing cannot pass
        // for a good one. The floats below are likewise compared exactly.
        EXPECT_EQ(Prefs::GetInt("Gold", 7), value);
    }
    for (float value : {0.f, 0.1f, -2.5f, FLT_MAX, FLT_MIN, FLT_TRUE_MIN}) {
        Prefs::SetFloat("Volume", value);
        EXPECT_EQ(Prefs::GetFloat("Volume", 7.f), value);
    }
    // The length is given because building from the literal alone would stop at the zero byte.
    const std::string embeddedNul("a\0b", 3);
    for (const std::string& value : {std::string(), std::string("zh"), std::string("关卡 'x'; DROP TABLE prefs;--"),
                                     embeddedNul, std::string(100000, 'x')}) {
        Prefs::SetString("Language", value);
        EXPECT_EQ(Prefs::GetString("Language", "default"), value);
    }
    // The last int written is still there after the writes to other keys.
    EXPECT_EQ(Prefs::GetInt("Gold"), INT_MIN);
}

TEST_F(PrefsTest, MissingKeysAnswerTheirDefaults) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_EQ(Prefs::GetInt("LifeMaxValue", 5), 5);
    EXPECT_EQ(Prefs::GetInt("LifeMaxValue"), 0);
    EXPECT_EQ(Prefs::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("Language", "en"), "en");
    EXPECT_EQ(Prefs::GetString("Language"), "");
    // Asking for a key with a default does not create it.
    EXPECT_FALSE(Prefs::HasKey("Language"));
}

TEST_F(PrefsTest, ReadingAsAnotherTypeAnswersTheDefault) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    Prefs::SetString("Level", "12");
    Prefs::SetInt("Stars", 3);
    Prefs::SetFloat("Ratio", 1.5f);
    // Nothing is converted: the text "12" does not read as 12, nor the int 3 as 3.0 or "3".
    EXPECT_EQ(Prefs::GetInt("Level", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("Level", -1.f), -1.f);
    EXPECT_EQ(Prefs::GetString("Stars", "none"), "none");
    EXPECT_EQ(Prefs::GetFloat("Stars", -1.f), -1.f);
    EXPECT_EQ(Prefs::GetInt("Ratio", -1), -1);

    // Writing another type replaces the key's type with it.
    Prefs::SetInt("Level", 12);
    EXPECT_EQ(Prefs::GetInt("Level", -1), 12);
    EXPECT_EQ(Prefs::GetString("Level", "none"), "none");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    Prefs::SetInt("A", 1);
    Prefs::SetFloat("B", 2.f);
    Prefs::SetString("C", "3");
    Prefs::DeleteKey("A");
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_TRUE(Prefs::HasKey("B"));
    // Deleting a key that does not exist is allowed.
    Prefs::DeleteKey("NeverSet");

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("B"));
    EXPECT_FALSE(Prefs::HasKey("C"));
    EXPECT_EQ(Prefs::GetString("C", "gone"), "gone");
    // The store stays usable after it has been emptied.
    Prefs::SetInt("A", 4);
    EXPECT_EQ(Prefs::GetInt("A"), 4);
}

TEST_F(PrefsTest, ValuesPersistAcrossCloseAndOpen) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    Prefs::SetInt("GoldValue", 1234);
    Prefs::SetFloat("MusicVolume", 0.75f);
    Prefs::SetString("Language", "ar");
    Prefs::DeleteKey("Nothing");
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 1234);
    EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("Language"), "ar");
}

TEST_F(PrefsTest, SetIsDurableWhenTheProcessIsKilledRightAfter) {
    // The body sets values without opening anything, so the store is already open in the child
    // when it starts. SIGKILL cannot be caught: no destructor and no Close gets a chance to finish
    // the writes.
    ASSERT_TRUE(KilledInChild(dataDir, [] {
        Prefs::SetInt("GoldValue", 777);
        Prefs::SetFloat("MusicVolume", 0.25f);
        Prefs::SetString("Language", "hi");
        raise(SIGKILL);
    }));

    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 777);
    EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("Language"), "hi");
    // What a killed process leaves behind must not be taken for a damaged store.
    EXPECT_TRUE(movedAside().empty());
}

TEST_F(PrefsTest, WithoutAStoreReadsDefaultAndWritesNothingWithOneErrorLine) {
    LogCapture log;
    Prefs::SetInt("GoldValue", 5);
    EXPECT_EQ(Prefs::GetInt("GoldValue", 9), 9);
    EXPECT_EQ(Prefs::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("Language", "en"), "en");
    EXPECT_FALSE(Prefs::HasKey("GoldValue"));
    Prefs::DeleteKey("GoldValue");
    Prefs::DeleteAll();
    // Seven calls without a store share a single line.
    EXPECT_EQ(log.Lines().size(), 1u) << log.Text();

    ASSERT_TRUE(Prefs::Open(dataDir));
    // The value set before opening was dropped, not kept back for later.
    EXPECT_FALSE(Prefs::HasKey("GoldValue"));
}

TEST_F(PrefsTest, OpenFailsWhenTheFolderCannotBeCreated) {
    // A plain file takes the name of the outer folder, so the folders cannot be made.
    writeFile(root / "nested", "a file where the folder should be");
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(dataDir));
    EXPECT_THAT(log.Text(), testing::HasSubstr(dataDir));
    EXPECT_FALSE(Prefs::IsOpen());
}

// One way to put something unusable at the store's path. The function gets the path of a store
// that does not exist yet, in a folder that does.
struct Unsound {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

class PrefsUnsoundStoreTest : public PrefsTest, public testing::WithParamInterface<Unsound> {};

// A store that the opening check rejects: a real database whose table pages were overwritten.
void makeDamagedDatabase(const fs::path& file) {
    ASSERT_TRUE(Prefs::Open(file.parent_path().string()));
    // At least 100,000 bytes of values, so the stretch overwritten below lies well inside the
    // file.
    for (int i = 0; i < 2000; ++i) Prefs::SetString("Key" + std::to_string(i), std::string(50, 'v'));
    Prefs::Close();
    // Opened for both reading and writing, which keeps the rest of the file; writing alone would
    // empty it.
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    // Skips the first 12,288 bytes and spoils the next 16,384. The start of the file, with
    // SQLite's header, stays intact, so the file still looks like a database.
    io.seekp(3 * 4096);
    const std::string garbage(4 * 4096, '\x5a');
    io.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

// A sound database whose prefs table has the wrong columns: the table's shape, not its bytes,
// makes it unusable.
void makeForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(something); INSERT INTO prefs VALUES(1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// Also sound, but with no prefs table at all, so being a valid SQLite file is not enough to be
// accepted.
void makeOtherProgramsDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('someone')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST_P(PrefsUnsoundStoreTest, IsMovedAsideKeptAndReplacedByAFreshStore) {
    fs::create_directories(dataDir);
    GetParam().make(storeFile());
    // The directory case has no bytes to compare, so below it only needs to still be a directory.
    const std::string original = fs::is_regular_file(storeFile()) ? readFile(storeFile()) : "";

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(dataDir));

    const std::vector<fs::path> moved = movedAside();
    ASSERT_EQ(moved.size(), 1u);
    // The name ends in eight digits, a dash and six digits.
    EXPECT_THAT(moved[0].filename().string(), testing::MatchesRegex(R"(prefs\.sqlite\.corrupt-[0-9]{8}-[0-9]{6})"));
    EXPECT_TRUE(fs::is_directory(moved[0]) || readFile(moved[0]) == original) << "moved store was altered";
    EXPECT_THAT(log.Text(), testing::HasSubstr(moved[0].string()));

    Prefs::SetInt("GoldValue", 42);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 42);
    // Opening the replacement again must not move it aside as well.
    EXPECT_EQ(movedAside().size(), 1u);
}

// The case names become part of the test names, which GoogleTest requires to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    PrefsTest, PrefsUnsoundStoreTest,
    testing::Values(Unsound{"Garbage", [](const fs::path& f) { writeFile(f, std::string(5000, '\x7f')); }},
                    Unsound{"TextFile", [](const fs::path& f) { writeFile(f, "GoldValue=5\nLanguage=en\n"); }},
                    Unsound{"DamagedPages", makeDamagedDatabase}, Unsound{"ForeignTable", makeForeignDatabase},
                    Unsound{"OtherProgramsDatabase", makeOtherProgramsDatabase},
                    Unsound{"Directory", [](const fs::path& f) { fs::create_directory(f); }}),
    [](const testing::TestParamInfo<Unsound>& param) { return param.param.name; });

struct DamageCase {
    const char* name;
    // The b-tree whose first leaf page is damaged.
    const char* tree;
    // True when only the index is hit, because the rows themselves are still in the table; false
    // when a page of rows is hit.
    bool everyValueReads;
};

class PrefsDamagedStoreTest : public PrefsTest, public testing::WithParamInterface<DamageCase> {
protected:
    // GoldValue plus LevelScore1 to LevelScore513.
    static constexpr int kValues = 514;

    static std::string Key(int i) { return i == 0 ? "GoldValue" : "LevelScore" + std::to_string(i); }
    // The values all differ, for instance 5003 for LevelScore3, so one saved under another key
    // shows up as wrong.
    static int Value(int i) { return i == 0 ? 1150 : 5000 + i; }

    // 300 bytes of noise just past the header of the tree's first leaf page.
    void damageFirstLeaf(const char* tree) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* find = nullptr;
        // dbstat is SQLite's own table of the pages in a database file; a library built without it
        // fails here. Ordering by page number makes "first" mean first in the file, not first by
        // key.
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno",
                                     -1, &find, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(find, 1, tree, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(find), SQLITE_ROW);
        const int page = sqlite3_column_int(find, 0);
        // A statement still in use would keep the connection from closing, and the file is to be
        // patched with no connection on it.
        sqlite3_finalize(find);
        sqlite3_close(db);
        std::fstream io(storeFile(), std::ios::in | std::ios::out | std::ios::binary);
        // Pages count from 1, so page 3 starts at 2 * 4096 = 8192 and the noise at 8292. A leaf's
        // two-byte cell pointers start at byte 8, so on a page full of small rows the noise spoils
        // them from the 47th on.
        io.seekp((page - 1) * 4096 + 100);
        std::string noise(300, '\0');
        unsigned seed = 7;
        // The fixed seed gives the same noise on each run. Unsigned arithmetic wraps without
        // error, and the shift picks higher bits, which vary better than the low ones of such a
        // generator.
        for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
        io.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
};

TEST_P(PrefsDamagedStoreTest, EveryValueThatStillReadsIsSavedIntoAFreshStoreAndToldInOneLine) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    {
        // One group for the 514 writes instead of a commit for each; the inner block ends it
        // before the store is closed.
        Prefs::Transaction all;
        for (int i = 0; i < kValues; ++i) Prefs::SetInt(Key(i), Value(i));
    }
    Prefs::Close();
    damageFirstLeaf(GetParam().tree);

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(dataDir));
    ASSERT_EQ(movedAside().size(), 1u);
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    int saved = 0, wrong = 0;
    for (int i = 0; i < kValues; ++i) {
        // A lost key is skipped, not counted as wrong, so the test separates missing values from
        // false ones.
        if (!Prefs::HasKey(Key(i))) continue;
        ++saved;
        wrong += Prefs::GetInt(Key(i)) != Value(i);
    }
    EXPECT_EQ(wrong, 0);
    // The number told in the log must match the keys actually found in the new store.
    EXPECT_THAT(log.Lines()[0], testing::HasSubstr("the " + std::to_string(saved) +
                                                   " values that could still be read saved into a new one"));
    if (GetParam().everyValueReads) {
        EXPECT_EQ(saved, kValues);
    } else {
        // More than 257 but fewer than 514 must come through: one bad page costs some rows, not
        // the store.
        EXPECT_GT(saved, kValues / 2) << "only the rows of the damaged page are lost";
        EXPECT_LT(saved, kValues);
    }
    Prefs::SetInt("GoldValue", 1200);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 1200);
}

// SQLite itself names the index behind a table's key this way, sqlite_autoindex_ followed by the
// table and a number.
INSTANTIATE_TEST_SUITE_P(PrefsTest, PrefsDamagedStoreTest,
                         testing::Values(DamageCase{"KeyIndex", "sqlite_autoindex_prefs_1", true},
                                         DamageCase{"TablePage", "prefs", false}),
                         [](const testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

// Something at the store's path that is not a regular file, with the words the log must use for
// it. Unlike the unsound stores, it must be left in place.
struct NotAFileCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* says;
};

class PrefsNotAFileTest : public PrefsTest, public testing::WithParamInterface<NotAFileCase> {};

TEST_P(PrefsNotAFileTest, IsRefusedForWhatItIsAndLeftAsItIs) {
    fs::create_directories(dataDir);
    GetParam().make(storeFile());
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(dataDir));
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_THAT(log.Lines()[0], testing::HasSubstr(storeFile().string() + ": it " + GetParam().says));
    EXPECT_TRUE(movedAside().empty());
    // Looks at the entry itself and does not follow the link to /dev/null.
    EXPECT_TRUE(fs::exists(fs::symlink_status(storeFile())));
}

// Opening a FIFO for reading normally blocks until a writer comes, so the kind of file has to be
// found out without such an open.
INSTANTIATE_TEST_SUITE_P(
    PrefsTest, PrefsNotAFileTest,
    testing::Values(NotAFileCase{"LinkToDevNull", [](const fs::path& f) { fs::create_symlink("/dev/null", f); },
                                 "is a character device, not a file"},
                    NotAFileCase{"Fifo", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
                                 "is a FIFO, not a file"}),
    [](const testing::TestParamInfo<NotAFileCase>& param) { return param.param.name; });

TEST_F(PrefsTest, MovingAsideTakesTheJournalFilesAlongAndNeverOverwritesAnEarlierCopy) {
    fs::create_directories(dataDir);
    for (int round = 0; round < 2; ++round) {
        // The second round writes over the fresh store that the first one left open, so that has
        // to be closed first.
        Prefs::Close();
        // The text before the round's digit is 15 characters long, which is why the digit is read
        // back at index 15.
        writeFile(storeFile(), "not a database " + std::to_string(round) + std::string(600, '!'));
        writeFile(fs::path(dataDir) / "prefs.sqlite-wal", "wal " + std::to_string(round));
        writeFile(fs::path(dataDir) / "prefs.sqlite-shm", "shm " + std::to_string(round));
        const LogCapture quiet;
        ASSERT_TRUE(Prefs::Open(dataDir));
    }
    std::vector<std::string> rounds;
    for (const fs::path& path : movedAside()) {
        const std::string name = path.string();
        // The two rounds may fall within the same second, so the order of the names proves
        // nothing. The digit inside each copy tells which journal files belong to it; an
        // overwritten copy would leave only one round in the list.
        const std::string round = readFile(path).substr(15, 1);
        rounds.push_back(round);
        EXPECT_EQ(readFile(name + "-wal"), "wal " + round) << name;
        EXPECT_TRUE(fs::exists(name + "-shm")) << name;
    }
    std::sort(rounds.begin(), rounds.end());
    EXPECT_EQ(rounds, (std::vector<std::string>{"0", "1"}));
}

TEST_F(PrefsTest, AStoreThatCannotBeOpenedForLackOfPermissionIsLeftAsItIs) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    Prefs::SetInt("GoldValue", 321);
    Prefs::Close();
    // Read after closing, so that the later comparison is with a file nobody is writing.
    const std::string original = readFile(storeFile());
    // Only the store is out of reach: the folders and the lock stay open to anyone.
    for (fs::path folder = dataDir; folder != root.parent_path(); folder = folder.parent_path())
        fs::permissions(folder, fs::perms::all);
    // Reading and writing for everyone, without the execute bits.
    fs::permissions(fs::path(dataDir) / "lock",
                    fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
    fs::permissions(storeFile(), fs::perms::owner_read | fs::perms::owner_write);

    // Output still buffered at the fork would be printed by both processes.
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Root reads everything; a plain user may not read another's private file.
        std::error_code ec;
        // Permission bits do not stop root, so the child becomes an ordinary user, to whom an
        // owner-only file is closed. When the tests run as an ordinary user, that user's own
        // access is removed instead.
        if (geteuid() == 0) {
            if (setuid(65534) != 0) _exit(3);
        } else {
            fs::permissions(storeFile(), fs::perms::none, ec);
        }
        // Leaves at once, without the child running the rest of the tests or any cleanup. 0 means
        // the store was refused, 1 that it opened.
        _exit(Prefs::Open(dataDir) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that crashed has no exit code to judge, so that is ruled out first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the store opened without permission";

    // Undoes what the child may have done to the mode; otherwise the read below would come back
    // empty.
    fs::permissions(storeFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(movedAside().empty());
    EXPECT_EQ(readFile(storeFile()), original);
    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 321);
}

TEST_F(PrefsTest, AStoreThatOpensOnlyForReadingReadsAndTellsItsFailedWritesOnce) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    Prefs::SetInt("GoldValue", 321);
    Prefs::Close();
    for (fs::path folder = dataDir; folder != root.parent_path(); folder = folder.parent_path())
        fs::permissions(folder, fs::perms::all);
    if (geteuid() == 0) {
        // Everything is the plain user's but the store, which its owner may only read.
        for (const auto& entry : fs::directory_iterator(dataDir))
            ASSERT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(dataDir.c_str(), 65534, 65534), 0);
    }
    // Read-only for its owner as well, so the child can open the file but not change it.
    fs::permissions(storeFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        int told = 0;
        Prefs::SetWriteFailureHandler([&told] { ++told; });
        if (!Prefs::Open(dataDir)) _exit(4);
        if (Prefs::GetInt("GoldValue") != 321) _exit(5);
        for (int i = 0; i < 10; ++i) Prefs::SetInt("GoldValue", i);
        // The exit code names the step that failed: 3 for changing user, 4 for opening, 5 for
        // reading, 6 for the writes. Ten failed writes must call the handler once and leave 321
        // readable.
        _exit(Prefs::WriteFailed() && told == 1 && Prefs::GetInt("GoldValue") == 321 ? 0 : 6);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(movedAside().empty());
}

TEST_F(PrefsTest, ASecondGameOnTheDataFolderIsRefusedInOneLineUntilTheFirstEnds) {
    // A child process keeps the store open until it is killed.
    const pid_t first = HeldInChild(dataDir);
    ASSERT_NE(first, -1);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Prefs::Open(dataDir));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, testing::HasSubstr("already running"));
    EXPECT_THAT(errors, testing::HasSubstr(dataDir));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_FALSE(Prefs::IsOpen());

    // The lock goes with the game that held it, however it ended.
    kill(first, SIGKILL);
    // Waiting until the child is really gone matters, as the system drops its lock only when it
    // ends; opening earlier could still be refused.
    waitpid(first, nullptr, 0);
    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_TRUE(movedAside().empty());
}

TEST_F(PrefsTest, AWriteWaitsWhileAnotherProgramHoldsTheStoreForAMoment) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock at once, before anything is written.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock has to be released from another thread, because the write below blocks this one
    // until then.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    Prefs::SetInt("GoldValue", 55);
    // The thread still uses the connection, so it must finish before the connection is closed.
    release.join();
    sqlite3_close(other);
    EXPECT_FALSE(Prefs::WriteFailed());
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 55);
}

TEST_F(PrefsTest, IntsStoredWiderThan32BitsReadAsTheNearestInt) {
    ASSERT_TRUE(Prefs::Open(dataDir));
    Prefs::SetInt("Made", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &other), SQLITE_OK);
    // 4294967301 is 2^32 + 5 and would read as 5 if merely cut to 32 bits, -1099511627776 is -2^40
    // and would read as 0, and 2147483648 is one above INT_MAX and would turn into INT_MIN.
    ASSERT_EQ(sqlite3_exec(other,
                           "INSERT INTO prefs VALUES('Wide', 1, 4294967301), ('Low', 1, -1099511627776), "
                           "('Edge', 1, 2147483648)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(Prefs::GetInt("Wide"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("Low"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("Edge"), INT_MAX);
}

TEST_F(PrefsTest, AGroupKilledHalfWayLeavesNothingOfItAndACommittedGroupAll) {
    ASSERT_TRUE(KilledInChild(dataDir, [] {
        {
            // Stored as a whole when the outermost group goes out of scope; the one inside it
            // joins in and does not commit by itself.
            Prefs::Transaction done;
            Prefs::SetInt("First", 1);
            {
                Prefs::Transaction inner;
                Prefs::SetInt("Second", 2);
            }
            Prefs::SetString("Third", "3");
        }
        Prefs::Transaction cut;
        Prefs::SetInt("First", 10);
        {
            Prefs::Transaction inner;
            // The inner group has ended by the time of the kill, yet 20 must be lost too, because
            // the outer group never ended.
            Prefs::SetInt("Second", 20);
        }
        Prefs::DeleteKey("Third");
        raise(SIGKILL);
    }));
    EXPECT_EQ(Prefs::GetInt("First"), 1);
    EXPECT_EQ(Prefs::GetInt("Second"), 2);
    // The deletion in the cut group is undone along with its two writes.
    EXPECT_EQ(Prefs::GetString("Third"), "3");
}

TEST_F(PrefsTest, AGroupWhoseCommitFailsStoresNoneOfItAndTheNextGroupStoresAll) {
    StoreDisk disk;
    ASSERT_TRUE(Prefs::Open(dataDir));
    Prefs::SetInt("GoldValue", 5);
    testing::internal::CaptureStderr();
    {
        Prefs::Transaction group;
        Prefs::SetInt("GoldValue", 6);
        Prefs::SetInt("LifeValue", 6);
        // The disk fills up after both writes were accepted, so it is the commit at the closing
        // brace that fails.
        disk.SetFull(true);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Prefs::WriteFailed());
    // The old value is back and the new key is absent: neither half of the group stayed.
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 5);
    EXPECT_FALSE(Prefs::HasKey("LifeValue"));

    // A failed group must not block the next. Closing and opening afterwards shows that the values
    // came from the file.
    disk.SetFull(false);
    {
        Prefs::Transaction group;
        Prefs::SetInt("GoldValue", 7);
        Prefs::SetInt("LifeValue", 7);
    }
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 7);
    EXPECT_EQ(Prefs::GetInt("LifeValue"), 7);
}

TEST_F(PrefsTest, ValuesSetToWhatTheyAreReachNoDisk) {
    StoreDisk disk;
    ASSERT_TRUE(Prefs::Open(dataDir));
    Prefs::SetInt("GoldValue", 5);
    Prefs::SetFloat("MusicVolume", 0.5f);
    Prefs::SetString("Language", std::string("a\0b", 3));
    // Counting starts after the first writes, which do have to reach the disk.
    disk.ResetCount();
    for (int i = 0; i < 3; ++i) {
        Prefs::SetInt("GoldValue", 5);
        Prefs::SetFloat("MusicVolume", 0.5f);
        Prefs::SetString("Language", std::string("a\0b", 3));
        Prefs::DeleteKey("NeverSet");
        // A group that changes nothing must not write on its commit either.
        Prefs::Transaction group;
        Prefs::SetInt("GoldValue", 5);
    }
    EXPECT_EQ(disk.LogWrites(), 0);

    // Each step differs from the stored value in a less obvious way. 6.f is the same number as the
    // int 6 just stored, but another type. "a" equals the stored "a\0b" up to its zero byte, so a
    // comparison that stopped there would miss the change.
    for (auto change : std::vector<std::function<void()>>{[] { Prefs::SetInt("GoldValue", 6); },
                                                          [] { Prefs::SetFloat("GoldValue", 6.f); },
                                                          [] { Prefs::SetString("Language", "a"); }}) {
        disk.ResetCount();
        change();
        EXPECT_GT(disk.LogWrites(), 0);
    }
}

TEST_F(PrefsTest, FailingWritesAreLoggedInOneLineAndRaisedOnce) {
    StoreDisk disk;
    ASSERT_TRUE(Prefs::Open(dataDir));
    int raised = 0;
    Prefs::SetWriteFailureHandler([&] { ++raised; });
    Prefs::SetInt("GoldValue", 1);
    EXPECT_FALSE(Prefs::WriteFailed());

    disk.SetFull(true);
    testing::internal::CaptureStderr();
    // Forty failing writes, to two keys of different types, give one log line and one call of the
    // handler.
    for (int i = 0; i < 20; ++i) {
        Prefs::SetInt("GoldValue", 2 + i);
        Prefs::SetString("Language", std::to_string(i));
    }
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Prefs::WriteFailed());
    // Reads give the last value that was stored, not the ones that failed.
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 1);

    // A write that succeeds in between, perhaps without reaching the disk, starts no second round.
    disk.SetFull(false);
    Prefs::SetInt("GoldValue", 3);
    EXPECT_EQ(Prefs::GetInt("GoldValue"), 3);
    disk.SetFull(true);
    testing::internal::CaptureStderr();
    Prefs::SetInt("GoldValue", 4);
    {
        Prefs::Transaction group;
        Prefs::SetInt("GoldValue", 5);
    }
    errors = testing::internal::GetCapturedStderr();
    // The success in between did not reset the report, so neither the single write nor the failing
    // group is told again.
    EXPECT_EQ(errors, "");
    EXPECT_EQ(raised, 1);

    // A store opened again starts afresh.
    Prefs::Close();
    disk.SetFull(false);
    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_FALSE(Prefs::WriteFailed());
    disk.SetFull(true);
    testing::internal::CaptureStderr();
    Prefs::SetInt("GoldValue", 6);
    testing::internal::GetCapturedStderr();
    // The handler was set only once, so it outlives closing and opening; only the record of having
    // reported starts anew.
    EXPECT_EQ(raised, 2);
    // The handler refers to a local counter, so it must be taken away before the test returns.
    Prefs::SetWriteFailureHandler({});
}

}  // namespace
}  // namespace engine
