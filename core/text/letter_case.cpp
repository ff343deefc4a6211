#include "core/text/letter_case.h"

namespace kaeru {

namespace {

// In a block where capital and small letter alternate, the small one is the
// odd (or, with `smallEven`, the even) code of the two.
char32_t pairedCapital(char32_t c, bool smallEven) {
    return (c % 2 == 0) == smallEven ? c - 1 : c;
}

char32_t latinCapital(char32_t c) {
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20; // à-þ, not ÷
    if (c == 0xFF) return 0x178;                              // ÿ
    // Latin Extended-A. İ, ı, ĸ, ŉ and ſ have no capital of their own length.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return pairedCapital(c, false);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return pairedCapital(c, true);
    return c;
}

char32_t greekCapital(char32_t c) {
    if (c == 0x371 || c == 0x373 || c == 0x377) return c - 1;
    if (c >= 0x37B && c <= 0x37D) return c + 0x82; // ͻ-ͽ
    if (c == 0x3AC) return 0x386;                  // ά
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25; // έ-ί
    if (c == 0x3C2) return 0x3A3;                  // ς
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20; // α-ω, ϊ, ϋ
    if (c == 0x3CC) return 0x38C;                  // ό
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F; // ύ, ώ
    if (c >= 0x3D8 && c <= 0x3EF) return pairedCapital(c, false);
    return c;
}

char32_t cyrillicCapital(char32_t c) {
    if (c >= 0x430 && c <= 0x44F) return c - 0x20; // а-я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50; // ѐ-џ
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return pairedCapital(c, false);
    if (c >= 0x4C1 && c <= 0x4CE) return pairedCapital(c, true);
    if (c == 0x4CF) return 0x4C0; // ӏ
    return c;
}

} // namespace

char32_t upperCaseOf(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    if (c < 0x180) return latinCapital(c);
    if (c >= 0x370 && c < 0x400) return greekCapital(c);
    if (c >= 0x400 && c < 0x530) return cyrillicCapital(c);
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20; // ａ-ｚ
    return c;
}

} // namespace kaeru
