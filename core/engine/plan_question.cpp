#include "core/engine/plan_question.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/notice_parts.h"
#include "core/engine/run_log.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// The rows as lines, with "and N more" in place of those past the room left
// by `tail` (the lines after them); the list carries every row then.
PlanQuestion withRows(const AppState& state, const QuestionRows& rows,
                      const std::vector<std::string>& tail, std::size_t lines) {
    const TextCatalogue& texts = state.texts;
    const std::size_t room = lines > tail.size() + 1 ? lines - tail.size() : 2;
    const bool all = rows.size() <= room;
    const std::size_t named = all ? rows.size() : room - 1;
    // Rows of more than one folder are told apart by their folders.
    FolderSpread spread;
    for (std::size_t i = 0; i < rows.size() && !spread.many(); ++i)
        spread.add(rows.row(i).folder);
    PlanQuestion q;
    for (std::size_t i = 0; i < named; ++i) {
        const QuestionRow row = rows.row(i);
        q.text += (spread.many() ? row.folder : std::string()) + rowLine(texts, row) + "\r\n";
    }
    if (!all) {
        q.text += fillIn(texts[text::moreNames], {std::to_string(rows.size() - named)}) + "\r\n";
        q.listed = true;
    }
    for (std::size_t i = 0; i < tail.size(); ++i)
        q.text += (i == 0 ? "" : "\r\n") + tail[i];
    return q;
}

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
        break;
    }
    return fillIn(texts[text::sameFolderCount],
                  {n, bracketed(texts, oldExt), bracketed(texts, newExt)});
}

} // namespace

std::string rowLine(const TextCatalogue& texts, const QuestionRow& row) {
    return row.oldName + " " + texts[text::arrow] + " " + row.newName;
}

PlanQuestion planQuestion(const AppState& state, const Plan& plan, RequestShape shape,
                          const std::string& oldExt, const std::string& newExt,
                          std::size_t unhandled, std::size_t lines, const JournalTrouble* trouble) {
    const TextCatalogue& texts = state.texts;
    std::vector<std::string> tail{"", countLine(state, plan.size(), shape, oldExt, newExt)};
    // An extension without its dot is put right after the name: the lines
    // above show what the names become.
    if (!newExt.empty() && newExt[0] != '.') tail.push_back(texts[text::noLeadingDot]);
    if (unhandled > 0)
        tail.push_back(fillIn(texts[text::unhandledNamesSkipped], {std::to_string(unhandled)}));
    if (trouble) {
        tail.push_back("");
        for (std::string& line : journalTroubleLines(texts, *trouble))
            tail.push_back(std::move(line));
    }
    tail.push_back("");
    tail.push_back(texts[text::confirmChange]);
    PlanQuestion q = withRows(state, PlanRows(plan), tail, lines);
    q.noWayBack = trouble != nullptr;
    return q;
}

int ask(UserInterface& ui, const PlanQuestion& question, const QuestionRows& rows) {
    if (question.listed) return ui.askWithList(question.text, rows, question.noWayBack);
    return ui.askWithList(question.text, NoQuestionRows(), question.noWayBack);
}

QuestionRow UndoRows::row(std::size_t index) const {
    const JournalEntry e = entries_[entries_.size() - 1 - index];
    return {pathName(e.newPath), pathName(e.oldPath), pathFolder(e.newPath)};
}

PlanQuestion undoQuestion(const AppState& state, const JournalRecords& entries, std::size_t lines) {
    const TextCatalogue& texts = state.texts;
    const std::vector<std::string> tail{
        "", fillIn(texts[text::undoCount], {std::to_string(entries.size())}), "",
        texts[text::undoQuestion]};
    return withRows(state, UndoRows(entries), tail, lines);
}

Refused planAndAsk(const AppState& state, FileSystem& files, UserInterface& ui, TakenNames& names,
                   PlanRequest request, Plan& plan, RunJournal& journal, MsClock clock) {
    const TextCatalogue& texts = state.texts;
    RunPacing pacing(state, ui, request.sources.size(), 0, clock);
    plan = planRenames(files, names, std::move(request.sources), request.newExt, &pacing);
    if (!plan.unnamed.empty()) {
        // Nothing changes: the reason, and the entries when there are several.
        std::vector<std::string> unnamed;
        for (const UnnamedEntry& u : plan.unnamed)
            unnamed.push_back(u.source);
        const std::string reason = texts[plan.unnamed.front().reason];
        return Refusal{request.shape == RequestShape::single ? reason
                                                             : reason + firstNames(state, unnamed),
                       ""};
    }
    // Looked at once the plan is made, just before the question.
    JournalTrouble trouble;
    const bool troubled = findJournalTrouble(state, files, trouble);
    const PlanQuestion question =
        planQuestion(state, plan, request.shape, request.oldExt, request.newExt, request.unhandled,
                     ui.questionLines(), troubled ? &trouble : nullptr);
    if (!consents(ask(ui, question, PlanRows(plan))))
        return Refusal{texts[text::changeCancelled], "", AtFault::none};
    journal = runJournal(troubled);
    return {};
}

} // namespace kaeru
