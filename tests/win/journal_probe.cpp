// Changes the extension of every ".txt" of a folder to ".log" as the
// same-folder mode does, slowly, keeping its journal in its "program folder",
// so that a test can end it half way as a power cut or a kill would.
//   journal_probe.exe PROGRAM_FOLDER DATA_FOLDER

#include "core/session/engine_session.h"
#include "tests/win/disk_run.h"
#include "win/runtime/scoped_win.h"
#include "win/runtime/wide_text.h"

#include <windows.h>

#include <shellapi.h>

int main() {
    int count = 0;
    wchar_t** given = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string programFolder, data;
    const bool read = given && count == 3 && kaeru::win::textOf(given[1], programFolder) &&
                      kaeru::win::textOf(given[2], data);
    if (given) LocalFree(given);
    if (!read) return 2;
    kaeru::win::FreshProgram program(programFolder);
    std::string name;
    {
        WIN32_FIND_DATAW found;
        const kaeru::win::ScopedFindHandle search(
            FindFirstFileW(kaeru::win::wideOf(data + "\\*.txt").c_str(), &found));
        if (!search || !kaeru::win::textOf(found.cFileName, name)) return 3;
    }

    program.ui.msPerEntry = 40;
    program.state.pathText = data + "\\" + name;
    program.state.newExtText = ".log";
    program.state.sameFolderAll = 1;
    kaeru::runExtensionChange(program.state, program.disk, program.ui,
                              kaeru::requestInFields(program.state));
    return 0;
}
