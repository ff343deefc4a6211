#pragma once
// The five controls of the panel, bound to the request state.

#include "core/app/app_state.h"

namespace kaeru::win {

// Window style of the latching buttons: child, visible, first of a group,
// push-like automatic radio button. A click latches it; only the program
// releases it.
constexpr long latchingButtonStyle = 0x50021009;

// The panel's font face, "ＭＳ ゴシック", in code page 932.
extern const char panelFontFace[];

void createPanelControls(AppState& state);

} // namespace kaeru::win
