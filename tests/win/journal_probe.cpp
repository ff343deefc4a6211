// Changes the extension of every "f*.txt" of a folder to ".log", one entry
// at a time and slowly, keeping its journal in its "program folder", so that
// a test can end it half way as a power cut or a kill would.
//   journal_probe.exe PROGRAM_FOLDER DATA_FOLDER

#include "tests/win/disk_run.h"

#include <windows.h>

#include <algorithm>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string programFolder = argv[1], data = argv[2];
    std::vector<std::string> sources;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((data + "\\f*.txt").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 3;
    do {
        sources.push_back(data + "\\" + found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(sources.begin(), sources.end());

    kaeru::win::FreshProgram(programFolder).runOver(sources, ".log", 40);
    return 0;
}
