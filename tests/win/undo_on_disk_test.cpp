// The journal and the undo on a real folder, through the real file
// operations: a run of many entries undone by a program started afresh, and
// the journal a killed run leaves behind.

#include "core/app/texts.h"
#include "core/engine/record/journal_file.h"
#include "core/engine/record/journal_text.h"
#include "core/session/engine_session.h"
#include "win/engine/file_ops.h"
#include "tests/win/disk_run.h"
#include "tests/win/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kaeru::win {
namespace {

// Pads to two digits so that names sort in number order: 7 gives f07 and 42 gives f42. It holds
// for 0 to 99 only; at 100 the subtraction 2 - 3 wraps round to a huge length and the string
// constructor throws.
std::string numbered(int i) {
    const std::string n = std::to_string(i);
    return "f" + std::string(2 - n.size(), '0') + n;
}

class UndoOnDisk : public TempFolderTest {
  protected:
    // Makes the data folder too, so a test can call it only once. The paths come back in number
    // order, and expectAllAs relies on that to match each path with its content.
    std::vector<std::string> makeFiles(int count) {
        makeFolder("data");
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            // Every tenth name holds a character whose trail byte is 0x5C.
            const std::string name = numbered(i) + (i % 10 == 0 ? hyouji : "") + ".txt";
            makeFile("data\\" + name, "content " + std::to_string(i));
            paths.push_back(at("data\\" + name));
        }
        return paths;
    }

    // Every file of the folder as `ext` names it, with its content.
    void expectAllAs(const std::vector<std::string>& txtPaths, const std::string& ext) {
        for (std::size_t i = 0; i < txtPaths.size(); ++i) {
            // Drops the four characters of ".txt", so the paths must be the original ones even
            // after a run: f07.txt with ".log" is looked for as f07.log. A missing file reads as
            // "<absent>" and fails the comparison.
            const std::string path = txtPaths[i].substr(0, txtPaths[i].size() - 4) + ext;
            EXPECT_EQ(contentOf(path), "content " + std::to_string(i)) << path;
        }
    }
};

TEST_F(UndoOnDisk, ARunOfFiftyFilesIsUndoneByAProgramStartedAfresh) {
    const std::vector<std::string> files = makeFiles(50);
    {
        // The inner block ends the first program before the next one starts, so the undo has to
        // work from what was left on the disk.
        FreshProgram first(root_);
        first.runOver(files, ".log");
        expectAllAs(files, ".log");
        EXPECT_EQ(readJournal(engineContext(first.state, first.disk, first.ui)).size(), 50u);
    }
    FreshProgram later(root_);
    AppState& state = later.state;
    WinFileSystem& disk = later.disk;
    QuietUi& ui = later.ui;
    runUndo(state, disk, ui);
    expectAllAs(files, ".txt");
    ASSERT_EQ(ui.texts.size(), 2u); // the question and the closing notice
    EXPECT_NE(ui.texts[1].find(std::to_string(50)), std::string::npos) << ui.texts[1];
    // The report lists the last rename first.
    const std::string report = reportAt(state.ownFiles.report);
    // rfind from position 0 matches only at the very start of the report.
    EXPECT_EQ(report.rfind("○f49.log\r\n", 0), 0u) << report;
    EXPECT_TRUE(readJournal(engineContext(state, disk, ui)).empty());

    // Emptied so that the count below is of the second undo alone.
    ui.texts.clear();
    runUndo(state, disk, ui);
    EXPECT_EQ(ui.texts.size(), 1u); // nothing to undo
    expectAllAs(files, ".txt");
}

TEST_F(UndoOnDisk, PutsBackAFolderAndTheOldSpellingOfACaseOnlyChange) {
    makeFolder("photos");
    makeFile("photos\\inside.jpg", "x");
    makeFile("A.TXT", "data");
    FreshProgram program(root_);
    AppState& state = program.state;
    // For A.TXT this changes only the case, so the old and new names mean the same entry to the
    // file system.
    program.runOver({at("photos"), at("A.TXT")}, ".txt");
    ASSERT_TRUE(isFolder(at("photos.txt")));
    // Opening a file ignores case, so only the name stored in the folder shows that the spelling
    // changed.
    ASSERT_EQ(storedName(at("A.TXT")), "A.txt");

    runUndo(state, program.disk, program.ui);
    EXPECT_EQ(contentOf(at("photos\\inside.jpg")), "x");
    EXPECT_EQ(storedName(at("a.txt")), "A.TXT");
    EXPECT_EQ(contentOf(at("A.TXT")), "data");
}

TEST_F(UndoOnDisk, LeavesAnEntryWhoseOldNameWasTakenAndOverwritesNothing) {
    const std::vector<std::string> files = makeFiles(3);
    FreshProgram program(root_);
    AppState& state = program.state;
    program.runOver(files, ".log");
    // Takes the old name of f01.log after the run, so the undo finds its target occupied.
    makeFile("data\\f01.txt", "newcomer");
    runUndo(state, program.disk, program.ui);
    EXPECT_EQ(contentOf(at("data\\f01.txt")), "newcomer");
    EXPECT_EQ(contentOf(at("data\\f01.log")), "content 1");
    EXPECT_EQ(contentOf(files[2]), "content 2");
    const std::string report = reportAt(state.ownFiles.report);
    // The blank line before it ends the group of entries put back. The names stand in the
    // direction of the undo, from f01.log to f01.txt.
    EXPECT_NE(report.find("\r\n\r\n×f01.log\r\n　f01.txt\r\n　" +
                          state.texts[text::reasonOldNameTaken] + "\r\n\r\n"),
              std::string::npos)
        << report;
}

TEST_F(UndoOnDisk, TheJournalOfARunKilledHalfWayIsUndone) {
    const std::vector<std::string> files = makeFiles(50);
    // Each part is quoted, so a space in a path does not split it.
    const std::string command =
        "\"" + besideTests("journal_probe.exe") + "\" \"" + root_ + "\" \"" + at("data") + "\"";
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(startProcess(command, pi)) << command;
    ScopedHandle process(pi.hProcess), thread(pi.hThread);

    FreshProgram program(root_);
    AppState& state = program.state;
    WinFileSystem& disk = program.disk;
    const DWORD start = GetTickCount();
    // Reads the journal while the other process is still writing it, until 20 entries are there or
    // 30 seconds have passed. The unsigned subtraction stays right when the tick count wraps
    // round.
    while (readJournal(engineContext(state, disk, program.ui)).size() < 20 &&
           GetTickCount() - start < 30000)
        Sleep(5);
    ASSERT_TRUE(TerminateProcess(process.get(), 9));
    // TerminateProcess returns before the process is gone; without the wait a rename could still
    // happen during the count below.
    WaitForSingleObject(process.get(), 10000);

    std::size_t renamed = 0;
    for (const std::string& f : files)
        renamed += contentOf(f) == "<absent>";
    // One fewer than the 20 entries waited for, as the last may be in the journal before its
    // rename is done.
    ASSERT_GE(renamed, 19u);
    ASSERT_LT(renamed, 50u) << "the run was not cut short";

    runUndo(state, disk, program.ui);
    expectAllAs(files, ".txt");
    // With the check above, this shows that each file is back under its old name and no longer
    // under the new one.
    for (const std::string& f : files)
        EXPECT_EQ(contentOf(f.substr(0, f.size() - 4) + ".log"), "<absent>");
}

} // namespace
} // namespace kaeru::win
