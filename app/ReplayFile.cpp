/*
 * Loads a kept play in two rounds. The replay is read and parsed first, because the level number
 * it holds is what `levelFileOf` needs to name the level document; that document is then read,
 * parsed and checked against the replay. Each failure logs one line, sets `exitCode` and returns
 * nothing, while success leaves `exitCode` as the caller set it.
 */
#include "app/ReplayFile.h"

#include <variant>

#include "app/SimExit.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "game/board/LevelDocument.h"
#include "game/board/MatchLevelMap.h"

std::string ReplayFile::ShippedLevel(int level) {
    return engine::Resources::ContentDir() + "/Map/" + MatchLevelMap::LevelFileName(level) + ".xml";
}

std::optional<ReplayToPlay> ReplayFile::Read(const std::string& file,
                                             const std::function<std::string(int)>& levelFileOf, int& exitCode) {
    std::string fault;
    const std::optional<std::string> text = engine::Resources::ReadFile(file, &fault);
    if (!text) {
        engine::Log::Error("the replay file " + file + " " + fault);
        exitCode = SimExit::badInput;
        return std::nullopt;
    }
    ReplayResult read = Replay::Parse(*text);
    if (const auto* damage = std::get_if<ReplayError>(&read)) {
        engine::Log::Error(damage->Describe(file));
        exitCode = SimExit::badInput;
        return std::nullopt;
    }
    // The replay is moved out of `read` here, so the level number has to come from `toPlay`
    // afterwards.
    ReplayToPlay toPlay{std::get<Replay>(std::move(read)), {}};
    toPlay.levelFile = levelFileOf(toPlay.replay.level);
    const std::optional<std::string> levelText = engine::Resources::ReadFile(toPlay.levelFile, &fault);
    if (!levelText) {
        engine::Log::Error("the level file " + toPlay.levelFile + " " + fault);
        exitCode = SimExit::badLevel;
        return std::nullopt;
    }
    const LevelDocumentResult document = LevelDocument::Parse(*levelText);
    if (const auto* malformed = std::get_if<LevelDocumentError>(&document)) {
        engine::Log::Error(malformed->Describe(toPlay.levelFile));
        exitCode = SimExit::badLevel;
        return std::nullopt;
    }
    // This check needs both documents parsed, so it comes last. The level itself was readable, so
    // a mismatch counts against the replay: badInput, not badLevel.
    if (const std::optional<std::string> refusal = toPlay.replay.RefusalFor(std::get<LevelDocument>(document))) {
        engine::Log::Error(file + ": " + *refusal);
        exitCode = SimExit::badInput;
        return std::nullopt;
    }
    return toPlay;
}
