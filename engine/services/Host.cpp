/*
 * Connects the game to whatever surrounds it: outgoing messages, incoming callbacks, web addresses
 * and the clipboard. The opener and the clipboard writer are replaceable functions held in
 * function-local statics, and while one is unset its call only logs. Outgoing messages are
 * recorded and logged, whereas incoming callbacks are posted to the World and find their receiver
 * when the posted task runs.
 */
#include "engine/services/Host.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
// Created on first use, so it is ready even when called during another file's static
// initialisation.
std::vector<int>& Sent() {
    static std::vector<int> sent;
    return sent;
}

Host::UrlOpener& Opener() {
    static Host::UrlOpener opener;
    return opener;
}

Host::ClipboardWriter& Clipboard() {
    static Host::ClipboardWriter writer;
    return writer;
}

bool StartsWithLower(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The address goes to the system's opener whole: no spaces, controls or bytes beyond ASCII that a
// shell or a handler could read differently.
bool IsWebAddress(std::string_view url) {
    if (url.size() > Host::maxUrlLength) return false;
    if (!StartsWithLower(url, "http://") && !StartsWithLower(url, "https://")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f) return false;
    return url.size() > (StartsWithLower(url, "https://") ? 8u : 7u);
}

// Only the scheme is named: the rest of an address handed by a server is not worth a long line.
std::string Scheme(std::string_view url) {
    const size_t colon = url.find(':');
    // Without a colon the length is 0 and the result is "unknown"; a longer scheme is cut to 32
    // characters.
    std::string scheme(url.substr(0, std::min<size_t>(colon == std::string_view::npos ? 0 : colon, 32)));
    for (char& c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') c = '?';
    return scheme.empty() ? "unknown" : scheme;
}
}  // namespace

void Host::Send(int message) {
    Sent().push_back(message);
    Log::Info("host message " + std::to_string(message));
}

const std::vector<int>& Host::SentMessages() { return Sent(); }

void Host::ClearSentMessages() { Sent().clear(); }

void Host::Deliver(std::string objectName, std::string method, std::string argument) {
    // The strings are moved into the task because it outlives this call. The object is looked up
    // only when the task runs, so one created in the meantime is found and one removed is
    // reported.
    World::Get().Post([objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
        GameObject* target = GameObject::Find("/" + objectName);
        if (!target) {
            Log::Error("host callback " + method + ": no scene object '" + objectName + "'");
            return;
        }
        // Receivers are asked in component order, and the first to answer true ends the search, so
        // a callback is handled at most once.
        for (const auto& component : target->Components())
            if (auto* receiver = dynamic_cast<HostCallbackReceiver*>(component.get()))
                if (receiver->OnHostCallback(method, argument)) return;
        Log::Error("host callback " + method + ": '" + objectName + "' has no such callback");
    });
}

void Host::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("not opening an address of scheme '" + Scheme(url) + "': only http and https open here");
        return;
    }
    // The address is checked before this point, so a bad one is refused whether or not an opener
    // is set.
    if (!Opener()) {
        Log::Info("would open " + url);
        return;
    }
    if (!Opener()(url)) Log::Error("the system could not open " + url);
}

void Host::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

bool Host::CopyToClipboard(const std::string& text) {
    if (!Clipboard()) {
        Log::Info("no clipboard to copy to: " + text);
        return false;
    }
    if (Clipboard()(text)) return true;
    Log::Error("the system's clipboard took nothing");
    return false;
}

void Host::SetClipboardWriter(ClipboardWriter writer) { Clipboard() = std::move(writer); }

}  // namespace engine
