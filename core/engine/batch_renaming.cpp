#include "core/engine/batch_renaming.h"

#include "core/engine/batch_texts.h"
#include "core/engine/file_system.h"
#include "core/engine/path_parts.h"
#include "core/engine/same_folder.h"
#include "core/engine/user_interface.h"

#include <chrono>
#include <unordered_set>

namespace kaeru {

namespace {

// The names of the folder that are in use, spelled as the file system
// compares them. Renames keep it up to date, so that a name taken earlier in
// the run is never handed to a later entry. It only spares probes: a name it
// thinks free that turns out taken makes the rename fail (a rename never
// replaces), and the entry then looks further.
class TakenNames {
  public:
    TakenNames(const AppState& state, FileSystem& files, const std::string& folder) {
        for (EntryKind kind : {EntryKind::files, EntryKind::folders}) {
            for (const std::string& name : files.listNames("*", kind))
                add(name);
        }
        // The report is written after the run and must not replace an entry
        // renamed onto its name.
        const std::string& report = state.messageTable[msg::reportPath];
        if (foldCase(pathFolder(report)) == foldCase(folder)) add(pathName(report));
    }
    bool has(const std::string& name) const { return names_.count(foldCase(name)) != 0; }
    void add(const std::string& name) { names_.insert(foldCase(name)); }
    void moved(const std::string& from, const std::string& to) {
        names_.erase(foldCase(from));
        add(to);
    }

  private:
    std::unordered_set<std::string> names_;
};

// Tries `to`; true when the entry now has that name. A failure at a name
// that has appeared meanwhile marks it taken and leaves `tryNext` set.
bool tryRename(FileSystem& files, TakenNames& taken, const std::string& from, const std::string& to,
               bool& tryNext) {
    tryNext = false;
    if (files.rename(from, to)) {
        taken.moved(pathName(from), pathName(to));
        return true;
    }
    if (files.exists(to)) {
        taken.add(pathName(to));
        tryNext = true;
    }
    return false;
}

Outcome renameEntry(const MessageTable& m, FileSystem& files, TakenNames& taken,
                    const std::string& source, const std::string& newExt) {
    const std::string name = pathName(source);
    const std::string target = targetPath(source, newExt);
    bool tryNext = false;

    if (foldCase(pathName(target)) == foldCase(name)) {
        const Outcome outcome = renameInPlace(files, source, target);
        if (!outcome.renamed && outcome.name != target) taken.moved(name, pathName(outcome.name));
        return outcome;
    }
    if (!taken.has(pathName(target))) {
        if (tryRename(files, taken, source, target, tryNext)) return {true, target};
        if (!tryNext) return {false, target};
    }
    for (long long n = 2;; ++n) {
        const std::string numbered = numberedPath(m, source, n, newExt);
        if (taken.has(pathName(numbered))) continue;
        if (tryRename(files, taken, source, numbered, tryNext)) return {true, numbered};
        if (!tryNext) return {false, numbered};
    }
}

} // namespace

long long steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

RunCounts renameBatch(AppState& state, FileSystem& files, UserInterface& ui,
                      const std::vector<std::string>& entries, const std::string& newExt,
                      RunLogs& logs, MsClock clock) {
    const MessageTable& m = state.messageTable;
    RunCounts counts;
    if (entries.empty()) return counts;
    TakenNames taken(state, files, pathFolder(entries.front()));

    const std::string total = std::to_string(entries.size());
    auto showProgress = [&](std::size_t done) {
        ui.setStatusTitle(m[msg::statusPrefix] + fillIn(state.resourceLines.line(batchProgressLine),
                                                        {std::to_string(done), total}));
        ui.shortYield();
    };
    showProgress(0);
    long long lastDispatch = clock();

    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (ui.closeRequested()) {
            counts.stopped = true;
            break;
        }
        const Outcome outcome = renameEntry(m, files, taken, entries[i], newExt);
        appendToLog(m, logs, entries[i], outcome);
        ++(outcome.renamed ? counts.renamed : counts.failed);

        if (clock() - lastDispatch >= dispatchEveryMs) {
            showProgress(i + 1);
            lastDispatch = clock();
        }
    }
    return counts;
}

} // namespace kaeru
