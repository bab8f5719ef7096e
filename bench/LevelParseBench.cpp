// Cost of reading a level when it starts: a 9 x 9 document parsed from memory, and the shipped first
// level read from disk and filled into the level data.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/services/Resources.h"
#include "game/board/LevelDocument.h"
#include "game/board/MatchLevelMap.h"

namespace {

// A busy 9 x 9 level: every list in use and cells of several kinds, one row per line.
std::string NineByNineLevel() {
    const char* const rowKinds[] = {"1*0-1*0", "1*0-1*3", "2*0-5*2", "1*0-12*13", "1*0-2*41", "0*0-0*0"};
    std::string map;
    for (int x = 0; x < 9; ++x) {
        map += "\n      ";
        for (int y = 0; y < 9; ++y) {
            map += rowKinds[(x * 9 + y) % 6];
            if (x * 9 + y < 80) map += ",";
        }
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelData>\n"
           "  <Move>25</Move>\n  <Score>4000</Score>\n  <NormalItemColor>1,2,3,4,5</NormalItemColor>\n"
           "  <ResetItem>1*0,1*0,1*0,4*0,1*0,6*0</ResetItem>\n  <ForceResetItem>9*0*3</ForceResetItem>\n"
           "  <ForceRandomResetItem>4*0*6,6*0*4</ForceRandomResetItem>\n"
           "  <Goal>1*3*30,5*0*12,50*0*18</Goal>\n  <MapSize>9,9</MapSize>\n  <Map>" +
           map + "\n  </Map>\n</LevelData>\n";
}

void ParseNineByNineDocument(benchmark::State& state) {
    const std::string text = NineByNineLevel();
    for (auto _ : state) {
        LevelDocumentResult result = LevelDocument::Parse(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseNineByNineDocument);

void ReadAndFillShippedFirstLevel(benchmark::State& state) {
    const std::string path = MEADOWPOP_CONTENT_DIR "/Map/Level001.xml";
    MatchLevelMap map;
    for (auto _ : state) {
        const std::optional<std::string> text = engine::Resources::ReadFile(path);
        if (!text || !map.InitLevelFrom(*text, "Level001")) {
            state.SkipWithError("Level001 cannot be read");
            break;
        }
        benchmark::DoNotOptimize(map.moveValue);
    }
}
BENCHMARK(ReadAndFillShippedFirstLevel);

}  // namespace

BENCHMARK_MAIN();
