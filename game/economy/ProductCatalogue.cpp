/*
 * Holds the products in one compile-time table and answers lookups from it by number or by kind
 * and pack. The table's order is the numbering, which Find relies on to turn a number straight
 * into an index. Goods is the way to learn what a product gives, since the piggy bank's row is
 * empty and its content is read from the game's data at the time of the call.
 */
#include "game/economy/ProductCatalogue.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/ManagerData.h"

namespace {
constexpr int kToolCount = 7;

constexpr RewardVector Gold(int gold) {
    RewardVector goods{};
    goods[RewardIndex::Gold] = gold;
    return goods;
}

constexpr RewardVector GoldAndEveryTool(int gold, int each) {
    RewardVector goods = Gold(gold);
    // Tools count from 1, entries from FirstTool: tool 7 goes to FirstTool + 6.
    for (int tool = 1; tool <= kToolCount; ++tool) goods[RewardIndex::FirstTool + tool - 1] = each;
    return goods;
}

constexpr RewardVector GoldAndWands(int gold, int wands) {
    RewardVector goods = Gold(gold);
    goods[RewardIndex::FirstTool] = wands;
    return goods;
}

constexpr RewardVector WithLives(RewardVector goods, int lives) {
    goods[RewardIndex::Life] = lives;
    return goods;
}

using enum ProductKind;
constexpr std::array<Product, ProductCatalogue::kProducts> kTable{{
    {1, GoldPack, 0, "$1.99", Gold(150)},
    {2, GoldPack, 1, "$5.99", Gold(500)},
    {3, GoldPack, 2, "$9.99", Gold(1000)},
    {4, GoldPack, 3, "$22.99", Gold(2500)},
    {5, GoldPack, 4, "$39.99", Gold(5000)},
    {6, GoldPack, 5, "$79.99", Gold(10000)},
    {7, GiftPack, 0, "$1.99", GoldAndEveryTool(200, 1)},
    {8, GiftPack, 1, "$6.99", GoldAndEveryTool(500, 1)},
    {9, GiftPack, 2, "$15.99", GoldAndEveryTool(1000, 3)},
    {10, GiftPack, 3, "$35.99", GoldAndEveryTool(2500, 5)},
    {11, GiftPack, 4, "$59.99", GoldAndEveryTool(5000, 8)},
    {12, GiftPack, 5, "$99.99", GoldAndEveryTool(10000, 20)},
    {13, PiggyBank, 0, "$2.99", {}},
    {14, FirstPurchaseGift, 0, "$0.99", WithLives(GoldAndWands(150, 1), 5)},
    {15, MagicWandPack, 0, "$0.99", GoldAndWands(80, 1)},
    {16, MagicWandPack, 1, "$2.99", GoldAndWands(100, 5)},
    {17, MagicWandPack, 2, "$4.99", GoldAndWands(150, 8)},
    {18, MonsterGift, 0, "$4.99", WithLives(GoldAndEveryTool(0, 2), 5)},
}};
// Runs at compile time: a row added or moved out of order stops the build, where Find would
// otherwise return the wrong product.
constexpr bool NumberedInOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].number != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(NumberedInOrder(), "products are numbered from 1 in table order");
}  // namespace

const std::array<Product, ProductCatalogue::kProducts>& ProductCatalogue::All() { return kTable; }

const Product* ProductCatalogue::Find(int number) {
    if (number < 1 || number > kProducts) return nullptr;
    return &kTable[static_cast<std::size_t>(number - 1)];
}

// The reference points into the static table and stays valid for the whole run.
const Product& ProductCatalogue::Of(ProductKind kind, int pack) {
    const auto found =
        std::ranges::find_if(kTable, [&](const Product& p) { return p.kind == kind && p.pack == pack; });
    if (found == kTable.end()) throw std::out_of_range("no such pack in the product catalogue");
    return *found;
}

// For the piggy bank two calls can differ: ShopPurchase asks once before the request and again on
// delivery.
RewardVector ProductCatalogue::Goods(const Product& product) {
    if (product.kind != ProductKind::PiggyBank) return product.goods;
    return Gold(ManagerData::Instance()->dataGold.GetPiggyBankGoldValue());
}
