#pragma once
// What arrives for the path field between two passes of the main loop, and
// what the field's last intake was: files dropped onto a window, the paths a
// later copy of the program handed over, the command line, a paste.

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru {

struct Intake {
    // The paths of the last drop not yet taken, as the system gave them: files
    // dropped onto a window, or the paths a later copy of the program handed
    // over. `refusedNames` are the names that could not be taken, as they
    // show, from this copy's command line or a paste into the path field;
    // `droppedRefused` counts those a later copy could not take and did not
    // name. All are told at the next pass, by name where known.
    // `handedOver` asks the window to come to the front.
    std::vector<std::wstring> droppedPaths;
    std::vector<std::string> refusedNames;
    std::size_t droppedRefused = 0;
    bool handedOver = false;
    // When the first copy that handed `droppedPaths` over started, and when
    // the last of them arrived (ms of the system's clock); 0 for a drop onto
    // a window.
    long long droppedStartedMs = 0;
    long long droppedArrivedMs = 0;
    // The path field's last intake from a copy of the program (this one's
    // command line, or a hand-over): when it arrived, and the field's text
    // as it left it. Copies started together join it (core/intake/arrivals.h).
    long long intakeArrivedMs = 0;
    std::string intakeText;
    // The names the code page cannot hold that were left out when a drop,
    // the command line or a hand-over last filled the path field, with the
    // text it was filled with: a run over that very text counts them in its
    // question and its notice.
    struct LeftOutNames {
        std::string fieldText;
        std::size_t count = 0;
    } leftOutNames;
};

} // namespace kaeru
