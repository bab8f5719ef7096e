#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A component that hears the host's named callbacks; the host addresses it by its object's name.
class HostCallbackReceiver {
public:
    virtual ~HostCallbackReceiver() = default;
    // False when the receiver has no callback of that name.
    virtual bool OnHostCallback(std::string_view method, const std::string& argument) = 0;
};

// The application shell the game runs in. The game sends it integer messages; it answers by naming
// a root scene object and a callback with one string argument. On the desktop there is no shell:
// messages go to the log and to a list tests read, and the development console plays the shell's
// part in delivering callbacks.
class Host {
public:
    static void Send(int message);
    static const std::vector<int>& SentMessages();
    static void ClearSentMessages();

    // Queues the callback for the start of the next frame, as a real shell's callbacks arrive
    // between frames. An object or callback that does not exist is a log line and nothing else.
    static void Deliver(std::string objectName, std::string method, std::string argument);

    // Opens a web address in the system's browser. Only plain http and https addresses are opened;
    // any other (a store's "market:" address on the desktop) is a log line and nothing else.
    static void OpenUrl(const std::string& url);
    // How an address is opened: the window backend sets the system's way; without one an address
    // that would be opened is only logged. The opener answers whether it opened it.
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    static constexpr size_t maxUrlLength = 2048;

    // Puts a line of text on the system's clipboard; false when it could not. The window backend
    // sets the system's way; without one (headless) nothing is copied.
    static bool CopyToClipboard(const std::string& text);
    using ClipboardWriter = std::function<bool(const std::string&)>;
    static void SetClipboardWriter(ClipboardWriter writer);
};

}  // namespace engine
