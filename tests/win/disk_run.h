#pragma once
// Runs of the engine on a real folder, for the journal and undo tests and
// the probe that is killed half way: the real file operations, the window's
// part answered by the test.

#include "core/app/app_state.h"
#include "core/engine/run/request_run.h"
#include "core/session/engine_session.h"
#include "core/engine/base/user_interface.h"
#include "win/engine/win_file_system.h"
#include "win/runtime/resource_texts.h"

#include <windows.h>

#include <string>
#include <vector>

namespace kaeru::win {

// Answers every question Yes and records the texts shown.
class QuietUi : public UserInterface {
  public:
    std::vector<std::string> texts;
    // How long each entry of a run waits before it is renamed, so that a
    // test can catch the run half way.
    DWORD msPerEntry = 0;

    int messageBox(const std::string& text, const std::string&, int style) override {
        texts.push_back(text);
        return style == styleYesNo ? answerYes : answerOk;
    }
    void setStatusTitle(const std::string&) override {}
    void shortYield() override {}
    void resetFields(const std::string&, kaeru::KeptFields) override {}
    // Asked before every entry of a run over a list.
    bool closeRequested() override {
        if (msPerEntry) Sleep(msPerEntry);
        return false;
    }
};

// The state of a program whose folder is `programFolder`, as a fresh start
// of it builds it.
inline AppState freshState(const std::string& programFolder) {
    AppState state;
    setTextState(state, win::resourceTexts(), programFolder);
    return state;
}

// One run over many entries, on the road a run of the same-folder mode
// takes once the user agreed: one journal, each entry renamed in turn, one
// report and one closing notice.
inline void runOverEntries(AppState& state, FileSystem& files, UserInterface& ui,
                           const std::vector<std::string>& sources, const std::string& newExt) {
    const EngineContext cx = engineContext(state, files, ui);
    ListedNames names(cx);
    const Plan plan(sources, newExt, std::vector<std::uint16_t>(sources.size(), 0), {});
    runAgreed(cx, names, plan, runJournal(false), RunKind::list, RunCounts{});
}

// What a program started afresh in `programFolder` works with: its state,
// the real file operations and the test's answers.
struct FreshProgram {
    explicit FreshProgram(const std::string& programFolder) : state(freshState(programFolder)) {}
    AppState state;
    WinFileSystem disk;
    QuietUi ui;

    void runOver(const std::vector<std::string>& sources, const std::string& newExt) {
        runOverEntries(state, disk, ui, sources, newExt);
    }
};

} // namespace kaeru::win
