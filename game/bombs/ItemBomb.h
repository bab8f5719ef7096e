#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ItemBase.h"
#include "game/types/BombEffectType.h"
#include "game/types/BombType.h"
#include "game/types/EffectType.h"

// The bomb a large group leaves behind, or a booster places. Value is its colour; it is created
// from bombType x 10 + colour. Its blasts run on the level controller, so they go on after the
// bomb has gone back to its pool.
class ItemBomb : public ItemBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    using Pictures = std::array<std::string, ColourCount>;

    // 1 line, 2 row, 3 circle, 4 colour.
    int bombType = 0;
    bool isShowBombTip = false;
    // The combine highlight while it shows, borrowed from the effect pool.
    engine::GameObject* tipEfect = nullptr;
    // Per kind, the picture of each colour (index colour - 1).
    Pictures bomb1Sprite;
    Pictures bomb2Sprite;
    Pictures bomb3Sprite;
    Pictures bomb4Sprite;
    engine::SpriteRenderer* bombSpriteRenderer = nullptr;
    // The blast to fire: bombType after Init, raised to a combined kind when bombs are mixed.
    BombEffectType bombEffectType = BombEffectType::BombLine;
    // What the running colour blast has marked and the bolts it has drawn.
    std::vector<ItemBase*> colorTriggerBombList;
    std::vector<engine::GameObject*> colorBombLineList;
    // The burning fuse, shown on circle bombs only.
    engine::GameObject* bombRope = nullptr;

    // A colour of 0 takes one of the level's colours at random.
    void Init(int x, int y, int value) override;
    void Bomb(bool ShowEffect) override;
    // Removes the bomb without a blast.
    void Match(bool ShowEffect) override;
    // A bomb ignores a neighbouring match.
    void Trigger(int value, bool ShowEffect) override;
    void Recycle() override;
    void ShowTip(bool isTip) override;

    // The glow telling the player that this bomb can be combined with a neighbour.
    void ShowBombTip(bool isShow);

    engine::Task BombLine();
    engine::Task BombRow();
    engine::Task BombCircle();
    engine::Task BombColor();
    engine::Task BombLineRow();
    engine::Task BombCircleLine();
    engine::Task BombCircleCircle();
    engine::Task BombColorLine();
    engine::Task BombColorRow();
    engine::Task BombColorCircle();
    engine::Task BombColorColor();

    // One bolt of a colour blast to `item`. A `bombValue` of 10, 20 or 30 first turns the piece into
    // a bomb of that creation value; `isBomb` fires the piece at once instead of marking it.
    engine::Task ThunderEffect(ItemBase* item, int bombValue, bool isBomb);
    // The closing burst of a colour blast, in the bomb's colour.
    void DesDisco();

private:
    // Cells struck step by step outwards from an origin, one lane per direction; the wide cross
    // runs the most, two for each of its three columns and three rows.
    struct Lane {
        int x, y, dx, dy;
    };
    struct Lanes {
        std::array<Lane, 12> lane;
        int count = 0;
    };
    // How a colour blast treats the pieces of its colour.
    enum class ColorBlastKind { Clear, LineOrRow, Circle };

    // The effects shown while a colour blast gathers its bolts.
    struct ColorEffects {
        engine::GameObject* disco = nullptr;
        engine::GameObject* light = nullptr;
    };

    engine::Task LineBlast(bool alongRow);
    // Strikes every lane at steps firstStep, firstStep + 1, ... below stepLimit, waiting after each
    // step that still had a cell on the board.
    engine::Task StrikeLanes(Lanes lanes, int firstStep, int stepLimit);
    engine::Task ColorBlast(ColorBlastKind kind);
    // The colour blasts' opening: busy, cell emptied, picture hidden unless kept, the disco effect
    // playing the colour's animation and its light shown.
    ColorEffects OpenColorBlast(bool hidePicture);
    void CloseColorBlast(const ColorEffects& effects);

    // Strikes the cell: its piece, unless already struck in this move, is struck and remembered.
    void Strike(int x, int y);
    bool IsStruck(const ItemBase* item) const;

    // A short there-and-back squash before a blast.
    void Squash(glm::vec3 to);
    void HidePicture();
    engine::Tween& FadePicture(float delay, float duration);
    glm::vec3 Position() const;
    glm::vec3 CellPosition(int x, int y) const;
    const Pictures* PicturesOf(int kind) const;
};
