/*
 * Runs command lines from two sources, the on-screen line and a queue of lines, through the same
 * Run. The keyboard is read in a frame step of its own, while the queue advances in Update and
 * stops at "wait" lines. Run tries the host callbacks first, then the registered commands, and
 * logs anything else. The state open_ says whether the line is shown and holding_ whether the
 * game's keys are held back; the second outlasts the first by a frame.
 */
#include "engine/services/HostConsole.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Host.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Run checks these names first, so a command registered under one of them is not reached.
constexpr std::string_view kHostCallbacks[] = {"notifyItemBought", "notifyVideoReady", "addGold"};
constexpr std::size_t kShownLength = 60;

// The transparent comparator lets Run look up a string_view without building a string.
std::map<std::string, HostConsole::Command, std::less<>>& Commands() {
    static std::map<std::string, HostConsole::Command, std::less<>> commands;
    return commands;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Long lines are cut in the log so a bad file cannot flood it.
std::string Shown(std::string_view text) {
    // A line of 100 characters shows its first 60, then "... (100 characters)".
    if (text.size() <= kShownLength) return std::string(text);
    return std::string(text.substr(0, kShownLength)) + "... (" + std::to_string(text.size()) + " characters)";
}

// Expects a trimmed line, since a leading space would give an empty name. "wait   2" splits into
// "wait" and "2".
std::pair<std::string_view, std::string_view> SplitCommand(std::string_view line) {
    const auto space = line.find_first_of(" \t");
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), Trim(line.substr(space + 1))};
}

bool ParseSeconds(std::string_view text, double& seconds) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number, so "2s" is refused although it starts with one; isfinite
    // turns away "inf" and "nan", which from_chars accepts.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(seconds) && seconds >= 0.0 &&
           seconds <= HostConsole::maxWaitSeconds;
}
}  // namespace

HostConsole* HostConsole::Create() {
    World::SetFrameStep(FrameStep::ReadKeyboard, [](float) { ReadKeyboardOfCurrent(); });
    GameObject* object = GameObject::Create("HostConsole");
    GameObject::DontDestroyOnLoad(object);
    return object->AddComponent<HostConsole>();
}

void HostConsole::RegisterCommand(std::string name, Command command) {
    // Registering a name again replaces its earlier command.
    Commands()[std::move(name)] = std::move(command);
}

std::optional<std::vector<std::string>> HostConsole::ReadFile(const std::string& path) {
    std::string fault;
    const std::optional<std::string> text = Resources::ReadFile(path, &fault, maxFileBytes);
    if (!text) {
        Log::Error("console file '" + path + "' " + fault);
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream file(*text);
    // A carriage return before the newline stays in the line; Trim removes it when the line is
    // run.
    for (std::string line; std::getline(file, line);) lines.push_back(std::move(line));
    return lines;
}

void HostConsole::Queue(const std::vector<std::string>& lines) {
    // Added behind the lines still waiting, and a wait in progress goes on.
    pending_.insert(pending_.end(), lines.begin(), lines.end());
}

// "wait" has no meaning here: RunPending handles it before calling Run, so a typed one is looked
// up like any other name.
void HostConsole::Run(std::string_view rawLine) {
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.front() == '#') return;
    auto [name, arguments] = SplitCommand(line);
    for (std::string_view callback : kHostCallbacks) {
        if (name != callback) continue;
        Host::Deliver(std::string(receiverObject), std::string(name), std::string(arguments));
        return;
    }
    if (auto found = Commands().find(name); found != Commands().end()) {
        if (!found->second(arguments))
            Log::Error("console: bad arguments for " + std::string(name) + ": '" + Shown(arguments) + "'");
        return;
    }
    Log::Error("console: unknown command '" + Shown(name) + "'");
}

void HostConsole::TypeText(std::string_view utf8) {
    // The backquote is the key that opens and closes the console, so it is kept out of the text.
    // The cast keeps UTF-8 bytes of 0x80 and above from counting as negative where char is signed.
    for (char c : utf8)
        if (c != '`' && static_cast<unsigned char>(c) >= 0x20) typed_ += c;
}

void HostConsole::Backspace() {
    // Drop a whole UTF-8 character: continuation bytes first, then its lead byte.
    while (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0xC0) == 0x80) typed_.pop_back();
    if (!typed_.empty()) typed_.pop_back();
}

void HostConsole::Awake() {
    current_ = this;
    auto* canvas = GameObject::Create("ConsoleCanvas", gameObject)->AddComponent<Canvas>();
    canvas->sortingLayer = SortingLayers::LoadScene;
    canvas->sortingOrder = 100;
    panel_ = GameObject::Create("ConsoleLine", canvas->gameObject);
    auto* rect = panel_->AddComponent<RectTransform>();
    rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect->pivot = {0.5f, 1.f};
    rect->SetSizeDelta({0.f, 64.f});
    auto* backdrop = panel_->AddComponent<Image>();
    backdrop->sprite = "Pixel";
    backdrop->color = {0.f, 0.f, 0.f, 0.75f};
    GameObject* label = GameObject::Create("Text", panel_);
    label->AddComponent<RectTransform>()->Stretch();
    line_ = label->AddComponent<Text>();
    line_->fontSize = 28;
    line_->wrap = false;
    line_->alignment = TextAnchor::MiddleLeft;
    line_->raycastTarget = false;
    // Comes last because SetOpen uses both panel_ and line_.
    SetOpen(false);
}

void HostConsole::Update() { RunPending(); }

void HostConsole::OnDestroy() {
    // No later ReadKeyboard will let go for this console, so the game's keys would stay held.
    if (holding_) Input::HoldKeyboard(false);
}

void HostConsole::ReadKeyboardOfCurrent() {
    HostConsole* console = current_.Get();
    if (console && console->gameObject->ActiveInHierarchy()) console->ReadKeyboard();
}

void HostConsole::ReadKeyboard() {
    if (!open_) {
        // Let go a frame after closing, so that the key that closed the console acts on nothing else.
        if (holding_) Input::HoldKeyboard(holding_ = false);
        if (Input::HeldKeyDown(KeyCode::Backquote)) SetOpen(true);
        return;
    }
    if (Input::HeldKeyDown(KeyCode::Backquote) || Input::HeldKeyDown(KeyCode::Escape)) {
        SetOpen(false);
        return;
    }
    // Text goes in before Return is looked at, so characters that arrive in the same frame are
    // part of the line that runs.
    TypeText(Input::HeldTypedText());
    if (Input::HeldKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::HeldKeyDown(KeyCode::Return)) {
        Run(typed_);
        typed_.clear();
    }
    ShowTyped();
}

void HostConsole::RunPending() {
    if (waitLeft_ > 0.0) {
        // With "wait 0.5" and frames of 0.2 seconds the lines resume on the third frame after it.
        // Time beyond the wait is not carried over to the next one.
        waitLeft_ -= Time::deltaTime;
        if (waitLeft_ > 0.0) return;
    }
    while (!pending_.empty()) {
        // Taken off the queue before it runs, so a command may queue further lines without
        // disturbing this one.
        const std::string line = std::move(pending_.front());
        pending_.pop_front();
        auto [name, arguments] = SplitCommand(Trim(line));
        if (name != "wait") {
            Run(line);
            continue;
        }
        double seconds = 0.0;
        if (!ParseSeconds(arguments, seconds)) {
            Log::Error("console: wait needs seconds from 0 to 3600, not '" + Shown(arguments) + "'");
            continue;
        }
        waitLeft_ = seconds;
        // "wait 0" does not end the loop, so the next line runs in the same frame.
        if (waitLeft_ > 0.0) return;
    }
}

// Opening takes the keyboard at once, but closing leaves the release to ReadKeyboard. The typed
// text is not cleared, so an unfinished line is there again on reopening.
void HostConsole::SetOpen(bool open) {
    open_ = open;
    if (open) Input::HoldKeyboard(holding_ = true);
    panel_->SetActive(open);
    ShowTyped();
}

void HostConsole::ShowTyped() { line_->text = "  > " + typed_ + "_"; }

}  // namespace engine
