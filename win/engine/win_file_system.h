#pragma once
// The real file system: the engine's file-system interface answered by the
// Win32 file operations.

#include "core/files/file_system.h"
#include "win/engine/file_ops.h"

namespace kaeru::win {

class WinFileSystem : public FileSystem {
  public:
    long long probeSize(const std::string& path) override;
    int countFolders(const std::string& pattern) override;
    std::vector<std::string> listNames(const std::string& pattern, EntryKind kind,
                                       std::vector<std::string>* unhandled = nullptr) override;
    bool eachFolderEntry(const std::string& folder, const TakeEntry& take,
                         const TakeEntry* takeUnhandled = nullptr) override;
    bool changeFolder(const std::string& path) override;
    std::string fullPath(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    RenameError lastRenameError() override { return lastError_; }
    bool sameEntry(const std::string& a, const std::string& b) override;
    bool identify(const std::string& path, EntryId& id) override;
    bool examine(const std::string& path, FolderEntry& entry) override;
    bool indexSurvivesRename(const std::string& path) override;
    bool exists(const std::string& path) override;
    std::string storedName(const std::string& path) override;
    bool writeFile(const std::string& path, const std::string& bytes) override;
    bool appendFile(const std::string& path, const std::string& bytes) override;
    bool readFile(const std::string& path, std::string& bytes,
                  std::size_t limit = static_cast<std::size_t>(-1)) override;
    bool removeFile(const std::string& path) override;
    bool canReplace(const std::string& path, RenameError& why) override;
    std::string codePage932Of(const std::string& text) override;
    bool fromCodePage932(const std::string& bytes, std::string& text) override;

  private:
    // The journal of a run gets a line per rename: it stays open between
    // them, and is closed before any other operation on a whole file.
    FileAppender appender_;

  private:
    RenameError lastError_;
};

} // namespace kaeru::win
