/*
 * Loads the advertising settings from the server and measures the time since the first start of
 * the game. StartDownload sends the request, Update polls it, and ApplyAnswer sets the fields. A
 * missing server, a failed request and an overlong body all end in ApplyAnswer with empty text,
 * which leaves the built-in values. The first start is kept in Prefs, apart from the download; the
 * two meet in GetADTime through showAdTime.
 */
#include "game/data/DataADOnline.h"

#include <charconv>
#include <iterator>
#include <string>
#include <vector>

#include "engine/services/Clock.h"
#include "engine/services/Http.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"

using engine::Prefs;

void DataADOnline::Init() {
    if (Prefs::GetInt("FullADTime") != 0) return;
    const engine::LocalTime now = engine::Clock::Now();
    Prefs::SetInt("AdTimeYear", now.year);
    Prefs::SetInt("AdTimeDay", now.dayOfYear);
    Prefs::SetInt("AdTimeHour", now.hour);
    // Flagged last, so a start killed half-way stamps the clock again rather than keep a half stamp.
    Prefs::SetInt("FullADTime", 1);
}

// From day 365, hour 22, to day 1, hour 1, of the next year: 8760 - 8736 - 21 = 3 hours.
bool DataADOnline::GetADTime() const {
    const engine::LocalTime now = engine::Clock::Now();
    // A year counts 365 days, so across the end of a leap year the clock runs a day behind.
    const long long hours = (now.year - Prefs::GetInt("AdTimeYear")) * 8760LL +
                            (now.dayOfYear - Prefs::GetInt("AdTimeDay")) * 24LL +
                            (now.hour - Prefs::GetInt("AdTimeHour"));
    // Strictly more: with a limit of 1, a difference of 2 is the first to pass.
    return hours > showAdTime;
}

void DataADOnline::StartDownload(std::string_view languageCode) {
    request = engine::Http::Get("/ad/get_ad_config.php?package=88&lang=" + std::string(languageCode));
    // Polled at once, so a request that is already done is applied within this call.
    Update();
}

void DataADOnline::Update() {
    if (!request || !request->done) return;
    // The response is moved out and the request dropped before anything is applied, so later
    // frames stop at the first test and each answer is applied once.
    const engine::HttpResponse response = std::move(request->response);
    request.reset();
    if (!engine::Http::HasBaseUrl()) return ApplyAnswer("");
    if (!response.ok) {
        engine::Log::Error("ad configuration not loaded (" + response.error + "); using the built-in values");
        return ApplyAnswer("");
    }
    if (response.body.size() > maxAnswerBytes) {
        engine::Log::Error("ad configuration of " + std::to_string(response.body.size()) +
                           " bytes is too long; using the built-in values");
        return ApplyAnswer("");
    }
    ApplyAnswer(response.body);
}

namespace {
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Writes to out when the whole trimmed field is a number that fits an int; "5x", an empty field or
// an overflow leaves the value already there.
void ReadNumber(std::string_view field, int& out) {
    field = Trim(field);
    int value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec == std::errc() && end == field.data() + field.size() && !field.empty()) out = value;
}
}  // namespace

void DataADOnline::ApplyAnswer(std::string_view answer) {
    applied = true;
    // Built-in values first: a partial answer must not leave zeros where they belong.
    showFullAd = true;
    showFullAdRate = 3;
    showFullAdLevel = 8;
    showQuitAdRate = 3;
    showQuitAdLevel = 10;
    showAdTime = 1;
    answer = Trim(answer);
    if (answer.empty()) return;
    std::vector<std::string_view> fields;
    // The text after the last star is pushed before the loop ends, so there is at least one field
    // and fields[0] exists.
    for (size_t start = 0;;) {
        const size_t star = answer.find('*', start);
        fields.push_back(answer.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
        if (star == std::string_view::npos) break;
        start = star + 1;
    }
    showFullAd = Trim(fields[0]) == "true";
    int* const numbers[] = {&showFullAdRate, &showFullAdLevel, &showQuitAdRate, &showQuitAdLevel, &showAdTime};
    // Number i comes from field i + 1, and surplus fields are ignored. "true*5**12" sets
    // showFullAdRate to 5 and showQuitAdRate to 12, while showFullAdLevel stays 8.
    for (size_t i = 0; i < std::size(numbers) && i + 1 < fields.size(); ++i) ReadNumber(fields[i + 1], *numbers[i]);
}
