#pragma once
// Files and folders on the real disk.

#include <string>
#include <vector>

namespace e2e {

// A file of the source tree (forward slashes), as a Windows path.
std::string sourceFile(const std::string& relative);
// Where screenshots go (build/e2e-shots unless KAERU_E2E_SHOTS says otherwise).
std::string shotsFolder();

// A fresh folder under the Windows temporary folder, removed with everything
// in it when the object goes.
class TempFolder {
  public:
    explicit TempFolder(const std::string& tag = "data");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Creates a file (and the folders before it) below the folder; returns its full path.
    std::string file(const std::string& relative, const std::string& content = "");
    std::string folder(const std::string& relative);

  private:
    std::string path_;
};

// Other spellings of one folder, made in the Unix file system under Wine as
// Windows users make them with a junction or a mapped drive. Each waits until
// Wine sees it and is taken away when the object goes.

// The Unix path Wine maps a Windows path onto; empty when there is none.
std::string unixPathOf(const std::string& windowsPath);

// A symbolic link at `link` (a Windows path where nothing stands) to the
// folder `target`.
class FolderLink {
  public:
    FolderLink(const std::string& target, const std::string& link);
    ~FolderLink();
    FolderLink(const FolderLink&) = delete;
    FolderLink& operator=(const FolderLink&) = delete;
    bool made() const { return made_; }

  private:
    std::string link_;
    std::string unixLink_;
    bool made_ = false;
};

// The share `\\server\share` mapped onto `folder` through the prefix's
// dosdevices/unc folder: its root names the folder.
class MappedShare {
  public:
    MappedShare(const std::string& server, const std::string& share, const std::string& folder);
    ~MappedShare();
    MappedShare(const MappedShare&) = delete;
    MappedShare& operator=(const MappedShare&) = delete;
    bool made() const { return made_; }
    const std::string& root() const { return root_; }

  private:
    std::string root_;
    std::string unixServer_;
    bool made_ = false;
};

// The drive `letter` mapped onto `folder`: its root "K:\\" names the folder.
class MappedDrive {
  public:
    MappedDrive(char letter, const std::string& folder);
    ~MappedDrive();
    MappedDrive(const MappedDrive&) = delete;
    MappedDrive& operator=(const MappedDrive&) = delete;
    bool made() const { return made_; }
    const std::string& root() const { return root_; }

  private:
    std::string root_;
    std::string unixLink_;
    bool made_ = false;
};

bool fileExists(const std::string& path);
// Names in a folder as stored on disk (letter case included), sorted.
std::vector<std::string> namesIn(const std::string& folder);
// Puts a file holding exactly `bytes` at `path`; false when it cannot.
bool writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
void removeTree(const std::string& path);

} // namespace e2e
