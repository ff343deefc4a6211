#pragma once
// What the extension change engine works with, in one record: the texts a
// user reads, the program's own files, whether the journal is outdated, the
// file system, the program's window and the clock that paces a run. Every
// stage takes it and what its call is about.

#include "core/app/own_files.h"
#include "core/app/text_catalogue.h"

namespace kaeru {

class FileSystem;
class UserInterface;

// Milliseconds from some fixed moment; the default is the steady clock.
using MsClock = long long (*)();
long long steadyMs();

struct EngineContext {
    const TextCatalogue& texts;
    const OwnFiles& own;
    // True once a run could not replace the journal of an earlier run: what
    // that journal records is not the last run's, and no undo may use it
    // until a later run has replaced it.
    bool& journalOutdated;
    FileSystem& files;
    UserInterface& ui;
    MsClock clock = steadyMs;
};

} // namespace kaeru
