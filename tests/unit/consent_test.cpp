// Only a Yes goes on: every question of a run, answered No or not shown at
// all (the box could not be made: answer 0), changes nothing.

#include "core/intake/field_paths.h"
#include "core/app/texts.h"
#include "core/engine/collect/selection.h"
#include "core/engine/collect/undo.h"
#include "core/engine/record/journal_text.h"

#include "tests/unit/engine_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

struct QuestionCase {
    const char* name;
    // Sets up what the question needs beside a.txt and b.txt in C:\data, and
    // starts what asks it.
    std::function<void(AppState&, FakeFileSystem&, FakeUi&)> ask;
    // A text the question holds.
    std::function<std::string(const AppState&)> question;
    bool toldCancelled;     // a notice then says that nothing was changed
    bool afterPlan = false; // asked once the request's question had a Yes
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

using Answered = std::tuple<QuestionCase, int>;

// EngineTest brings the state, the files and the window that the test uses. It is not a
// parameterised fixture itself, so the parameter comes in through WithParamInterface.
class Questions : public EngineTest, public testing::WithParamInterface<Answered> {};

// Each case asks its question in its own way; the checks afterwards are the same for all of them.
TEST_P(Questions, OnlyAYesGoesOn) {
    const auto& [c, answer] = GetParam();
    files.addFile("C:\\data\\a.txt");
    files.addFile("C:\\data\\b.txt");
    ui.answers = {answer};
    if (c.afterPlan) ui.answers.push_front(answerYes);
    c.ask(state, files, ui);

    // The questions asked: the request's and the undo's with their lists,
    // the others as message boxes.
    std::vector<std::string> asked = ui.plans;
    std::vector<Box> notices;
    for (const Box& b : ui.boxes)
        if (b.style == styleYesNo) {
            // Questions shown as Yes/No boxes join those shown with a list, so a case need not say
            // which of the two ways its question takes.
            asked.push_back(b.text);
        } else {
            notices.push_back(b);
        }
    // This has to be an ASSERT: with no question asked, the call of back() below would be
    // undefined.
    ASSERT_EQ(asked.size(), c.afterPlan ? 2u : 1u);
    EXPECT_NE(asked.back().find(c.question(state)), std::string::npos) << asked.back();
    std::vector<Box> expected;
    // After a declined undo no notice at all is expected; after a declined change, exactly this
    // one.
    if (c.toldCancelled) expected.push_back({fakeLine(text::changeCancelled), "", styleOk});
    EXPECT_EQ(notices, expected);
    // Untouched names are not enough: a declined run must not write a file, such as a report,
    // either.
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(files.written.empty());
    EXPECT_TRUE(ui.resets.empty());
}

// The number is captured by value because the returned function runs long after this call has
// ended.
std::function<std::string(const AppState&)> line(std::size_t k) {
    return [k](const AppState&) { return fakeLine(k); };
}

void change(AppState& state, FakeFileSystem& files, FakeUi& ui, const Request& request) {
    runExtensionChange(state, files, ui, request);
}

// Combine pairs each of the five questions with both answers, which makes ten tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, Questions,
    testing::Combine(
        testing::Values(QuestionCase{"SameFolderCount",
                                     [](AppState& s, FakeFileSystem& f, FakeUi& u) {
                                         // The third value, true, extends the request from a.txt
                                         // to its folder.
                                         change(s, f, u, {"C:\\data\\a.txt", ".log", true});
                                     },
                                     line(text::sameFolderCount), true},
                        QuestionCase{"Selection",
                                     [](AppState& s, FakeFileSystem& f, FakeUi& u) {
                                         change(
                                             s, f, u,
                                             {selectionText({"C:\\data\\a.txt", "C:\\data\\b.txt"}),
                                              ".log"});
                                     },
                                     line(text::selectionCount), true},
                        QuestionCase{"NoLeadingDot",
                                     [](AppState& s, FakeFileSystem& f, FakeUi& u) {
                                         // The new extension is given without its dot, which is
                                         // what brings up this question.
                                         change(s, f, u, {"C:\\data\\a.txt", "log"});
                                     },
                                     line(text::noLeadingDot), true},
                        QuestionCase{"JournalUnwritable",
                                     [](AppState& s, FakeFileSystem& f, FakeUi& u) {
                                         // With appends failing the journal cannot be written, so
                                         // the run has to ask before it renames without a way
                                         // back.
                                         f.failAppends = true;
                                         change(s, f, u, {"C:\\data\\a.txt", ".log"});
                                     },
                                     line(text::noWayBack), true},
                        QuestionCase{"Undo",
                                     [](AppState& s, FakeFileSystem& f, FakeUi& u) {
                                         f.addFile("C:\\data\\c.log");
                                         // The journal is written by hand: the header, then old
                                         // path, tab, new path and line end. A real run in its
                                         // place would leave its own renames and fail the check
                                         // that there are none.
                                         f.appended["C:\\k\\" + fakeLine(text::journalFileName)] =
                                             journalHeader(s.texts) +
                                             "C:\\data\\c.txt\tC:\\data\\c.log\r\n";
                                         runUndo(s, f, u);
                                     },
                                     line(text::undoQuestion), false}),
        testing::Values(answerNo, 0)),
    [](const testing::TestParamInfo<Answered>& info) {
        // The answer has to be part of the name, since each question occurs twice and GoogleTest
        // does not accept two tests of one name.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == answerNo ? "No" : "BoxNotShown");
    });

} // namespace
