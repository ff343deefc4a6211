#include "core/engine/batch_renaming.h"

#include "core/engine/batch_texts.h"
#include "core/engine/file_system.h"
#include "core/engine/own_paths.h"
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
        // The report and the journal are written during and after the run
        // and must not replace an entry renamed onto their names.
        for (const std::string& own : ownPaths(state)) {
            if (foldCase(pathFolder(own)) == foldCase(folder)) add(pathName(own));
        }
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

enum class Try { renamed, failed, taken, refused };

struct Batch {
    AppState& state;
    FileSystem& files;
    UserInterface& ui;
    RunJournal& journal;
    TakenNames taken;

    // One try at `to`, recorded in the journal first. A failure at a name
    // that has appeared meanwhile marks it taken.
    Try tryRename(const std::string& from, const std::string& to) {
        if (!journalRename(state, files, ui, journal, from, to)) return Try::refused;
        if (files.rename(from, to)) {
            taken.moved(pathName(from), pathName(to));
            return Try::renamed;
        }
        journalFailedRename(state, files, journal, from, to);
        if (!files.exists(to)) return Try::failed;
        taken.add(pathName(to));
        return Try::taken;
    }

    // The outcome's name is the path given or the last one tried; false
    // when the journal refused the first try.
    Try renameEntry(const std::string& source, const std::string& newExt, std::string& name) {
        const std::string target = targetPath(source, newExt);
        name = target;
        if (foldCase(pathName(target)) == foldCase(pathName(source))) {
            if (!journalRename(state, files, ui, journal, source, target)) return Try::refused;
            const bool renamed = renameSpelling(files, source, target, name);
            if (!renamed) journalFailedRename(state, files, journal, source, target);
            if (!renamed && name != target) taken.moved(pathName(source), pathName(name));
            return renamed ? Try::renamed : Try::failed;
        }
        if (!taken.has(pathName(target))) {
            const Try t = tryRename(source, target);
            if (t != Try::taken) return t;
        }
        for (long long n = 2;; ++n) {
            name = numberedPath(state.messageTable, source, n, newExt);
            if (taken.has(pathName(name))) continue;
            const Try t = tryRename(source, name);
            if (t != Try::taken) return t;
        }
    }
};

} // namespace

long long steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool renameBatch(AppState& state, FileSystem& files, UserInterface& ui,
                 const std::vector<std::string>& entries, const std::string& newExt, RunLogs& logs,
                 RunJournal& journal, MsClock clock) {
    const MessageTable& m = state.messageTable;
    if (entries.empty()) return true;
    Batch batch{state, files, ui, journal, TakenNames(state, files, pathFolder(entries.front()))};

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
            logs.counts.stopped = true;
            break;
        }
        std::string name;
        const Try t = batch.renameEntry(entries[i], newExt, name);
        if (t == Try::refused) return i > 0;
        appendToLog(m, logs, entries[i], t == Try::renamed, name);

        if (clock() - lastDispatch >= dispatchEveryMs) {
            showProgress(i + 1);
            lastDispatch = clock();
        }
    }
    return true;
}

} // namespace kaeru
