/*
 * Answers share, rate and rank requests with notices passed to a registered function, doing
 * nothing visible until one is set.
 */
#include "game/platform/DesktopShell.h"

#include "engine/services/Host.h"

namespace {
// Set by the settings' registry at start.
DesktopShell::Notice& RegisteredNotice() {
    static DesktopShell::Notice notice;
    return notice;
}
DesktopShell::Translate& RegisteredTranslate() {
    static DesktopShell::Translate translate;
    return translate;
}

void Tell(const std::string& english) {
    // The text is handed on in English; only the share line is translated here.
    if (const auto& notice = RegisteredNotice()) notice(english);
}
}  // namespace

void DesktopShell::SetInterface(Notice notice, Translate translate) {
    RegisteredNotice() = std::move(notice);
    RegisteredTranslate() = std::move(translate);
}

void DesktopShell::AnswerShare() {
    const auto& translate = RegisteredTranslate();
    const std::string line = translate ? translate(kShareLine) : kShareLine;
    // An empty translation falls back to the English line, and the copy's result picks the notice.
    Tell(engine::Host::CopyToClipboard(line.empty() ? kShareLine : line) ? kShared : kNotShared);
}

void DesktopShell::AnswerRate() { Tell(kRated); }

void DesktopShell::AnswerRank() { Tell(kNoLeaderboard); }
