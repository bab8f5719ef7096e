// The console's "bonus" command: "bonus 250 2 1 0 3" opens the reward panel with that reward vector
// (entries left out are 0), so a reward can be looked at without earning it.
#include "game/economy/BonusConsoleCommand.h"

#include <charconv>
#include <string_view>

#include "engine/services/HostConsole.h"
#include "game/economy/PanelBonus.h"

namespace {
constexpr int kMaxEntry = 99999;

}  // namespace

bool BonusConsoleCommand::Run(std::string_view arguments) {
    RewardVector reward{};
    std::size_t count = 0;
    const char* at = arguments.data();
    const char* end = arguments.data() + arguments.size();
    while (at < end) {
        if (*at == ' ' || *at == '\t') {
            ++at;
            continue;
        }
        if (count == reward.size()) return false;
        int value = 0;
        auto [next, ec] = std::from_chars(at, end, value);
        if (ec != std::errc() || value < 0 || value > kMaxEntry || (next < end && *next != ' ' && *next != '\t'))
            return false;
        reward[count++] = value;
        at = next;
    }
    if (count == 0) return false;
    PanelBonus::Open(reward);
    return true;
}
