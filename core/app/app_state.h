#pragma once
// The program-wide state: one flat record of named values shared by every
// subsystem. Window handles are kept as integers so the portable core can
// compare them without <windows.h>.

#include "core/app/own_files.h"
#include "core/app/text_catalogue.h"
#include "core/intake/intake.h"
#include "core/ui/field_keys.h"
#include "core/loop/close_hold.h"
#include "core/loop/idle_wait.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kaeru {

using WindowHandle = std::intptr_t;

// What a pass of the main loop samples at its start.
struct PassSample {
    // The left mouse button is held down.
    bool leftButtonDown = false;
    // The foreground window; -1 before the first pass.
    WindowHandle foregroundWindow = -1;
};

struct AppState {
    // The title on the strip and in the caption: a status text replaces the
    // program title during a run, and each loop entry puts it back.
    std::string title;
    // What this pass sampled.
    PassSample pass;
    // The foreground window the strip was last drawn for; -1 before.
    WindowHandle lastForeground = -1;
    // Main-loop passes since the last pause.
    int passesSincePause = 0;
    // Every text a user reads, by its name in text::.
    TextCatalogue texts;
    // 1 while the same-folder box is ticked.
    int sameFolderAll = 0;
    // The path field's text.
    std::string pathText;
    // The extension field's text.
    std::string newExtText;
    // The two fields' texts as a run of the extension change took them: a
    // field whose text differs at the run's end was typed into meanwhile.
    std::string pathTextAtRun;
    std::string newExtTextAtRun;
    // The program's folder and its own files there.
    OwnFiles ownFiles;
    // True once a run could not replace the journal of an earlier run: what
    // that journal records is not the last run's, and no undo may use it
    // until a later run has replaced it.
    bool journalOutdated = false;

    // Carried by the main loop from one pass to the next:
    //
    // The close button was pressed and not yet released.
    bool closePressed = false;
    // A press on the strip, noted for the next pass to act on.
    bool stripPressPending = false;
    // The program's own window-menu item chosen and not yet taken; 0 when none.
    unsigned menuCommand = 0;
    // What arrives for the path field, and the field's last intake.
    Intake intake;
    // The hold on close requests while a run is under way, and what the
    // session is told meanwhile.
    CloseWait closeWait;
    // The field that had the focus last and the one Enter went down in.
    FieldKeys fieldKeys;
    // What the rest after a pass hands to the next rest.
    IdleRest idleRest;
    // When the run's last short yield ended, in performance-counter ticks.
    long long lastYieldEnd = 0;
};

// The texts, the title, the request state and the own files, taken from the
// decoded text resource. `programFolder` has no trailing backslash except at
// a drive root; `programFile` is empty where none is known.
void setTextState(AppState& state, const std::string& decodedText, const std::string& programFolder,
                  const std::string& programFile = {});

} // namespace kaeru
