#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

// A failing case names its reader, not the bytes of the table row.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FuzzCorpusTest : public testing::TestWithParam<FuzzTarget> {};

// Every input a fuzzer ever broke a promise with, and the hand-made edge cases beside them, keep
// the readers' promises in the plain suite, where no fuzzer runs.
TEST_P(FuzzCorpusTest, EveryKeptInputKeepsTheReadersPromises) {
    const FuzzTarget& target = GetParam();
    for (const char* folder : {"crashes", "corpus"}) {
        const fs::path dir = fs::path(MEADOWPOP_SOURCE_DIR) / "tests/fuzz" / folder / target.name;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            EXPECT_EQ(target.check(ReadBytes(entry.path())), "") << entry.path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpusTest, testing::ValuesIn(FuzzTargets()),
                         [](const testing::TestParamInfo<FuzzTarget>& target) { return std::string(target.param.name); });

}  // namespace
