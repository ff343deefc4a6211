#pragma once
// The program's own files: the report, the journal (with the mark of an
// outdated one) and the running program file, all in the program folder. A rename never takes one
// of their names, even while nothing stands there yet, so the program never writes over an entry it
// has just renamed; and a run never renames one of them. Whether a path is one of them is the file
// system's question: its folder is the program folder by identity (however it is spelled: a link, a
// mapped drive, the short name, another letter case), and its name is one of theirs as the file
// system compares names.

#include "core/app/own_files.h"
#include "core/engine/base/engine_context.h"
#include "core/files/file_system.h"

#include <string>
#include <vector>

namespace kaeru {

class FileSystem;

// Every own file, as full paths: the report, the journal, the mark of an
// outdated journal, the program file.
std::vector<std::string> ownPaths(const OwnFiles& own);

// True when `folder` is the program folder, however it is spelled.
bool isProgramFolder(const EngineContext& cx, const std::string& folder);

// Reads the identity of the program file, of the program folder and of every
// folder that holds it, once at start-up.
void identifyProgramFile(OwnFiles& own, FileSystem& files);

// True when `entry` is the program file, whatever it is named now.
bool isProgramFile(const OwnFiles& own, const FolderEntry& entry);

// True when `entry` is a folder that is the program folder or holds it, by
// its identity, however it is spelled.
bool holdsProgramFolder(const OwnFiles& own, const FolderEntry& entry);

// True when `name` (a last component) is the name of one of the own files,
// as the file system compares names.
bool isOwnName(const OwnFiles& own, const std::string& name);

// True when `path` (full, or relative to the current folder) is one of the
// own files, whether or not it exists.
bool isOwnFile(const EngineContext& cx, const std::string& path);

// True when `entry`, standing at `path`, is one of the own files or, for a
// folder, the program folder or one that holds it: an entry no rename moves,
// whatever a journal edited by hand says.
bool isOwnEntry(const EngineContext& cx, const std::string& path, const FolderEntry& entry);

// A name is taken when any entry stands there (a file, a folder, a file that
// is locked or cannot be read) or when it is one of the program's own files.
bool nameTaken(const EngineContext& cx, const std::string& path);

} // namespace kaeru
