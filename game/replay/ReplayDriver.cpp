/*
 * Feeds a kept play's actions one by one into a running level and checks that the level answers
 * each as it did before. ApplyDue works through the entries in order: it waits until the level's
 * frame count and state allow the next one, notes in awaited_ what the level should announce, then
 * makes it. The announcement comes back through OnPlayerAction to Taken, which clears awaited_ or
 * ends the replay as diverged. Once the entries run out, the level's result is compared with the
 * kept ending.
 */
#include "game/replay/ReplayDriver.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/board/SlotBase.h"
#include "game/boosters/PanelAddMove.h"
#include "game/frame/ManagerPanel.h"
#include "game/map/PanelQuitLevel.h"
#include "game/match/MatchController.h"

namespace {
constexpr int kShuffleTool = 4;

std::string ActionText(const PlayerAction& action) {
    const std::string cell = std::to_string(action.row) + "," + std::to_string(action.column);
    switch (action.kind) {
        case PlayerAction::Kind::Tap: return "tap " + cell;
        case PlayerAction::Kind::ToolChosen:
        case PlayerAction::Kind::Tool: return "tool " + std::to_string(action.tool) + " at " + cell;
        case PlayerAction::Kind::Shuffle: return "shuffle";
        case PlayerAction::Kind::OfferBought: return "offer bought";
        case PlayerAction::Kind::OfferDeclined: return "offer declined";
        case PlayerAction::Kind::Quit: return "quit";
    }
    return "action";
}

bool OfferOnTop() { return ManagerPanel::Instance()->IsTop(PanelType::PanelAddMove); }
}  // namespace

ReplayDriver::ReplayDriver(Replay replay, MatchController& level) : replay_(std::move(replay)), level_(&level) {
    // This subscription is the one way the driver learns what the level took, so an action it did
    // not make itself reaches Taken too and counts as a divergence.
    level.rules->OnPlayerAction.Subscribe(this, [this](const PlayerAction& action) { Taken(action); });
}

std::optional<long long> ReplayDriver::NextFrame() const {
    if (next_ >= replay_.actions.size()) return std::nullopt;
    const ReplayAction& entry = replay_.actions[next_];
    // A tool entry is due twice: first at its frame to be taken up, then, while aiming_ is set, at
    // its aimFrame.
    return aiming_ ? entry.aimFrame : entry.frame;
}

const ReplayAction* ReplayDriver::NextAction() const {
    return next_ < replay_.actions.size() ? &replay_.actions[next_] : nullptr;
}

std::string ReplayDriver::Describe(std::size_t index) const {
    const ReplayAction& entry = replay_.actions[index];
    return "action " + std::to_string(index + 1) + " (frame " + std::to_string(entry.frame) + ", " +
           ActionText(entry.action) + ")";
}

void ReplayDriver::Diverge(const std::string& why) {
    // The first reason stays, since whatever goes wrong afterwards mostly follows from it.
    if (status_ == Status::Diverged) return;
    status_ = Status::Diverged;
    divergence_ = "the replay of level " + std::to_string(replay_.level) + " went otherwise than the kept play: " + why;
}

void ReplayDriver::Taken(const PlayerAction& action) {
    if (awaited_ && *awaited_ == action) {
        awaited_.reset();
        return;
    }
    Diverge("the level took " + ActionText(action) +
            (awaited_ ? " where the kept play has " + Describe(next_ - 1) : ", which the kept play does not have"));
}

bool ReplayDriver::Decided() const {
    const MatchController* level = level_.Get();
    return level->rules->LevelResult() != LevelRules::Result::Playing;
}

// Needs a live level, which ApplyDue has checked by then. The cell's position is looked up at the
// moment of the press, through the main camera, so the press follows the window's current view.
void ReplayDriver::Press(int row, int column) {
    MatchController& level = *level_.Get();
    const bool onBoard = level.slotList.Contains(row, column) && level.slotList(row, column)->SlotType != SlotType::SlotNull;
    const engine::Camera* camera = engine::Camera::Main();
    if (!onBoard || !camera) {
        Diverge(Describe(next_) + " is outside the board");
        return;
    }
    engine::Input::SetTouch(true, camera->WorldToScreenPoint(level.slotList(row, column)->transform().GetPosition()));
    pressed_ = true;
}

bool ReplayDriver::ApplyDue() {
    if (status_ != Status::Playing) return false;
    MatchController* level = level_.Get();
    if (!level || !level->rules) {
        Diverge("the level is gone");
        return false;
    }
    // A press lasts one frame, as a tap does; the level has taken it in that frame or never will.
    if (pressed_) {
        // Let go where the pointer already is, so that the release does not look like a drag.
        engine::Input::SetTouch(false, engine::Input::MousePosition());
        pressed_ = false;
    }
    // The level has had a whole frame since the last action, so an announcement still owed now
    // counts as refused.
    if (awaited_) {
        Diverge(Describe(next_ - 1) + " was not taken by the level");
        return false;
    }
    if (next_ >= replay_.actions.size() && !aiming_) {
        // A play kept without an ending is done with its last action; otherwise status_ stays
        // Playing until the level is decided, and only then are won and lost compared.
        if (!replay_.ending) status_ = Status::Done;
        else if (Decided()) {
            const bool won = level->rules->LevelResult() == LevelRules::Result::Won;
            if (won == replay_.ending->won) status_ = Status::Done;
            else Diverge(std::string("the level was ") + (won ? "won" : "lost") + " where the kept play was " +
                         (won ? "lost" : "won"));
        }
        return false;
    }
    // An action is left but the level has already ended, so it could no longer be taken.
    if (Decided()) {
        Diverge("the level was decided before " + Describe(next_));
        return false;
    }
    const ReplayAction& entry = replay_.actions[next_];
    const PlayerAction& action = entry.action;
    const long long frames = level->rules->FramesPlayed();
    // A press made now lands in the next frame.
    const bool boardTakesPress = level->isTouchEffective && level->useToolIndex == (aiming_ ? action.tool : 0);
    switch (action.kind) {
        case PlayerAction::Kind::Tap:
        case PlayerAction::Kind::Tool:
            if (action.kind == PlayerAction::Kind::Tool && !aiming_) {
                if (frames < entry.frame || !level->CanUseTool()) return false;
                // Taking up a tool is announced without its cell, hence row and column 0. next_
                // stays on this entry, because the aim still has to be made from it.
                awaited_ = PlayerAction{PlayerAction::Kind::ToolChosen, 0, 0, action.tool};
                if (!level->UseTool(action.tool)) Diverge(Describe(next_) + ": the tool was refused");
                aiming_ = true;
                return true;
            }
            // A tap kept at frame 140 is pressed once FramesPlayed reads 139, so that it lands in
            // 140. The board must also hold the right tool: none (0) for a plain tap, the entry's
            // own for an aim.
            if (frames + 1 < (aiming_ ? entry.aimFrame : entry.frame) || !boardTakesPress) return false;
            awaited_ = action;
            aiming_ = false;
            Press(action.row, action.column);
            ++next_;
            return true;
        case PlayerAction::Kind::Shuffle:
            if (frames < entry.frame || !level->CanUseTool()) return false;
            // Set before the call, because the level may announce the shuffle from inside UseTool,
            // and Taken must already know what to expect.
            awaited_ = action;
            ++next_;
            if (!level->UseTool(kShuffleTool)) Diverge(Describe(next_ - 1) + ": the shuffle was refused");
            return true;
        case PlayerAction::Kind::OfferBought:
        case PlayerAction::Kind::OfferDeclined:
            // The offer must be the top panel before it is answered: the reference cast below
            // throws on a panel of another type.
            if (frames < entry.frame || !OfferOnTop()) return false;
            awaited_ = action;
            ++next_;
            if (action.kind == PlayerAction::Kind::OfferBought)
                dynamic_cast<PanelAddMove&>(*ManagerPanel::Instance()->TopPanel()).ButtonAddMove();
            else PanelAddMove::DeclineOpenOffer();
            // Unlike a press, an answer needs no further frame: its announcement must have arrived
            // by the time the call returns.
            if (awaited_) Diverge(Describe(next_ - 1) + " was not taken by the level");
            return true;
        case PlayerAction::Kind::Quit:
            if (frames < entry.frame || !level->IsBoardSettled()) return false;
            awaited_ = action;
            ++next_;
            PanelQuitLevel::QuitLevel(level);
            if (awaited_) Diverge(Describe(next_ - 1) + " was not taken by the level");
            return true;
        // Awaited only as the first half of a Tool entry; as an entry of its own it makes nothing.
        case PlayerAction::Kind::ToolChosen: break;
    }
    return false;
}
