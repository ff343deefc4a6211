// The two ways the program stops: on request, and on an internal error after
// saying what failed.

#include "core/app/text_catalogue.h"
#include "core/app/texts.h"
#include "win/runtime/platform.h"

namespace kaeru::win {

void endProgram(int status) {
    ExitProcess(static_cast<UINT>(status));
}

void errorStop(const std::string& what) {
    // The program's own text: the error stop may come before the resource is
    // decoded.
    MessageBoxA(nullptr, what.c_str(), heldText(text::errorStopTitle),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(3);
}

} // namespace kaeru::win
