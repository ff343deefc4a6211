// kaeru: changes the extension of a file or folder name.
// Start-up runs once, in order, then the main loop takes over for good.

#include "core/app/app_state.h"
#include "core/app/locale_rule.h"
#include "core/app/texts.h"
#include "core/app/unscramble.h"
#include "core/engine/base/own_paths.h"
#include "core/intake/field_paths.h"
#include "core/intake/command_line.h"
#include "core/text/path_parts.h"
#include "resources/resources.h"
#include "win/engine/win_file_system.h"
#include "win/loop/main_loop.h"
#include "win/runtime/platform.h"
#include "win/runtime/resource_texts.h"
#include "win/runtime/wide_text.h"
#include "win/ui/file_drop.h"
#include "win/ui/one_copy.h"
#include "win/ui/panel_controls.h"
#include "win/ui/win_user_interface.h"
#include "win/ui/window_events.h"
#include "win/ui/window_ids.h"
#include "win/ui/window_menu.h"
#include "win/ui/window_set.h"

#include <windows.h>

namespace {

bool passesLocaleGate() {
    wchar_t wide[64] = {};
    GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_ILANGUAGE, wide, 64);
    std::string language;
    kaeru::win::textOf(wide, language);
    kaeru::LocaleValues values{language, GetUserDefaultLCID(), GetUserDefaultLangID(),
                               GetSystemDefaultLCID(), GetUserDefaultUILanguage()};
    return kaeru::isJapaneseLocale(values);
}

// The paths of the path field's text, wide and full, as a copy that already
// runs takes them: resolved here, where they were found, since that copy's
// current folder may be any other.
std::vector<std::wstring> handedPaths(const std::string& fieldText, kaeru::FileSystem& files) {
    std::vector<std::wstring> wide;
    for (const std::string& path : kaeru::fieldPaths(fieldText)) {
        const std::string full = files.fullPath(path);
        if (!full.empty()) wide.push_back(kaeru::win::wideOf(full));
    }
    return wide;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace kaeru;
    if (!passesLocaleGate()) return 0;
    win::initPlatform(instance);

    // The state lives as long as the program: the main loop never returns.
    AppState state;
    const std::string programFile = win::programFile();
    setTextState(state, win::resourceTexts(), containingFolder(programFile), programFile);
    win::setBoxCaption(state.texts[text::programTitle]);

    win::WinFileSystem files;
    identifyProgramFile(state.ownFiles, files);
    win::WinUserInterface ui(state);
    const win::ExactCommandLine command = win::exactCommandLine(GetCommandLineW());
    // The command line names entries of the folder the program was started
    // in, which is still the current one here.
    state.pathText = takeCommandLineText(command.whole, command.arguments, files);
    std::vector<std::wstring> handed = handedPaths(state.pathText, files);
    // Names that cannot be taken are handed over as they are, for the copy
    // that runs to tell them by name.
    handed.insert(handed.end(), command.refused.begin(), command.refused.end());
    win::enterProgramFolder();
    win::FolderClaim claim;
    if (!win::claimProgramFolder(claim, state.ownFiles.folder, handed, 0)) return 0;
    // Names that cannot be taken are told by name at the first pass, once
    // the window is up, as for a drop.
    for (const std::wstring& refused : command.refused)
        state.intake.refusedNames.push_back(win::shownText(refused));
    state.intake.leftOutNames = {state.pathText, command.refused.size()};
    state.intake.intakeText = state.pathText;

    win::createSkinBuffer();
    win::loadSkinImage(unscramble(imageResource));
    win::createWindowSet(state.title);
    // Bound before the controls exist: a field notes its focus from the first.
    const win::WindowBindings bindings = win::windowBindings(state, files);
    win::bindWindows(win::surfaceWindow(surface::mainWindow), bindings);
    win::createPanelControls(state);
    win::installWindowMenu(state);
    win::acceptDrops();
    win::publishMainWindow(claim, win::surfaceWindow(surface::mainWindow));
    // The paths of this copy's command line arrive now: copies started
    // before, which waited for the window, join theirs to them.
    state.intake.intakeArrivedMs = win::systemClockMs();
    win::showWindowSet();
    win::enterMainLoop(state, files, ui);
}
