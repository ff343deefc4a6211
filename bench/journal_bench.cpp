// Prints what the journal costs a run and what an undo takes, on a real
// folder: a run of N files on the road the same-folder mode takes, with and
// without its journal, and the undo of the journaled run.
//   journal_bench [N]

#include "core/app/app_state.h"
#include "core/app/unscramble.h"
#include "core/engine/record/journal_file.h"
#include "core/engine/record/journal_text.h"
#include "core/engine/rename/rename_road.h"
#include "core/engine/run/request_run.h"
#include "core/session/engine_session.h"
#include "win/engine/file_ops.h"
#include "core/engine/base/user_interface.h"
#include "win/engine/win_file_system.h"
#include "resources/resources.h"
#include "bench/bench_folders.h"
#include "bench/clock.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using kaeru::bench::nowMs;

class QuietUi : public kaeru::UserInterface {
  public:
    int messageBox(const std::string&, const std::string&, int style) override {
        return style == kaeru::styleYesNo ? kaeru::answerYes : kaeru::answerOk;
    }
    void setStatusTitle(const std::string&) override {}
    void shortYield() override {}
    void resetFields(const std::string&, kaeru::KeptFields) override {}
};

std::string makeFolder(const std::string& name, int files) {
    const std::string folder = kaeru::bench::tempFolder() + name;
    kaeru::bench::createFolder(folder);
    for (int i = 0; i < files; ++i) {
        const std::string path = folder + "\\f" + std::to_string(i) + ".txt";
        CloseHandle(CreateFileW(kaeru::win::wideOf(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    return folder;
}

using kaeru::bench::removeFolder;

// Milliseconds for renaming every file of the folder to ".log": with the
// journal, the run the same-folder mode makes once the user agreed; without
// it, the same road with a journal that is not kept.
double timedRun(kaeru::AppState& state, kaeru::FileSystem& disk, kaeru::UserInterface& ui,
                const std::string& folder, int files, bool journal) {
    std::vector<std::string> entries;
    for (int i = 0; i < files; ++i)
        entries.push_back(folder + "\\f" + std::to_string(i) + ".txt");
    const kaeru::EngineContext cx = kaeru::engineContext(state, disk, ui);
    const kaeru::Plan plan(entries, ".log", std::vector<std::uint16_t>(entries.size(), 0), {});
    const double start = nowMs();
    kaeru::ListedNames names(cx);
    if (journal) {
        kaeru::runAgreed(cx, names, plan, kaeru::runJournal(false), kaeru::RunKind::list,
                         kaeru::RunCounts{});
    } else {
        kaeru::RunJournal notKept;
        kaeru::RunPacing pacing(cx, entries.size(), kaeru::text::progress);
        kaeru::RenamePass pass{cx, notKept, names, pacing, {}};
        kaeru::RoadRules rules;
        rules.numbering = &plan.newExt;
        kaeru::renameAll(pass, plan, rules);
    }
    return nowMs() - start;
}

} // namespace

int main(int argc, char** argv) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 500;
    kaeru::AppState state;
    const auto text = kaeru::unscramble(kaeru::textResource);
    const std::string programFolder = makeFolder("kaeru-bench-program", 0);
    kaeru::setTextState(state, std::string(text.begin(), text.end()), programFolder);
    kaeru::win::WinFileSystem disk;
    QuietUi ui;

    const std::string plain = makeFolder("kaeru-bench-plain", files);
    const double without = timedRun(state, disk, ui, plain, files, false);
    const std::string kept = makeFolder("kaeru-bench-journal", files);
    const double with = timedRun(state, disk, ui, kept, files, true);
    std::printf("a run of %d files: %.1f ms without a journal, %.1f ms with it (%.3f ms more a "
                "file)\n",
                files, without, with, (with - without) / files);

    const double start = nowMs();
    kaeru::runUndo(state, disk, ui);
    const double undo = nowMs() - start;
    const bool back = kaeru::win::exists(kept + "\\f0.txt");
    std::printf("the undo of that run: %.1f ms%s\n", undo, back ? "" : " (undo FAILED)");

    removeFolder(plain);
    removeFolder(kept);
    removeFolder(programFolder);
    return 0;
}
