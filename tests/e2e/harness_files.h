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

bool fileExists(const std::string& path);
// Names in a folder as stored on disk (letter case included), sorted.
std::vector<std::string> namesIn(const std::string& folder);
std::string readFile(const std::string& path);
void removeTree(const std::string& path);

} // namespace e2e
