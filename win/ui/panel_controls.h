#pragma once
// The five controls of the panel, bound to the request state.

#include "core/app/app_state.h"

#include <windows.h>

namespace kaeru::win {

// Window style of the latching buttons: a push-like automatic radio button,
// first of its group. A click latches it; only the program releases it.
constexpr long latchingButtonStyle =
    WS_CHILD | WS_VISIBLE | WS_GROUP | BS_PUSHLIKE | BS_AUTORADIOBUTTON;
static_assert(latchingButtonStyle == 0x50021009, "the latching buttons' style");

void createPanelControls(AppState& state);

} // namespace kaeru::win
