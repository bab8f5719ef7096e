// The shops and offers: the gold shop's backdrop, header and cards, gift packs that grow with their
// size, the first-purchase gift, the piggy bank's coins and its full look, the magic wand offer and
// the monster gift, with their map icons.
#include <cmath>
#include <numbers>
#include <string>

#include "SpriteTable.h"
#include "UiLook.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

void DrawShopBackdrop(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillLinear(cr, 0, 0, 0, h, {{0, Hex(0x7CC8FF)}, {0.5, Hex(0x58AEF2)}, {1, Hex(0x3A8CDC)}});
    cairo_new_path(cr);
    // Faint stars scattered over the blue, the same picture every time.
    Dice dice(42);
    for (int i = 0; i < 40; ++i) {
        const double x = dice.Uniform(0, w), y = dice.Uniform(0, h), r = dice.Uniform(10, 26);
        PathStar(cr, x, y, r, r * 0.45, 5, dice.Uniform(0, kPi), 0.3);
        FillSolid(cr, Hex(0xFFFFFF, 0.08));
        cairo_new_path(cr);
    }
}

// The band the gold shop's list slides beneath: blue like the backdrop, glossy, with a shadow
// cast down onto the list.
void DrawShopHeader(cairo_t* cr, double w, double h) {
    const double band = h - 24;
    cairo_rectangle(cr, 0, band, w, 24);
    FillLinear(cr, 0, band, 0, h, {{0, Hex(0x10204A, 0.35)}, {1, Hex(0x10204A, 0)}});
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, band);
    FillLinear(cr, 0, 0, 0, band, {{0, Hex(0x4FA6F0)}, {1, Hex(0x2F7ED2)}});
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, band - 5, w, 5);
    FillSolid(cr, Hex(0x24549E));
    cairo_new_path(cr);
    Gloss(
        cr, [=](cairo_t* p) { cairo_rectangle(p, 0, 0, w, band); }, 0, 0, w, band * 0.4, 0.35);
    cairo_new_path(cr);
}

// A cream card with a warm rim, for one offer of a shop.
void DrawShopCard(cairo_t* cr, double w, double h) {
    const double m = 6, r = 34;
    auto card = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m - 4, r); };
    SoftShadow(cr, int(w), int(h), card, 0, 4, 5, {0.1, 0.05, 0.25, 0.35});
    cairo_new_path(cr);
    card(cr);
    FillLinear(cr, 0, m, 0, h - m, {{0, Hex(0xFFFDF6)}, {1, Hex(0xFBE9CE)}});
    Outline(cr, Hex(0xE0B070), 4);
    cairo_new_path(cr);
}

// A wrapped box with a ribbon cross and a bow, its lid a little wider than the box.
void DrawGiftBox(cairo_t* cr, double x, double y, double s, Color paper, Color ribbon) {
    const Color ink = InterfaceInk();
    const double bw = s, bh = s * 0.72, lidH = s * 0.22;
    auto box = [=](cairo_t* p) { PathRoundRect(p, x - bw / 2, y - bh / 2 + lidH * 0.5, bw, bh, s * 0.06); };
    box(cr);
    FillLinear(cr, 0, y - bh / 2, 0, y + bh / 2, {{0, Lighten(paper, 0.2)}, {1, Darken(paper, 0.12)}});
    Outline(cr, ink, s * 0.035);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - s * 0.08, y - bh / 2 + lidH * 0.5, s * 0.16, bh);
    FillSolid(cr, ribbon);
    cairo_new_path(cr);
    auto lid = [=](cairo_t* p) { PathRoundRect(p, x - bw * 0.56, y - bh / 2 - lidH * 0.5, bw * 1.12, lidH, s * 0.05); };
    lid(cr);
    FillLinear(cr, 0, y - bh / 2 - lidH, 0, y - bh / 2 + lidH, {{0, Lighten(paper, 0.35)}, {1, paper}});
    Outline(cr, ink, s * 0.035);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - s * 0.09, y - bh / 2 - lidH * 0.5, s * 0.18, lidH);
    FillSolid(cr, Lighten(ribbon, 0.1));
    cairo_new_path(cr);
    Gloss(cr, lid, x - bw * 0.5, y - bh / 2 - lidH * 0.5, bw, lidH * 0.6, 0.5);
    // The bow: two loops and a knot.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        PathEllipse(cr, x + side * s * 0.17, y - bh / 2 - lidH * 0.55 - s * 0.08, s * 0.17, s * 0.1);
        FillSolid(cr, ribbon);
        Outline(cr, ink, s * 0.03);
    }
    cairo_new_path(cr);
    PathCircle(cr, x, y - bh / 2 - lidH * 0.6, s * 0.07);
    FillSolid(cr, Darken(ribbon, 0.15));
    Outline(cr, ink, s * 0.03);
    cairo_new_path(cr);
}

// Gift pack `pack` (1 to 6): more and grander boxes as the packs grow.
void DrawGiftPack(cairo_t* cr, double w, double h, int pack) {
    constexpr std::uint32_t papers[6] = {0x5CCB3A, 0x3FA2F0, 0x8E62E0, 0xFF9A1E, 0xF04858, 0xF2B52C};
    const Color paper = Hex(papers[pack - 1]);
    const Color ribbon = pack == 6 ? Hex(0xF04858) : Hex(0xFFD84A);
    if (pack >= 4) {
        Dice dice(static_cast<std::uint32_t>(pack));
        for (int i = 0; i < pack; ++i)
            Sparkle(cr, dice.Uniform(12, w - 12), dice.Uniform(10, h * 0.5), 12, Hex(0xFFF4B0));
    }
    // One box, then a pair, then three, each step a little grander: {x, y, size} as parts of the width.
    struct Box {
        double x, y, size;
    };
    const Box boxes[6][3] = {
        {{0.5, 0.56, 0.58}},
        {{0.5, 0.56, 0.66}},
        {{0.32, 0.46, 0.44}, {0.64, 0.62, 0.5}},
        {{0.3, 0.46, 0.46}, {0.64, 0.62, 0.54}},
        {{0.26, 0.44, 0.4}, {0.76, 0.46, 0.38}, {0.5, 0.64, 0.5}},
        {{0.24, 0.44, 0.42}, {0.78, 0.46, 0.4}, {0.5, 0.64, 0.54}},
    };
    const int count = pack <= 2 ? 1 : pack <= 4 ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        const Box& box = boxes[pack - 1][i];
        const Color tint = i == count - 1 ? paper : i == 0 ? Lighten(paper, 0.25) : Darken(paper, 0.1);
        DrawGiftBox(cr, box.x * w, box.y * h, box.size * w, tint, ribbon);
    }
}

// The first-purchase gift: a golden box with a red bow and a ring of sparkles.
void DrawFirstGift(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    PathCircle(cr, w / 2, h / 2, w * 0.46);
    FillRadial(cr, w / 2, h / 2, 0, w / 2, h / 2, w * 0.46,
               {{0, Hex(0xFFF1A8, 0.9)}, {0.6, Hex(0xFFE07A, 0.35)}, {1, Hex(0xFFE07A, 0)}});
    cairo_new_path(cr);
    DrawGiftBox(cr, w / 2, h * 0.56, w * 0.6, Hex(0xF2B52C), Hex(0xF04858));
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        Sparkle(cr, w / 2 + std::cos(a) * w * 0.4, h / 2 + std::sin(a) * h * 0.4, 14, Hex(0xFFFFFF));
    }
}

// Coins filling the piggy bank's body, drawn over the pig and cut to its fill.
void DrawPiggyBankCoins(cairo_t* cr, double w, double h) {
    const double cx = w * 0.5, cy = h * 0.56, rx = w * 0.4 - 5, ry = h * 0.36 - 5;
    cairo_save(cr);
    PathEllipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    FillLinear(cr, 0, cy - ry, 0, cy + ry, {{0, Hex(0xFFE26A, 0.82)}, {1, Hex(0xE8A214, 0.88)}});
    cairo_new_path(cr);
    // Rows of coins, each row a little offset, heaped to the top.
    const double coin = w * 0.2;
    for (int row = 0; row < 6; ++row)
        for (int col = -1; col < 6; ++col) {
            const double x = cx - rx + col * coin * 0.82 + (row % 2) * coin * 0.41;
            const double y = cy + ry - coin * 0.7 - row * coin * 0.5;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            DrawGoldCoin(cr, coin);
            cairo_restore(cr);
        }
    cairo_restore(cr);
    // The eye stays visible above the coins.
    PathCircle(cr, cx + w * 0.4 * 0.52, cy - h * 0.36 * 0.2, w * 0.4 * 0.07);
    FillSolid(cr, InterfaceInk());
    cairo_new_path(cr);
}

// The full piggy bank: the pig with coins spilling from its slot and sparkles.
void DrawPiggyBankFull(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, 0, h * 0.06);
    cairo_scale(cr, 1, 0.94);
    DrawPiggyBankPicture(cr, w, h);
    DrawPiggyBankCoins(cr, w, h);
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w * (0.36 + 0.12 * i), h * (0.02 + 0.06 * (i % 2)));
        DrawGoldCoin(cr, w * 0.2);
        cairo_restore(cr);
    }
    Sparkle(cr, w * 0.12, h * 0.2, 16, Hex(0xFFF4B0));
    Sparkle(cr, w * 0.9, h * 0.16, 14, Hex(0xFFF4B0));
}

// A magic wand lying from lower left to upper right, a star at its tip.
void DrawWand(cairo_t* cr, double x, double y, double s, double angle) {
    const Color ink = InterfaceInk();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    PathRoundRect(cr, -s * 0.05, -s * 0.1, s * 0.1, s * 0.62, s * 0.05);
    FillLinear(cr, -s * 0.05, 0, s * 0.05, 0, {{0, Hex(0x6A3FC0)}, {0.5, Hex(0x9E74F0)}, {1, Hex(0x5A32A8)}});
    Outline(cr, ink, s * 0.025);
    cairo_new_path(cr);
    cairo_rectangle(cr, -s * 0.05, s * 0.38, s * 0.1, s * 0.06);
    FillSolid(cr, Hex(0xFFD84A));
    cairo_new_path(cr);
    PathStar(cr, 0, -s * 0.22, s * 0.26, s * 0.12, 5, 0, 0.25);
    FillRadial(cr, 0, -s * 0.26, 0, 0, -s * 0.22, s * 0.26, {{0, Hex(0xFFFBD0)}, {1, Hex(0xFFC21E)}});
    Outline(cr, ink, s * 0.03);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void DrawMagicWand(cairo_t* cr, double w, double h) {
    DrawWand(cr, w * 0.5, h * 0.5, w * 0.85, kPi / 5);
    Sparkle(cr, w * 0.2, h * 0.22, 16, Hex(0xFFF4B0));
    Sparkle(cr, w * 0.82, h * 0.32, 12, Hex(0xFFFFFF));
    Sparkle(cr, w * 0.3, h * 0.7, 10, Hex(0xFFFFFF));
}

// Magic wand pack `pack` (1 to 3): one wand, a pair, a fan of wands.
void DrawMagicWandPack(cairo_t* cr, double w, double h, int pack) {
    const int wands = pack == 1 ? 1 : pack == 2 ? 2 : 4;
    for (int i = 0; i < wands; ++i) {
        const double spread = wands == 1 ? 0 : (i - (wands - 1) / 2.0) * 0.38;
        DrawWand(cr, w * 0.5 + spread * w * 0.22, h * 0.56, w * 0.7, spread);
    }
    Sparkle(cr, w * 0.18, h * 0.18, 14, Hex(0xFFF4B0));
    if (pack >= 2) Sparkle(cr, w * 0.84, h * 0.2, 12, Hex(0xFFFFFF));
}

// The monster: a round, friendly purple creature with horns and one big eye, holding a gift.
void DrawMonster(cairo_t* cr, double w, double h) {
    const Color ink = InterfaceInk();
    const Color fur = Hex(0x9E6CF0);
    const double cx = w * 0.5, cy = h * 0.46, r = w * 0.34;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * r * 0.45, cy - r * 0.75);
        cairo_line_to(cr, cx + side * r * 0.8, cy - r * 1.25);
        cairo_line_to(cr, cx + side * r * 0.85, cy - r * 0.55);
        cairo_close_path(cr);
        FillSolid(cr, Hex(0xFFE8B0));
        Outline(cr, ink, 3);
    }
    auto body = [=](cairo_t* p) { PathEllipse(p, cx, cy, r, r * 0.95); };
    SoftShadow(cr, int(w), int(h), body, 0, 4, 6, {0.2, 0.05, 0.3, 0.35});
    cairo_new_path(cr);
    body(cr);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.4, 4, cx, cy, r * 1.1, {{0, Lighten(fur, 0.4)}, {1, fur}});
    Outline(cr, ink, 4);
    cairo_new_path(cr);
    Gloss(cr, body, cx - r * 0.7, cy - r * 0.95, r * 1.4, r * 0.6, 0.45);
    cairo_new_path(cr);
    PathCircle(cr, cx, cy - r * 0.25, r * 0.3);
    FillSolid(cr, Hex(0xFFFFFF));
    Outline(cr, ink, 3);
    cairo_new_path(cr);
    PathCircle(cr, cx + r * 0.05, cy - r * 0.22, r * 0.14);
    FillSolid(cr, ink);
    cairo_new_path(cr);
    PathCircle(cr, cx + r * 0.0, cy - r * 0.28, r * 0.05);
    FillSolid(cr, Hex(0xFFFFFF));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.12, r * 0.3, 0.15 * kPi, 0.85 * kPi);
    Outline(cr, ink, 4);
    cairo_new_path(cr);
    // The gift in its arms.
    DrawGiftBox(cr, cx, cy + r * 0.85, w * 0.36, Hex(0x5CCB3A), Hex(0xFFD84A));
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        PathEllipse(cr, cx + side * w * 0.2, cy + r * 0.8, w * 0.07, w * 0.05);
        FillSolid(cr, fur);
        Outline(cr, ink, 3);
    }
    cairo_new_path(cr);
}

}  // namespace

void AddShopSprites(SpriteTable& table) {
    const Color purple = Hex(0x8E62E0), pink = Hex(0xFF7AB0);
    table.push_back({"ShopBackdrop", 360, 640, DrawShopBackdrop});
    table.push_back({"ShopHeader", 720, 250, DrawShopHeader, {40, 20, 40, 40}});
    table.push_back({"ShopCard", 160, 160, DrawShopCard, {44, 44, 44, 48}});
    table.push_back({"ButtonGrey",
                     300,
                     110,
                     [](cairo_t* cr, double w, double h) { DrawPillButton(cr, w, h, Hex(0xA8A8B4)); },
                     {58, 54, 58, 54}});
    for (int pack = 1; pack <= 6; ++pack)
        table.push_back({"GiftPack" + std::to_string(pack), 190, 190,
                         [pack](cairo_t* cr, double w, double h) { DrawGiftPack(cr, w, h, pack); }});
    table.push_back({"FirstGift", 170, 170, DrawFirstGift});
    table.push_back({"PiggyBankCoins", 190, 160, DrawPiggyBankCoins});
    table.push_back({"PiggyBankFull", 190, 160, DrawPiggyBankFull});
    table.push_back({"MagicWand", 150, 150, DrawMagicWand});
    for (int pack = 1; pack <= 3; ++pack)
        table.push_back({"MagicWandPack" + std::to_string(pack), 150, 150,
                         [pack](cairo_t* cr, double w, double h) { DrawMagicWandPack(cr, w, h, pack); }});
    table.push_back({"MonsterGift", 300, 280, DrawMonster});
    table.push_back({"IconMagicWand", 110, 110, [=](cairo_t* cr, double w, double) {
                         DrawIconButton(cr, w, purple, [&] { DrawWand(cr, 0, 6, 90, kPi / 5); });
                     }});
    table.push_back({"IconMonsterGift", 110, 110, [=](cairo_t* cr, double w, double) {
                         DrawIconButton(cr, w, pink, [&] {
                             cairo_save(cr);
                             cairo_translate(cr, -50, -48);
                             DrawMonster(cr, 100, 94);
                             cairo_restore(cr);
                         });
                     }});
}

}  // namespace art
