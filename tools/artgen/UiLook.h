// The interface's shared shapes, for the families that draw beside Ui: pill and round buttons,
// the gold coin, the piggy bank.
#pragma once

#include <cairo.h>

#include <functional>

#include "Draw.h"

namespace art {

// The dark outline shared by the interface.
Color InterfaceInk();
void DrawPillButton(cairo_t* cr, double w, double h, Color c);
// `glyph` draws centred at (0, 0) in a 100-unit frame.
void DrawIconButton(cairo_t* cr, double w, Color c, const std::function<void()>& glyph);
// Fills the current path white with a soft darker edge, as every glyph on a button.
void FillWhiteGlyph(cairo_t* cr, Color button);
void DrawGoldCoin(cairo_t* cr, double w);
void DrawPiggyBankPicture(cairo_t* cr, double w, double h);

}  // namespace art
