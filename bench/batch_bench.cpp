// Prints the figures of the same-folder mode on a real folder:
//   kaeru_batch_bench [--quick]
// kaeru's run from the Yes to the count question to the closing notice,
// beside a bare MoveFileA loop over an identical folder: 2,000 and 10,000
// files without collisions, 1,000 files whose every target is taken; and the
// memory the process holds before and after a 10,000-entry run. --quick
// leaves out the 10,000-file figures (each folder of 10,000 costs about a
// minute to fill and a minute to rename under Wine).

#include "core/app/app_state.h"
#include "core/app/unscramble.h"
#include "core/engine/extension_change.h"
#include "core/engine/host.h"
#include "win/engine/file_ops.h"
#include "win/engine/win_host.h"
#include "win/runtime/platform.h"
#include "resources/resources.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

double nowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double privateMb() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    return static_cast<double>(counters.PrivateUsage) / (1024.0 * 1024.0);
}

// The real file system; every question answered Yes; the moments of the Yes
// to the count and of the closing notice noted.
class BatchHost : public kaeru::win::FileSystemHost {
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
    void pause() override { kaeru::win::pause(1); }
    void shortYield() override { kaeru::win::shortYield(); }
    void resetFields(const std::string&) override {}
};

std::string tempRoot() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + "kaeru-batch-bench-" + std::to_string(GetCurrentProcessId());
}

void removeFolder(const std::string& folder) {
    for (const std::string& name : kaeru::win::listNames(folder + "\\*", false))
        DeleteFileA((folder + "\\" + name).c_str());
    RemoveDirectoryA(folder.c_str());
}

// A fresh folder holding `names`.
std::string makeFolder(const std::string& path, const std::vector<std::string>& names) {
    CreateDirectoryA(path.c_str(), nullptr);
    for (const std::string& name : names)
        kaeru::win::writeWholeFile(path + "\\" + name, "x");
    return path;
}

std::vector<std::string> fileNames(int count, const char* ext) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("f" + std::to_string(i) + ext);
    return names;
}

// Renames in the listing's order, as kaeru does: each .txt to `to(name)`.
template <typename To> double bareLoop(const std::string& folder, To to) {
    std::vector<std::string> sources;
    for (const std::string& name : kaeru::win::listNames(folder + "\\*.txt", false))
        sources.push_back(name);
    const double t0 = nowMs();
    int failed = 0;
    for (const std::string& name : sources)
        failed += !MoveFileA((folder + "\\" + name).c_str(), (folder + "\\" + to(name)).c_str());
    const double ms = nowMs() - t0;
    if (failed) std::printf("  (%d bare renames failed)\n", failed);
    return ms;
}

// kaeru's same-folder run on `folder`, started from the path of `first`.
double kaeruRun(const std::string& folder, const std::string& first, kaeru::AppState& state) {
    BatchHost host;
    state.pathText = folder + "\\" + first;
    state.newExtText = ".log";
    state.sameFolderAll = 1;
    kaeru::runExtensionChange(state, host);
    return host.noticeAt - host.yesAt;
}

std::string stem(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

void noCollisions(const std::string& root, int count, kaeru::AppState& state, bool memory) {
    const std::vector<std::string> names = fileNames(count, ".txt");
    const std::string bareFolder = makeFolder(root + "\\bare" + std::to_string(count), names);
    const double bare = bareLoop(bareFolder, [](const std::string& n) { return stem(n) + ".log"; });
    removeFolder(bareFolder);

    const std::string kaeruFolder = makeFolder(root + "\\kaeru" + std::to_string(count), names);
    const double before = privateMb();
    const double run = kaeruRun(kaeruFolder, names.front(), state);
    const double after = privateMb();
    const bool done =
        kaeru::win::entryExists(kaeruFolder + "\\f" + std::to_string(count - 1) + ".log");
    removeFolder(kaeruFolder);
    std::printf("%d files .txt to .log, no collisions: kaeru %.0f ms (Yes to closing notice), "
                "bare MoveFileA loop %.0f ms: %.2f x%s\n",
                count, run, bare, run / bare, done ? "" : " (kaeru's run FAILED)");
    if (memory)
        std::printf("private memory around that run: %.2f MB before, %.2f MB after (%+.2f MB)\n",
                    before, after, after - before);
}

void everyTargetTaken(const std::string& root, int count, kaeru::AppState& state) {
    std::vector<std::string> names = fileNames(count, ".txt");
    for (const std::string& taken : fileNames(count, ".log"))
        names.push_back(taken);
    const std::string bareFolder = makeFolder(root + "\\bare-taken", names);
    const double bare =
        bareLoop(bareFolder, [](const std::string& n) { return stem(n) + "(2).log"; });
    removeFolder(bareFolder);

    const std::string kaeruFolder = makeFolder(root + "\\kaeru-taken", names);
    const double run = kaeruRun(kaeruFolder, names.front(), state);
    const bool done =
        kaeru::win::entryExists(kaeruFolder + "\\f" + std::to_string(count - 1) + "(2).log");
    removeFolder(kaeruFolder);
    std::printf("%d files whose every target is taken: kaeru %.0f ms, bare MoveFileA loop to the "
                "same numbered names %.0f ms: %.2f x%s\n",
                count, run, bare, run / bare, done ? "" : " (kaeru's run FAILED)");
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const std::string root = tempRoot();
    CreateDirectoryA(root.c_str(), nullptr);
    // The report goes to a program folder of its own beside the data.
    const std::string program = root + "\\program";
    CreateDirectoryA(program.c_str(), nullptr);

    kaeru::AppState state;
    kaeru::setFixedState(state);
    const auto text = kaeru::unscramble(kaeru::textResource);
    kaeru::setTextState(state, std::string(text.begin(), text.end()), program);

    noCollisions(root, 2000, state, false);
    everyTargetTaken(root, 1000, state);
    if (!quick) noCollisions(root, 10000, state, true);

    SetCurrentDirectoryA(root.c_str());
    SetCurrentDirectoryA("..");
    removeFolder(program);
    RemoveDirectoryA(root.c_str());
    return 0;
}
