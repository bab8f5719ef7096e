// Pictures of our other games for the promotion server's local catalogue: an icon and a big picture
// per game. They are not sprites of this game, so they go to a folder of their own.
#pragma once

#include "SpriteTable.h"

namespace art {

// "<game>" icons and "<game>Big" pictures, named by the games of content/promotion.
SpriteTable PromotionPictures();

}  // namespace art
