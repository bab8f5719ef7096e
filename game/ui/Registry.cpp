/*
 * Connects the panels, notices and video screen of the interface to the engine and platform
 * services that call them. It hands over function pointers, so those services can reach the
 * interface without naming its classes.
 */
#include "game/ui/Registry.h"

#include "engine/services/Resources.h"
#include "engine/ui/KeyboardFocus.h"
#include "game/platform/DesktopShell.h"
#include "game/platform/DesktopVideo.h"
#include "game/platform/ManagerPromotion.h"
#include "game/ui/PanelLanguage.h"
#include "game/ui/PanelMoreGame.h"
#include "game/ui/PanelQuitGame.h"
#include "game/ui/PanelRate.h"
#include "game/ui/PanelSetting.h"
#include "game/ui/PanelVideo.h"
#include "game/ui/ReadingOrder.h"
#include "game/ui/UINotice.h"
#include "game/ui/UIVideoPlaying.h"

void RegisterUi() {
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelLanguage", &PanelLanguage::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelMoreGame", &PanelMoreGame::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelQuitGame", &PanelQuitGame::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelRate", &PanelRate::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelSetting", &PanelSetting::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelVideo", &PanelVideo::BuildTemplate);
    DesktopShell::SetInterface(&UINotice::ShowDesktopAnswer, &UINotice::Translated);
    // The unavailable handler takes no arguments and shows a fixed notice. The play handler takes
    // a length in seconds and a callback, which UIVideoPlaying runs when its countdown reaches
    // zero.
    DesktopVideo::SetUnavailableHandler(&PanelVideo::ShowNotAvailable);
    DesktopVideo::SetPlayHandler(&UIVideoPlaying::Show);
    // Both functions are static, so a rotation needs no open panel.
    ManagerPromotion::AddRotation(&PanelQuitGame::ChangeAdType);
    ManagerPromotion::AddRotation(&PanelSetting::ChangeAdType);
    // The keys walk each row of buttons the way the chosen language reads.
    engine::KeyboardFocus::readsRightToLeft = &ReadingOrder::RightToLeft;
}
