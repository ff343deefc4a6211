#include "engine/win_host.h"

#include "engine/file_ops.h"
#include "runtime/platform.h"
#include "ui/title_strip.h"

namespace kaeru::win {

long long WinHost::probeSize(const std::string& path) {
    return win::probeSize(path);
}
int WinHost::countFolders(const std::string& pattern) {
    return win::countFolders(pattern);
}
bool WinHost::changeFolder(const std::string& path) {
    return win::changeFolder(path);
}
std::string WinHost::fullPath(const std::string& path) {
    return win::fullPath(path);
}
bool WinHost::rename(const std::string& from, const std::string& to) {
    return renameEntry(from, to);
}
bool WinHost::sameEntry(const std::string& a, const std::string& b) {
    return win::sameEntry(a, b);
}
bool WinHost::exists(const std::string& path) {
    return entryExists(path);
}
std::string WinHost::storedName(const std::string& path) {
    return win::storedName(path);
}
bool WinHost::writeFile(const std::string& path, const std::string& bytes) {
    return writeWholeFile(path, bytes);
}

int WinHost::messageBox(const std::string& text, const std::string& caption, int style) {
    return win::messageBox(text, caption, style);
}

void WinHost::setStatusTitle(const std::string& title) {
    kaeru::setStatusTitle(state_, title);
}

void WinHost::pause() {
    win::pause(1);
}

void WinHost::shortYield() {
    win::shortYield();
}

void WinHost::resetFields(const std::string& pathPrompt) {
    useSurface(kaeru::panel);
    setControlText(pathField, pathPrompt);
    setControlText(extField, "");
    setControlCheck(sameFolderBox, 0);
}

} // namespace kaeru::win
