// The console's "clock" command: "clock +9000" moves the game's clock 9000 seconds on, "clock -60"
// a minute back, so that what waits for real time (the farm, lives, offers) can be looked at.
#include "game/data/ClockConsoleCommand.h"

#include <charconv>
#include <string_view>

#include "engine/services/Clock.h"
#include "engine/services/HostConsole.h"

namespace {
// Ten years either way.
constexpr long long kMostSeconds = 10LL * 366 * 86400;

}  // namespace

bool ClockConsoleCommand::Run(std::string_view arguments) {
    if (!arguments.empty() && arguments.front() == '+') arguments.remove_prefix(1);
    long long seconds = 0;
    auto [end, ec] = std::from_chars(arguments.data(), arguments.data() + arguments.size(), seconds);
    if (arguments.empty() || ec != std::errc() || end != arguments.data() + arguments.size()) return false;
    if (seconds < -kMostSeconds || seconds > kMostSeconds) return false;
    engine::Clock::Shift(seconds);
    return true;
}
