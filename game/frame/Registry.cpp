/*
 * Registers the mask's template, which must be in place before ManagerScene starts and takes the
 * mask from the pool.
 */
#include "game/frame/Registry.h"

#include "game/frame/ManagerScene.h"

void RegisterFrame() { ManagerScene::RegisterTemplates(); }
