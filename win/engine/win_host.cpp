/*
 * Forwards host calls to free functions: FileSystemHost covers files and folders, and WinHost
 * covers messages, title, pauses, input fields and close requests. Here rename, exists and
 * writeFile go through renameEntry, entryExists and writeWholeFile, not through functions of their
 * own name. WinHost keeps only a reference to AppState, which must outlive it.
 */
#include "win/engine/win_host.h"

#include "win/engine/file_ops.h"
#include "win/runtime/held_close.h"
#include "win/runtime/platform.h"
#include "win/ui/title_strip.h"

namespace kaeru::win {

long long FileSystemHost::probeSize(const std::string& path) {
    return win::probeSize(path);
}
int FileSystemHost::countFolders(const std::string& pattern) {
    return win::countFolders(pattern);
}
bool FileSystemHost::changeFolder(const std::string& path) {
    return win::changeFolder(path);
}
std::string FileSystemHost::fullPath(const std::string& path) {
    return win::fullPath(path);
}
bool FileSystemHost::rename(const std::string& from, const std::string& to) {
    return renameEntry(from, to);
}
bool FileSystemHost::sameEntry(const std::string& a, const std::string& b) {
    return win::sameEntry(a, b);
}
bool FileSystemHost::exists(const std::string& path) {
    return entryExists(path);
}
std::string FileSystemHost::storedName(const std::string& path) {
    return win::storedName(path);
}
bool FileSystemHost::writeFile(const std::string& path, const std::string& bytes) {
    return writeWholeFile(path, bytes);
}

int WinHost::messageBox(const std::string& text, const std::string& caption, int style) {
    return win::messageBox(text, caption, style);
}

void WinHost::setStatusTitle(const std::string& title) {
    // Inside the class this method hides the free function of the same name, so the call needs its
    // namespace.
    kaeru::setStatusTitle(state_, title);
}

void WinHost::pause() {
    win::pause(1);
}

void WinHost::shortYield() {
    win::shortYield();
}

void WinHost::resetFields(const std::string& pathPrompt) {
    // The panel is selected before the controls are touched, the same order enableInput keeps in
    // guarded_run.cpp.
    useSurface(kaeru::panel);
    setControlText(pathField, pathPrompt);
    setControlText(extField, "");
    setControlCheck(sameFolderBox, 0);
}

bool WinHost::closeRequested() {
    return closeRequestedDuringRun();
}

} // namespace kaeru::win
