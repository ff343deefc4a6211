// Changes the extension of every ".txt" of a folder to ".log" as the
// same-folder mode does, slowly, keeping its journal in its "program folder",
// so that a test can end it half way as a power cut or a kill would.
//   journal_probe.exe PROGRAM_FOLDER DATA_FOLDER

#include "core/session/engine_session.h"
#include "tests/win/disk_run.h"

#include <windows.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    kaeru::win::FreshProgram program(argv[1]);
    WIN32_FIND_DATAA found;
    const std::string data = argv[2];
    HANDLE search = FindFirstFileA((data + "\\*.txt").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 3;
    FindClose(search);

    program.ui.msPerEntry = 40;
    program.state.pathText = data + "\\" + found.cFileName;
    program.state.newExtText = ".log";
    program.state.sameFolderAll = 1;
    kaeru::runExtensionChange(program.state, program.disk, program.ui,
                              kaeru::requestInFields(program.state));
    return 0;
}
