#pragma once
// The one interface through which start-up and the extension change engine
// reach the system. The Win32 layer implements it for real; tests script it.

#include <string>

namespace kaeru {

// MessageBoxA styles and answers used by the program.
constexpr int styleOk = 0;
constexpr int styleYesNo = 4;
constexpr int answerOk = 1;
constexpr int answerYes = 6;
constexpr int answerNo = 7;

class Host {
  public:
    virtual ~Host() = default;

    // Size in bytes of the file at `path`, or -1 when no file can be opened
    // there for reading (absent, a folder, locked or denied).
    virtual long long probeSize(const std::string& path) = 0;
    // Number of folders whose names match the wildcard `pattern`, "." and ".."
    // not counted; 0 when the search itself fails.
    virtual int countFolders(const std::string& pattern) = 0;
    // Makes `path` (relative to the current folder) the current folder.
    virtual bool changeFolder(const std::string& path) = 0;
    // `path` resolved against the current folder; empty when it cannot be.
    virtual std::string fullPath(const std::string& path) = 0;
    // Renames an entry in place; never replaces an existing entry.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // True when both paths name one and the same existing entry.
    virtual bool sameEntry(const std::string& a, const std::string& b) = 0;
    // True when any entry (file or folder) stands at `path`.
    virtual bool exists(const std::string& path) = 0;
    // The spelling of the last component of `path` as stored; empty when absent.
    virtual std::string storedName(const std::string& path) = 0;
    // Creates or truncates the file and writes every byte.
    virtual bool writeFile(const std::string& path, const std::string& bytes) = 0;

    // A modal message box; answers answerOk/answerYes/answerNo, 0 when it
    // cannot be shown.
    virtual int messageBox(const std::string& text, const std::string& caption, int style) = 0;
    // Shows a status title as the main window's caption and in the title strip.
    virtual void setStatusTitle(const std::string& title) = 0;
    // A 10-millisecond pause during which window events are dispatched.
    virtual void pause() = 0;
    // Dispatches pending window events; returns once at least 1 ms has passed
    // since the previous short yield ended.
    virtual void shortYield() = 0;
    // Puts the panel's fields back for the next request: the path field shows
    // `pathPrompt`, the extension field is empty, the same-folder box unticked.
    virtual void resetFields(const std::string& pathPrompt) = 0;
    // True once a close request of the window system (or the end of the
    // session) arrived during the run. It is held: the program ends only
    // after the run has written its report and shown its closing notice.
    virtual bool closeRequested() { return false; }
};

} // namespace kaeru
