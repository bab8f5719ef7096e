// artgen: draws every sprite and synthesises every sound of the game into an asset folder.
//   artgen <assetdir>                      write sprites/, sounds/, music/, promotion/, icons/
//   artgen --sheet <out.png> <assetdir> [prefix]   contact sheet of the sprites already written
#include "AppIcon.h"
#include "ContactSheet.h"
#include "Music.h"
#include "Ogg.h"
#include "Promotion.h"
#include "SoundTable.h"
#include "SpritePng.h"
#include "SpriteTable.h"
#include "Wav.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Draws one definition on a surface of its own and writes it to `dir` under its name. The PNG is
// attempted even after a drawing error; either failure prints one line and gives false.
bool RenderSprite(const art::SpriteDef& def, const fs::path& dir) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, def.width, def.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    def.draw(cr, def.width, def.height);
    // A cairo context keeps its first error, so one look after drawing covers every call before
    // it. It has to come before the context is destroyed.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    const std::string file = (dir / (def.name + ".png")).string();
    const bool written = art::WriteSpritePng(surface, file);
    cairo_surface_destroy(surface);
    if (!drawn || !written) std::fprintf(stderr, "artgen: cannot draw %s\n", file.c_str());
    return drawn && written;
}

// Runs every job on a few threads; jobs are independent (one surface or buffer each).
bool RunAll(const std::vector<std::function<bool()>>& jobs) {
    // The next unclaimed job. The atomic increment hands each index to exactly one thread, so the
    // list itself needs no lock.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    // hardware_concurrency() may return 0 when the count is unknown; the lower bound still gives
    // one worker.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < count; ++i) {
        workers.emplace_back([&] {
            // A failed job clears `ok` but stops nothing, so one run reports every failure.
            for (std::size_t j = next++; j < jobs.size(); j = next++)
                if (!jobs[j]()) ok = false;
        });
    }
    for (std::thread& t : workers) t.join();
    return ok;
}

// Writes one line per sprite: a 64x32 sprite `a` with border 1, 2, 3, 4 becomes `a 64x32 1 2 3 4`.
// An all-zero border is left out, so such a line ends after the size.
bool WriteIndex(const art::SpriteTable& sprites, const fs::path& dir) {
    std::ofstream out(dir / "index.txt");
    for (const art::SpriteDef& def : sprites) {
        out << def.name << ' ' << def.width << 'x' << def.height;
        if (def.border != std::array<int, 4>{})
            for (int margin : def.border) out << ' ' << margin;
        out << '\n';
    }
    return static_cast<bool>(out);
}

int Generate(const fs::path& root) {
    const fs::path spriteDir = root / "sprites", soundDir = root / "sounds", musicDir = root / "music";
    const fs::path promotionDir = root / "promotion";
    std::error_code ec;
    // The music folder holds only what this run writes, so a track re-encoded under a new name
    // leaves no stale copy behind to be installed.
    fs::remove_all(musicDir, ec);
    for (const fs::path& dir : {spriteDir, soundDir, musicDir, promotionDir}) {
        fs::create_directories(dir, ec);
        if (ec) {
            std::fprintf(stderr, "artgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
            return 1;
        }
    }

    const art::SpriteTable sprites = art::AllSprites();
    const art::SpriteTable promotion = art::PromotionPictures();
    const std::vector<art::SoundDef> sounds = art::AllSounds();
    std::vector<std::function<bool()>> jobs;
    // The music is the longest job; start it first so it overlaps the sprites.
    jobs.emplace_back([&] { return art::WriteOgg(musicDir / "BGM.ogg", art::MakeMusic(), 2, 0.2f); });
    for (const art::SoundDef& s : sounds)
        jobs.emplace_back([&] { return art::WriteWav(soundDir / (s.name + ".wav"), s.make(), 1); });
    for (const art::SpriteDef& def : sprites) jobs.emplace_back([&] { return RenderSprite(def, spriteDir); });
    for (const art::SpriteDef& def : promotion) jobs.emplace_back([&] { return RenderSprite(def, promotionDir); });
    jobs.emplace_back([&] { return art::WriteAppIcons(root / "icons" / "hicolor", MEADOWPOP_APP_ID); });

    bool ok = RunAll(jobs);
    if (!WriteIndex(sprites, spriteDir)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", (spriteDir / "index.txt").string().c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] != "--help") return Generate(args[0]);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "--sheet") {
        const std::string prefix = args.size() == 4 ? args[3] : "";
        return art::WriteContactSheet(args[1], fs::path(args[2]) / "sprites", art::AllSprites(), prefix) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: artgen <assetdir> | artgen --sheet <out.png> <assetdir> [name-prefix]\n");
    // With a single argument only `--help` gets this far, which is a success; other unmatched
    // command lines exit with 2.
    return args.size() == 1 ? 0 : 2;
}
