#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/pieces/ItemObstacle.h"

// A lock over another piece, whose picture shows through: the first hit opens it and leaves the
// covered piece in its cell. Value is the covered kind x 10 + its value; a value of 0 takes a colour
// of the level for the coloured kinds.
class ItemLock : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    std::int32_t lockItemValue = 0;
    ::ItemType lockItemType = ::ItemType::ItemNormal;
    engine::SpriteRenderer* lcokSpriteRenderer = nullptr;
    engine::SpriteRenderer* itemSpriteRenderer = nullptr;
    std::vector<std::string> itemNormalSprite;
    std::vector<std::string> boxNormalSprite;
    std::vector<std::string> boxColorSprite;
    std::vector<std::string> ballNormalSprite;
    std::vector<std::string> ballColorSprite;
    std::vector<std::string> cornSprite;
    std::vector<std::string> iceCreamSprite;
    std::vector<std::string> jellySprite;
    std::vector<std::string> monsterSprite;
    std::vector<std::string> eggSprite;
    std::vector<std::string> flowerSprite;
    std::vector<std::string> cakeSprite;
    std::vector<std::string> jellyBoxSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
    void RefreshSymbol() override;

private:
    // The covered piece's picture: which array, and which entry of it.
    const std::vector<std::string>& CoveredPictures() const;
    int CoveredPictureIndex() const;
};
