// The main of the benches that play or draw the game: they read the build tree's content and assets
// wherever they are run from, since frames drawn without their sprites would be timed as blanks.
#include <benchmark/benchmark.h>

#include "engine/services/Resources.h"

int main(int argc, char** argv) {
    engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
    engine::Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
