#pragma once
#include "engine/core/Component.h"

namespace engine {

// Multiplies the alpha of every UI graphic in its subtree (groups nest by multiplying).
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
};

}  // namespace engine
