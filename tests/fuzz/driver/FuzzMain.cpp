// libFuzzer's entry: fuzzes the reader that MEADOWPOP_FUZZ_TARGET names; without it, lists them all.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/services/Log.h"
#include "fuzz/FuzzTargets.h"

namespace {
const FuzzTarget* target = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("MEADOWPOP_FUZZ_TARGET");
    if (!name) {
        for (const FuzzTarget& each : FuzzTargets()) std::printf("%s %s\n", each.name, each.contentSeeds);
        std::exit(0);
    }
    target = FindFuzzTarget(name);
    if (!target) {
        std::fprintf(stderr, "fuzz: no target named '%s'\n", name);
        std::exit(2);
    }
    // The readers log every fault they refuse; millions of lines would drown the fuzzer's own.
    engine::Log::SetSink([](std::string_view) {});
    engine::Log::SetVerbose(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = target->check({reinterpret_cast<const char*>(data), size});
    // Kept for tests to read; over millions of inputs they would only grow.
    engine::Log::ClearDevMessages();
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz: %s: %s\n", target->name, broken.c_str());
        std::abort();
    }
    return 0;
}
