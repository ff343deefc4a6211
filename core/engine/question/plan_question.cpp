/*
 * Puts a plan, its counts or the journal's renames into the words of a question. planQuestion and
 * planSummary share the same opening count and the same closing lines, and differ in what stands
 * between or before them: the one entry's names, or further counts. UndoRows reads the journal
 * backwards for the list, and askUndo chooses between naming a lone rename in the text and showing
 * that list. Only askUndo asks the user; the other functions return their text to the caller.
 */
#include "core/engine/question/plan_question.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/report/notice_parts.h"
#include "core/engine/report/run_log.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// Removal is decided by an empty `newExt` before the shape is looked at, so no text ever brackets
// an empty new extension. `oldExt` is used for a single entry and a same-folder run, and ignored
// for a selection.
std::string countLine(const TextCatalogue& texts, std::size_t count, RequestShape shape,
                      const std::string& oldExt, const std::string& newExt) {
    const std::string n = std::to_string(count);
    if (newExt.empty()) {
        // Whatever is neither single nor selection gets the same-folder text, as after the switch
        // below.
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
        break;
    }
    return fillIn(texts[text::sameFolderCount],
                  {n, bracketed(texts, oldExt), bracketed(texts, newExt)});
}

// The lines after the count: what is unusual about the change, then the
// question after a blank line.
std::string questionTail(const TextCatalogue& texts, const std::string& newExt,
                         std::size_t unhandled, std::size_t question,
                         const JournalTrouble* trouble = nullptr) {
    std::string tail;
    // An extension without its dot is put right after the name.
    if (!newExt.empty() && newExt[0] != '.') tail += lineEnd + texts[text::noLeadingDot];
    if (unhandled > 0)
        tail += lineEnd + fillIn(texts[text::unhandledNamesSkipped], {std::to_string(unhandled)});
    if (trouble) {
        // Ends the current line; as each trouble line starts with its own line end, one blank line
        // comes out between.
        tail += lineEnd;
        for (const std::string& line : journalTroubleLines(texts, *trouble))
            tail += lineEnd + line;
    }
    return tail + lineEnd + lineEnd + texts[question];
}

// A count line of the summary, left out for none.
std::string countedLine(const TextCatalogue& texts, std::size_t line, std::size_t count) {
    // Starts with its line end instead of closing with one, so the calls can be chained and a zero
    // count drops out whole.
    return count == 0 ? "" : lineEnd + fillIn(texts[line], {std::to_string(count)});
}

// The one entry asked about in the text, and what follows it.
std::string oneRowQuestion(const TextCatalogue& texts, const QuestionRow& row,
                           const std::string& rest) {
    return rowLine(texts, row) + lineEnd + lineEnd + rest;
}

} // namespace

std::string rowLine(const TextCatalogue& texts, const QuestionRow& row) {
    return row.oldName + " " + texts[text::arrow] + " " + row.newName;
}

std::string planQuestion(const TextCatalogue& texts, const Plan& plan, RequestShape shape,
                         const std::string& oldExt, const std::string& newExt,
                         std::size_t unhandled, const JournalTrouble* trouble) {
    // The plan must not be empty, since the first source is taken unchecked. The count line still
    // uses the plan's size, though only this entry is named.
    const std::string& source = plan.sources.front();
    return oneRowQuestion(
        texts, {pathName(source), pathName(plan.target(0)), pathFolder(source), "", Tick::none},
        countLine(texts, plan.size(), shape, oldExt, newExt) +
            questionTail(texts, newExt, unhandled, text::confirmChange, trouble));
}

std::string planSummary(const TextCatalogue& texts, const PlanCounts& counts, RequestShape shape,
                        const std::string& oldExt, const std::string& newExt, std::size_t unhandled,
                        const JournalTrouble* trouble) {
    // The main count covers just the entries that are ticked and have a name. The numbered ones
    // are part of it, not added to it: 5 to change with 2 numbered means 5 renames in all.
    return countLine(texts, counts.toChange, shape, oldExt, newExt) +
           countedLine(texts, text::numberedCount, counts.numbered) +
           countedLine(texts, text::hasNewExtCount, counts.hasNewExt) +
           countedLine(texts, text::untickedCount, counts.unticked) +
           questionTail(texts, newExt, unhandled, text::confirmChange, trouble);
}

QuestionRow UndoRows::row(std::size_t index) const {
    // Last rename first: with 4 entries, row 0 reads entry 3. An index of size() or more would
    // wrap below zero.
    const std::size_t i = entries_.size() - 1 - index;
    const JournalEntry e = entries_[i];
    // A missing reason reads as 0, so an empty `left_` shows every rename as put back.
    const std::size_t left = i < left_.size() ? left_[i] : 0;
    const std::string now = pathName(e.newPath);
    // The folder is taken from the new path, where the entry is now, even if it goes back.
    return {now, left == 0 ? pathName(e.oldPath) : now, pathFolder(e.newPath),
            texts_[left == 0 ? text::putBackState : left], Tick::none};
}

int askUndo(const TextCatalogue& texts, UserInterface& ui, const JournalRecords& entries,
            const std::vector<std::size_t>& left) {
    UndoRows rows(texts, entries, left);
    std::size_t leftCount = 0;
    for (std::size_t reason : left)
        leftCount += reason != 0;
    // The subtraction relies on `left` having no more reasons than there are renames, as a smaller
    // unsigned total would wrap. With 6 renames and 2 reasons it gives 4; with no reasons the
    // second count line is absent.
    const std::string counted =
        fillIn(texts[text::undoCount], {std::to_string(entries.size() - leftCount)}) +
        countedLine(texts, text::undoLeftCount, leftCount) + lineEnd + lineEnd +
        texts[text::undoQuestion];
    // With exactly one rename, row 0 supplies both names for the text and an empty list goes with
    // it. No entries at all would take the list path below.
    if (rows.size() == 1) {
        NoQuestionRows none;
        return ui.askWithList(oneRowQuestion(texts, rows.row(0), counted), none);
    }
    return ui.askWithList(counted, rows);
}

} // namespace kaeru
