#include "win/runtime/held_keys.h"

#include <bitset>

namespace kaeru::win {

namespace {

// The keys held down when a question opened, each hidden until it comes up;
// the hook procedure has no other way to them.
std::bitset<256> held;
int depth = 0;

// The modifiers answer nothing by themselves, and a Shift held on purpose
// must still shift the keys pressed with it.
bool isModifier(int key) {
    switch (key) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
        return true;
    default:
        return false;
    }
}

bool isMouseButton(int key) {
    return key == VK_LBUTTON || key == VK_RBUTTON || key == VK_MBUTTON || key == VK_XBUTTON1 ||
           key == VK_XBUTTON2;
}

// The thread's key state is read in one call: a GetKeyState per key asks
// the window system each time (under Wine a call to its server, 255 of them
// about 20 ms), which the question would make its user wait for.
bool isDown(int key, const BYTE (&threadKeys)[256]) {
    return (threadKeys[key] & 0x80) || (GetAsyncKeyState(key) & 0x8000);
}

// Bit 31 of the flags: the key is coming up.
LRESULT CALLBACK ignoreHeldKeys(int code, WPARAM key, LPARAM flags) {
    if (code >= 0 && key < held.size() && held[key]) {
        if (code == HC_ACTION && (static_cast<unsigned long long>(flags) & 0x80000000ULL))
            held[key] = false;
        return 1; // the message is dropped
    }
    return CallNextHookEx(nullptr, code, key, flags);
}

} // namespace

HeldKeysIgnored::HeldKeysIgnored() {
    BYTE threadKeys[256] = {};
    GetKeyboardState(threadKeys);
    for (int key = 1; key < static_cast<int>(held.size()); ++key)
        if (!isModifier(key) && !isMouseButton(key) && isDown(key, threadKeys)) held[key] = true;
    // The outermost question sets the thread's one hook, for all of them.
    if (depth++ == 0)
        hook_.reset(SetWindowsHookExW(WH_KEYBOARD, ignoreHeldKeys, nullptr, GetCurrentThreadId()));
}

HeldKeysIgnored::~HeldKeysIgnored() {
    if (--depth > 0) return;
    hook_.reset();
    // A key still held when the question closed is the next one's to judge.
    held.reset();
}

} // namespace kaeru::win
