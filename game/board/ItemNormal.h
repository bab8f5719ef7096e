#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ItemBase.h"
#include "game/types/BombType.h"

// An ordinary piece of one of six colours (Value 1 to 6): the pieces the player taps. It shows the
// bomb that its group would leave.
class ItemNormal : public ItemBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    using Pictures = std::array<std::string, ColourCount>;

    // The bomb preview shown: 0 none, 1 line, 2 row, 3 circle, 4 colour. Kept from the piece's last
    // use until the next preview pass sets it.
    int bombType = 0;
    // Per colour (index colour - 1): the plain picture and the pictures with each bomb preview.
    Pictures itemSprite;
    Pictures bomb1Sprite;
    Pictures bomb2Sprite;
    Pictures bomb3Sprite;
    Pictures bomb4Sprite;
    // A glow around the piece, for hints and for the pieces flying into a new bomb.
    engine::GameObject* tipLight = nullptr;
    engine::SpriteRenderer* picture = nullptr;

    // A value of 0 takes a colour of the level at random.
    void Init(int x, int y, int value) override;
    // Struck by a blast: 60 points; the neighbours are not hit.
    void Bomb(bool isShowEffect) override;
    // Cleared with the tapped group; the neighbours are hit once the piece has gone.
    void Match(bool isShowEffect) override;

    // Shows the preview of bomb kind `value` (0 to 4); other values change bombType only.
    void ShowBombType(int value);
    void RefreshSymbol() override;
    void ShowTipLight(bool showLight);
    // The idle hint: glows and swells twice, one second in all.
    void ShowMoveTip();
    engine::Task ShowDesEffect();

private:
    // Both ways of being cleared end so: the piece shrinks away and is recycled.
    void ShrinkAway(bool hitNeighbours);
    // The goals take the piece, with an icon flying from where it stood.
    void CountTowardsGoals();
    const Pictures& PicturesOf(int kind) const;
    // Shows the picture `name`, with or without its colour's symbol as the player chose.
    void ShowPicture(const std::string& name);

    std::string shownPicture_;
};
