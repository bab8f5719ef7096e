#pragma once
#include "game/frame/UIBase.h"

// A button that draws attention to itself with a springy swell every few seconds.
class UIButtonAni : public UIBase {
public:
    void Init() override;

private:
    engine::Task Swell();
};
