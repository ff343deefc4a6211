// The two ways the program stops: on request, and on an internal error after
// saying what failed.

#include "core/app/text_catalogue.h"
#include "core/app/texts.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"

namespace kaeru::win {

void endProgram(int status) {
    ExitProcess(static_cast<UINT>(status));
}

void errorStop(const std::string& what) {
    // A text the program holds itself: the error stop may come before the
    // resource is decoded.
    static const TextCatalogue held;
    MessageBoxW(nullptr, wideOf(what).c_str(), wideOf(held[text::errorStopTitle]).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(3);
}

} // namespace kaeru::win
