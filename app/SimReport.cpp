/*
 * Turns the state of a running level into one line of JSON. SimStateLine reads the controller and
 * its rules and lets the Append helpers add their parts to a single string; PrintSimState sends
 * that string to standard output. Each helper writes a complete key and value, or a complete
 * object, and its caller places the commas between them. The code only reads the level, so
 * printing does not alter the play.
 */
#include "app/SimReport.h"

#include <unistd.h>

#include <cstdio>

#include "app/SimSession.h"
#include "app/StopSignals.h"
#include "engine/services/Host.h"
#include "game/board/ItemBase.h"
#include "game/board/ItemNormal.h"
#include "game/board/SlotBubble.h"
#include "game/bombs/ItemBomb.h"
#include "game/match/MatchController.h"
#include "game/pieces/ItemBlock.h"
#include "game/pieces/ItemLock.h"
#include "game/pieces/ItemSodaBox.h"
#include "game/types/EnumNames.h"

namespace {
// Adds the quotes but escapes nothing, so it must be given names without quotes, backslashes or
// control characters.
void AppendName(std::string& out, std::string_view name) {
    out += '"';
    out += name;
    out += '"';
}

void AppendGoals(std::string& out, const LevelRules* rules) {
    out += "\"goals\":[";
    // Without rules the loop does not start and the list is written empty, so the key is present
    // in any case.
    for (std::size_t i = 0; rules && i < rules->Goals().size(); ++i) {
        const LevelRules::Goal& goal = rules->Goals()[i];
        if (i) out += ',';
        out += "{\"kind\":";
        AppendName(out, EnumName(goal.kind));
        out += ",\"done\":" + std::to_string(goal.done) + ",\"target\":" + std::to_string(goal.target) + '}';
    }
    out += ']';
}

// The slot, item and value keys are written for any cell; the others appear only when the piece or
// slot is of the type they belong to.
void AppendCell(std::string& out, const SlotBase& slot, const ItemBase& item) {
    out += "{\"slot\":";
    AppendName(out, EnumName(slot.SlotType));
    out += ",\"item\":";
    AppendName(out, EnumName(item.ItemType));
    // Every part of a 2 x 2 block shows the block's state, which its main part holds.
    const auto* block = dynamic_cast<const ItemBlock*>(&item);
    out += ",\"value\":" + std::to_string(block ? block->BlockValue() : item.Value);
    if (block) out += ",\"part\":" + std::to_string(block->blockIndex);
    if (const auto* box = dynamic_cast<const ItemSodaBox*>(&item)) {
        out += ",\"bottles\":[";
        // The bottles are read from the part that targetItem points to, so each part of the box
        // lists the same ones.
        const auto& shown = static_cast<const ItemSodaBox*>(box->targetItem)->isShowSodaBottle;
        bool first = true;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!shown[i]) continue;
            // Hidden bottles are skipped, so the index cannot tell where a comma belongs. Bottles
            // are numbered from 1: shown, hidden, shown gives [1,3].
            if (!first) out += ',';
            first = false;
            out += std::to_string(i + 1);
        }
        out += ']';
    }
    if (const auto* bomb = dynamic_cast<const ItemBomb*>(&item)) out += ",\"bomb\":" + std::to_string(bomb->bombType);
    if (const auto* normal = dynamic_cast<const ItemNormal*>(&item))
        out += ",\"preview\":" + std::to_string(normal->bombType);
    if (const auto* lock = dynamic_cast<const ItemLock*>(&item)) {
        out += ",\"locked\":{\"item\":";
        AppendName(out, EnumName(lock->lockItemType));
        out += ",\"value\":" + std::to_string(lock->lockItemValue) + '}';
    }
    // A broken bubble is left out just like a slot that never had one.
    if (const auto* bubble = dynamic_cast<const SlotBubble*>(&slot); bubble && !bubble->isBubbleBroken)
        out += ",\"bubble\":true";
    out += '}';
}

// Writes one inner array per row, x being the row. Each cell must hold both a slot and an item, as
// both pointers are dereferenced.
void AppendBoard(std::string& out, const MatchController& controller) {
    out += "\"board\":[";
    for (int x = 0; x < controller.itemList.Rows(); ++x) {
        if (x) out += ',';
        out += '[';
        for (int y = 0; y < controller.itemList.Columns(); ++y) {
            if (y) out += ',';
            AppendCell(out, *controller.slotList(x, y), *controller.itemList(x, y));
        }
        out += ']';
    }
    out += ']';
}
}  // namespace

// Needs a level in play, because Controller() dereferences it. If the rules are missing, moves,
// score and stars are written as 0.
std::string SimStateLine(const SimSession& session, int tapIndex) {
    const MatchController& controller = session.Controller();
    const LevelRules* rules = controller.rules.get();

    std::string out = "{\"tap\":" + std::to_string(tapIndex) + ",\"state\":";
    AppendName(out, SimSession::StateName(session.CurrentState()));
    out += ",\"moves\":" + std::to_string(rules ? rules->Moves() : 0);
    out += ",\"score\":" + std::to_string(rules ? rules->Score() : 0);
    out += ",\"stars\":" + std::to_string(rules ? rules->Stars() : 0) + ',';
    AppendGoals(out, rules);
    out += ',';
    AppendBoard(out, controller);
    out += ",\"host\":[";
    const std::vector<int>& sent = engine::Host::SentMessages();
    for (std::size_t i = 0; i < sent.size(); ++i) out += (i ? "," : "") + std::to_string(sent[i]);
    char time[32];
    // Three decimals, where std::to_string would write six.
    std::snprintf(time, sizeof time, "%.3f", session.SimulatedSeconds());
    out += "],\"time\":";
    out += time;
    out += '}';
    return out;
}

// The newline goes out in the same write as the line.
void PrintSimState(const SimSession& session, int tapIndex) {
    StopSignals::Write(STDOUT_FILENO, SimStateLine(session, tapIndex) + "\n");
}
