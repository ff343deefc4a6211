// kaeru: changes the extension of a file or folder name.
// Start-up runs once, in order, then the main loop takes over for good.

#include "core/app/app_state.h"
#include "core/app/command_line.h"
#include "core/app/locale_rule.h"
#include "core/app/unscramble.h"
#include "win/engine/win_file_system.h"
#include "win/loop/main_loop.h"
#include "win/runtime/held_close.h"
#include "resources/resources.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_path.h"
#include "win/ui/panel_controls.h"
#include "win/ui/win_user_interface.h"
#include "win/ui/window_menu.h"
#include "win/ui/window_set.h"

#include <windows.h>

namespace {

kaeru::AppState state;

bool passesLocaleGate() {
    char language[64] = {};
    GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_ILANGUAGE, language, sizeof language);
    kaeru::LocaleValues values{language, GetUserDefaultLCID(), GetUserDefaultLangID(),
                               GetSystemDefaultLCID(), GetUserDefaultUILanguage()};
    return kaeru::isJapaneseLocale(values);
}

std::string asText(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace kaeru;
    if (!passesLocaleGate()) return 0;
    win::initPlatform(instance);

    setFixedState(state);
    win::answerClosesFrom(state.heldClose);
    setTextState(state, asText(unscramble(textResource)), win::programFolder());
    state.programFile = win::programFile();

    win::WinFileSystem files;
    win::WinUserInterface ui(state);
    state.pathText =
        takeCommandLinePath(win::exactCommandLineArguments(), state.messageTable, files);

    win::createSkinBuffer(state);
    win::loadSkinImage(unscramble(imageResource));
    win::createWindowSet(state);
    win::createPanelControls(state);
    win::installWindowMenu(state, files);
    win::showWindowSet(state);
    win::enterMainLoop(state, files, ui);
}
