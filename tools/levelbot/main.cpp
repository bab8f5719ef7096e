// Plays level files many times headless with the level bot and reports how often each is won, the
// moves left when won, the stars and the goals that were left unmet; with a band file it checks
// each level's rate against its band, or finds the moves that would put the level in the middle
// of it. Plays run in worker processes, one level at a time each.
//
//   levelbot [--plays N] [--seed S] [--jobs N] [--check BANDS | --fit BANDS] FILE...

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "LevelBands.h"
#include "LevelTally.h"
#include "app/GameFolders.h"
#include "app/SimBot.h"
#include "engine/services/Resources.h"
#include "game/board/LevelDocument.h"
#include "game/match/UITarget.h"
#include "game/types/TargetType.h"

namespace {
constexpr const char* kUsage =
    "usage: levelbot [--plays N] [--seed S] [--jobs N] [--check BANDS | --fit BANDS] FILE...\n";
// Moves a level is given while its moves are being fitted, the most a level of the map has: the moves
// each won play needed are read off, and a level that needs more is one to make lighter.
constexpr int kFitMaxMoves = 50;
// How far inside its band a level is fitted when it cannot reach the middle, so that other plays
// than those fitted on stay in it too.
constexpr int kFitInside = 10;
// Fewer moves than this make no level of the map, however quickly it is won.
constexpr int kFitMinMoves = 10;

// One file on the command line, from its loading through its plays to its row in the report.
struct Level {
    std::string file;
    std::string name;  // the file's name, for the report
    int number = 0;    // from a name LevelNNN, else 0
    // The file played: the level itself, or its copy with raised moves when fitting.
    std::string playFile;
    // The moves the level document itself gives, taken before fitting raises them; 0 when the
    // document could not be read.
    int moves = 0;
    std::vector<std::string> goalNames;
    LevelTally tally;
};

// Accepts digits only up to the end of the text: empty text, a leading plus and trailing
// characters all fail. `out` may already hold a zero or negative number when this returns false.
bool ParsePositive(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out > 0;
}

// Plays one level up to `plays` times and adds up the outcomes. The first play that gives no
// result ends the loop, and the plays before it stay in the tally, so `plays` in the tally can be
// lower than asked.
LevelTally PlayLevel(const Level& level, int plays, int firstSeed) {
    LevelTally tally;
    for (int play = 0; play < plays; ++play) {
        SimSession::Options options;
        options.levelFile = level.playFile;
        // Seeds depend only on the first seed and the play's index: from seed 1, 100 plays use 1
        // to 100 on every level, however many jobs share the work.
        options.seed = static_cast<unsigned>(firstSeed + play);
        const std::optional<SimBot::Result> result = SimBot::Play(options, tally.error);
        if (!result) {
            // The seed is added to the reason so the failing play can be repeated alone.
            tally.error += " (seed " + std::to_string(options.seed) + ")";
            break;
        }
        PlayOutcome outcome;
        outcome.end = result->state == SimSession::State::Won          ? PlayOutcome::End::Won
                      : result->state == SimSession::State::OutOfMoves ? PlayOutcome::End::OutOfMoves
                                                                       : PlayOutcome::End::Stuck;
        outcome.stars = result->stars;
        outcome.score = result->score;
        outcome.taps = result->taps;
        outcome.movesLeft = result->movesLeft;
        outcome.goalsLeft = result->goalsLeft;
        tally.Add(outcome);
    }
    return tally;
}

// Worker processes take the next level from a counter they share, play it and send its tally back
// as one line; the report is printed in the order of the files once each one's line is in. Returns
// how many processes played.
int PlayAll(std::vector<Level>& levels, int plays, int firstSeed, int jobs,
            const std::function<void(std::size_t)>& onDone) {
    // More workers than levels would find nothing to do. `levels` must not be empty, or the upper
    // bound would fall below the lower one; main refuses an empty list of files.
    jobs = std::clamp(jobs, 1, static_cast<int>(levels.size()));
    // The counter must lie in a shared mapping: after fork, ordinary memory is a separate copy in
    // each process, and every worker would play every level.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) jobs = 1;
    // One job plays in this process without forking. It is also the fallback when the shared
    // mapping could not be made.
    if (jobs == 1) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            levels[i].tally = PlayLevel(levels[i], plays, firstSeed);
            onDone(i);
        }
        if (shared != MAP_FAILED) munmap(shared, sizeof(std::atomic<int>));
        return 1;
    }
    auto* next = new (shared) std::atomic<int>(0);
    std::vector<int> pipes;
    std::vector<pid_t> workers;
    // fork copies unwritten stdio buffers into the child; flushing first keeps the text from being
    // printed twice.
    std::fflush(nullptr);
    for (int job = 0; job < jobs; ++job) {
        int ends[2];
        if (pipe(ends) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            // Each worker claims one index at a time, so a slow level delays only the worker that
            // holds it. Once the counter reaches the number of levels, the loop ends.
            for (int i; (i = next->fetch_add(1)) < static_cast<int>(levels.size());) {
                const std::string line = std::to_string(i) + " " +
                                         PlayLevel(levels[static_cast<std::size_t>(i)], plays, firstSeed).Serialise() +
                                         "\n";
                // write may take only part of a line, so the rest is sent from where it stopped.
                for (std::size_t sent = 0; sent < line.size();) {
                    const ssize_t n = write(ends[1], line.data() + sent, line.size() - sent);
                    if (n <= 0) _exit(1);
                    sent += static_cast<std::size_t>(n);
                }
            }
            // _exit leaves without running the parent's exit handlers or flushing stdio buffers
            // copied from it.
            _exit(0);
        }
        // The parent's write end must be closed before the next fork. A copy left open here or in
        // a later worker would hold back the end-of-file that marks this worker as finished.
        close(ends[1]);
        // When no further process can be started, the ones already running share the whole counter
        // and still take every level.
        if (pid < 0) {
            close(ends[0]);
            break;
        }
        pipes.push_back(ends[0]);
        workers.push_back(pid);
    }
    // Text received from each worker that does not yet make a whole line; it shares its index with
    // `pipes`.
    std::vector<std::string> partial(pipes.size());
    std::vector<bool> done(levels.size(), false);
    std::size_t printed = 0;
    for (std::size_t open = pipes.size(); open > 0;) {
        std::vector<pollfd> polls;
        for (const int fd : pipes) polls.push_back({fd, POLLIN, 0});
        // poll also fails when a signal interrupts it; the round is then started again.
        if (poll(polls.data(), polls.size(), -1) < 0) continue;
        for (std::size_t p = 0; p < pipes.size(); ++p) {
            // A closed pipe is stored as -1, which poll ignores. POLLHUP counts as readable
            // because the last lines may still wait in the pipe after its worker has gone.
            if (pipes[p] < 0 || !(polls[p].revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = read(pipes[p], buffer, sizeof buffer);
            if (n <= 0) {
                close(pipes[p]);
                // The slot is marked and not erased, so `pipes`, `polls` and `partial` keep
                // matching indices.
                pipes[p] = -1;
                --open;
                continue;
            }
            partial[p].append(buffer, static_cast<std::size_t>(n));
            // One read can end in the middle of a line or bring several, so whole lines are cut
            // off the front and the remainder waits for the next read.
            for (std::size_t end; (end = partial[p].find('\n')) != std::string::npos;) {
                const std::string line = partial[p].substr(0, end);
                partial[p].erase(0, end + 1);
                const std::size_t space = line.find(' ');
                int index = -1;
                std::from_chars(line.data(), line.data() + space, index);
                const std::optional<LevelTally> tally =
                    LevelTally::Deserialise(std::string_view(line).substr(space + 1));
                // A line that does not parse is dropped and its level stays not done, so it is
                // reported below as unplayed.
                if (index < 0 || index >= static_cast<int>(levels.size()) || !tally) continue;
                levels[static_cast<std::size_t>(index)].tally = *tally;
                done[static_cast<std::size_t>(index)] = true;
            }
        }
        // Rows come out in file order: with levels 0 and 2 finished, only 0 is printed, and 2
        // waits until 1 is in.
        for (; printed < levels.size() && done[printed]; ++printed) onDone(printed);
    }
    // Waiting comes after every pipe has ended. Earlier, a worker blocked on a full pipe would
    // never exit and this would wait forever.
    for (const pid_t pid : workers) waitpid(pid, nullptr, 0);
    // A missing level holds back the finished ones behind it, so those are printed here too; only
    // the missing ones get the error.
    for (std::size_t i = printed; i < levels.size(); ++i) {
        if (!done[i]) levels[i].tally.error = "its worker stopped before it was played";
        onDone(i);
    }
    munmap(shared, sizeof(std::atomic<int>));
    return static_cast<int>(workers.size());
}

// Lists the goals that lost plays left open, as shares of the losses. A goal unmet in 6 of 8
// losses shows 75%. One loss can leave several goals open, so the shares may add up to more than
// 100%.
std::string UnmetGoals(const Level& level) {
    std::string text;
    const int lost = level.tally.plays - level.tally.won;
    for (std::size_t goal = 0; goal < level.tally.goalUnmet.size(); ++goal) {
        if (level.tally.goalUnmet[goal] == 0) continue;
        const std::string name =
            goal < level.goalNames.size() ? level.goalNames[goal] : "goal " + std::to_string(goal + 1);
        text += (text.empty() ? "" : ", ") + name + " " +
                std::to_string(LevelTally::Percent(level.tally.goalUnmet[goal], lost)) + "%";
    }
    return text;
}

void PrintRow(const Level& level) {
    const LevelTally& t = level.tally;
    // An error without any play replaces the whole row. An error after some plays keeps the
    // figures and adds a second line.
    if (!t.error.empty() && t.plays == 0) {
        std::printf("%-14s cannot be played: %s\n", level.name.c_str(), t.error.c_str());
    } else {
        std::printf("%-14s %5d %4d%% %5.1f %4d%% %4d%% %7d  %3d/%3d/%3d/%3d  %s\n", level.name.c_str(), t.plays,
                    t.WonPercent(), t.MeanMovesLeft(), LevelTally::Percent(t.outOfMoves, t.plays),
                    LevelTally::Percent(t.stuck, t.plays), t.ScoreQuantile(50), t.stars[0], t.stars[1], t.stars[2],
                    t.stars[3], UnmetGoals(level).c_str());
        if (!t.error.empty()) std::printf("%-14s stopped: %s\n", "", t.error.c_str());
    }
    // Flushed per row so progress shows at once even when the output goes to a file or pipe.
    std::fflush(stdout);
}

// Win rates by chapters of twenty levels, and the hardest and easiest levels.
void PrintSummary(const std::vector<Level>& levels, double seconds, int jobs, int plays) {
    std::map<int, std::vector<const Level*>> chapters;
    std::vector<const Level*> played;
    for (const Level& level : levels) {
        if (level.tally.plays == 0) continue;
        played.push_back(&level);
        // Levels 1 to 20 fall in chapter 0 and 21 to 40 in chapter 1. Files without a level number
        // share the key -1, which the map sorts first.
        chapters[level.number > 0 ? (level.number - 1) / 20 : -1].push_back(&level);
    }
    if (played.size() < 2) return;
    std::printf("\nchapter        levels  won mean  lowest         highest\n");
    for (const auto& [chapter, members] : chapters) {
        // The chapter's mean is taken over the levels' rounded percents, each level weighing the
        // same, and the division drops the fraction.
        int sum = 0;
        const Level* low = members.front();
        const Level* high = members.front();
        for (const Level* level : members) {
            sum += level->tally.WonPercent();
            // Strict comparisons, so among equal rates the earlier file is named.
            if (level->tally.WonPercent() < low->tally.WonPercent()) low = level;
            if (level->tally.WonPercent() > high->tally.WonPercent()) high = level;
        }
        const std::string span =
            chapter < 0 ? "other" : std::to_string(chapter * 20 + 1) + "-" + std::to_string(chapter * 20 + 20);
        std::printf("%-14s %6zu %8d%%  %-10s %3d%%  %-10s %3d%%\n", span.c_str(), members.size(),
                    sum / static_cast<int>(members.size()), low->name.c_str(), low->tally.WonPercent(),
                    high->name.c_str(), high->tally.WonPercent());
    }
    std::vector<const Level*> sorted = played;
    // Stable, so levels with equal rates stay in file order among the hardest. The easiest are
    // read from the back and show ties in reverse.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Level* a, const Level* b) { return a->tally.WonPercent() < b->tally.WonPercent(); });
    // With fewer than ten levels the two lists overlap.
    const std::size_t shown = std::min<std::size_t>(5, sorted.size());
    std::printf("\nhardest:");
    for (std::size_t i = 0; i < shown; ++i)
        std::printf(" %s %d%%", sorted[i]->name.c_str(), sorted[i]->tally.WonPercent());
    std::printf("\neasiest:");
    for (std::size_t i = 0; i < shown; ++i) {
        const Level* level = sorted[sorted.size() - 1 - i];
        std::printf(" %s %d%%", level->name.c_str(), level->tally.WonPercent());
    }
    std::printf("\n%zu levels x %d plays in %.0f s on %d jobs\n", played.size(), plays, seconds, jobs);
}
}  // namespace

// Reads the options and the bands, loads the levels, plays them and then checks or fits. A
// malformed command line exits with 2; an unusable band file, a level that could not be played
// through or a rate outside its band exits with 1.
int main(int argc, char** argv) {
    int plays = 100;
    int firstSeed = 1;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string bandsFile;
    bool fit = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value does not match here and falls through to the usage
        // message. So does a second `--check` or `--fit`, which keeps the two from being combined.
        if ((arg == "--plays" || arg == "--seed" || arg == "--jobs") && i + 1 < argc) {
            int& target = arg == "--plays" ? plays : arg == "--seed" ? firstSeed : jobs;
            if (!ParsePositive(argv[++i], target)) {
                std::fprintf(stderr, "levelbot: %s needs a positive whole number\n", arg.c_str());
                return 2;
            }
        } else if ((arg == "--check" || arg == "--fit") && i + 1 < argc && bandsFile.empty()) {
            bandsFile = argv[++i];
            fit = arg == "--fit";
        } else if (arg.rfind("--", 0) == 0) {
            std::fputs(kUsage, stderr);
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::optional<LevelBands> bands;
    if (!bandsFile.empty()) {
        std::string fault;
        const std::optional<std::string> text = engine::Resources::ReadFile(bandsFile, &fault);
        if (!text) {
            std::fprintf(stderr, "levelbot: %s %s\n", bandsFile.c_str(), fault.c_str());
            return 1;
        }
        auto parsed = LevelBands::Parse(*text);
        if (const auto* malformed = std::get_if<std::string>(&parsed)) {
            std::fprintf(stderr, "levelbot: %s: %s\n", bandsFile.c_str(), malformed->c_str());
            return 1;
        }
        bands = std::get<LevelBands>(std::move(parsed));
    }
    if (!GameFolders::UseForThisBinary("levelbot", argv[0])) return 1;

    // The process id keeps the copies of runs going on at the same time apart.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("levelbot-" + std::to_string(getpid()));
    std::vector<Level> levels;
    for (const std::string& file : files) {
        Level level;
        level.file = level.playFile = file;
        level.name = std::filesystem::path(file).filename().string();
        // Level number 0 means the name gives none; such a level is played and reported but has no
        // band.
        level.number = SimSession::LevelNumberOfFile(file).value_or(0);
        // A file that cannot be read or parsed still joins the list with its own path as the file
        // to play, so it gets a row in the report.
        if (const std::optional<std::string> text = engine::Resources::ReadFile(file)) {
            LevelDocumentResult parsed = LevelDocument::Parse(*text);
            if (auto* document = std::get_if<LevelDocument>(&parsed)) {
                level.moves = document->move;
                for (const LevelGoalEntry& goal : document->goal)
                    level.goalNames.emplace_back(EnumName(UITarget::GetTargetType(goal.type, goal.value)));
                if (fit) {
                    // The same level with moves to spare, under its own name so its tutorial still applies.
                    document->move = kFitMaxMoves;
                    std::filesystem::create_directories(scratch);
                    level.playFile = (scratch / level.name).string();
                    // The temporary stream closes at the end of this statement, so the copy is on
                    // disk before a worker opens it.
                    std::ofstream(level.playFile, std::ios::binary) << document->ToText();
                }
            }
        }
        levels.push_back(std::move(level));
    }

    const auto started = std::chrono::steady_clock::now();
    std::printf("%-14s %5s %5s %5s %5s %5s %7s  %15s  %s\n", "level", "plays", "won", "left", "lost", "stuck",
                "score50", "stars 0/1/2/3", "unmet in losses");
    const int jobsRun = PlayAll(levels, plays, firstSeed, jobs, [&](std::size_t i) { PrintRow(levels[i]); });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::error_code ignored;
    // Only now, since the plays read the copies in it. Without fitting the folder does not exist,
    // which remove_all does not treat as an error.
    std::filesystem::remove_all(scratch, ignored);
    PrintSummary(levels, seconds, jobsRun, plays);

    int faults = 0;
    // Adds one for each level that has no play or stopped early.
    for (const Level& level : levels) faults += level.tally.plays == 0 || !level.tally.error.empty();
    if (!bands) return faults ? 1 : 0;

    std::vector<std::string> outside;
    std::printf("\n");
    for (const Level& level : levels) {
        const std::optional<LevelBand> band = level.number > 0 ? bands->For(level.number) : std::nullopt;
        // Levels without a play are left out here because they already count as faults.
        if (!band || level.tally.plays == 0) continue;
        const int won = level.tally.WonPercent();
        if (fit) {
            // Fitted on the plays with moves to spare: the moves at which the band's middle share won.
            // The middle of the band where the level can get there, else just inside it.
            std::optional<int> moves = level.tally.MovesFor(band->Target());
            // For a band of 40 to 90 the first try aims at 65% and the second at 50%. For 40 to 50
            // the second aim would be 50%, above the middle of 45%, so it is not tried.
            if (!moves && band->min + kFitInside < band->Target()) moves = level.tally.MovesFor(band->min + kFitInside);
            if (!moves) {
                std::printf("unfit %s: won %d%% even with %d moves, under the %d%% aimed at\n", level.name.c_str(), won,
                            kFitMaxMoves, band->Target());
            } else if (const int floor = level.tally.WonPercentWithin(kFitMinMoves);
                       *moves < kFitMinMoves && floor > band->max - kFitInside) {
                // Reached when fewer than the minimum moves would do, yet the minimum itself
                // already wins too often: for a band up to 90%, more than 80% of the plays.
                std::printf("easy %s: won %d%% with only %d moves, too near the top of its band, %d%%\n",
                            level.name.c_str(), floor, kFitMinMoves, band->max);
            } else {
                // A result below the minimum is raised to it: 7 fitted moves are printed as 10.
                std::printf("fit %s %d (was %d; band %d-%d%%)\n", level.name.c_str(), std::max(*moves, kFitMinMoves),
                            level.moves, band->min, band->max);
            }
        } else if (won < band->min || won > band->max) {
            // Both ends of the band belong to it, and the rate compared is the rounded percent.
            outside.push_back(level.name + " won " + std::to_string(won) + "%, outside " + std::to_string(band->min) +
                              "-" + std::to_string(band->max) + "% (" + bandsFile + " line " +
                              std::to_string(band->line) + ")" + (level.tally.won == 0 ? ": never won" : ""));
        }
    }
    // Levels reported as unfit or easy do not change the exit code; only faults do.
    if (fit) return faults ? 1 : 0;
    if (outside.empty() && faults == 0) {
        std::printf("every level is within its band\n");
        return 0;
    }
    // Faults alone also lead here, so the count can be 0 while the exit code is still 1.
    std::printf("%zu levels outside their band:\n", outside.size());
    for (const std::string& line : outside) std::printf("  %s\n", line.c_str());
    return 1;
}
