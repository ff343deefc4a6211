// What the close button and the title strip show on the screen.

#include "tests/e2e/harness_internal.h"

namespace e2e {

// Finds out which look the close button and the title strip have by comparing screen pixels with
// the skin. closeLook and stripLook capture the rectangle, refuse one of the wrong size, and try
// one look after another until no pixel differs; `none` means that nothing fitted. The two wait
// functions repeat that through waitUntil until the wanted look appears or the time is up.
const char* nameOf(CloseLook look) {
    switch (look) {
    case CloseLook::normal:
        return "normal";
    case CloseLook::hover:
        return "hover";
    case CloseLook::pressed:
        return "pressed";
    case CloseLook::inactive:
        return "inactive";
    default:
        return "none of the four looks";
    }
}

const char* nameOf(StripLook look) {
    switch (look) {
    case StripLook::active:
        return "active";
    case StripLook::inactive:
        return "inactive";
    default:
        return "neither look";
    }
}

CloseLook Kaeru::closeLook() const {
    const RECT r = closeRect();
    if (r.right - r.left != 12 || r.bottom - r.top != 12) return CloseLook::none;
    const Picture shown = Picture::screen(r);
    const CloseLook looks[] = {CloseLook::normal, CloseLook::hover, CloseLook::pressed,
                               CloseLook::inactive};
    // The looks lie side by side in the skin from row 36, in the order of the array, which must
    // stay so: pressed, at index 2, starts at x = 24.
    for (int i = 0; i < 4; ++i)
        if (mismatches(shown, 0, 0, skin(), 12 * i, 36, 12, 12) == 0) return looks[i];
    return CloseLook::none;
}

bool Kaeru::waitForCloseLook(CloseLook look, DWORD timeoutMs) const {
    return waitUntil([&] { return closeLook() == look; }, timeoutMs);
}

StripLook Kaeru::stripLook(const std::string& title) const {
    const RECT r = rectOf(strip_);
    const Picture shown = Picture::screen(r);
    if (shown.width() != 280 || shown.height() != 17) return StripLook::none;
    const std::string text = title.empty() ? messageLine(text::programTitle) : title;
    for (StripLook look : {StripLook::active, StripLook::inactive}) {
        // The active strip takes rows 0 to 16 of the skin and the inactive one rows 18 to 34. The
        // title is then drawn on the copy, since the screen shows both together.
        Picture expected = skin().crop(0, look == StripLook::active ? 0 : 18, 280, 17);
        expected.drawText(3, 3, text, programFont, 10, rgb(255, 255, 255));
        // Everything but the close button, which has looks of its own.
        if (mismatches(shown, 0, 0, expected, 0, 0, 265, 17) == 0 &&
            mismatches(shown, 277, 0, expected, 277, 0, 3, 17) == 0 &&
            mismatches(shown, 265, 0, expected, 265, 0, 12, 3) == 0 &&
            mismatches(shown, 265, 15, expected, 265, 15, 12, 2) == 0)
            return look;
    }
    return StripLook::none;
}

bool Kaeru::waitForStripLook(StripLook look, const std::string& title, DWORD timeoutMs) const {
    return waitUntil([&] { return stripLook(title) == look; }, timeoutMs);
}

} // namespace e2e
