// The current folder around a request and an undo: the program folder before
// and after each, whatever folder the request visited, and never a folder
// the run renames.

#include "core/app/texts.h"
#include "core/engine/collect/undo.h"

#include "tests/unit/engine_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

using Renames = std::vector<std::string>;

class CurrentFolder : public EngineTest {
  protected:
    CurrentFolder()
        : EngineTest(makeEngineState(listRunLines({{text::selectionCount, "sel %1 %2"}}))) {}
    void SetUp() override {
        files.addFile("C:\\d\\a.txt");
        files.addFile("C:\\d\\b.txt");
        files.addFolder("C:\\d\\sub");
        files.addFile("C:\\k\\a.txt");
    }
};

struct RequestCase {
    const char* name;
    std::string path;
    bool sameFolder;
    std::vector<int> answers;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryRequest : public CurrentFolder, public testing::WithParamInterface<RequestCase> {};

TEST_P(EveryRequest, EndsInTheProgramFolderAndItsUndoToo) {
    const RequestCase& c = GetParam();
    state.sameFolderAll = c.sameFolder ? 1 : 0;
    ui.answers.assign(c.answers.begin(), c.answers.end());
    run(c.path, ".md");
    EXPECT_EQ(files.currentFolder, "C:\\k");
    files.currentFolder = "C:\\d";
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_EQ(files.currentFolder, "C:\\k");
    EXPECT_TRUE(files.isFile("C:\\d\\a.txt"));
    EXPECT_TRUE(files.isFolder("C:\\d\\sub"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryRequest,
    testing::Values(RequestCase{"OneFile", "C:\\d\\a.txt", false, {}},
                    RequestCase{"OneFolder", "C:\\d\\sub", false, {answerYes}},
                    RequestCase{"SameFolder", "C:\\d\\a.txt", true, {answerYes}},
                    RequestCase{
                        "Selection", "\"C:\\d\\a.txt\" \"C:\\d\\sub\"", false, {answerYes}}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

// A folder renamed by a run is put back by its undo after a later request
// that went into it and renamed nothing: that request did not leave it the
// current folder, which Windows would refuse to rename.
TEST_F(CurrentFolder, AFolderRenamedCanBePutBackAfterARequestInsideIt) {
    files.addFile("C:\\d\\sub\\x.txt");
    ui.answers = {answerYes};
    run("C:\\d\\sub", ".old");
    ASSERT_TRUE(files.isFolder("C:\\d\\sub.old"));
    run("C:\\d\\sub.old\\x.txt", ".txt");
    EXPECT_EQ(ui.boxes.back().text.substr(0, ui.boxes.back().text.find("\r\n")),
              fakeLine(text::sameExtension));
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_TRUE(files.isFile("C:\\d\\sub\\x.txt"));
}

// A relative path resolves against the program folder, not against the
// folder an earlier request or the command line made current.
TEST_F(CurrentFolder, ARelativePathResolvesAgainstTheProgramFolder) {
    files.currentFolder = "C:\\d";
    run("a.txt", ".md");
    EXPECT_EQ(files.renames, Renames{"C:\\k\\a.txt > C:\\k\\a.md"});
    run("b.txt", ".md");
    EXPECT_EQ(files.renames.size(), 1u);
    EXPECT_EQ(ui.boxes.back().text, fakeLine(text::pathNotFound));
}

// A file reached through a link into a folder of the same selection is
// renamed before that folder, and that folder is never the current one.
TEST_F(CurrentFolder, AnEntryThroughALinkGoesBeforeItsFolder) {
    files.addFile("C:\\t\\a\\b\\dir\\f.txt");
    files.addAlias("C:\\t\\l", "C:\\t\\a\\b\\dir");
    ui.answers = {answerYes};
    run("\"C:\\t\\a\\b\\dir\" \"C:\\t\\l\\f.txt\"", ".md");
    EXPECT_EQ(files.renames, (Renames{"C:\\t\\l\\f.txt > C:\\t\\l\\f.md",
                                      "C:\\t\\a\\b\\dir > C:\\t\\a\\b\\dir.md"}));
    EXPECT_TRUE(files.isFile("C:\\t\\a\\b\\dir.md\\f.md"));
}

} // namespace
