// Loads a skin that is not a picture, as a damaged program would: the
// runtime's error stop must say what failed and end the process.

#include "win/runtime/platform.h"
#include "win/ui/window_set.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    kaeru::win::initPlatform(instance);
    kaeru::win::createSkinBuffer();
    const char junk[] = "not a picture";
    kaeru::win::loadSkinImage(std::vector<std::uint8_t>(junk, junk + sizeof junk));
    return 0; // not reached
}
