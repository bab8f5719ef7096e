#include "game/ui/UISaveFailure.h"

#include "engine/services/Prefs.h"
#include "game/ui/UINotice.h"

void UISaveFailure::Watch() {
    told_ = false;
    engine::Prefs::SetWriteFailureHandler(Show);
}

void UISaveFailure::Show() {
    if (told_) return;
    told_ = true;
    // It outlives the scene it appeared in, so a failure during a change of scene is still seen.
    UINotice::Show("UISaveFailure", kMessage, kShowTime);
}
