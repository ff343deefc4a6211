// The file operations on a real folder made fresh under the temporary folder
// for every test. Names are CP932 bytes; several end in a trail byte 0x5C,
// which a byte-wise scan would take for a backslash.

#include "win/engine/file_ops.h"

#include "win/runtime/scoped_win.h"
#include "tests/win/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <windows.h>

#include <string>

namespace kaeru::win {
namespace {

// Every entry of `folder`, and apart those whose names the code page cannot
// hold where `unhandled` is given.
bool listFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                std::vector<FolderEntry>* unhandled = nullptr) {
    entries.clear();
    const std::function<void(FolderEntry&)> keep = [&](FolderEntry& e) { entries.push_back(e); };
    const std::function<void(FolderEntry&)> keepUnhandled = [&](FolderEntry& e) {
        unhandled->push_back(e);
    };
    return eachFolderEntry(folder, keep, unhandled ? &keepUnhandled : nullptr);
}

class FileOps : public TempFolderTest {};

TEST_F(FileOps, ProbeSizeGivesTheSizeOfReadableFilesOnly) {
    makeFile("a.txt", "12345");
    makeFile("empty.txt", "");
    makeFile(hyouji + ".txt", "abc");
    makeFile(so, "ab"); // the name itself ends in 0x5C
    makeFolder("folder");
    makeFolder(hyouji);
    const struct {
        std::string path;
        long long size;
    } cases[] = {
        {at("a.txt"), 5},   {at("empty.txt"), 0}, {at(hyouji + ".txt"), 3}, {at(so), 2},
        {at("folder"), -1}, {at(hyouji), -1},     {at("missing.txt"), -1},  {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(probeSize(c.path), c.size) << c.path;
}

TEST_F(FileOps, ProbeSizeFailsOnlyWhileAnotherHolderSharesNothing) {
    makeFile("held.txt", "1234");
    {
        ScopedHandle exclusive(CreateFileW(wideOf(at("held.txt")).c_str(), GENERIC_READ, 0, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(exclusive);
        EXPECT_EQ(probeSize(at("held.txt")), -1);
    }
    // A writer that lets others read and write does not stop the probe.
    ScopedHandle writer(CreateFileW(wideOf(at("held.txt")).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(writer);
    EXPECT_EQ(probeSize(at("held.txt")), 4);
}

TEST_F(FileOps, CountFoldersCountsMatchingFoldersOnly) {
    makeFolder("folder");
    makeFolder("fodder");
    makeFile("foo.txt", "");
    makeFile("bar.txt", "");
    makeFolder(hyouji);
    makeFolder(so);
    makeFile(hyouji + ".txt", "");
    const struct {
        std::string pattern;
        int folders;
    } cases[] = {
        {at("folder"), 1},
        {at("fol*"), 1},
        {at("fo*"), 2},   // foo.txt matches too but is a file
        {at("*.txt"), 0}, // files only
        {at("*"), 4},     // "." and ".." are not counted
        {at("folder\\"), 0},
        {at("missing"), 0},
        {"C:\\", 0},
        {"", 0},
        {at(hyouji), 1},
        {at("表*"), 1}, // 表示.txt is a file
        {at(so), 1},    // ends in a trail byte 0x5C, not a separator
        {at(hyouji + "\\"), 0},
        {at("folder\\."), 0}, // the folder itself and its parent are never counted
        {at("folder\\.."), 0},
        {".", 0},
        {"..", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countFolders(c.pattern), c.folders) << c.pattern;
}

TEST_F(FileOps, ChangeFolderEntersFoldersAndComesBack) {
    makeFolder("folder");
    makeFolder(hyouji);
    makeFolder(nou);
    ASSERT_TRUE(SetCurrentDirectoryW(wideOf(root_).c_str()));
    for (const std::string& name : {std::string("folder"), hyouji, nou}) {
        EXPECT_TRUE(changeFolder(name)) << name;
        EXPECT_EQ(currentFolder(), at(name));
        EXPECT_TRUE(changeFolder("..\\")) << name;
        EXPECT_EQ(currentFolder(), root_);
    }
}

TEST_F(FileOps, ChangeFolderFailureLeavesTheCurrentFolder) {
    makeFolder("folder");
    makeFile("file.txt", "");
    ASSERT_TRUE(SetCurrentDirectoryW(wideOf(root_).c_str()));
    for (const char* path : {"missing", "fo*", "file.txt", ""}) {
        EXPECT_FALSE(changeFolder(path)) << path;
        EXPECT_EQ(currentFolder(), root_) << path;
    }
}

TEST_F(FileOps, FullPathResolvesAgainstTheCurrentFolder) {
    makeFolder("sub");
    ASSERT_TRUE(SetCurrentDirectoryW(wideOf(at("sub")).c_str()));
    const struct {
        std::string path;
        std::string full;
    } cases[] = {
        {"a.txt", at("sub\\a.txt")},
        {"sub\\a.txt", at("sub\\sub\\a.txt")},
        {"..\\b.txt", at("b.txt")},
        {hyouji + "\\" + so + ".txt", at("sub\\" + hyouji + "\\" + so + ".txt")},
        {at("x.txt"), at("x.txt")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fullPath(c.path), c.full) << c.path;
}

// The whole path comes back, however long: nothing is cut at MAX_PATH.
TEST_F(FileOps, FullPathResolvesAPathLongerThanMaxPath) {
    makeFolder("sub");
    ASSERT_TRUE(SetCurrentDirectoryW(wideOf(at("sub")).c_str()));
    const std::string deep = std::string(120, 'a') + "\\" + std::string(120, 'b') + "\\" + hyouji +
                             std::string(40, 'c') + ".txt";
    const std::string full = at("sub\\" + deep);
    ASSERT_GT(full.size(), std::size_t{MAX_PATH});
    EXPECT_EQ(fullPath(deep), full);
    EXPECT_EQ(fullPath(full), full);
}

TEST_F(FileOps, RenameEntryRenamesFilesAndFoldersInPlace) {
    makeFile("a.txt", "one");
    makeFile(hyouji + ".txt", "two");
    makeFolder("folder");
    makeFile("folder\\inner.txt", "three");
    makeFolder(so);

    EXPECT_TRUE(rename(at("a.txt"), at("a.md")));
    EXPECT_TRUE(rename(at(hyouji + ".txt"), at(nou + ".bak")));
    EXPECT_TRUE(rename(at("folder"), at("folder.old")));
    EXPECT_TRUE(rename(at(so), at(sofuto + ".d")));

    EXPECT_EQ(contentOf(at("a.md")), "one");
    EXPECT_EQ(contentOf(at(nou + ".bak")), "two");
    EXPECT_EQ(contentOf(at("folder.old\\inner.txt")), "three");
    EXPECT_TRUE(isFolder(at(sofuto + ".d")));
    for (const std::string& old :
         {std::string("a.txt"), hyouji + ".txt", std::string("folder"), so})
        EXPECT_FALSE(exists(at(old))) << old;
}

TEST_F(FileOps, RenameEntryNeverReplacesAnExistingEntry) {
    makeFile("a.txt", "one");
    makeFile("b.txt", "two");
    makeFolder("folder");
    EXPECT_FALSE(rename(at("a.txt"), at("b.txt")));
    EXPECT_FALSE(rename(at("a.txt"), at("folder")));
    EXPECT_FALSE(rename(at("folder"), at("b.txt")));
    EXPECT_FALSE(rename(at("missing.txt"), at("c.txt")));
    EXPECT_EQ(contentOf(at("a.txt")), "one");
    EXPECT_EQ(contentOf(at("b.txt")), "two");
    EXPECT_TRUE(isFolder(at("folder")));
    EXPECT_FALSE(exists(at("c.txt")));
}

TEST_F(FileOps, SameEntryComparesIdentityNotSpelling) {
    // Same size and content, so only the identity tells them apart.
    makeFile("Photo.jpg", "x");
    makeFile("other.jpg", "x");
    makeFolder("folder");
    makeFolder("second");
    makeFolder(hyouji);
    const struct {
        std::string a;
        std::string b;
        bool same;
    } cases[] = {
        {at("Photo.jpg"), at("PHOTO.JPG"), true},
        {at("Photo.jpg"), at("folder\\..\\Photo.jpg"), true},
        {at("Photo.jpg"), at("other.jpg"), false},
        {at("Photo.jpg"), at("missing.jpg"), false},
        {at("missing.jpg"), at("Photo.jpg"), false},
        {at("missing.jpg"), at("missing.jpg"), false},
        {at("folder"), at("FOLDER"), true},
        {at("folder"), at("second"), false},
        {at(hyouji), at(hyouji + "\\..\\" + hyouji), true},
        {"", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameEntry(c.a, c.b), c.same) << c.a << " | " << c.b;
}

// The Unix path Wine maps a Windows path onto.
std::string unixPath(const std::string& path) {
    using Convert = char*(CDECL*)(LPCWSTR);
    const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* converted = convert ? convert(wideOf(path).c_str()) : nullptr;
    const std::string text = converted ? converted : "";
    if (converted) HeapFree(GetProcessHeap(), 0, converted);
    return text;
}

// Runs a Unix command (Wine starts one from CreateProcess) and waits until
// `present` says whether `path` stands there.
bool runUnixUntil(std::string line, const std::string& path, bool present) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring wideLine = wideOf(line);
    if (!CreateProcessW(nullptr, wideLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
        return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // A Unix program's handle cannot be waited for: watch for its effect.
    auto stands = [&] {
        return GetFileAttributesW(wideOf(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    };
    for (int i = 0; i < 500 && stands() != present; ++i)
        Sleep(10);
    return stands() == present;
}

// A symbolic link at `link` to the folder `target`, the way Wine sees a
// junction or a link made on Windows, and gone when the object goes.
class UnixLink {
  public:
    UnixLink(const std::string& target, const std::string& link)
        : link_(link), unixLink_(unixPath(link.substr(0, link.rfind('\\'))) + "/" +
                                 link.substr(link.rfind('\\') + 1)) {
        made_ = runUnixUntil("/bin/ln -s \"" + unixPath(target) + "\" \"" + unixLink_ + "\"", link_,
                             true);
    }
    ~UnixLink() { runUnixUntil("/bin/rm -f \"" + unixLink_ + "\"", link_, false); }
    bool made() const { return made_; }

  private:
    std::string link_, unixLink_;
    bool made_ = false;
};

TEST_F(FileOps, IdentifyNamesEachEntryHoweverItIsReached) {
    makeFile("a.txt", "x");
    makeFile("b.txt", "x");
    makeFolder(hyouji);
    EntryId file, again, other, folder, root;
    ASSERT_TRUE(identify(at("a.txt"), file));
    ASSERT_TRUE(identify(at("A.TXT"), again));
    EXPECT_EQ(file, again);
    ASSERT_TRUE(identify(at("b.txt"), other));
    EXPECT_NE(file, other);
    ASSERT_TRUE(identify(at(hyouji), folder)); // a folder, by its backup semantics
    EXPECT_NE(folder, file);
    // A rename in its folder keeps the identity.
    ASSERT_TRUE(rename(at("a.txt"), at("a.log")));
    ASSERT_TRUE(identify(at("a.log"), again));
    EXPECT_EQ(file, again);
    // A drive root is a folder like the others.
    const std::string drive = root_.substr(0, 3);
    ASSERT_TRUE(identify(drive, root)) << drive;
    EXPECT_NE(root, folder);
    EXPECT_TRUE(sameEntry(drive, drive.substr(0, 2) + "\\."));
    EXPECT_FALSE(identify(at("missing"), again));
    EXPECT_FALSE(identify("", again));
}

TEST_F(FileOps, IdentifyGivesTheSameEntryThroughALink) {
    if (!underWine()) GTEST_SKIP() << "the link is made with the Unix ln";
    makeFolder("real");
    makeFile("real\\a.txt", "x");
    const UnixLink link(at("real"), at("link"));
    ASSERT_TRUE(link.made());
    EntryId real, linked;
    ASSERT_TRUE(identify(at("real"), real));
    ASSERT_TRUE(identify(at("link"), linked));
    EXPECT_EQ(real, linked);
    EXPECT_TRUE(sameEntry(at("real\\a.txt"), at("link\\A.TXT")));
    EXPECT_FALSE(sameEntry(at("real"), root_));
}

TEST_F(FileOps, EntryExistsForFilesAndFolders) {
    makeFile("a.txt", "");
    makeFolder(hyouji);
    makeFile(so, "");
    EXPECT_TRUE(exists(at("a.txt")));
    EXPECT_TRUE(exists(at("A.TXT")));
    EXPECT_TRUE(exists(at(hyouji)));
    EXPECT_TRUE(exists(at(so)));
    EXPECT_FALSE(exists(at("b.txt")));
    EXPECT_FALSE(exists(""));
}

TEST_F(FileOps, StoredNameGivesTheSpellingOnDisk) {
    makeFile("Photo.jpg", "");
    makeFolder("MixedCase");
    makeFile(hyouji + ".Txt", "");
    EXPECT_EQ(storedName(at("PHOTO.JPG")), "Photo.jpg");
    EXPECT_EQ(storedName(at("mixedcase")), "MixedCase");
    EXPECT_EQ(storedName(at(hyouji + ".TXT")), hyouji + ".Txt");
    EXPECT_EQ(storedName(at("missing.jpg")), "");
    EXPECT_EQ(storedName(""), "");
}

// Reached by its short name, an entry gives its stored long name whatever
// its characters, never a code page's look-alike (a backslash for the yen
// sign), which would name another entry, or none.
TEST_F(FileOps, StoredNameOfAShortNameIsTheLongNameOfAnyCharacter) {
    for (const wchar_t* name : {L"a\u00A5b.txt", L"caf\u00E9 long name.txt"}) {
        const std::wstring path = wideOf(root_) + L"\\" + name;
        CloseHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        wchar_t shortPath[MAX_PATH] = {};
        const DWORD length = GetShortPathNameW(path.c_str(), shortPath, MAX_PATH);
        ASSERT_TRUE(length > 0 && length < MAX_PATH);
        std::string reached;
        if (!textOf(shortPath, reached)) GTEST_SKIP() << "no short name the text holds";
        ASSERT_NE(reached, at(shownText(name))) << "the short name is the long one";
        EXPECT_TRUE(exists(reached)) << reached;
        EXPECT_EQ(storedName(reached), shownText(name)) << reached;
    }
}

// Wine reports a case-only MoveFileW as done but keeps the old spelling;
// Windows changes it. Going through a free temporary name works on both.
TEST_F(FileOps, CaseOnlyRenameAndTheDetourThroughAFreeName) {
    makeFile("photo.jpg", "x");
    makeFolder("album.d");
    EXPECT_TRUE(rename(at("photo.jpg"), at("photo.JPG")));
    EXPECT_TRUE(rename(at("album.d"), at("album.D")));
    EXPECT_EQ(storedName(at("photo.jpg")), underWine() ? "photo.jpg" : "photo.JPG");
    EXPECT_EQ(storedName(at("album.d")), underWine() ? "album.d" : "album.D");

    makeFile("clip.mov", "y");
    ASSERT_TRUE(rename(at("clip.mov"), at("clip.tmp")));
    ASSERT_TRUE(rename(at("clip.tmp"), at("clip.MOV")));
    EXPECT_EQ(storedName(at("clip.mov")), "clip.MOV");
    EXPECT_EQ(contentOf(at("clip.MOV")), "y");
}

TEST_F(FileOps, WriteWholeFileWritesExactlyTheBytes) {
    makeFolder(hyouji);
    const std::string bytes = hyouji + "\r\n" + so + std::string(1, '\0') + "end\r\n";
    const std::string path = at(hyouji + "\\" + so + ".txt");
    ASSERT_TRUE(writeFile(path, bytes));
    EXPECT_EQ(contentOf(path), bytes);
}

TEST_F(FileOps, WriteWholeFileReplacesEarlierContentEntirely) {
    makeFile("list.txt", "a much longer earlier content\r\n");
    ASSERT_TRUE(writeFile(at("list.txt"), "ab"));
    EXPECT_EQ(contentOf(at("list.txt")), "ab");
    ASSERT_TRUE(writeFile(at("list.txt"), ""));
    EXPECT_EQ(contentOf(at("list.txt")), "");
}

// Names in the test folder, to see that no temporary file stays behind.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    ScopedFindHandle search(FindFirstFileW(wideOf(folder + "\\*").c_str(), &found));
    if (!search) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(shownText(name));
    } while (FindNextFileW(search.get(), &found));
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileOps, WriteWholeFileLeavesNoTemporaryFile) {
    makeFile("list.txt", "old");
    makeFile("list.txt.tmp1", "someone else's");
    ASSERT_TRUE(writeFile(at("list.txt"), "new"));
    EXPECT_EQ(contentOf(at("list.txt")), "new");
    EXPECT_EQ(contentOf(at("list.txt.tmp1")), "someone else's");
    EXPECT_EQ(namesIn(root_), (std::vector<std::string>{"list.txt", "list.txt.tmp1"}));
}

// The old file held open without leave to delete it cannot be replaced: it
// keeps its whole old content, never a part of the new one.
TEST_F(FileOps, AFailedWriteLeavesTheOldFileWhole) {
    makeFile("list.txt", "old report\r\n");
    {
        ScopedHandle held(CreateFileW(wideOf(at("list.txt")).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(held);
        EXPECT_FALSE(writeFile(at("list.txt"), "new"));
    }
    EXPECT_EQ(contentOf(at("list.txt")), "old report\r\n");
    EXPECT_EQ(namesIn(root_), std::vector<std::string>{"list.txt"});
}

TEST_F(FileOps, WriteWholeFileFailsWhereNoFileCanStand) {
    makeFolder("folder");
    EXPECT_FALSE(writeFile(at("folder"), "x"));
    EXPECT_TRUE(isFolder(at("folder")));
    EXPECT_EQ(namesIn(root_), std::vector<std::string>{"folder"});
    EXPECT_FALSE(writeFile(at("missing\\a.txt"), "x"));
    EXPECT_FALSE(exists(at("missing")));
    EXPECT_FALSE(writeFile("", "x"));
}

// The appender keeps the file open between appends; meanwhile the program can
// read the file, and remove it, and the next append starts it again.
TEST_F(FileOps, FileAppenderAppendsWhileOthersReadAndRemoveTheFile) {
    const auto read = [](const std::string& path) {
        std::string bytes;
        return readFile(path, bytes) ? bytes : std::string("<absent>");
    };
    FileAppender appender;
    const std::string path = at(so + ".log");
    ASSERT_TRUE(appender.append(path, "one\r\n"));
    ASSERT_TRUE(appender.append(path, "two\r\n"));
    EXPECT_EQ(read(path), "one\r\ntwo\r\n");

    ASSERT_TRUE(DeleteFileW(wideOf(path).c_str()));
    appender.close();
    ASSERT_TRUE(appender.append(path, "three\r\n"));
    EXPECT_EQ(read(path), "three\r\n");

    ASSERT_TRUE(appender.append(at("other.log"), "x"));
    EXPECT_EQ(read(at("other.log")), "x");
    EXPECT_EQ(read(path), "three\r\n");
    EXPECT_FALSE(appender.append(at("missing\\a.log"), "x"));
    EXPECT_FALSE(appender.append("", "x"));
}

} // namespace
} // namespace kaeru::win

namespace kaeru::win {
namespace {

// One listing gives every entry with the identity each would give alone,
// names of any character as they are.
TEST_F(FileOps, ListFolderGivesEachEntryWithItsIdentity) {
    makeFile("a.txt", "");
    makeFile(hyouji + ".txt", "");
    makeFolder("sub");
    CloseHandle(CreateFileW((wideOf(root_) + L"\\caf\u00E9.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, 0, nullptr));
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(listFolder(root_ + "\\", entries));
    std::vector<std::string> names;
    for (const FolderEntry& e : entries) {
        names.push_back(e.name);
        EntryId alone;
        ASSERT_TRUE(identify(at(e.name), alone)) << e.name;
        EXPECT_EQ(e.id, alone) << e.name;
        EXPECT_EQ(e.folder, e.name == "sub") << e.name;
    }
    std::vector<std::string> expected{"a.txt", "sub", hyouji + ".txt", "café.txt"};
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(listFolder(at("missing") + "\\", entries));
}

// The listing and a probe of one entry tell the same stamp, which a rename
// keeps and a write changes; a name outside code page 932 is listed as any
// other, and none is left for the caller that asks for names it cannot take.
TEST_F(FileOps, TheStampIsTheListingsAndARenameKeepsIt) {
    makeFile("a.txt", "12345");
    makeFile("café.txt", "12345");
    makeFolder("sub");
    std::vector<FolderEntry> entries;
    std::vector<FolderEntry> unhandled;
    ASSERT_TRUE(listFolder(root_ + "\\", entries, &unhandled));
    EXPECT_TRUE(unhandled.empty());
    EXPECT_EQ(entries.size(), 3u);
    for (const FolderEntry& e : entries) {
        FolderEntry alone;
        ASSERT_TRUE(examine(at(e.name), alone)) << e.name;
        EXPECT_EQ(alone.id, e.id) << e.name;
        EXPECT_EQ(alone.folder, e.folder) << e.name;
        EXPECT_EQ(alone.stamp, e.stamp) << e.name;
        EXPECT_NE(e.stamp.created, 0) << e.name;
        EXPECT_EQ(e.stamp.size, e.folder ? 0 : 5) << e.name;
    }
    FolderEntry before;
    ASSERT_TRUE(examine(at("a.txt"), before));
    ASSERT_TRUE(rename(at("a.txt"), at("a-longer-name.log")));
    FolderEntry renamed;
    ASSERT_TRUE(examine(at("a-longer-name.log"), renamed));
    EXPECT_EQ(renamed.id, before.id);
    EXPECT_EQ(renamed.stamp, before.stamp);
    {
        ScopedHandle file(CreateFileW(wideOf(at("a-longer-name.log")).c_str(), FILE_APPEND_DATA, 0,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file);
        DWORD done = 0;
        ASSERT_TRUE(WriteFile(file.get(), "6", 1, &done, nullptr));
    }
    FolderEntry written;
    ASSERT_TRUE(examine(at("a-longer-name.log"), written));
    EXPECT_NE(written.stamp, before.stamp);
    // Wine reports NTFS for every drive it maps.
    EXPECT_TRUE(indexSurvivesRename(at("sub")));
}

} // namespace
} // namespace kaeru::win
