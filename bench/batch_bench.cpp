// Prints the figures of the same-folder mode and of a selection on a real
// folder:
//   kaeru_batch_bench [--quick | undo]
// kaeru's run from the Yes to the count question to the closing notice,
// beside a bare MoveFileA loop over an identical folder: 2,000 and 10,000
// files without collisions, 1,000 files whose every target is taken, a
// selection of 2,000 files named one by one in the path field; and the
// memory the process holds before and after a 10,000-entry run. --quick
// leaves out the 10,000-file figures (each folder of 10,000 costs about a
// minute to fill and a minute to rename under Wine, and each side runs
// twice) and measures the memory around 2,000 entries. Each count's run is
// also undone and the undo timed beside it; `undo` prints those figures alone.

#include "core/intake/field_paths.h"
#include "core/app/app_state.h"
#include "core/app/unscramble.h"
#include "core/session/engine_session.h"
#include "core/engine/collect/selection.h"
#include "core/session/engine_session.h"
#include "core/engine/base/user_interface.h"
#include "win/engine/file_ops.h"
#include "win/engine/win_file_system.h"
#include "win/runtime/platform.h"
#include "resources/resources.h"
#include "bench/bench_folders.h"
#include "bench/clock.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kaeru::bench::nowMs;

double privateMb() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    // Wine may leave PrivateUsage at 0; PagefileUsage is the same commit
    // charge on Windows.
    const SIZE_T bytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Every question answered Yes, the runtime's real waits, nothing shown; the
// moments of the Yes to the count and of the closing notice noted.
class BatchUi : public kaeru::UserInterface {
  public:
    double yesAt = 0;
    double noticeAt = 0;
    int messageBox(const std::string&, const std::string&, int style) override {
        if ((style & 0xF) == kaeru::styleYesNo) {
            yesAt = nowMs();
            return kaeru::answerYes;
        }
        noticeAt = nowMs();
        return kaeru::answerOk;
    }
    void setStatusTitle(const std::string&) override {}
    void shortYield() override {
        const double t0 = nowMs();
        kaeru::win::shortYield(lastYieldEnd);
        yieldMs += nowMs() - t0;
    }
    void resetFields(const std::string&, kaeru::KeptFields) override {}
    long long lastYieldEnd = 0;
    double yieldMs = 0; // spent dispatching the window's events
};

std::string tempRoot() {
    // Process ids repeat across Wine sessions; the clock makes the name new,
    // so that no folder left by a run that was cut short is measured again.
    return kaeru::bench::tempFolder() + "kaeru-batch-bench-" +
           std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64());
}

using kaeru::bench::removeFolder;

// A fresh folder holding `names`.
std::string makeFolder(const std::string& path, const std::vector<std::string>& names) {
    kaeru::bench::createFolder(path);
    for (const std::string& name : names)
        kaeru::win::writeFile(path + "\\" + name, "x");
    return path;
}

std::vector<std::string> fileNames(int count, const char* ext) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("f" + std::to_string(i) + ext);
    return names;
}

// Renames in the listing's order, as kaeru does: each .txt to `to(name)`,
// its paths made wide as kaeru makes them.
template <typename To> double bareLoop(const std::string& folder, To to) {
    std::vector<std::string> sources;
    for (const std::string& name :
         kaeru::win::listNames(folder + "\\*.txt", kaeru::EntryKind::files))
        sources.push_back(name);
    const double t0 = nowMs();
    int failed = 0;
    for (const std::string& name : sources)
        failed += !MoveFileW(kaeru::win::wideOf(folder + "\\" + name).c_str(),
                             kaeru::win::wideOf(folder + "\\" + to(name)).c_str());
    const double ms = nowMs() - t0;
    if (failed) std::printf("  (%d bare renames failed)\n", failed);
    return ms;
}

// kaeru's same-folder run on `folder`, started from the path of `first`: the
// run from the Yes to the closing notice; `planMs`, when given, gets the time
// from the start of the request to its question (the checks and the plan).
double kaeruRun(const std::string& folder, const std::string& first, kaeru::AppState& state,
                double* planMs = nullptr) {
    kaeru::win::WinFileSystem files;
    BatchUi ui;
    state.pathText = folder + "\\" + first;
    state.newExtText = ".log";
    state.sameFolderAll = 1;
    const double started = nowMs();
    kaeru::runExtensionChange(state, files, ui, kaeru::requestInFields(state));
    if (planMs) *planMs += ui.yesAt - started;
    return ui.noticeAt - ui.yesAt;
}

// kaeru's run over a selection of every .txt of `folder`, in the listing's
// order, as a drop of them all puts it into the path field; `planMs`, when
// given, gets the time from the start of the request to its question.
double kaeruSelectionRun(const std::string& folder, kaeru::AppState& state,
                         double* planMs = nullptr) {
    kaeru::win::WinFileSystem files;
    BatchUi ui;
    std::vector<std::string> paths;
    for (const std::string& name :
         kaeru::win::listNames(folder + "\\*.txt", kaeru::EntryKind::files))
        paths.push_back(folder + "\\" + name);
    state.pathText = kaeru::selectionText(paths);
    state.newExtText = ".log";
    state.sameFolderAll = 0;
    const double started = nowMs();
    kaeru::runExtensionChange(state, files, ui, kaeru::requestInFields(state));
    if (planMs) *planMs += ui.yesAt - started;
    return ui.noticeAt - ui.yesAt;
}

std::string stem(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

struct Figures {
    double kaeru = 0;
    double bare = 0;
    double plan = 0; // from the request to its question, beside kaeru's run
    bool done = true;
};

// kaeru and the bare loop twice each, in the order bare, kaeru, kaeru, bare,
// every time on a fresh folder holding `names`, so that neither side gains
// from what the disk went through before it. The means.
template <typename To>
Figures measure(const std::string& root, const std::vector<std::string>& names, To to,
                const std::string& last, kaeru::AppState& state, bool selection = false) {
    Figures f;
    for (int round = 0; round < 4; ++round) {
        const std::string folder = makeFolder(root + "\\round" + std::to_string(round), names);
        if (round == 0 || round == 3) {
            f.bare += bareLoop(folder, to) / 2;
        } else {
            double plan = 0;
            f.kaeru += (selection ? kaeruSelectionRun(folder, state, &plan)
                                  : kaeruRun(folder, names.front(), state, &plan)) /
                       2;
            f.plan += plan / 2;
            f.done = f.done && kaeru::win::exists(folder + "\\" + last);
        }
        removeFolder(folder);
    }
    return f;
}

void noCollisions(const std::string& root, int count, kaeru::AppState& state) {
    const std::vector<std::string> names = fileNames(count, ".txt");
    const Figures f = measure(
        root, names, [](const std::string& n) { return stem(n) + ".log"; },
        "f" + std::to_string(count - 1) + ".log", state);
    std::printf("%d files .txt to .log, no collisions: kaeru %.0f ms (Yes to closing notice), "
                "bare MoveFileA loop %.0f ms: %.2f x%s\n",
                count, f.kaeru, f.bare, f.kaeru / f.bare, f.done ? "" : " (kaeru's run FAILED)");
    std::printf("  the plan of those %d (the request's checks, listing and names up to its "
                "question) %.0f ms beside their run of %.0f ms: %.3f of it (at most 0.1)\n",
                count, f.plan, f.kaeru, f.plan / f.kaeru);
}

void everyTargetTaken(const std::string& root, int count, kaeru::AppState& state) {
    std::vector<std::string> names = fileNames(count, ".txt");
    for (const std::string& taken : fileNames(count, ".log"))
        names.push_back(taken);
    const Figures f = measure(
        root, names, [](const std::string& n) { return stem(n) + "(2).log"; },
        "f" + std::to_string(count - 1) + "(2).log", state);
    std::printf("%d files whose every target is taken: kaeru %.0f ms, bare MoveFileA loop to the "
                "same numbered names %.0f ms: %.2f x%s\n",
                count, f.kaeru, f.bare, f.kaeru / f.bare, f.done ? "" : " (kaeru's run FAILED)");
}

void selectionOf(const std::string& root, int count, kaeru::AppState& state) {
    const std::vector<std::string> names = fileNames(count, ".txt");
    const Figures f = measure(
        root, names, [](const std::string& n) { return stem(n) + ".log"; },
        "f" + std::to_string(count - 1) + ".log", state, true);
    std::printf("a selection of %d files .txt to .log: kaeru %.0f ms (Yes to closing notice), "
                "bare MoveFileA loop over the same names %.0f ms: %.2f x%s\n",
                count, f.kaeru, f.bare, f.kaeru / f.bare, f.done ? "" : " (kaeru's run FAILED)");
    std::printf("  the selection's question came %.0f ms after the request (its checks and plan)\n",
                f.plan);
}

// kaeru's same-folder run of `count` files and then its undo, each from its
// Yes to its closing notice, on the same folder.
void undoAgainstRun(const std::string& root, int count, kaeru::AppState& state) {
    const std::vector<std::string> names = fileNames(count, ".txt");
    const std::string folder = makeFolder(root + "\\undo" + std::to_string(count), names);
    const double run = kaeruRun(folder, names.front(), state);
    const bool renamed = kaeru::win::exists(folder + "\\f" + std::to_string(count - 1) + ".log");
    kaeru::win::WinFileSystem files;
    BatchUi ui;
    kaeru::runUndo(state, files, ui);
    const double undo = ui.noticeAt - ui.yesAt;
    const double yielded = ui.yieldMs;
    const bool back = kaeru::win::exists(folder + "\\f" + std::to_string(count - 1) + ".txt");
    removeFolder(folder);
    std::printf("%d files .txt to .log and back: the run %.0f ms, its undo %.0f ms: %.2f x "
                "(%.0f ms of the undo in its yields to the window)%s\n",
                count, run, undo, undo / run, yielded,
                renamed && back ? "" : " (a run or the undo FAILED)");
}

// The commit charge around one run, once its lists are gone.
void memoryAround(const std::string& root, int count, kaeru::AppState& state) {
    const std::vector<std::string> names = fileNames(count, ".txt");
    const std::string folder = makeFolder(root + "\\memory", names);
    const double before = privateMb();
    kaeruRun(folder, names.front(), state);
    const double after = privateMb();
    removeFolder(folder);
    std::printf("private memory around a %d-entry run: %.2f MB before, %.2f MB after (%+.2f MB)\n",
                count, before, after, after - before);
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bool undoOnly = argc > 1 && std::strcmp(argv[1], "undo") == 0;
    const std::string root = tempRoot();
    kaeru::bench::createFolder(root);
    // The report goes to a program folder of its own beside the data.
    const std::string program = root + "\\program";
    kaeru::bench::createFolder(program);

    kaeru::AppState state;
    const auto text = kaeru::unscramble(kaeru::textResource);
    kaeru::setTextState(state, std::string(text.begin(), text.end()), program);

    if (!undoOnly) {
        noCollisions(root, 2000, state);
        everyTargetTaken(root, 1000, state);
        selectionOf(root, 2000, state);
        memoryAround(root, quick ? 2000 : 10000, state);
        if (!quick) noCollisions(root, 10000, state);
    }
    undoAgainstRun(root, 2000, state);
    if (!quick) undoAgainstRun(root, 10000, state);

    kaeru::win::changeFolder(root);
    kaeru::win::changeFolder("..");
    removeFolder(program);
    removeFolder(root);
    return 0;
}
