#pragma once
// The real hosts. FileSystemHost answers the file-system half of the host
// interface through the Win32 file operations; WinHost adds the program's own
// window for the rest.

#include "core/app/app_state.h"
#include "core/engine/host.h"

namespace kaeru::win {

class FileSystemHost : public Host {
  public:
    long long probeSize(const std::string& path) override;
    int countFolders(const std::string& pattern) override;
    bool changeFolder(const std::string& path) override;
    std::string fullPath(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool sameEntry(const std::string& a, const std::string& b) override;
    bool exists(const std::string& path) override;
    std::string storedName(const std::string& path) override;
    bool writeFile(const std::string& path, const std::string& bytes) override;
};

class WinHost : public FileSystemHost {
  public:
    explicit WinHost(AppState& state) : state_(state) {}

    int messageBox(const std::string& text, const std::string& caption, int style) override;
    void setStatusTitle(const std::string& title) override;
    void pause() override;
    void shortYield() override;
    void resetFields(const std::string& pathPrompt) override;
    bool closeRequested() override;

  private:
    AppState& state_;
};

} // namespace kaeru::win
