#pragma once
// What the panel's fields remember between two key or focus events: the field
// that had the keyboard focus last (given it again when one of the program's
// windows gets the focus back) and the field in which Enter went down and has
// not come up yet; and whether a field's own menu may open (not while a run
// works: the menu's modal loop would hold the run until it closes). Window
// handles as integers, as in the application state.

#include <cstdint>

namespace kaeru {

struct FieldKeys {
    std::intptr_t lastFocused = 0;
    std::intptr_t enterPressedIn = 0;
    bool menusHeld = false;
};

} // namespace kaeru
