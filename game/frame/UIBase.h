#pragma once
#include "engine/core/Component.h"

// A display element that the scene launcher sets up when its scene starts.
class UIBase : public engine::Component {
public:
    virtual void Init() {}
};
