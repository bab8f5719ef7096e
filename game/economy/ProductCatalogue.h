#pragma once
#include <array>
#include <string_view>

#include "game/types/RewardVector.h"

enum class ProductKind { GoldPack, GiftPack, PiggyBank, FirstPurchaseGift, MagicWandPack, MonsterGift };

// One product sold for money. `number` is what the host is asked for and answers with, `pack` its
// place among the products of its kind (from 0), `price` the label shown: the host makes the real
// charge.
struct Product {
    int number;
    ProductKind kind;
    int pack;
    std::string_view price;
    // The piggy bank gives what it holds when bought, so its goods here are none.
    RewardVector goods;
};

// Everything the game sells for money, for the shops that show and sell it and for the purchase
// that grants it when the host answers.
class ProductCatalogue {
public:
    static constexpr int kGoldPacks = 6;
    static constexpr int kGiftPacks = 6;
    static constexpr int kMagicWandPacks = 3;
    static constexpr int kProducts = kGoldPacks + kGiftPacks + 1 + 1 + kMagicWandPacks + 1;

    // Every product, numbered from 1 in this order.
    static const std::array<Product, kProducts>& All();
    // Nothing for a number that is no product: the number may come from outside.
    static const Product* Find(int number);
    // Throws std::out_of_range for a pack its kind does not have.
    static const Product& Of(ProductKind kind, int pack = 0);
    // What `product` gives were it bought now.
    static RewardVector Goods(const Product& product);
};
