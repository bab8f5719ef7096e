#pragma once
#include <string>
#include <string_view>
#include <vector>

// A reader of outside input and the promises it keeps on any bytes at all: it accepts or refuses,
// never crashes, hangs or leaks, and what it accepts it writes back equal where it has a writer.
// The fuzzers drive these checks, and the test suite replays every kept input through them.
struct FuzzTarget {
    // Names the target (MEADOWPOP_FUZZ_TARGET) and its folders under tests/fuzz/.
    const char* name;
    // Empty when every promise held on `bytes`, else which one broke.
    std::string (*check)(std::string_view bytes);
    // Where the seed corpus comes from, besides tests/fuzz/corpus/<name>/: files under content/
    // whose path relative to it starts with this (empty: none).
    const char* contentSeeds;
};

const std::vector<FuzzTarget>& FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);
