// The extension change itself, asked for through the window: a path and a new
// extension typed into the fields, the change button, Yes. The entry on disk,
// the report in the program folder, the notices and the fields afterwards.

#include "tests/e2e/harness.h"

#include <memory>
#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

// The status title shown while the run ends: "　" and the status text.
std::string finishedTitle() {
    return "　" + messageLine(text::statusFinished);
}

std::string reportPath(const Kaeru& k) {
    return k.folder() + "\\" + messageLine(text::reportFileName);
}

// One renamed entry as the report lists it, in the report's own code page.
std::string renamedLine(const std::string& from, const std::string& to) {
    return cp932FromUtf8("○" + from + "\r\n　" + to + "\r\n\r\n");
}

// Waits for the notice that ends a run, checks it and answers OK.
void acknowledgeFinish(Kaeru& k, const std::string& text) {
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice at the end of the run (kaeru "
                        << (k.running() ? "runs" : "has ended") << ")";
    EXPECT_EQ(notice.text(), text);
    EXPECT_EQ(notice.caption(), messageLine(text::programTitle));
    EXPECT_TRUE(notice.hasButton(idOk));
    EXPECT_FALSE(notice.hasButton(idNo));
    ASSERT_TRUE(notice.answer(idOk));
}

// The fields as a finished run leaves them, ready for the next request.
void expectFieldsReset(const Kaeru& k) {
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == messageLine(text::pathPrompt); }))
        << "the path field shows " << k.text(pathField);
    EXPECT_EQ(k.text(extField), "");
}

class ExtensionChange : public KaeruTest {
  protected:
    TempFolder data{"change"}; // outlives the program, whose current folder it becomes
};

class FileName : public ExtensionChange, public testing::WithParamInterface<const char*> {};

TEST_P(FileName, IsRenamedAndReported) {
    const std::string name = GetParam();
    const std::string stem = name.substr(0, name.size() - 4);
    const std::string content = "中身 of " + name;
    const std::string file = data.file(name, content);
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));

    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice at the end of the run";
    EXPECT_EQ(notice.text(), messageLine(text::runFinished));
    EXPECT_EQ(notice.caption(), messageLine(text::programTitle));
    // The run's last status stays up while the notice waits.
    EXPECT_EQ(windowText(k.main()), finishedTitle());
    // Out of the way: where it is centred it covers the strip's lowest row.
    notice.moveTo(POINT{0, 0});
    EXPECT_TRUE(waitUntil([&] { return k.stripLook(finishedTitle()) != StripLook::none; }))
        << "the strip does not show the status title";
    ASSERT_TRUE(notice.answer(idOk));

    // The loop takes over again: the strip and the window's caption (the
    // task-bar entry) show the program title.
    EXPECT_TRUE(k.waitForStripLook(StripLook::active)) << "shows " << nameOf(k.stripLook());
    EXPECT_TRUE(waitUntil([&] { return windowText(k.main()) == messageLine(text::programTitle); }))
        << "the caption keeps " << windowText(k.main());
    expectFieldsReset(k);
    settle(300);
    EXPECT_TRUE(k.dialogs().empty());

    EXPECT_EQ(namesIn(data.path()), Names{stem + ".log"});
    EXPECT_EQ(readFile(data.path() + "\\" + stem + ".log"), content);
    EXPECT_EQ(readFile(reportPath(k)), renamedLine(name, stem + ".log"));
}

// Typed into the field: a name of code page 932, one outside it and one
// beyond the first plane of characters (a surrogate pair, typed as two key
// events). The report writes "?" for a character the code page lacks.
std::string nameOfCase(const testing::TestParamInfo<const char*>& info) {
    const char* names[] = {"Ascii", "DoubleByte", "OutsideTheCodePage", "BeyondTheFirstPlane"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Names, FileName, testing::Values("a.txt", "表示.txt", "café.txt", "📷.txt"),
                         nameOfCase);

TEST_F(ExtensionChange, TakenNamesGetTheNextFreeNumber) {
    data.file("a.log", "taken");
    const std::string file = data.file("a.txt", "first");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    ASSERT_NO_FATAL_FAILURE(acknowledgeFinish(k, messageLine(text::runFinished) + "\r\n" +
                                                     messageLine(text::numberedNameGiven) +
                                                     "a(2).log"));
    expectFieldsReset(k);
    EXPECT_EQ(namesIn(data.path()), (Names{"a(2).log", "a.log"}));
    EXPECT_EQ(readFile(data.path() + "\\a(2).log"), "first");
    EXPECT_EQ(readFile(reportPath(k)), renamedLine("a.txt", "a(2).log"));

    // A second request of the same program: the report holds this run alone.
    data.file("a.txt", "second");
    ASSERT_TRUE(k.waitForStripLook(StripLook::active));
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    ASSERT_NO_FATAL_FAILURE(acknowledgeFinish(k, messageLine(text::runFinished) + "\r\n" +
                                                     messageLine(text::numberedNameGiven) +
                                                     "a(3).log"));
    expectFieldsReset(k);
    EXPECT_EQ(namesIn(data.path()), (Names{"a(2).log", "a(3).log", "a.log"}));
    EXPECT_EQ(readFile(data.path() + "\\a(3).log"), "second");
    EXPECT_EQ(readFile(data.path() + "\\a.log"), "taken");
    EXPECT_EQ(readFile(reportPath(k)), renamedLine("a.txt", "a(3).log"));
}

// ソ of ソフト and 表 end in the byte of the backslash: the program folder, and
// with it the report, must not be cut there.
TEST_F(ExtensionChange, ReportGoesToAProgramFolderWhoseNameHoldsATrailByte5C) {
    for (const std::string folderName : {"ソフト", "表"}) {
        SCOPED_TRACE(folderName);
        const std::string file = data.file("a.txt", "x");
        auto& k = start("", folderName);
        ASSERT_EQ(k.folder().substr(k.folder().size() - folderName.size()), folderName);
        ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
        ASSERT_NO_FATAL_FAILURE(acknowledgeFinish(k, messageLine(text::runFinished)));
        // The journal of the run lies beside the report.
        EXPECT_EQ(namesIn(k.folder()),
                  (Names{"kaeru.exe", messageLine(text::journalFileName), "変更結果.txt"}));
        EXPECT_EQ(readFile(k.folder() + "\\変更結果.txt"), renamedLine("a.txt", "a.log"));
        DeleteFileW(wideFromUtf8(data.path() + "\\a.log").c_str());
    }
}

TEST_F(ExtensionChange, FolderIsRenamedWithItsContents) {
    data.file("photos\\frog.jpg", "jpeg");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, data.path() + "\\photos", ".old"));
    ASSERT_NO_FATAL_FAILURE(acknowledgeFinish(k, messageLine(text::runFinished)));
    expectFieldsReset(k);
    EXPECT_EQ(namesIn(data.path()), Names{"photos.old"});
    EXPECT_EQ(namesIn(data.path() + "\\photos.old"), Names{"frog.jpg"});
    EXPECT_EQ(readFile(data.path() + "\\photos.old\\frog.jpg"), "jpeg");
    EXPECT_EQ(readFile(reportPath(k)), renamedLine("photos", "photos.old"));
}

TEST_F(ExtensionChange, CaseOnlyChangeReachesTheDisk) {
    const std::string file = data.file("A.TXT", "upper");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".txt"));
    ASSERT_NO_FATAL_FAILURE(acknowledgeFinish(k, messageLine(text::runFinished)));
    EXPECT_EQ(namesIn(data.path()), Names{"A.txt"});
    EXPECT_EQ(readFile(data.path() + "\\A.txt"), "upper");
    EXPECT_EQ(readFile(reportPath(k)), renamedLine("A.TXT", "A.txt"));
}

TEST_F(ExtensionChange, ReportThatCannotBeWrittenIsNamedInTheNotice) {
    const std::string file = data.file("a.txt", "kept");
    auto& k = start();
    // A folder where the report belongs: the file cannot be created there.
    ASSERT_TRUE(CreateDirectoryW(wideFromUtf8(reportPath(k)).c_str(), nullptr));
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    ASSERT_NO_FATAL_FAILURE(
        acknowledgeFinish(k, messageLine(text::reportNotWritten) + "\r\n" + reportPath(k)));
    expectFieldsReset(k);
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
    EXPECT_EQ(readFile(data.path() + "\\a.log"), "kept");
    EXPECT_TRUE(namesIn(reportPath(k)).empty());
}

// Started from a drive root, the program names its report with the one
// separator after the drive, as the user would type it.
TEST_F(ExtensionChange, FromADriveRootTheNoticeNamesTheReportWithOneSeparator) {
    const std::string file = data.file("a.txt", "kept");
    std::unique_ptr<MappedDrive> drive;
    auto& k = start("", "", [&](const std::string& folder) {
        drive = std::make_unique<MappedDrive>('K', folder);
        return drive->made() ? drive->root() : folder;
    });
    ASSERT_TRUE(drive && drive->made()) << "no drive K: for the program folder";
    ASSERT_TRUE(CreateDirectoryW(wideFromUtf8(reportPath(k)).c_str(), nullptr));
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    ASSERT_NO_FATAL_FAILURE(acknowledgeFinish(k, messageLine(text::reportNotWritten) + "\r\nK:\\" +
                                                     messageLine(text::reportFileName)));
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
}

TEST_F(ExtensionChange, NoLeadingDotGoesOnOnlyAfterYes) {
    const std::string file = data.file("a.txt", "plain");
    auto& k = start();
    // The one question names what the file will be called and says that the
    // dot is missing.
    const std::string question =
        "a.txt → alog\r\n\r\n" +
        filled(messageLine(text::singleCount), {"1", "［.txt］", "［log］"}) + "\r\n" +
        messageLine(text::noLeadingDot) + "\r\n\r\n" + messageLine(text::confirmChange);
    const std::string caption = messageLine(text::programTitle);

    Box ask = clickChange(k, file, "log");
    ASSERT_TRUE(ask) << "no question";
    EXPECT_EQ(ask.text(), question);
    EXPECT_EQ(ask.caption(), caption);
    EXPECT_TRUE(ask.hasButton(idYes));
    EXPECT_TRUE(ask.hasButton(idNo));
    ASSERT_TRUE(ask.answer(idNo));
    Box stopped = k.waitForBox();
    ASSERT_TRUE(stopped) << "no notice after No";
    EXPECT_EQ(stopped.text(), messageLine(text::changeCancelled));
    EXPECT_EQ(stopped.caption(), caption);
    ASSERT_TRUE(stopped.answer(idOk));
    ASSERT_TRUE(k.waitForStripLook(StripLook::active));
    EXPECT_EQ(k.text(pathField), file);
    EXPECT_EQ(k.text(extField), "log");
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
    EXPECT_FALSE(fileExists(reportPath(k)));

    ask = clickChange(k, file, "log");
    ASSERT_TRUE(ask) << "no question";
    EXPECT_EQ(ask.caption(), caption);
    ASSERT_TRUE(ask.answer(idYes));
    ASSERT_NO_FATAL_FAILURE(acknowledgeFinish(k, messageLine(text::runFinished)));
    expectFieldsReset(k);
    EXPECT_EQ(namesIn(data.path()), Names{"alog"});
    EXPECT_EQ(readFile(data.path() + "\\alog"), "plain");
    EXPECT_EQ(readFile(reportPath(k)), renamedLine("a.txt", "alog"));
}

// Requests the run refuses before it renames anything: one notice at once,
// with no question before it, and the entry, the report and the typed fields
// are left as they were. What a caption said once is the text's last line.
class RejectedRequest : public KaeruTest {
  protected:
    TempFolder data{"rejected"};
};

constexpr std::size_t noCaptionLine = ~std::size_t{0};

struct RejectedCase {
    const char* name;
    std::string path; // relative to the data folder
    std::string ext;
    std::size_t textLine;
    std::size_t captionLine; // first part of the caption, noCaptionLine for none
    std::string captionRest;
};

class RejectedRequests : public RejectedRequest,
                         public testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedRequests, NoticeAndNothingChanged) {
    const RejectedCase& c = GetParam();
    const std::string file = data.file("a.txt", "untouched");
    const std::string path = data.path() + "\\" + c.path;
    auto& k = start();
    Box notice = clickChange(k, path, c.ext);
    ASSERT_TRUE(notice) << "no notice";
    const std::string shown =
        (c.captionLine != noCaptionLine ? messageLine(c.captionLine) : std::string()) +
        c.captionRest;
    EXPECT_EQ(notice.text(), messageLine(c.textLine) + (shown.empty() ? "" : "\r\n" + shown));
    EXPECT_EQ(notice.caption(), messageLine(text::programTitle));
    EXPECT_TRUE(notice.hasButton(idOk));
    EXPECT_FALSE(notice.hasButton(idYes));
    ASSERT_TRUE(notice.answer(idOk));

    EXPECT_TRUE(k.waitForStripLook(StripLook::active)) << "shows " << nameOf(k.stripLook());
    settle(300);
    EXPECT_TRUE(k.dialogs().empty());
    EXPECT_EQ(windowText(k.main()), messageLine(text::programTitle));
    EXPECT_EQ(k.text(pathField), path);
    EXPECT_EQ(k.text(extField), c.ext);
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
    EXPECT_EQ(readFile(file), "untouched");
    EXPECT_FALSE(fileExists(reportPath(k)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedRequests,
    testing::Values(RejectedCase{"MissingPath", "missing.txt", ".log", text::pathNotFound,
                                 noCaptionLine, ""},
                    // The first forbidden character in the program's own order, not in the text's.
                    RejectedCase{"ForbiddenCharacter", "a.txt", "a|b\\", text::invalidCharWarning,
                                 text::invalidCharTitle, "［\\］"},
                    RejectedCase{"SameExtension", "a.txt", ".txt", text::sameExtension,
                                 noCaptionLine, "［.txt］→［.txt］"}),
    [](const testing::TestParamInfo<RejectedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
