// Plays level files many times headless with the level bot and reports how often each is won, the
// moves left when won, the stars and the goals that were left unmet; with a band file it checks
// each level against its bands, or finds the moves that would put the level in the middle of its
// band. Plays run in worker processes, one level at a time each.
//
//   levelbot [--plays N] [--seed S] [--jobs N] [--player careful|plain] [--record DIR]
//            [--check BANDS [--luck] [--chart FILE.png] | --fit BANDS] FILE...
//
// With --record every lost play of a level file as it is (not the copies with other moves) is kept
// in DIR as a replay, LevelNNN-PLAYER-seedS.replay, to be watched with meadowpop replay.
//
// The check plays each level with the careful player and the plain one, and fails a level when the
// 95 % interval of a player's win rate lies outside that player's band, or when it is won with a
// third of its moves left in most plays. With --luck it plays the careful player once more with
// twice the moves, and fails a level that still loses more than a quarter of those plays: luck, not
// moves, decides it. The fit plays seeds from a million on, which the check (from --seed, 1 by
// default) does not reach, and prints a "fit" line with the moves chosen and what they are
// expected to give; "lucky" and "early" name the levels that no moves keep clear of the check's
// limits, to be made over by their goals and board.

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
#include "LevelFit.h"
#include "LevelTally.h"
#include "WinRateChart.h"
#include "app/GameFolders.h"
#include "app/SimBot.h"
#include "engine/services/Resources.h"
#include "game/board/LevelDocument.h"
#include "game/match/LevelRules.h"
#include "game/types/TargetType.h"

namespace {
constexpr const char* kUsage =
    "usage: levelbot [--plays N] [--seed S] [--jobs N] [--player careful|plain] [--record DIR]\n"
    "                [--check BANDS [--luck] [--chart FILE.png] | --fit BANDS] FILE...\n";
// Moves a level is played with while its moves are being fitted: the moves each won play needed are
// read off, up to twice the most a level gets, to see which levels luck decides.
constexpr int kFitPlayMoves = 2 * kFitMaxMoves;
// Added to the first seed when fitting, so that a check plays other boards than those fitted on.
constexpr int kFitSeedOffset = 1'000'000;
// A level still lost by more than this share of the careful plays with twice its moves is decided by luck.
constexpr int kLuckyLossPercent = 25;

// One way each level is played: by a player, with its own moves or more.
struct Run {
    SimBot::Player player = SimBot::Player::Careful;
    bool twiceTheMoves = false;
};

struct Level {
    std::string file;
    std::string name;  // the file's name, for the report
    int number = 0;    // from a name LevelNNN, else 0
    // The files played: the level itself, or its copy with other moves (one for each run).
    std::vector<std::string> playFiles;
    int moves = 0;
    std::vector<std::string> goalNames;
    // One for each run, in the order of the runs.
    std::vector<LevelTally> tallies;
};

// Accepts digits only up to the end of the text: empty text, a leading plus and trailing
// characters all fail. `out` may already hold a zero or negative number when this returns false.
bool ParsePositive(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out > 0;
}

// Keeps a lost play in `recordDir` (none when empty); a play that cannot be kept is said on
// standard error and counts for nothing else.
void KeepLostPlay(const std::string& recordDir, const std::string& file, SimBot::Player player, unsigned seed,
                  const Replay& recording) {
    if (recordDir.empty()) return;
    const std::string name = std::filesystem::path(file).stem().string() + "-" +
                             (player == SimBot::Player::Plain ? "plain" : "careful") + "-seed" + std::to_string(seed) +
                             ".replay";
    std::string fault;
    if (!engine::Resources::WriteFileAtomically(recordDir + "/" + name, recording.ToText(), &fault))
        std::fprintf(stderr, "levelbot: the lost play %s was not kept: %s\n", name.c_str(), fault.c_str());
}

LevelTally PlayLevel(const std::string& file, SimBot::Player player, int plays, int firstSeed,
                     const std::string& recordDir) {
    LevelTally tally;
    for (int play = 0; play < plays; ++play) {
        SimSession::Options options;
        options.levelFile = file;
        options.seed = static_cast<unsigned>(firstSeed + play);
        const std::optional<SimBot::Result> result = SimBot::Play(options, tally.error, player);
        if (!result) {
            tally.error += " (seed " + std::to_string(options.seed) + ")";
            break;
        }
        PlayOutcome outcome;
        outcome.end = result->state == SimSession::State::Won          ? PlayOutcome::End::Won
                      : result->state == SimSession::State::OutOfMoves ? PlayOutcome::End::OutOfMoves
                                                                       : PlayOutcome::End::Stuck;
        if (outcome.end != PlayOutcome::End::Won) KeepLostPlay(recordDir, file, player, options.seed, result->recording);
        outcome.stars = result->stars;
        outcome.score = result->score;
        outcome.taps = result->taps;
        outcome.movesLeft = result->movesLeft;
        outcome.goalsLeft = result->goalsLeft;
        tally.Add(outcome);
    }
    return tally;
}

// Worker processes take the next level from a counter they share, play it in every run and send
// the tallies back as one line each; the report is printed in the order of the files once each
// one's lines are in. Returns how many processes played.
int PlayAll(std::vector<Level>& levels, const std::vector<Run>& runs, int plays, int firstSeed, int jobs,
            const std::string& recordDir, const std::function<void(std::size_t)>& onDone) {
    jobs = std::clamp(jobs, 1, static_cast<int>(levels.size()));
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) jobs = 1;
    const auto play = [&](const Level& level, std::size_t run) {
        // A copy with other moves is no level a replay can be watched on.
        const bool asItIs = level.playFiles[run] == level.file;
        return PlayLevel(level.playFiles[run], runs[run].player, plays, firstSeed, asItIs ? recordDir : std::string());
    };
    for (Level& level : levels) level.tallies.assign(runs.size(), LevelTally());
    if (jobs == 1) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            for (std::size_t run = 0; run < runs.size(); ++run) levels[i].tallies[run] = play(levels[i], run);
            onDone(i);
        }
        if (shared != MAP_FAILED) munmap(shared, sizeof(std::atomic<int>));
        return 1;
    }
    auto* next = new (shared) std::atomic<int>(0);
    std::vector<int> pipes;
    std::vector<pid_t> workers;
    std::fflush(nullptr);
    for (int job = 0; job < jobs; ++job) {
        int ends[2];
        if (pipe(ends) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            for (int i; (i = next->fetch_add(1)) < static_cast<int>(levels.size());) {
                for (std::size_t run = 0; run < runs.size(); ++run) {
                    const std::string line = std::to_string(i) + " " + std::to_string(run) + " " +
                                             play(levels[static_cast<std::size_t>(i)], run).Serialise() + "\n";
                    for (std::size_t sent = 0; sent < line.size();) {
                        const ssize_t n = write(ends[1], line.data() + sent, line.size() - sent);
                        if (n <= 0) _exit(1);
                        sent += static_cast<std::size_t>(n);
                    }
                }
            }
            _exit(0);
        }
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            break;
        }
        pipes.push_back(ends[0]);
        workers.push_back(pid);
    }
    std::vector<std::string> partial(pipes.size());
    // Per level, the runs whose tallies are in.
    std::vector<std::size_t> received(levels.size(), 0);
    const auto done = [&](std::size_t i) { return received[i] == runs.size(); };
    std::size_t printed = 0;
    for (std::size_t open = pipes.size(); open > 0;) {
        std::vector<pollfd> polls;
        for (const int fd : pipes) polls.push_back({fd, POLLIN, 0});
        if (poll(polls.data(), polls.size(), -1) < 0) continue;
        for (std::size_t p = 0; p < pipes.size(); ++p) {
            if (pipes[p] < 0 || !(polls[p].revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = read(pipes[p], buffer, sizeof buffer);
            if (n <= 0) {
                close(pipes[p]);
                pipes[p] = -1;
                --open;
                continue;
            }
            partial[p].append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = partial[p].find('\n')) != std::string::npos;) {
                const std::string line = partial[p].substr(0, end);
                partial[p].erase(0, end + 1);
                std::istringstream head(line);
                int index = -1, run = -1;
                head >> index >> run;
                const std::optional<LevelTally> tally =
                    LevelTally::Deserialise(head ? std::string_view(line).substr(static_cast<std::size_t>(head.tellg()) + 1)
                                                 : std::string_view());
                if (index < 0 || index >= static_cast<int>(levels.size()) || run < 0 ||
                    run >= static_cast<int>(runs.size()) || !tally)
                    continue;
                levels[static_cast<std::size_t>(index)].tallies[static_cast<std::size_t>(run)] = *tally;
                ++received[static_cast<std::size_t>(index)];
            }
        }
        for (; printed < levels.size() && done(printed); ++printed) onDone(printed);
    }
    for (const pid_t pid : workers) waitpid(pid, nullptr, 0);
    for (std::size_t i = printed; i < levels.size(); ++i) {
        if (!done(i)) levels[i].tallies[0].error = "its worker stopped before it was played";
        onDone(i);
    }
    munmap(shared, sizeof(std::atomic<int>));
    return static_cast<int>(workers.size());
}

std::string UnmetGoals(const Level& level) {
    const LevelTally& tally = level.tallies.front();
    std::string text;
    const int lost = tally.plays - tally.won;
    for (std::size_t goal = 0; goal < tally.goalUnmet.size(); ++goal) {
        if (tally.goalUnmet[goal] == 0) continue;
        const std::string name =
            goal < level.goalNames.size() ? level.goalNames[goal] : "goal " + std::to_string(goal + 1);
        text += (text.empty() ? "" : ", ") + name + " " + std::to_string(LevelTally::Percent(tally.goalUnmet[goal], lost)) +
                "%";
    }
    return text;
}

// The won share of another run, or a dash when there is none.
std::string RunPercent(const Level& level, std::size_t run) {
    if (run >= level.tallies.size() || level.tallies[run].plays == 0) return "-";
    return std::to_string(level.tallies[run].WonPercent()) + "%";
}

void PrintRow(const Level& level) {
    const LevelTally& t = level.tallies.front();
    if (!t.error.empty() && t.plays == 0) {
        std::printf("%-14s cannot be played: %s\n", level.name.c_str(), t.error.c_str());
    } else {
        const auto [low, high] = t.WonInterval();
        const std::string interval = std::to_string(static_cast<int>(low + 0.5)) + "-" +
                                     std::to_string(static_cast<int>(high + 0.5));
        std::printf("%-14s %5d %4d%% %7s %5s %5s %5.1f %4d%% %4d%% %7d  %3d/%3d/%3d/%3d  %s\n", level.name.c_str(),
                    t.plays, t.WonPercent(), interval.c_str(), RunPercent(level, 1).c_str(),
                    RunPercent(level, 2).c_str(), t.MeanMovesLeft(), LevelTally::Percent(t.outOfMoves, t.plays),
                    LevelTally::Percent(t.stuck, t.plays), t.ScoreQuantile(50), t.stars[0], t.stars[1], t.stars[2],
                    t.stars[3], UnmetGoals(level).c_str());
    }
    for (const LevelTally& run : level.tallies)
        if (!run.error.empty() && run.plays > 0) std::printf("%-14s stopped: %s\n", "", run.error.c_str());
    std::fflush(stdout);
}

int MeanPercent(const std::vector<const Level*>& levels, std::size_t run) {
    int sum = 0, counted = 0;
    for (const Level* level : levels) {
        if (run >= level->tallies.size() || level->tallies[run].plays == 0) continue;
        sum += level->tallies[run].WonPercent();
        ++counted;
    }
    return counted ? sum / counted : -1;
}

// Win rates by chapters of twenty levels, and the hardest and easiest levels.
void PrintSummary(const std::vector<Level>& levels, double seconds, int jobs, int plays) {
    std::map<int, std::vector<const Level*>> chapters;
    std::vector<const Level*> played;
    for (const Level& level : levels) {
        if (level.tallies.front().plays == 0) continue;
        played.push_back(&level);
        chapters[level.number > 0 ? (level.number - 1) / 20 : -1].push_back(&level);
    }
    if (played.size() < 2) return;
    const auto won = [](const Level* level) { return level->tallies.front().WonPercent(); };
    std::printf("\nchapter        levels  won mean  plain  lowest         highest\n");
    for (const auto& [chapter, members] : chapters) {
        const Level* low = members.front();
        const Level* high = members.front();
        for (const Level* level : members) {
            if (won(level) < won(low)) low = level;
            if (won(level) > won(high)) high = level;
        }
        const std::string span =
            chapter < 0 ? "other" : std::to_string(chapter * 20 + 1) + "-" + std::to_string(chapter * 20 + 20);
        const int plain = MeanPercent(members, 1);
        std::printf("%-14s %6zu %8d%%  %5s  %-10s %3d%%  %-10s %3d%%\n", span.c_str(), members.size(),
                    MeanPercent(members, 0), plain < 0 ? "-" : (std::to_string(plain) + "%").c_str(),
                    low->name.c_str(), won(low), high->name.c_str(), won(high));
    }
    std::vector<const Level*> sorted = played;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Level* a, const Level* b) { return won(a) < won(b); });
    const std::size_t shown = std::min<std::size_t>(5, sorted.size());
    std::printf("\nhardest:");
    for (std::size_t i = 0; i < shown; ++i) std::printf(" %s %d%%", sorted[i]->name.c_str(), won(sorted[i]));
    std::printf("\neasiest:");
    for (std::size_t i = 0; i < shown; ++i) {
        const Level* level = sorted[sorted.size() - 1 - i];
        std::printf(" %s %d%%", level->name.c_str(), won(level));
    }
    std::printf("\n%zu levels x %d plays in %.0f s on %d jobs\n", played.size(), plays, seconds, jobs);
}

// The levels with a number, in order, with their careful and plain rates.
std::vector<ChartPoint> ChartPoints(const std::vector<Level>& levels) {
    std::vector<ChartPoint> points;
    for (const Level& level : levels) {
        if (level.number == 0) continue;
        ChartPoint point{level.number, std::nullopt, std::nullopt};
        if (level.tallies[0].plays > 0) point.careful = level.tallies[0].WonPercent();
        if (level.tallies.size() > 1 && level.tallies[1].plays > 0) point.plain = level.tallies[1].WonPercent();
        points.push_back(point);
    }
    std::sort(points.begin(), points.end(), [](const ChartPoint& a, const ChartPoint& b) { return a.level < b.level; });
    return points;
}

// Why a level fails a band, or nothing when the interval of its rate reaches into the band.
std::optional<std::string> OffBand(const LevelTally& tally, const LevelBand& band, const std::string& who,
                                   const std::string& bandsFile) {
    const auto [low, high] = tally.WonInterval();
    if (high >= band.min && low <= band.max) return std::nullopt;
    return who + " won " + std::to_string(tally.WonPercent()) + "% (95% interval " +
           std::to_string(static_cast<int>(low + 0.5)) + "-" + std::to_string(static_cast<int>(high + 0.5)) +
           "%), outside " + std::to_string(band.min) + "-" + std::to_string(band.max) + "% (" + bandsFile + " line " +
           std::to_string(band.line) + ")" + (tally.won == 0 ? ": never won" : "");
}

// What the check finds wrong with one level, one line each.
std::vector<std::string> CheckLevel(const Level& level, const LevelBands& bands, const std::string& bandsFile) {
    std::vector<std::string> faults;
    const LevelTally& careful = level.tallies[0];
    const std::optional<LevelBand> band = bands.For(level.number);
    if (band) {
        if (auto off = OffBand(careful, *band, "the careful player", bandsFile)) faults.push_back(*off);
        // A level meant to be won by nearly all may be won early; any other leaves its player few moves.
        const int slack = static_cast<int>(std::count_if(careful.movesLeft.begin(), careful.movesLeft.end(),
                                                         [&](int left) { return 3 * left >= level.moves; }));
        if (band->max < 100 && 2 * slack > careful.plays)
            faults.push_back("won with a third of its " + std::to_string(level.moves) + " moves left in " +
                             std::to_string(LevelTally::Percent(slack, careful.plays)) + "% of the plays");
    }
    if (const std::optional<LevelBand> plain = bands.For(level.number, true); plain && level.tallies.size() > 1)
        if (auto off = OffBand(level.tallies[1], *plain, "the plain player", bandsFile)) faults.push_back(*off);
    if (level.tallies.size() > 2 && level.tallies[2].plays > 0) {
        const LevelTally& twice = level.tallies[2];
        if (const int lost = 100 - twice.WonPercent(); lost > kLuckyLossPercent)
            faults.push_back("still lost " + std::to_string(lost) + "% of the plays with twice its moves: luck decides it");
    }
    return faults;
}
}  // namespace

int main(int argc, char** argv) {
    int plays = 100;
    int firstSeed = 1;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    SimBot::Player player = SimBot::Player::Careful;
    std::string bandsFile, chartFile, recordDir;
    bool fit = false;
    bool luck = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--plays" || arg == "--seed" || arg == "--jobs") && i + 1 < argc) {
            int& target = arg == "--plays" ? plays : arg == "--seed" ? firstSeed : jobs;
            if (!ParsePositive(argv[++i], target)) {
                std::fprintf(stderr, "levelbot: %s needs a positive whole number\n", arg.c_str());
                return 2;
            }
        } else if ((arg == "--check" || arg == "--fit") && i + 1 < argc && bandsFile.empty()) {
            bandsFile = argv[++i];
            fit = arg == "--fit";
        } else if (arg == "--luck") {
            luck = true;
        } else if (arg == "--record" && i + 1 < argc) {
            recordDir = argv[++i];
            std::error_code error;
            std::filesystem::create_directories(recordDir, error);
            if (error) {
                std::fprintf(stderr, "levelbot: cannot make %s: %s\n", recordDir.c_str(), error.message().c_str());
                return 2;
            }
        } else if (arg == "--chart" && i + 1 < argc) {
            chartFile = argv[++i];
        } else if (arg == "--player" && i + 1 < argc) {
            const std::string name = argv[++i];
            if (name != "careful" && name != "plain") {
                std::fprintf(stderr, "levelbot: --player is careful or plain\n");
                return 2;
            }
            player = name == "plain" ? SimBot::Player::Plain : SimBot::Player::Careful;
        } else if (arg.rfind("--", 0) == 0) {
            std::fputs(kUsage, stderr);
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    const bool check = !bandsFile.empty() && !fit;
    if (files.empty() || ((!chartFile.empty() || luck) && !check)) {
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

    // The check plays the careful player and the plain one, and for luck the careful one with twice the moves.
    std::vector<Run> runs{{player, false}};
    if (check) runs = {{SimBot::Player::Careful, false}, {SimBot::Player::Plain, false}};
    if (luck) runs.push_back({SimBot::Player::Careful, true});
    if (fit) firstSeed += kFitSeedOffset;

    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("levelbot-" + std::to_string(getpid()));
    std::vector<Level> levels;
    for (const std::string& file : files) {
        Level level;
        level.file = file;
        level.playFiles.assign(runs.size(), file);
        level.name = std::filesystem::path(file).filename().string();
        level.number = SimSession::LevelNumberOfFile(file).value_or(0);
        if (const std::optional<std::string> text = engine::Resources::ReadFile(file)) {
            LevelDocumentResult parsed = LevelDocument::Parse(*text);
            if (auto* document = std::get_if<LevelDocument>(&parsed)) {
                level.moves = document->move;
                for (const LevelGoalEntry& goal : document->goal)
                    level.goalNames.emplace_back(EnumName(LevelRules::GoalKind(goal.type, goal.value)));
                for (std::size_t run = 0; run < runs.size(); ++run) {
                    if (!fit && !runs[run].twiceTheMoves) continue;
                    // The same level with other moves, under its own name so its tutorial still applies.
                    document->move = fit ? kFitPlayMoves : 2 * level.moves;
                    const std::filesystem::path folder = scratch / std::to_string(run);
                    std::filesystem::create_directories(folder);
                    level.playFiles[run] = (folder / level.name).string();
                    std::ofstream(level.playFiles[run], std::ios::binary) << document->ToText();
                }
            }
        }
        levels.push_back(std::move(level));
    }

    const auto started = std::chrono::steady_clock::now();
    std::printf("%-14s %5s %5s %7s %5s %5s %5s %5s %5s %7s  %15s  %s\n", "level", "plays", "won", "95%", "plain",
                "x2", "left", "lost", "stuck", "score50", "stars 0/1/2/3", "unmet in losses");
    const int jobsRun =
        PlayAll(levels, runs, plays, firstSeed, jobs, recordDir, [&](std::size_t i) { PrintRow(levels[i]); });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    PrintSummary(levels, seconds, jobsRun, plays);

    int faults = 0;
    for (const Level& level : levels)
        for (const LevelTally& tally : level.tallies) faults += tally.plays == 0 || !tally.error.empty();
    if (!chartFile.empty() && !WriteWinRateChart(chartFile, ChartPoints(levels), *bands)) {
        std::fprintf(stderr, "levelbot: cannot write %s\n", chartFile.c_str());
        ++faults;
    }
    if (!bands) return faults ? 1 : 0;

    std::printf("\n");
    if (fit) {
        for (const Level& level : levels) {
            const std::optional<LevelBand> band = level.number > 0 ? bands->For(level.number) : std::nullopt;
            const LevelTally& tally = level.tallies.front();
            if (!band || tally.plays == 0) continue;
            const std::optional<FitMoves> fitted = FitToBand(tally, *band);
            if (!fitted) {
                if (const int floor = tally.WonPercentWithin(kFitMinMoves); floor > band->max - kFitInside)
                    std::printf("easy %s: won %d%% with only %d moves, too near the top of its band, %d%%\n",
                                level.name.c_str(), floor, kFitMinMoves, band->max);
                else
                    std::printf("unfit %s: won %d%% even with %d moves, short of its band, %d-%d%%\n",
                                level.name.c_str(), tally.WonPercentWithin(kFitMaxMoves), kFitMaxMoves, band->min,
                                band->max);
                continue;
            }
            std::printf("fit %s %d (was %d; band %d-%d%%): won %d%%, %d%% with a third left, %d%% lost with %d\n",
                        level.name.c_str(), fitted->moves, level.moves, band->min, band->max, fitted->won,
                        fitted->thirdLeft, fitted->lostWithTwice, 2 * fitted->moves);
            if (fitted->lostWithTwice > kFitLuckyLossPercent)
                std::printf("lucky %s: lost %d%% even with %d moves; its goals, not its moves, decide it\n",
                            level.name.c_str(), fitted->lostWithTwice, 2 * fitted->moves);
            if (band->max < 100 && fitted->thirdLeft > kFitThirdLeftPercent)
                std::printf("early %s: won with a third of any moves in its band left in %d%% of the plays\n",
                            level.name.c_str(), fitted->thirdLeft);
        }
        return faults ? 1 : 0;
    }
    std::vector<std::string> failed;
    for (const Level& level : levels) {
        if (level.number == 0 || level.tallies.front().plays == 0) continue;
        for (const std::string& fault : CheckLevel(level, *bands, bandsFile)) failed.push_back(level.name + ": " + fault);
    }
    if (failed.empty() && faults == 0) {
        std::printf("every level passes its check\n");
        return 0;
    }
    std::printf("%zu faults:\n", failed.size());
    for (const std::string& line : failed) std::printf("  %s\n", line.c_str());
    return 1;
}
