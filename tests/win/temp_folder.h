#pragma once
// A real folder made fresh under the temporary folder for every test, with
// Japanese names at hand; several end in the byte 0x5C in code page 932, which
// code that reads bytes for characters takes for a backslash. Paths are the
// program's text (UTF-8), made wide for the system by the program's own
// conversion.

#include "win/runtime/scoped_win.h"
#include "win/runtime/wide_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace kaeru::win {

inline const std::string hyouji = "表示";
inline const std::string so = "ソ";
inline const std::string sofuto = "ソフト";
inline const std::string nou = "能";

// Every test depends on the Japanese locale the program asks for; stop
// before any runs when the process was started in another one.
class CodePageCheck : public ::testing::Environment {
  public:
    void SetUp() override {
        ASSERT_EQ(GetACP(), 932u) << "the ANSI code page must be 932: run under the Japanese "
                                     "locale (LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 for Wine)";
    }
};
inline ::testing::Environment* const codePageCheck =
    ::testing::AddGlobalTestEnvironment(new CodePageCheck);

inline bool underWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// `name` in the folder of this test program, where the probes it starts are.
inline std::string besideTests(const std::string& name) {
    std::wstring self(MAX_PATH * 2, L'\0');
    self.resize(GetModuleFileNameW(nullptr, &self[0], MAX_PATH * 2));
    std::string path;
    if (!textOf(self, path)) return {};
    return path.substr(0, path.find_last_of('\\') + 1) + name;
}

// Starts the program that `command` names, with its arguments.
inline bool startProcess(const std::string& command, PROCESS_INFORMATION& started) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    std::wstring line = wideOf(command);
    return CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                          &started) != 0;
}

inline std::string currentFolder() {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH * 2, buffer);
    std::string folder;
    return length && length < MAX_PATH * 2 && textOf(std::wstring(buffer, length), folder)
               ? folder
               : std::string();
}

// Removes a folder and all it holds. It works on the wide names, so entries
// whose names code page 932 cannot spell (some tests make them) go too and a
// later test in a folder of the same name starts empty.
inline void removeTreeWide(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    ScopedFindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (search) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTreeWide(child);
            } else {
                SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(search.get(), &found));
    }
    RemoveDirectoryW(folder.c_str());
}

inline void removeTree(const std::string& folder) {
    removeTreeWide(wideOf(folder));
}

class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        startFolder_ = currentFolder();
        wchar_t temp[MAX_PATH + 1];
        const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
        ASSERT_TRUE(length > 0 && length < MAX_PATH + 1);
        std::string tempFolder;
        ASSERT_TRUE(textOf(std::wstring(temp, length), tempFolder));
        static int serial = 0;
        root_ = tempFolder + "kaeru-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++serial);
        removeTree(root_);
        ASSERT_TRUE(CreateDirectoryW(wideOf(root_).c_str(), nullptr)) << root_;
    }
    void TearDown() override {
        SetCurrentDirectoryW(wideOf(startFolder_).c_str());
        removeTree(root_);
    }

    std::string at(const std::string& name) const { return root_ + "\\" + name; }

    void makeFile(const std::string& name, const std::string& bytes) {
        ScopedHandle file(CreateFileW(wideOf(at(name)).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file) << name << " error " << GetLastError();
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                              nullptr));
        ASSERT_EQ(written, bytes.size());
    }
    void makeFolder(const std::string& name) {
        ASSERT_TRUE(CreateDirectoryW(wideOf(at(name)).c_str(), nullptr))
            << name << " error " << GetLastError();
    }
    // The whole content of the file at `path`; "<absent>" when it cannot be read.
    static std::string contentOf(const std::string& path) {
        ScopedHandle file(CreateFileW(wideOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return "<absent>";
        std::string bytes;
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
            bytes.append(buffer, got);
        return bytes;
    }
    // The report at `path` (code page 932) as the program's text.
    static std::string reportAt(const std::string& path) {
        std::string text;
        EXPECT_TRUE(textOfCodePage932(contentOf(path), text)) << path;
        return text;
    }
    static bool isFolder(const std::string& path) {
        const DWORD attributes = GetFileAttributesW(wideOf(path).c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }

    std::string root_;

  private:
    std::string startFolder_;
};

} // namespace kaeru::win
