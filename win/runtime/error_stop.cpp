// The two ways the program stops: on request, and on an internal error after
// saying what failed.

#include "win/runtime/platform.h"

namespace kaeru::win {

void endProgram(int status) {
    ExitProcess(static_cast<UINT>(status));
}

void errorStop(const std::string& what) {
    // "実行時エラー" (runtime error) in code page 932.
    const std::string title = "\x8e\xc0\x8d\x73\x8e\x9e\x83\x47\x83\x89\x81\x5b";
    MessageBoxA(nullptr, what.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(3);
}

} // namespace kaeru::win
