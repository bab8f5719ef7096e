#pragma once
#include <memory>
#include <string_view>

namespace engine {
struct HttpRequest;
}

// How often full-screen advertisements and promotions may appear, as the promotion server configures
// it, and the advertising clock that keeps new players free of them for their first hours. Until the
// configuration arrives every field is false or 0, so nothing is shown.
class DataADOnline {
public:
    bool showFullAd = false;
    int showFullAdRate = 0;
    int showFullAdLevel = 0;
    // Level ends since the last full-screen advertisement; kept for this run only.
    int showFullAdCount = 0;
    int showQuitAdRate = 0;
    int showQuitAdLevel = 0;
    int showAdTime = 0;

    // Starts the advertising clock at the very first start of the game; later starts keep its stamp.
    void Init();
    // Whether more than showAdTime whole hours have passed since the first start.
    bool GetADTime() const;

    // Asks the promotion server for the configuration in that language. Without a server the
    // built-in values apply at once.
    void StartDownload(std::string_view languageCode);
    // Takes the answer once it has arrived; called every frame.
    void Update();
    // Sets the fields from an answer: six fields split at "*". A field that is missing or not a number
    // keeps its built-in value, and so does every field of an empty answer.
    void ApplyAnswer(std::string_view answer);
    // Whether the configuration has been set, from an answer or the built-in values.
    bool IsApplied() const { return applied; }

    // Answers longer than this are not a configuration.
    static constexpr size_t maxAnswerBytes = 64 * 1024;

private:
    std::shared_ptr<engine::HttpRequest> request;
    bool applied = false;
};
