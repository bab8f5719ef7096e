#pragma once
#include "game/ui/UiLabel.h"

// The labelled widgets of the level result panels are those of every panel.
using PanelWidgets = UiLabel;
