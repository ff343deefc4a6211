#pragma once
// Runs of the engine on a real folder, for the journal and undo tests and
// the probe that is killed half way: the real file operations, the window's
// part answered by the test.

#include "core/app/app_state.h"
#include "core/app/unscramble.h"
#include "core/engine/journal.h"
#include "core/engine/renaming.h"
#include "core/engine/result_report.h"
#include "core/engine/user_interface.h"
#include "win/engine/win_file_system.h"
#include "resources/resources.h"

#include <windows.h>

#include <string>
#include <vector>

namespace kaeru::win {

// Answers every question Yes and records the texts shown.
class QuietUi : public UserInterface {
  public:
    std::vector<std::string> texts;
    DWORD msPerPause = 0;

    int messageBox(const std::string& text, const std::string&, int style) override {
        texts.push_back(text);
        return style == styleYesNo ? answerYes : answerOk;
    }
    void setStatusTitle(const std::string&) override {}
    void pause() override { Sleep(msPerPause); }
    void shortYield() override {}
    void resetFields(const std::string&) override {}
};

// The state of a program whose folder is `programFolder`, as a fresh start
// of it builds it.
inline AppState freshState(const std::string& programFolder) {
    AppState state;
    const auto text = unscramble(textResource);
    setFixedState(state);
    setTextState(state, std::string(text.begin(), text.end()), programFolder);
    return state;
}

// One run over many entries, as a run of the same-folder mode makes it: one
// journal, each entry renamed in turn, one report. `sleepMs` between entries
// lets a test catch the run half way.
inline void runOverEntries(AppState& state, FileSystem& files, UserInterface& ui,
                           const std::vector<std::string>& sources, const std::string& newExt,
                           DWORD sleepMs = 0) {
    RunJournal journal;
    if (!startJournal(state, files, ui, journal)) return;
    RunLogs logs;
    for (const std::string& source : sources) {
        if (!renameCandidate(state, files, ui, source, newExt, logs, journal)) break;
        if (sleepMs) Sleep(sleepMs);
    }
    finishRun(state, files, ui, logs);
}

// What a program started afresh in `programFolder` works with: its state,
// the real file operations and the test's answers.
struct FreshProgram {
    explicit FreshProgram(const std::string& programFolder) : state(freshState(programFolder)) {}
    AppState state;
    WinFileSystem disk;
    QuietUi ui;

    void runOver(const std::vector<std::string>& sources, const std::string& newExt,
                 DWORD sleepMs = 0) {
        runOverEntries(state, disk, ui, sources, newExt, sleepMs);
    }
};

} // namespace kaeru::win
