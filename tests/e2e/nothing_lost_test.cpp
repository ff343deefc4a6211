// The edges of the same-folder mode, the journal and the undo, as a user
// meets them with the real disk looked at afterwards: the program's own files
// however their folder is spelled, a journal that cannot be replaced, an
// entry that took a renamed name, paths at the length limit, names of every
// script, an empty name, the stored spelling of a name, and a close
// request during a long undo.

#include "tests/e2e/harness.h"
#include "tests/e2e/harness_internal.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

std::string reportName() {
    return messageLine(text::reportFileName);
}
std::string journalName() {
    return messageLine(text::journalFileName);
}

std::string countOf(std::size_t n) {
    return std::to_string(n) + messageLine(text::countUnit);
}

// The undo's notice: its first line, and the counts put back and left, each
// left out when it is zero.
std::string undoNotice(std::size_t lead, std::size_t back, std::size_t left) {
    std::string text = messageLine(lead);
    if (back > 0) text += "\r\n" + messageLine(text::undoneCountLabel) + countOf(back);
    if (left > 0) text += "\r\n" + messageLine(text::notUndoneCountLabel) + countOf(left);
    if (left > 0) text += "\r\n" + messageLine(text::sameFolderReport);
    return text;
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find("\r\n"));
}

// The notice at the end of a run, answered OK; its text.
std::string acknowledge(Kaeru& k, DWORD timeoutMs = patience) {
    Box notice = k.waitForBox(timeoutMs);
    if (!notice) return "<no notice>";
    const std::string text = notice.text();
    notice.answer(idOk);
    k.waitForStripLook(StripLook::active);
    return text;
}

// A single request: its question answered with Yes and the notice that
// follows, answered; or the refusal told in its place, answered, whose
// first line is returned.
std::string changeOne(Kaeru& k, const std::string& path, const std::string& ext) {
    Box asked = clickChange(k, path, ext);
    if (!asked) return "<nothing came up>";
    if (!isChangeQuestion(asked)) {
        const std::string refusal = asked.text();
        asked.answer(idOk);
        k.waitForStripLook(StripLook::active);
        return refusal.substr(0, refusal.find("\r\n"));
    }
    asked.answer(idYes);
    return acknowledge(k);
}

// A same-folder run over the folder of `path`: the count question's text,
// answered Yes; `notice` gets the closing notice, answered OK.
std::string changeAll(Kaeru& k, const std::string& path, const std::string& ext,
                      std::string* notice = nullptr, DWORD timeoutMs = 20000) {
    const HWND box = k.control(sameFolderBox);
    if (checkState(box) != 1) k.clickControl(sameFolderBox);
    if (!waitUntil([&] { return checkState(box) == 1; })) return "<the box is not ticked>";
    std::string text;
    requestChange(k, path, ext, &text);
    if (text.empty()) return "<no count>";
    const std::string end = acknowledge(k, timeoutMs);
    if (notice) *notice = end;
    return text;
}

// Chooses the undo, answers its question with Yes; the notice, answered.
std::string undo(Kaeru& k, std::string* question = nullptr) {
    Box asked = k.askToUndo();
    if (!asked) return "<no question>";
    if (question) *question = asked.text();
    if (asked.text() == messageLine(text::nothingToUndo)) {
        asked.answer(idOk);
        return asked.text();
    }
    asked.answer(idYes);
    return acknowledge(k, 30000);
}

// Changes every file of the folder of `path` (`total` of them) to .log and
// starts their undo; true once its progress shows in the title.
testing::AssertionResult undoUnderWay(Kaeru& k, const std::string& path, int total,
                                      DWORD timeoutMs) {
    std::string notice;
    changeAll(k, path, ".log", &notice, timeoutMs);
    if (firstLine(notice) != messageLine(text::sameFolderFinished))
        return testing::AssertionFailure() << "the run ended with " << notice;
    Box question = k.askToUndo();
    if (!question) return testing::AssertionFailure() << "no undo question";
    if (!question.answer(idYes)) return testing::AssertionFailure() << "no answer to the question";
    std::string seen;
    if (!waitForProgress(k, total, seen, text::undoProgress))
        return testing::AssertionFailure() << "the caption shows " << seen;
    return testing::AssertionSuccess();
}

// Nothing to undo: the menu's item is greyed (its key does nothing) or the
// undo says there is nothing.
bool offersNoUndo(Kaeru& k) {
    if (!k.openWindowMenu()) return false;
    pressKey('U');
    Box box = k.waitForBox(1000);
    k.closeWindowMenu();
    if (!box) return true;
    const bool nothing = box.text() == messageLine(text::nothingToUndo);
    box.answer(box.hasButton(idOk) ? idOk : idNo);
    return nothing;
}

// The lines the question adds when the journal `path` cannot be written,
// for the reason `why`.
std::string troubleLines(const std::string& path, std::size_t why) {
    return filled(messageLine(text::journalTrouble), {path, messageLine(why)}) + "\r\n" +
           messageLine(text::noWayBack);
}

std::size_t linesOf(const std::string& bytes) {
    std::size_t n = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
         at = bytes.find("\r\n", at + 2))
        ++n;
    return n;
}

// ---------------------------------------------------------------- own files

// The user's 変更結果.log in the program folder, changed to .txt through
// another spelling of that folder before any report exists: it takes the
// next number, keeps its contents, and the report gets its own name.
struct Spelling {
    const char* name;
    bool sameFolder; // a same-folder run rather than a single request
    // Starts the program; returns the program folder as the user types it.
    std::string (*begin)(class OwnFilesSpelled& test);
};

void PrintTo(const Spelling& c, std::ostream* os) {
    *os << c.name;
}

class OwnFilesSpelled : public KaeruTest, public testing::WithParamInterface<Spelling> {
  public:
    // The link goes before the folder that holds it.
    TempFolder links{"links"};
    std::unique_ptr<FolderLink> link;
    std::unique_ptr<MappedDrive> drive;
    Kaeru& begin(const std::string& folderName = "", const FolderSpelling& spelling = {}) {
        return start("", folderName, spelling);
    }
};

std::string throughALink(OwnFilesSpelled& t) {
    Kaeru& k = t.begin();
    t.link = std::make_unique<FolderLink>(k.folder(), t.links.path() + "\\link");
    return t.link->made() ? t.links.path() + "\\link" : "";
}

std::string inTheOtherCaseOfFullWidthLetters(OwnFilesSpelled& t) {
    Kaeru& k = t.begin("ｋａｅｒｕ");
    return k.folder().substr(0, k.folder().rfind('\\')) + "\\ＫＡＥＲＵ";
}

std::string fromADriveRoot(OwnFilesSpelled& t) {
    t.begin("", [&](const std::string& folder) {
        t.drive = std::make_unique<MappedDrive>('K', folder);
        return t.drive->made() ? t.drive->root() : folder;
    });
    return t.drive->made() ? "K:" : "";
}

std::string throughAMappedDrive(OwnFilesSpelled& t) {
    Kaeru& k = t.begin();
    t.drive = std::make_unique<MappedDrive>('K', k.folder());
    return t.drive->made() ? "K:" : "";
}

std::string byItsShortName(OwnFilesSpelled& t) {
    Kaeru& k = t.begin();
    wchar_t shortName[MAX_PATH];
    const DWORD n = GetShortPathNameW(wideFromUtf8(k.folder()).c_str(), shortName, MAX_PATH);
    const std::string spelled = utf8FromWide(std::wstring(shortName, n));
    return n && spelled != k.folder() ? spelled : "";
}

TEST_P(OwnFilesSpelled, TheUsersFileKeepsItsContentsBesideTheReport) {
    const std::string typed = GetParam().begin(*this);
    ASSERT_FALSE(typed.empty()) << "the other spelling could not be made";
    Kaeru& k = *app;
    const std::string stem = reportName().substr(0, reportName().rfind('.'));
    {
        TempFolder scratch;
        ASSERT_TRUE(MoveFileW(wideFromUtf8(scratch.file("f", "the user's own")).c_str(),
                              wideFromUtf8(k.folder() + "\\" + stem + ".log").c_str()));
    }
    const std::string path = typed + "\\" + stem + ".log";
    ASSERT_TRUE(fileExists(path)) << path;
    std::string notice;
    if (GetParam().sameFolder) {
        const std::string count = changeAll(k, path, ".txt", &notice);
        EXPECT_NE(
            count.find(filled(messageLine(text::sameFolderCount), {"1", "［.log］", "［.txt］"})),
            std::string::npos)
            << count;
        EXPECT_EQ(firstLine(notice), messageLine(text::sameFolderFinished));
    } else {
        notice = changeOne(k, path, ".txt");
        // The report's name was taken: the notice names the numbered one.
        EXPECT_EQ(notice, messageLine(text::runFinished) + "\r\n" +
                              messageLine(text::numberedNameGiven) + stem + "(2).txt");
    }
    EXPECT_EQ(readFile(k.folder() + "\\" + stem + "(2).txt"), "the user's own");
    const std::string report = readFile(k.folder() + "\\" + reportName());
    EXPECT_NE(report.find(cp932FromUtf8("○" + stem + ".log\r\n")), std::string::npos) << report;
    EXPECT_NE(report.find(cp932FromUtf8(stem + "(2).txt\r\n")), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, OwnFilesSpelled,
    testing::Values(Spelling{"ThroughALink", false, throughALink},
                    Spelling{"InTheOtherCaseOfFullWidthLetters", true,
                             inTheOtherCaseOfFullWidthLetters},
                    Spelling{"FromADriveRoot", true, fromADriveRoot},
                    Spelling{"ThroughAMappedDrive", false, throughAMappedDrive},
                    Spelling{"ByItsShortName", false, byItsShortName}),
    [](const testing::TestParamInfo<Spelling>& info) { return std::string(info.param.name); });

// A same-folder run in the program folder, with the report and the journal
// of an earlier run beside kaeru.exe: they and the program are left out, and
// the run can be undone afterwards; a single request for the journal or the
// program is refused.
struct OwnFolderRun {
    const char* name;
    const char* file; // the file named, in the program folder
    const char* ext;
    const char* renamed;
    const char* refused; // a single request for it is refused
};

void PrintTo(const OwnFolderRun& c, std::ostream* os) {
    *os << c.name;
}

class RunInTheProgramFolder : public KaeruTest, public testing::WithParamInterface<OwnFolderRun> {
  protected:
    TempFolder data{"own"};
};

TEST_P(RunInTheProgramFolder, LeavesTheProgramsFilesAndCanBeUndone) {
    Kaeru& k = start();
    ASSERT_EQ(changeOne(k, data.file("earlier.txt"), ".log"), messageLine(text::runFinished));
    const std::string file = GetParam().file;
    {
        TempFolder scratch;
        ASSERT_TRUE(MoveFileW(wideFromUtf8(scratch.file("f", "mine")).c_str(),
                              wideFromUtf8(k.folder() + "\\" + file).c_str()));
    }
    const Names before = namesIn(k.folder());
    ASSERT_EQ(before.size(), 4u); // the file, kaeru.exe, the report, the journal
    const std::string report = readFile(k.folder() + "\\" + reportName());
    // Named alone, the journal or the running program is refused before
    // anything changes.
    const std::string refused =
        GetParam().refused == std::string("journal") ? journalName() : GetParam().refused;
    EXPECT_EQ(changeOne(k, k.folder() + "\\" + refused, ".bak"), messageLine(text::ownFileRefused));
    EXPECT_EQ(namesIn(k.folder()), before);

    std::string notice;
    const std::string count = changeAll(k, k.folder() + "\\" + file, GetParam().ext, &notice);
    const std::string oldExt = file.substr(file.rfind('.'));
    EXPECT_NE(
        count.find(filled(messageLine(text::sameFolderCount),
                          {"1", "［" + oldExt + "］", "［" + std::string(GetParam().ext) + "］"})),
        std::string::npos)
        << count;
    EXPECT_EQ(count.find(reportName()), std::string::npos) << count;
    EXPECT_EQ(count.find(journalName()), std::string::npos) << count;
    EXPECT_EQ(count.find("kaeru.exe"), std::string::npos) << count;
    EXPECT_EQ(firstLine(notice), messageLine(text::sameFolderFinished));
    EXPECT_TRUE(fileExists(k.folder() + "\\kaeru.exe"));
    EXPECT_TRUE(fileExists(k.folder() + "\\" + journalName()));
    EXPECT_EQ(readFile(k.folder() + "\\" + GetParam().renamed), "mine");
    EXPECT_NE(readFile(k.folder() + "\\" + reportName()), report);

    std::string question;
    EXPECT_EQ(undo(k, &question), undoNotice(text::undoFinished, 1, 0));
    EXPECT_NE(question.find(countOf(1)), std::string::npos) << question;
    EXPECT_EQ(namesIn(k.folder()), before);
    EXPECT_EQ(readFile(k.folder() + "\\" + file), "mine");
    EXPECT_TRUE(k.running());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunInTheProgramFolder,
    testing::Values(OwnFolderRun{"TextToMarkdown", "a.txt", ".md", "a.md", "journal"},
                    OwnFolderRun{"ProgramsToBackups", "tool.exe", ".bak", "tool.bak", "kaeru.exe"}),
    [](const testing::TestParamInfo<OwnFolderRun>& info) { return std::string(info.param.name); });

// A program folder whose name the code page cannot hold (José): the report
// and the journal are written into it by its own name, and nowhere else: not
// into the folder of its nearest spelling (Jose), here a user's with a report
// of its own in it. The undo finds the journal there.
TEST_F(RunInTheProgramFolder, AFolderNameOutsideTheCodePageHoldsTheReportAndTheJournal) {
    Kaeru& k = start("", "José");
    const std::string other = parentOf(k.folder()) + "\\Jose";
    {
        TempFolder scratch;
        scratch.file("Jose\\" + reportName(), "mine");
        ASSERT_TRUE(MoveFileW(wideFromUtf8(scratch.path() + "\\Jose").c_str(),
                              wideFromUtf8(other).c_str()));
    }
    const Names around = namesIn(parentOf(k.folder()));
    const std::string file = data.file("a.txt", "a");
    EXPECT_EQ(changeOne(k, file, ".log"), messageLine(text::runFinished));
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
    Names own{"kaeru.exe", reportName(), journalName()};
    std::sort(own.begin(), own.end());
    EXPECT_EQ(namesIn(k.folder()), own);
    EXPECT_NE(readFile(k.folder() + "\\" + reportName()).find("a.txt"), std::string::npos);
    EXPECT_EQ(namesIn(parentOf(k.folder())), around);
    EXPECT_EQ(namesIn(other), Names{reportName()});
    EXPECT_EQ(readFile(other + "\\" + reportName()), "mine");

    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 1, 0));
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
    EXPECT_EQ(namesIn(parentOf(k.folder())), around);
    EXPECT_EQ(readFile(other + "\\" + reportName()), "mine");
}

// ---------------------------------------------------------------- the journal

class Journal : public KaeruTest {
  protected:
    TempFolder data{"journal"};
};

// A run that went on without a way back leaves nothing of the run before it
// to undo, while the program runs and after a restart.
TEST_F(Journal, ARunWithoutAWayBackUndoesNothingOfTheEarlierRun) {
    Kaeru& k = start();
    ASSERT_EQ(changeOne(k, data.file("a.txt", "a"), ".log"), messageLine(text::runFinished));
    const std::wstring journal = wideFromUtf8(k.folder() + "\\" + journalName());
    ASSERT_TRUE(SetFileAttributesW(journal.c_str(), FILE_ATTRIBUTE_READONLY));

    std::string question;
    requestChange(k, data.file("b.txt", "b"), ".log", &question);
    EXPECT_NE(question.find(troubleLines(k.folder() + "\\" + journalName(), text::journalDenied)),
              std::string::npos)
        << question;
    // The one question: no second one follows.
    EXPECT_EQ(acknowledge(k), messageLine(text::runFinished));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "b.log"}));

    EXPECT_TRUE(offersNoUndo(k));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "b.log"}));
    ASSERT_TRUE(k.restart());
    EXPECT_TRUE(offersNoUndo(k));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "b.log"}));
}

// Another file that took the renamed name since is not the run's to move.
TEST_F(Journal, TheUndoLeavesAFileThatTookTheNameSince) {
    Kaeru& k = start();
    ASSERT_EQ(changeOne(k, data.file("a.txt", "renamed"), ".log"), messageLine(text::runFinished));
    // Moved in under that name (a file made anew could take the freed file
    // index under Wine, which has no sequence numbers in it as NTFS has).
    const std::string other = data.file("other", "another");
    ASSERT_TRUE(DeleteFileW(wideFromUtf8(data.path() + "\\a.log").c_str()));
    ASSERT_TRUE(
        MoveFileW(wideFromUtf8(other).c_str(), wideFromUtf8(data.path() + "\\a.log").c_str()));
    EXPECT_EQ(undo(k), undoNotice(text::undoNoneBack, 0, 1));
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
    EXPECT_EQ(readFile(data.path() + "\\a.log"), "another");
    const std::string report = readFile(k.folder() + "\\" + reportName());
    EXPECT_NE(report.find(cp932FromUtf8(messageLine(text::notTheRenamedEntry))), std::string::npos)
        << utf8FromCp932(report);
}

// The same while the undo's question is on the screen: the file it names is
// deleted and another moved in under its name before the answer. The undo
// looks again after the answer and leaves the newcomer.
TEST_F(Journal, TheUndoLeavesAFileThatTookTheNameWhileItAsked) {
    Kaeru& k = start();
    ASSERT_EQ(changeOne(k, data.file("a.txt", "renamed"), ".log"), messageLine(text::runFinished));
    Box asked = k.askToUndo();
    ASSERT_TRUE(asked) << "no undo question";
    const std::string other = data.file("other", "another");
    ASSERT_TRUE(DeleteFileW(wideFromUtf8(data.path() + "\\a.log").c_str()));
    ASSERT_TRUE(
        MoveFileW(wideFromUtf8(other).c_str(), wideFromUtf8(data.path() + "\\a.log").c_str()));
    ASSERT_TRUE(asked.answer(idYes));
    EXPECT_EQ(acknowledge(k, 30000), undoNotice(text::undoNoneBack, 0, 1));
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
    EXPECT_EQ(readFile(data.path() + "\\a.log"), "another");
}

// The file index of the file at `path`; 0 when it cannot be read.
unsigned long long fileIndex(const std::string& path) {
    HANDLE file = CreateFileW(wideFromUtf8(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool read = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    return read ? (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow
                : 0;
}

// The renamed file is deleted and a new one of the same size saved under its
// name; ext4 gives the new file the freed inode, so under Wine its file index
// is the one the journal recorded. Its times tell it apart: the undo leaves it.
TEST_F(Journal, TheUndoLeavesANewFileThatGotTheFreedIndex) {
    Kaeru& k = start();
    ASSERT_EQ(changeOne(k, data.file("a.txt", "renamed"), ".log"), messageLine(text::runFinished));
    const std::string renamed = data.path() + "\\a.log";
    const unsigned long long index = fileIndex(renamed);
    ASSERT_NE(index, 0u);
    ASSERT_TRUE(DeleteFileW(wideFromUtf8(renamed).c_str()));
    data.file("a.log", "another");
    // ext4 hands the freed inode back in most tries; another program on the
    // machine may take it first. Either way the undo leaves the new file, for
    // its times when the index agrees.
    const bool sameIndex = fileIndex(renamed) == index;
    if (!sameIndex) std::printf("note: the new a.log did not get the freed file index\n");
    EXPECT_EQ(undo(k), undoNotice(text::undoNoneBack, 0, 1));
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
    EXPECT_EQ(readFile(renamed), "another");
    const std::string report = readFile(k.folder() + "\\" + reportName());
    const std::size_t reason = sameIndex ? text::changedSinceRun : text::notTheRenamedEntry;
    EXPECT_NE(report.find(cp932FromUtf8(messageLine(reason))), std::string::npos)
        << utf8FromCp932(report);
}

// A run cut short by the end of its process leaves a journal of what it did:
// after a restart the undo puts back every entry it renamed.
TEST_F(Journal, ARunKilledHalfWayIsUndoneAfterARestart) {
    // Enough entries that the run still works when the test sees its
    // progress and kills it at once, however fast the machine is.
    const int total = 3000;
    for (int i = 0; i < total; ++i)
        data.file("n" + std::to_string(i) + ".txt");
    Kaeru& k = start();
    k.clickControl(sameFolderBox);
    ASSERT_TRUE(waitUntil([&] { return checkState(k.control(sameFolderBox)) == 1; }));
    ASSERT_NO_FATAL_FAILURE(requestChange(k, data.path() + "\\n0.txt", ".log"));
    std::string seen;
    ASSERT_TRUE(waitForProgress(k, total, seen)) << "the caption shows " << seen;
    k.kill();
    int renamed = 0;
    for (const std::string& name : namesIn(data.path()))
        renamed += name.compare(name.size() - 4, 4, ".log") == 0;
    ASSERT_GT(renamed, 0);
    ASSERT_LT(renamed, total);

    ASSERT_TRUE(k.restart());
    std::string question;
    EXPECT_EQ(undo(k, &question), undoNotice(text::undoFinished, renamed, 0));
    for (const std::string& name : namesIn(data.path()))
        EXPECT_EQ(name.substr(name.size() - 4), ".txt") << name;
    EXPECT_TRUE(offersNoUndo(k));
}

// An undo cut short by the end of its process: after a restart the next
// undo's question lists only the entries still under their new names, and
// its notice counts them.
TEST_F(Journal, AnUndoKilledHalfWayAsksOnlyForWhatIsLeftAfterARestart) {
    const int total = 3000;
    for (int i = 0; i < total; ++i)
        data.file("n" + std::to_string(i) + ".txt");
    Kaeru& k = start();
    ASSERT_TRUE(undoUnderWay(k, data.path() + "\\n0.txt", total, 120000));
    k.kill();
    int left = 0;
    for (const std::string& name : namesIn(data.path()))
        left += name.compare(name.size() - 4, 4, ".log") == 0;
    ASSERT_GT(left, 0);
    ASSERT_LT(left, total);

    ASSERT_TRUE(k.restart());
    Box again = k.askToUndo();
    ASSERT_TRUE(again) << "no question";
    EXPECT_NE(again.text().find(countOf(left)), std::string::npos) << again.text();
    EXPECT_EQ(again.listRows().size(), static_cast<std::size_t>(left));
    ASSERT_TRUE(again.answer(idYes));
    EXPECT_EQ(acknowledge(k, 120000), undoNotice(text::undoFinished, left, 0));
    for (const std::string& name : namesIn(data.path()))
        EXPECT_EQ(name.substr(name.size() - 4), ".txt") << name;
}

// A journal line as the release before UTF-8 wrote it for the rename of
// `from` to `to`: the pair in code page 932, then the identity and the stamp
// of the entry, read where it stands now.
std::string earlierReleaseLine(const std::string& from, const std::string& to) {
    HANDLE file = CreateFileW(wideFromUtf8(to).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<" + to + " cannot be opened>";
    BY_HANDLE_FILE_INFORMATION info{};
    const bool read = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!read) return "<" + to + " cannot be read>";
    const auto wide = [](DWORD high, DWORD low) {
        return (static_cast<unsigned long long>(high) << 32) | low;
    };
    char ids[128];
    std::snprintf(ids, sizeof ids, "%08lX:%016llX\t%016llX:%016llX:%016llX",
                  static_cast<unsigned long>(info.dwVolumeSerialNumber),
                  wide(info.nFileIndexHigh, info.nFileIndexLow),
                  wide(info.ftCreationTime.dwHighDateTime, info.ftCreationTime.dwLowDateTime),
                  wide(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime),
                  wide(info.nFileSizeHigh, info.nFileSizeLow));
    return cp932FromUtf8(from + "\t" + to) + "\t" + ids + "\r\n";
}

// After an upgrade, the journal the release before wrote (code page 932, no
// version line) is undone: 表, ソ and 能 end in the byte of a backslash
// there. The journal left is of the new format.
TEST_F(Journal, AJournalOfTheReleaseBeforeIsUndoneAfterAnUpgrade) {
    const std::string so = data.file("表\\ソ.log", "so");
    const std::string nou = data.file("能.md", "nou");
    Kaeru& k = start();
    const std::string journal = k.folder() + "\\" + journalName();
    const std::string bytes = cp932FromUtf8(messageLine(text::journalHeader)) + "\r\n" +
                              earlierReleaseLine(data.path() + "\\表\\ソ.txt", so) +
                              earlierReleaseLine(data.path() + "\\能.txt", nou);
    ASSERT_TRUE(writeFile(journal, bytes));
    ASSERT_TRUE(k.restart());
    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 2, 0));
    EXPECT_EQ(namesIn(data.path()), (Names{"能.txt", "表"}));
    EXPECT_EQ(namesIn(data.path() + "\\表"), Names{"ソ.txt"});
    const std::string report = readFile(k.folder() + "\\" + reportName());
    for (const char* name : {"ソ.txt", "能.txt"})
        EXPECT_NE(report.find(cp932FromUtf8(name) + "\r\n"), std::string::npos) << name;
    const std::string left = readFile(journal);
    const std::string version = "\r\nversion 2 UTF-8\r\n";
    EXPECT_TRUE(left.size() > version.size() &&
                left.compare(left.size() - version.size(), version.size(), version) == 0)
        << left;
    EXPECT_TRUE(offersNoUndo(k));
}

// ---------------------------------------------------------------- limits and names

class NamesAndLimits : public KaeruTest {
  protected:
    TempFolder data{"names"};
};

// A folder whose path is 248 bytes: a new name that would pass the limit is
// refused or fails; one that reaches it exactly is renamed and put back.
TEST_F(NamesAndLimits, PathsAtTheLimitAreRefusedOrUndoneNeverStranded) {
    const std::size_t pad = 248 - data.path().size() - 1;
    const std::string folder = data.folder(std::string(pad, 'x'));
    ASSERT_EQ(folder.size(), 248u);
    data.file(std::string(pad, 'x') + "\\a.txt", "a");
    data.file(std::string(pad, 'x') + "\\abcd.txt", "long");
    Kaeru& k = start();
    // 259 bytes, the limit, for a.abcdefgh; 262 for abcd.abcdefgh.
    const std::string ext = ".abcdefgh";
    // The field takes 255 bytes: a.txt can be typed, abcd.txt only listed.
    EXPECT_EQ(changeOne(k, folder + "\\a.txt", ext + "ij"), messageLine(text::pathTooLong));
    EXPECT_EQ(namesIn(folder), (Names{"a.txt", "abcd.txt"}));

    // Over the folder, abcd.abcdefgh would pass the limit: the plan refuses
    // the run at once, naming the entry, and nothing changes.
    k.clickControl(sameFolderBox);
    ASSERT_TRUE(waitUntil([&] { return checkState(k.control(sameFolderBox)) == 1; }));
    Box refusal = clickChange(k, folder + "\\a.txt", ext);
    ASSERT_TRUE(refusal) << "no refusal";
    EXPECT_EQ(refusal.text(), messageLine(text::pathTooLong) + "\r\nabcd.txt");
    ASSERT_TRUE(refusal.answer(idOk));
    EXPECT_EQ(namesIn(folder), (Names{"a.txt", "abcd.txt"}));

    ASSERT_TRUE(DeleteFileW(wideFromUtf8(folder + "\\abcd.txt").c_str()));
    std::string notice;
    changeAll(k, folder + "\\a.txt", ext, &notice);
    EXPECT_EQ(notice.substr(0, notice.find("\r\n", notice.find("\r\n") + 2)),
              messageLine(text::sameFolderFinished) + "\r\n" + countsLine(1, 0, 0));
    EXPECT_EQ(namesIn(folder), Names{"a.abcdefgh"});

    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 1, 0));
    EXPECT_EQ(namesIn(folder), Names{"a.txt"});
}

// The limit counts UTF-16 code units, as Windows counts a path, not bytes: a
// path of 259 units of kanji (twice as many bytes in code page 932, three
// times in UTF-8) is renamed and put back; one unit past it is refused.
TEST_F(NamesAndLimits, TheLimitCountsCharactersAsWindowsCountsThem) {
    // Folders of at most 80 kanji: Wine keeps a name in the 255 bytes of a
    // Unix name.
    std::string relative;
    std::size_t left = 248 - data.path().size();
    while (left > 0) {
        std::size_t kanji = std::min<std::size_t>(80, left - 1);
        if (left - 1 - kanji == 1) --kanji; // a last folder of one separator alone
        std::string part;
        for (std::size_t i = 0; i < kanji; ++i)
            part += "表";
        relative += (relative.empty() ? "" : "\\") + part;
        left -= kanji + 1;
    }
    const std::string folder = data.folder(relative);
    ASSERT_EQ(wideFromUtf8(folder).size(), 248u);
    data.file(relative + "\\a.txt", "a");
    Kaeru& k = start();
    EXPECT_EQ(changeOne(k, folder + "\\a.txt", ".abcdefghi"), messageLine(text::pathTooLong));
    EXPECT_EQ(namesIn(folder), Names{"a.txt"});
    EXPECT_EQ(changeOne(k, folder + "\\a.txt", ".abcdefgh"), messageLine(text::runFinished));
    EXPECT_EQ(namesIn(folder), Names{"a.abcdefgh"});

    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 1, 0));
    EXPECT_EQ(namesIn(folder), Names{"a.txt"});
}

// A change of letter case only, of a path of 255 bytes: the detour through a
// free name must fit the limit too, or the entry would be left at a name the
// calls cannot rename back. The change and its undo both land.
TEST_F(NamesAndLimits, ALetterCaseChangeAtTheLimitIsNeverLeftAtATemporaryName) {
    const std::string name = "photo.jpg";
    const std::size_t pad = 255 - name.size() - 1 - data.path().size() - 1;
    const std::string folder = data.folder(std::string(pad, 'x'));
    const std::string path = data.file(std::string(pad, 'x') + "\\" + name, "p");
    ASSERT_EQ(path.size(), 255u);
    Kaeru& k = start();
    EXPECT_EQ(changeOne(k, path, ".JPG"), messageLine(text::runFinished));
    EXPECT_EQ(namesIn(folder), Names{"photo.JPG"});

    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 1, 0));
    EXPECT_EQ(namesIn(folder), Names{"photo.jpg"});
    EXPECT_EQ(readFile(folder + "\\photo.jpg"), "p");
}

// A same-folder run takes names of every script: outside code page 932 (简),
// beyond the first plane of characters (📷, a surrogate pair) and inside it
// (Ω). Each is counted, renamed and put back.
TEST_F(NamesAndLimits, ASameFolderRunRenamesNamesOfEveryScript) {
    for (const char* name : {"a.txt", "简体.txt", "📷.txt", "Ω.txt"})
        data.file(name, name);
    Kaeru& k = start();
    std::string notice;
    const std::string count = changeAll(k, data.path() + "\\a.txt", ".log", &notice);
    EXPECT_EQ(count, filled(messageLine(text::sameFolderCount), {"4", "［.txt］", "［.log］"}) +
                         "\r\n\r\n" + messageLine(text::confirmChange));
    EXPECT_EQ(notice, messageLine(text::sameFolderFinished) + "\r\n" + countsLine(4, 0, 0) +
                          "\r\n" + messageLine(text::sameFolderReport));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "Ω.log", "简体.log", "📷.log"}));
    EXPECT_EQ(readFile(data.path() + "\\📷.log"), "📷.txt");
}

TEST_F(NamesAndLimits, AChangeThatLeavesNoNameIsRefused) {
    const std::string file = data.file(".profile", "settings");
    Kaeru& k = start();
    EXPECT_EQ(changeOne(k, file, ""), messageLine(text::emptyName));
    EXPECT_EQ(namesIn(data.path()), Names{".profile"});
    EXPECT_FALSE(fileExists(k.folder() + "\\" + reportName()));
}

TEST_F(NamesAndLimits, TheStemKeepsItsStoredSpelling) {
    data.file("Report.TXT", "r");
    Kaeru& k = start();
    EXPECT_EQ(changeOne(k, data.path() + "\\report.txt", ".log"), messageLine(text::runFinished));
    EXPECT_EQ(namesIn(data.path()), Names{"Report.log"});
    EXPECT_EQ(readFile(k.folder() + "\\" + reportName()),
              cp932FromUtf8("○Report.TXT\r\n　Report.log\r\n\r\n"));
}

// ---------------------------------------------------------------- a long undo

// A close request during the undo of a 1,000-entry run stops it after the
// entry under way; the journal keeps what was not put back.
TEST_F(Journal, ACloseRequestStopsALongUndoAndTheJournalKeepsTheRest) {
    const int total = 1000;
    for (int i = 0; i < total; ++i)
        data.file("n" + std::to_string(i) + ".txt");
    Kaeru& k = start();
    ASSERT_TRUE(undoUnderWay(k, data.path() + "\\n0.txt", total, 60000));
    const ULONGLONG asked = GetTickCount64();
    ASSERT_TRUE(PostMessageW(k.main(), WM_SYSCOMMAND, SC_CLOSE, 0));
    Box stopped = k.waitForBox(30000);
    const ULONGLONG took = GetTickCount64() - asked;
    ASSERT_TRUE(stopped) << "no notice (kaeru " << (k.running() ? "runs" : "has ended") << ")";
    std::printf("the undo stopped %llu ms after the close request\n", took);
    EXPECT_LT(took, 5000u);
    EXPECT_EQ(firstLine(stopped.text()), messageLine(text::undoStopped));
    ASSERT_TRUE(stopped.answer(idOk));
    DWORD status = 1234;
    EXPECT_TRUE(k.waitForExit(&status)) << "kaeru still runs after the undo";
    EXPECT_EQ(status, 0u);

    int back = 0, left = 0;
    for (const std::string& name : namesIn(data.path())) {
        back += name.compare(name.size() - 4, 4, ".txt") == 0;
        left += name.compare(name.size() - 4, 4, ".log") == 0;
    }
    EXPECT_GT(back, 0);
    EXPECT_GT(left, 0);
    EXPECT_EQ(back + left, total);
    // The header, the version line and a line for each entry left.
    EXPECT_EQ(linesOf(readFile(k.folder() + "\\" + journalName())),
              static_cast<std::size_t>(left) + 2);
}

// A selection on the command line (files dropped on the icon) with names
// outside code page 932: each is taken and renamed, and nothing is counted
// as left out.
TEST_F(NamesAndLimits, ACommandLineSelectionTakesNamesOutsideTheCodePage) {
    const std::string a = data.file("a.txt", "a");
    const std::string korean = data.file("한국.txt", "k");
    const std::string cafe = data.file("café.txt", "c");
    Kaeru& k = start("\"" + a + "\" \"" + korean + "\" \"" + cafe + "\"");
    EXPECT_EQ(k.text(pathField), quoted({a, korean, cafe}));
    EXPECT_TRUE(k.dialogs().empty()) << "a box came up for the command line";
    k.typeInto(extField, ".md");
    k.clickControl(changeButton);
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "no question";
    EXPECT_EQ(question.text(), filled(messageLine(text::selectionCount), {"3", "［.md］"}) +
                                   "\r\n\r\n" + messageLine(text::confirmChange));
    ASSERT_TRUE(question.answer(idYes));
    const std::string notice = acknowledge(k);
    EXPECT_EQ(firstLine(notice), messageLine(text::sameFolderFinished)) << notice;
    EXPECT_EQ(namesIn(data.path()), (Names{"a.md", "café.md", "한국.md"}));
    EXPECT_EQ(readFile(data.path() + "\\한국.md"), "k");
}

// A run of names outside code page 932, undone by the next start of the
// program: the journal holds each name exactly, and every one is put back.
TEST_F(NamesAndLimits, ARunOfNamesOutsideTheCodePageIsUndoneAfterARestart) {
    const Names files{data.file("📷.jpeg", "p"), data.file("한국.txt", "k"),
                      data.file("Straße.txt", "s"), data.file("表示.txt", "h")};
    Kaeru& k = start();
    EXPECT_EQ(firstLine(changeOne(k, quoted(files), ".old")),
              messageLine(text::sameFolderFinished));
    EXPECT_EQ(namesIn(data.path()), (Names{"Straße.old", "表示.old", "한국.old", "📷.old"}));
    const std::string journal = readFile(k.folder() + "\\" + journalName());
    for (const char* name : {"📷.old", "한국.old", "Straße.old"})
        EXPECT_NE(journal.find(data.path() + "\\" + name), std::string::npos) << name;

    ASSERT_TRUE(k.restart());
    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 4, 0));
    EXPECT_EQ(namesIn(data.path()), (Names{"Straße.txt", "表示.txt", "한국.txt", "📷.jpeg"}));
    EXPECT_EQ(readFile(files[0]), "p");
}

// ---------------------------------------------------------------- the journal held, or edited

// The journal held open by another program without delete sharing: the run
// can neither replace it nor move it aside. After はい to going on without a
// way back, it stays outdated across restarts, held or not, until a later
// run replaces it.
TEST_F(Journal, AJournalHeldByAnotherProgramStaysOutdatedAfterARestart) {
    Kaeru& k = start();
    ASSERT_EQ(changeOne(k, data.file("a.txt", "a"), ".log"), messageLine(text::runFinished));
    const std::wstring journal = wideFromUtf8(k.folder() + "\\" + journalName());
    HANDLE held = CreateFileW(journal.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::string question;
    requestChange(k, data.file("b.txt", "b"), ".log", &question);
    EXPECT_NE(question.find(troubleLines(k.folder() + "\\" + journalName(), text::journalInUse)),
              std::string::npos)
        << question;
    EXPECT_EQ(acknowledge(k), messageLine(text::runFinished));
    EXPECT_TRUE(offersNoUndo(k));
    ASSERT_TRUE(k.restart());
    EXPECT_TRUE(offersNoUndo(k));
    CloseHandle(held);
    ASSERT_TRUE(k.restart());
    EXPECT_TRUE(offersNoUndo(k));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "b.log"}));

    // A later run replaces it: that run is undone, and only that one.
    EXPECT_EQ(changeOne(k, data.path() + "\\b.log", ".md"), messageLine(text::runFinished));
    ASSERT_TRUE(k.restart());
    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 1, 0));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "b.log"}));
}

// The mark beside an outdated journal held open by another program: it
// would outdate this run's journal too. The run asks as when the journal
// cannot be written, and on No changes nothing.
TEST_F(Journal, AHeldMarkAsksBeforeARunWithoutAWayBack) {
    Kaeru& k = start();
    const std::string journal = k.folder() + "\\" + journalName();
    const std::string mark = journal.substr(0, journal.rfind('.')) + "（無効）.txt";
    {
        TempFolder scratch;
        ASSERT_TRUE(
            MoveFileW(wideFromUtf8(scratch.file("m", "mark")).c_str(), wideFromUtf8(mark).c_str()));
    }
    HANDLE held =
        CreateFileW(wideFromUtf8(mark).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Box question = clickChange(k, data.file("a.txt", "a"), ".log");
    ASSERT_TRUE(question) << "no question";
    ASSERT_TRUE(isChangeQuestion(question)) << question.text();
    EXPECT_NE(question.text().find(troubleLines(mark, text::journalInUse)), std::string::npos)
        << question.text();
    // いいえ is the default: Enter says no.
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == question.hwnd(); }))
        << "the question is not in front";
    pressKey(VK_RETURN);
    EXPECT_EQ(acknowledge(k), messageLine(text::changeCancelled));
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
    CloseHandle(held);
}

// A run stopped by a close before its first entry renames nothing: the
// journal of the run before stays, and its undo still works after a restart.
TEST_F(Journal, ARunThatRenamesNothingLeavesTheLastUndo) {
    Kaeru& k = start();
    ASSERT_EQ(changeOne(k, data.file("first.txt", "1"), ".log"), messageLine(text::runFinished));
    const std::string b = data.file("b.txt", "b");
    const std::string c = data.file("c.txt", "c");
    Box question = clickChange(k, "\"" + b + "\" \"" + c + "\"", ".md");
    ASSERT_TRUE(question) << "no question";
    ASSERT_TRUE(isChangeQuestion(question)) << question.text();
    DWORD_PTR result = 0;
    ASSERT_TRUE(
        SendMessageTimeoutW(k.main(), WM_SYSCOMMAND, SC_CLOSE, 0, SMTO_NORMAL, 5000, &result));
    ASSERT_TRUE(question.answer(idYes));
    EXPECT_EQ(firstLine(acknowledge(k)), messageLine(text::sameFolderStopped));
    EXPECT_TRUE(k.waitForExit(nullptr)) << "kaeru runs on after the close";
    EXPECT_EQ(namesIn(data.path()), (Names{"b.txt", "c.txt", "first.log"}));

    ASSERT_TRUE(k.restart());
    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 1, 0));
    EXPECT_EQ(namesIn(data.path()), (Names{"b.txt", "c.txt", "first.txt"}));
}

// A run whose every rename fails renames nothing either: the journal of the
// run before stays, and its undo still works.
TEST_F(Journal, ARunWhoseRenamesAllFailLeavesTheLastUndo) {
    Kaeru& k = start();
    ASSERT_EQ(changeOne(k, data.file("first.txt", "1"), ".log"), messageLine(text::runFinished));
    const std::string b = data.file("b.txt", "b");
    HANDLE held = CreateFileW(wideFromUtf8(b).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string notice = changeOne(k, b, ".md");
    CloseHandle(held);
    EXPECT_NE(notice, messageLine(text::runFinished));
    EXPECT_EQ(namesIn(data.path()), (Names{"b.txt", "first.log"}));

    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 1, 0));
    EXPECT_EQ(namesIn(data.path()), (Names{"b.txt", "first.txt"}));
}

// A file saved again while the question is on the screen is renamed with
// the run, and its undo puts it back: the journal knows it as it was renamed.
TEST_F(Journal, AFileSavedDuringTheQuestionIsPutBack) {
    const std::string a = data.file("a.txt", "a");
    const std::string b = data.file("b.txt", "b");
    Kaeru& k = start();
    Box question = clickChange(k, "\"" + a + "\" \"" + b + "\"", ".log");
    ASSERT_TRUE(question) << "no question";
    ASSERT_TRUE(isChangeQuestion(question)) << question.text();
    data.file("a.txt", "saved again");
    ASSERT_TRUE(question.answer(idYes));
    acknowledge(k);
    ASSERT_EQ(namesIn(data.path()), (Names{"a.log", "b.log"}));

    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 2, 0));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(readFile(a), "saved again");
}

// A selection of many files of one folder, read from one listing, with a
// name typed in another letter case, one named twice and a file of another
// folder beside them: a file saved and one replaced while the question is on
// the screen are renamed with the run, and after a restart the undo puts
// every entry back and touches nothing else.
TEST_F(Journal, ALargeSelectionChangedDuringTheQuestionIsPutBackAfterARestart) {
    Names paths, before, after;
    for (int i = 0; i < 40; ++i) {
        const std::string stem = "f" + std::to_string(i);
        paths.push_back(data.file("many\\" + stem + ".txt", stem));
        before.push_back(stem + ".txt");
        after.push_back(stem + ".log");
    }
    data.file("many\\other.csv", "other");
    before.push_back("other.csv");
    after.push_back("other.csv");
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    paths[1] = data.path() + "\\many\\F1.TXT";
    paths.push_back(paths[2]);
    paths.push_back(data.file("few\\g.txt", "g"));
    std::string field;
    for (const std::string& path : paths)
        field += (field.empty() ? "\"" : " \"") + path + "\"";
    Kaeru& k = start();
    Box question = clickChange(k, field, ".log");
    ASSERT_TRUE(question) << "no question";
    ASSERT_TRUE(isChangeQuestion(question)) << question.text();
    data.file("many\\f5.txt", "saved again");
    const std::string replaced = data.path() + "\\many\\f6.txt";
    ASSERT_TRUE(DeleteFileW(wideFromUtf8(replaced).c_str()));
    data.file("many\\f6.txt", "a new file");
    ASSERT_TRUE(question.answer(idYes));
    acknowledge(k);
    ASSERT_EQ(namesIn(data.path() + "\\many"), after);
    ASSERT_EQ(namesIn(data.path() + "\\few"), Names{"g.log"});

    ASSERT_TRUE(k.restart());
    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 41, 0));
    EXPECT_EQ(namesIn(data.path() + "\\many"), before);
    EXPECT_EQ(namesIn(data.path() + "\\few"), Names{"g.txt"});
    EXPECT_EQ(readFile(data.path() + "\\many\\f5.txt"), "saved again");
    EXPECT_EQ(readFile(data.path() + "\\many\\f6.txt"), "a new file");
    EXPECT_EQ(readFile(data.path() + "\\many\\f1.txt"), "f1");
}

// A journal whose last line lost its line end (a hand edit): that line is
// still a rename to put back, and the undo puts back both.
TEST_F(Journal, ALastLineThatLostItsLineEndIsPutBack) {
    data.file("a.txt", "a");
    data.file("b.txt", "b");
    Kaeru& k = start();
    std::string notice;
    changeAll(k, data.path() + "\\a.txt", ".log", &notice);
    ASSERT_EQ(namesIn(data.path()), (Names{"a.log", "b.log"}));
    const std::string path = k.folder() + "\\" + journalName();
    std::string bytes = readFile(path);
    ASSERT_EQ(linesOf(bytes), 4u) << bytes; // the header, the version and two renames
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    bytes.resize(bytes.size() - 2);
    ASSERT_TRUE(writeFile(path, bytes));
    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 2, 0));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.txt"}));
    EXPECT_TRUE(offersNoUndo(k));
}

// ---------------------------------------------------------------- short names

std::string shortNameOf(const std::string& path) {
    wchar_t spelled[MAX_PATH];
    const DWORD n = GetShortPathNameW(wideFromUtf8(path).c_str(), spelled, MAX_PATH);
    return n > 0 && n < MAX_PATH ? utf8FromWide(std::wstring(spelled, n)) : "";
}

std::string lastComponent(const std::string& path) {
    return path.substr(path.rfind('\\') + 1);
}

// A selection typed into the path field and confirmed: the text of its
// question, answered Yes; `notice` gets the notice, answered OK.
// The question's text, and `listed` the current names of its list's rows.
std::string changeSelection(Kaeru& k, const Names& paths, const std::string& ext,
                            std::string* notice = nullptr, Names* listed = nullptr) {
    std::string asked;
    std::vector<ListRow> rows;
    requestChange(k, quoted(paths), ext, &asked, &rows);
    if (asked.empty()) return "<no question>";
    if (listed)
        for (const ListRow& r : rows)
            listed->push_back(r.oldName);
    const std::string end = acknowledge(k);
    if (notice) *notice = end;
    return asked;
}

class Edges : public KaeruTest {
  protected:
    TempFolder data{"edges"};
};

// Named by its 8.3 short name, an entry keeps its stored long name: in the
// rename, the report, a selection's question and the undo.
TEST_F(Edges, AShortNameKeepsTheStoredLongName) {
    data.file("My Holiday Photo.jpeg", "photo");
    data.file("議事録.txt", "minutes");
    const std::string other = data.file("b.txt", "b");
    Kaeru& k = start();
    const std::string photo = shortNameOf(data.path() + "\\My Holiday Photo.jpeg");
    const std::string minutes = shortNameOf(data.path() + "\\議事録.txt");
    ASSERT_NE(lastComponent(photo), "My Holiday Photo.jpeg") << photo;
    ASSERT_NE(lastComponent(minutes), "議事録.txt") << minutes;

    EXPECT_EQ(changeOne(k, photo, ".jpg"), messageLine(text::runFinished));
    EXPECT_EQ(namesIn(data.path()), (Names{"My Holiday Photo.jpg", "b.txt", "議事録.txt"}));
    const std::string report = readFile(k.folder() + "\\" + reportName());
    EXPECT_NE(report.find("My Holiday Photo.jpeg"), std::string::npos) << report;
    EXPECT_EQ(readFile(data.path() + "\\My Holiday Photo.jpg"), "photo");

    Names listed;
    changeSelection(k, {minutes, other}, ".md", nullptr, &listed);
    EXPECT_EQ(listed, (Names{"議事録.txt", "b.txt"}));
    EXPECT_EQ(namesIn(data.path()), (Names{"My Holiday Photo.jpg", "b.md", "議事録.md"}));
    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 2, 0));
    EXPECT_EQ(namesIn(data.path()), (Names{"My Holiday Photo.jpg", "b.txt", "議事録.txt"}));
}

// The journal named by its short name is refused; so is the program folder
// in a selection, and a run over the folders beside it leaves it out.
TEST_F(Edges, TheProgramsOwnEntriesAreToldUnderEverySpelling) {
    Kaeru& k = start("", "prog");
    ASSERT_EQ(changeOne(k, data.file("a.txt"), ".log"), messageLine(text::runFinished));
    const std::string journal = shortNameOf(k.folder() + "\\" + journalName());
    ASSERT_NE(lastComponent(journal), journalName()) << journal;
    EXPECT_EQ(changeOne(k, journal, ".log"), messageLine(text::ownFileRefused));
    const std::string b = data.file("b.txt");
    EXPECT_EQ(changeOne(k, "\"" + k.folder() + "\" \"" + b + "\"", ".old"),
              messageLine(text::ownFileRefused));
    EXPECT_TRUE(fileExists(b));

    const std::string beside = k.folder().substr(0, k.folder().rfind('\\')) + "\\other";
    ASSERT_TRUE(CreateDirectoryW(wideFromUtf8(beside).c_str(), nullptr));
    std::string notice;
    changeAll(k, beside, ".old", &notice);
    EXPECT_EQ(firstLine(notice), messageLine(text::sameFolderFinished));
    EXPECT_EQ(namesIn(k.folder().substr(0, k.folder().rfind('\\'))), (Names{"other.old", "prog"}));
    EXPECT_TRUE(fileExists(k.folder() + "\\kaeru.exe"));
    EXPECT_TRUE(fileExists(k.folder() + "\\" + reportName()));
    EXPECT_TRUE(k.running());
}

// The running kaeru.exe renamed by its user: under its new name it is still
// the program's own, asked for alone and in a run over its folder.
TEST_F(Edges, TheProgramFileRenamedWhileItRunsStaysItsOwn) {
    Kaeru& k = start("", "prog");
    const std::string renamed = k.folder() + "\\拡張子かえる.exe";
    ASSERT_TRUE(
        MoveFileW(wideFromUtf8(k.folder() + "\\kaeru.exe").c_str(), wideFromUtf8(renamed).c_str()));
    EXPECT_EQ(changeOne(k, renamed, ".bak"), messageLine(text::ownFileRefused));
    {
        TempFolder scratch;
        ASSERT_TRUE(MoveFileW(wideFromUtf8(scratch.file("x.exe", "x")).c_str(),
                              wideFromUtf8(k.folder() + "\\x.exe").c_str()));
    }
    std::string notice;
    changeAll(k, k.folder() + "\\x.exe", ".bak", &notice);
    EXPECT_EQ(firstLine(notice), messageLine(text::sameFolderFinished)) << notice;
    EXPECT_TRUE(fileExists(renamed));
    EXPECT_TRUE(fileExists(k.folder() + "\\x.bak"));
    EXPECT_TRUE(k.running());
}

// ---------------------------------------------------------------- the current folder

// A request that went into a folder leaves it: that folder can be put back
// by the undo, and a relative path typed later resolves against the
// program folder.
TEST_F(Edges, EveryRequestEndsInTheProgramFolder) {
    const std::string sub = data.folder("sub");
    data.file("sub\\x.txt", "x");
    data.file("other\\a.txt", "other");
    Kaeru& k = start();
    {
        TempFolder scratch;
        ASSERT_TRUE(MoveFileW(wideFromUtf8(scratch.file("a.txt", "mine")).c_str(),
                              wideFromUtf8(k.folder() + "\\a.txt").c_str()));
    }
    ASSERT_EQ(changeOne(k, sub, ".old"), messageLine(text::runFinished));
    EXPECT_EQ(changeOne(k, sub + ".old\\x.txt", ".txt"), messageLine(text::sameExtension));
    EXPECT_EQ(undo(k), undoNotice(text::undoFinished, 1, 0));
    EXPECT_EQ(readFile(sub + "\\x.txt"), "x");

    EXPECT_EQ(changeOne(k, data.path() + "\\other\\a.txt", ".txt"),
              messageLine(text::sameExtension));
    EXPECT_EQ(changeOne(k, "a.txt", ".md"), messageLine(text::runFinished));
    EXPECT_EQ(readFile(k.folder() + "\\a.md"), "mine");
    EXPECT_EQ(namesIn(data.path() + "\\other"), Names{"a.txt"});
}

// A selection of a folder and of a file reached through a link into it: the
// file is renamed first, and the folder is not the current one.
TEST_F(Edges, AnEntryThroughALinkIsRenamedBeforeItsFolder) {
    TempFolder links{"links"};
    const std::string dir = data.folder("a\\b\\dir");
    data.file("a\\b\\dir\\f.txt", "f");
    FolderLink link(dir, links.path() + "\\l");
    ASSERT_TRUE(link.made());
    Kaeru& k = start();
    std::string notice;
    changeSelection(k, {dir, links.path() + "\\l\\f.txt"}, ".md", &notice);
    EXPECT_EQ(firstLine(notice), messageLine(text::sameFolderFinished)) << notice;
    EXPECT_EQ(namesIn(data.path() + "\\a\\b"), Names{"dir.md"});
    EXPECT_EQ(namesIn(data.path() + "\\a\\b\\dir.md"), Names{"f.md"});
}

// ---------------------------------------------------------------- letter case

// In a folder that tells letter case apart, b.txt and B.TXT both stand: the
// change of b.txt to .Txt ends at a numbered name, never at a detour, and
// both files keep their contents.
TEST_F(NamesAndLimits, TwoNamesThatDifferInLetterCaseAreNeverLeftAtADetour) {
    data.file("b.txt", "lower");
    const std::string unix = unixPathOf(data.path());
    ASSERT_FALSE(unix.empty());
    ASSERT_TRUE(runUnix(L"/bin/cp \"" + wideFromUtf8(unix + "/b.txt") + L"\" \"" +
                        wideFromUtf8(unix + "/B.TXT") + L"\""));
    ASSERT_TRUE(waitUntil([&] { return namesIn(data.path()).size() == 2; }, 5000));
    {
        HANDLE upper = CreateFileW(wideFromUtf8(data.path() + "\\B.TXT").c_str(), GENERIC_WRITE, 0,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(upper, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(upper, "UPPER", 5, &written, nullptr);
        CloseHandle(upper);
    }
    Kaeru& k = start();
    const std::string notice = changeOne(k, data.path() + "\\b.txt", ".Txt");
    EXPECT_EQ(firstLine(notice), messageLine(text::runFinished)) << notice;
    const Names names = namesIn(data.path());
    for (const std::string& name : names)
        EXPECT_EQ(name.find("~kaeru"), std::string::npos) << name;
    EXPECT_EQ(names.size(), 2u);
    std::string contents;
    for (const std::string& name : names)
        contents += readFile(data.path() + "\\" + name) + "/";
    EXPECT_TRUE(contents == "UPPER/lower/" || contents == "lower/UPPER/") << contents;
}

// The report is one of the program's own files: asked for alone or in a
// selection, it is refused at once and keeps its name, as the journal does.
TEST_F(Edges, TheReportIsRefusedAsTheProgramsOwn) {
    Kaeru& k = start("", "prog");
    ASSERT_EQ(changeOne(k, data.file("a.txt"), ".log"), messageLine(text::runFinished));
    const std::string report = k.folder() + "\\" + reportName();
    ASSERT_TRUE(fileExists(report));
    EXPECT_EQ(changeOne(k, report, ".bak"), messageLine(text::ownFileRefused));
    const std::string b = data.file("b.txt");
    EXPECT_EQ(changeOne(k, "\"" + b + "\" \"" + report + "\"", ".bak"),
              messageLine(text::ownFileRefused));
    EXPECT_TRUE(fileExists(report));
    EXPECT_TRUE(fileExists(b));
    EXPECT_FALSE(
        fileExists(k.folder() + "\\" + reportName().substr(0, reportName().rfind('.')) + ".bak"));
}

// One name in two folders, one of them held open: the question's list gives
// each entry's folder, and the report each entry's full path, so that it
// tells which one failed.
TEST_F(Edges, ASelectionOverTwoFoldersNamesEachEntryByItsPath) {
    const std::string a = data.file("2025\\a.txt", "a");
    const std::string b = data.file("2026\\a.txt", "b");
    HANDLE held = CreateFileW(wideFromUtf8(b).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Kaeru& k = start();
    Box question = clickChange(k, "\"" + a + "\" \"" + b + "\"", ".log");
    ASSERT_TRUE(question) << "no question";
    // The list tells them apart by their folders.
    const std::vector<ListRow> rows = question.listRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].folder + rows[0].oldName + " → " + rows[0].newName, a + " → a.log");
    EXPECT_EQ(rows[1].folder + rows[1].oldName + " → " + rows[1].newName, b + " → a.log");
    ASSERT_TRUE(question.answer(idYes));
    acknowledge(k);
    CloseHandle(held);
    EXPECT_EQ(namesIn(data.path() + "\\2025"), Names{"a.log"});
    EXPECT_EQ(namesIn(data.path() + "\\2026"), Names{"a.txt"});
    EXPECT_EQ(readFile(k.folder() + "\\" + reportName()),
              cp932FromUtf8("○" + a + "\r\n　" + data.path() + "\\2025\\a.log\r\n\r\n×" + b +
                            "\r\n　" + data.path() + "\\2026\\a.log\r\n　" +
                            messageLine(text::reasonInUse) + "\r\n\r\n"));
}

// A file whose full path is 270 bytes, dropped alone or with another: it is
// there, and the refusal says its path is too long and names it; nothing
// changes.
TEST_F(Edges, APathPastTheLimitIsRefusedAsTooLongAndNamed) {
    std::string relative;
    while (data.path().size() + 1 + relative.size() + 60 < 262)
        relative += std::string(50, 'd') + "\\";
    relative += std::string(270 - data.path().size() - 1 - relative.size() - 4, 'n') + ".txt";
    const std::string deep = data.file(relative, "deep");
    ASSERT_EQ(deep.size(), 270u);
    ASSERT_TRUE(fileExists(deep));
    const std::string b = data.file("b.txt", "b");
    Kaeru& k = start();
    for (const std::vector<std::string>& dropped :
         {std::vector<std::string>{deep}, std::vector<std::string>{b, deep}}) {
        SCOPED_TRACE(dropped.size());
        ASSERT_TRUE(dropOnto(k.onPanel(140, 100), dropped));
        ASSERT_TRUE(waitUntil([&] { return k.text(pathField).find(deep) != std::string::npos; }))
            << "the path field shows " << k.text(pathField);
        k.typeInto(extField, ".log");
        k.clickControl(changeButton);
        Box refusal = k.waitForBox();
        ASSERT_TRUE(refusal) << "no refusal";
        EXPECT_EQ(refusal.text(), messageLine(text::pathTooLongNamed) + "\r\n" + deep);
        // The path on one line makes the box wider than the screen, and Wine
        // breaks no line of it: its button may lie under another window, so
        // the box is answered with its own command rather than a click.
        PostMessageW(refusal.hwnd(), WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(refusal.hwnd()); })) << "the box stays";
        k.waitForStripLook(StripLook::active);
        EXPECT_TRUE(fileExists(deep));
        EXPECT_TRUE(fileExists(b));
    }
}

// A share's root names no entry to rename, as a drive root names none: it
// is refused as missing, with or without its last separator, and the
// folder it maps keeps its name; a folder on the share is renamed.
TEST_F(Edges, AShareRootIsRefusedAsADriveRootIs) {
    const std::string shared = data.folder("shared");
    data.file("shared\\inner\\a.txt", "a");
    MappedShare share("kaerusrv", "share", shared);
    ASSERT_TRUE(share.made()) << "the share could not be made";
    Kaeru& k = start();
    EXPECT_EQ(changeOne(k, "Z:\\", ".old"), messageLine(text::pathNotFound));
    for (const std::string& root : {share.root(), share.root() + "\\"})
        EXPECT_EQ(changeOne(k, root, ".old"), messageLine(text::pathNotFound)) << root;
    EXPECT_TRUE(fileExists(shared));
    EXPECT_EQ(firstLine(changeOne(k, share.root() + "\\inner", ".old")),
              messageLine(text::runFinished));
    EXPECT_EQ(namesIn(shared), Names{"inner.old"});
}

} // namespace
} // namespace e2e
