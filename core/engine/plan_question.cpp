/*
 * Takes a rename request from its sources to a plan the user has agreed to, and words the
 * questions for renames and undos. planAndAsk makes the plan, refuses at once if an entry got no
 * name, looks for journal trouble, then asks in plain text for one entry or through a PlanList,
 * which calls back into planSummary whenever its text is wanted. The helpers put a question
 * together in a fixed order: count line, optional lines, question. The plan and the journal are
 * handed to the caller only after a Yes.
 */
#include "core/engine/plan_question.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/notice_parts.h"
#include "core/engine/run_log.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// An empty `newExt` means the extension is taken away, so it is tested first and those texts get
// the count alone. A selection's text leaves out `oldExt`, which PlanRequest holds only for the
// other two shapes. With 3 entries in one folder going from .txt to .md, the text is filled with 3
// and both bracketed extensions.
std::string countLine(const AppState& state, std::size_t count, RequestShape shape,
                      const std::string& oldExt, const std::string& newExt) {
    const TextCatalogue& texts = state.texts;
    const std::string n = std::to_string(count);
    if (newExt.empty()) {
        const std::size_t line = shape == RequestShape::single      ? text::removeSingle
                                 : shape == RequestShape::selection ? text::removeSelection
                                                                    : text::removeSameFolder;
        return fillIn(texts[line], {n});
    }
    switch (shape) {
    case RequestShape::single:
        return fillIn(texts[text::singleCount],
                      {n, bracketed(texts, oldExt), bracketed(texts, newExt)});
    case RequestShape::selection:
        return fillIn(texts[text::selectionCount], {n, bracketed(texts, newExt)});
    case RequestShape::sameFolder:
        // Leaves for the return below the switch, so that the function ends in a return whatever
        // the value. With no default case, a compiler can warn when a shape is added and not
        // handled here.
        break;
    }
    return fillIn(texts[text::sameFolderCount],
                  {n, bracketed(texts, oldExt), bracketed(texts, newExt)});
}

// The lines after the count: what is unusual about the change, then the
// question after a blank line.
std::string questionTail(const AppState& state, const std::string& newExt, std::size_t unhandled,
                         std::size_t question, const JournalTrouble* trouble = nullptr) {
    const TextCatalogue& texts = state.texts;
    std::string tail;
    // An extension without its dot is put right after the name.
    if (!newExt.empty() && newExt[0] != '.') tail += "\r\n" + texts[text::noLeadingDot];
    if (unhandled > 0)
        tail += "\r\n" + fillIn(texts[text::unhandledNamesSkipped], {std::to_string(unhandled)});
    if (trouble) {
        // This break ends the line before and each trouble line brings its own, so a blank line
        // sets the trouble apart.
        tail += "\r\n";
        for (const std::string& line : journalTroubleLines(texts, *trouble))
            tail += "\r\n" + line;
    }
    return tail + "\r\n\r\n" + texts[question];
}

// A count line of the summary, left out for none.
std::string countedLine(const AppState& state, std::size_t line, std::size_t count) {
    // The line break belongs to the counted line, so a count of zero leaves no gap in the text.
    return count == 0 ? "" : "\r\n" + fillIn(state.texts[line], {std::to_string(count)});
}

// The one entry asked about in the text, and what follows it.
std::string oneRowQuestion(const AppState& state, const QuestionRow& row, const std::string& rest) {
    return rowLine(state.texts, row) + "\r\n\r\n" + rest;
}

} // namespace

std::string rowLine(const TextCatalogue& texts, const QuestionRow& row) {
    return row.oldName + " " + texts[text::arrow] + " " + row.newName;
}

// Needs a plan with at least one rename: front() and target(0) are read without a check.
std::string planQuestion(const AppState& state, const Plan& plan, RequestShape shape,
                         const std::string& oldExt, const std::string& newExt,
                         std::size_t unhandled, const JournalTrouble* trouble) {
    const std::string& source = plan.sources.front();
    // The row only carries the two names here: rowLine reads neither the folder nor the state.
    return oneRowQuestion(
        state, {pathName(source), pathName(plan.target(0)), pathFolder(source), "", Tick::none},
        countLine(state, plan.size(), shape, oldExt, newExt) +
            questionTail(state, newExt, unhandled, text::confirmChange, trouble));
}

std::string planSummary(const AppState& state, const PlanCounts& counts, RequestShape shape,
                        const std::string& oldExt, const std::string& newExt, std::size_t unhandled,
                        const JournalTrouble* trouble) {
    // With 5 to change, 2 of them numbered and none unticked, the text has the count line and the
    // numbered line but no unticked line.
    return countLine(state, counts.toChange, shape, oldExt, newExt) +
           countedLine(state, text::numberedCount, counts.numbered) +
           countedLine(state, text::hasNewExtCount, counts.hasNewExt) +
           countedLine(state, text::untickedCount, counts.unticked) +
           questionTail(state, newExt, unhandled, text::confirmChange, trouble);
}

QuestionRow UndoRows::row(std::size_t index) const {
    // Turns the list's order round: of 3 renames, row 0 is entry 2 and row 2 is entry 0. `index`
    // must be below size(), or the unsigned subtraction wraps.
    const std::size_t i = entries_.size() - 1 - index;
    const JournalEntry e = entries_[i];
    // `left_` may be shorter than the entries: a rename past its end counts as put back.
    const std::size_t left = i < left_.size() ? left_[i] : 0;
    const std::string now = pathName(e.newPath);
    // A rename that stays shows its present name in both columns, with the reason as its state.
    return {now, left == 0 ? pathName(e.oldPath) : now, pathFolder(e.newPath),
            state_.texts[left == 0 ? text::putBackState : left], Tick::none};
}

int askUndo(const AppState& state, UserInterface& ui, const JournalRecords& entries,
            const std::vector<std::size_t>& left) {
    const TextCatalogue& texts = state.texts;
    UndoRows rows(state, entries, left);
    std::size_t leftCount = 0;
    // Each reason other than 0 adds one. For 4 renames with one such reason, the text below counts
    // 3 to put back and 1 left.
    for (std::size_t reason : left)
        leftCount += reason != 0;
    const std::string counted =
        fillIn(texts[text::undoCount], {std::to_string(entries.size() - leftCount)}) +
        countedLine(state, text::undoLeftCount, leftCount) + "\r\n\r\n" + texts[text::undoQuestion];
    // A single rename is named in the text, so the list passed along is empty. Its reason for
    // staying, if it has one, shows only as the count of those left.
    if (rows.size() == 1) {
        NoQuestionRows none;
        return ui.askWithList(oneRowQuestion(state, rows.row(0), counted), none);
    }
    return ui.askWithList(counted, rows);
}

Refused planAndAsk(const AppState& state, FileSystem& files, UserInterface& ui, TakenNames& names,
                   PlanRequest request, AgreedPlan& agreed, RunJournal& journal, MsClock clock) {
    const TextCatalogue& texts = state.texts;
    // Must come before the next line, which moves the sources out of the request and so loses
    // their number.
    RunPacing pacing(state, ui, request.sources.size(), 0, clock);
    Plan plan = planRenames(files, names, std::move(request.sources), request.newExt, &pacing);
    if (!plan.unnamed.empty()) {
        // Nothing changes: the reason, and the entries when there are several.
        std::vector<std::string> unnamed;
        for (const UnnamedEntry& u : plan.unnamed)
            unnamed.push_back(u.source);
        // Only the first entry's reason is told, even when the others failed for different ones.
        const std::string reason = texts[plan.unnamed.front().reason];
        return Refusal{request.shape == RequestShape::single ? reason
                                                             : reason + firstNames(state, unnamed),
                       ""};
    }
    const Refusal cancelled{texts[text::changeCancelled], "", AtFault::none};
    // Looked at once the plan is made, just before the question, which then
    // has No for its default.
    JournalTrouble found;
    // `trouble` points into `found`, which therefore has to live until the question is answered
    // and the journal chosen.
    const JournalTrouble* trouble = findJournalTrouble(state, files, found) ? &found : nullptr;
    agreed.unticked = 0;
    // One rename beside kept entries still goes to the list, as the plain question could not show
    // the kept ones.
    if (plan.size() == 1 && request.kept.empty()) {
        NoQuestionRows none;
        const std::string question = planQuestion(state, plan, request.shape, request.oldExt,
                                                  request.newExt, request.unhandled, trouble);
        if (!consents(ui.askWithList(question, none, trouble != nullptr))) return cancelled;
        agreed.plan = std::move(plan);
    } else {
        // The callback holds references to `request` and `trouble`, which outlive the list. It
        // reads neither the sources nor the kept entries, both already moved away.
        PlanList list(state, files, names, std::move(plan), std::move(request.kept),
                      [&](const PlanCounts& counts) {
                          return planSummary(state, counts, request.shape, request.oldExt,
                                             request.newExt, request.unhandled, trouble);
                      });
        // A Yes with nothing left to rename ends as a cancel. The list plans again at every change
        // of ticks, so anyToDo() speaks for the ticks as they stood at the answer.
        if (!consents(ui.askWithList(list.text(), list, trouble != nullptr)) || !list.anyToDo())
            return cancelled;
        agreed.plan = list.plan();
        agreed.unticked = list.counts().unticked;
    }
    // Reached only after a Yes, so a refusal leaves the caller's journal as it was.
    journal = runJournal(trouble != nullptr);
    return {};
}

} // namespace kaeru
