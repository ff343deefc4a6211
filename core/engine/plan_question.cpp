#include "core/engine/plan_question.h"

#include "core/app/texts.h"
#include "core/engine/notice_parts.h"
#include "core/engine/path_parts.h"

namespace kaeru {

namespace {

// The rows as lines, with "and N more" in place of those past the room left
// by `tail` (the lines after them); the list carries every row then.
PlanQuestion withRows(const AppState& state, std::vector<QuestionRow> rows,
                      const std::vector<std::string>& tail, std::size_t lines) {
    const MessageTable& m = state.messageTable;
    const std::size_t room = lines > tail.size() + 1 ? lines - tail.size() : 2;
    const bool all = rows.size() <= room;
    const std::size_t named = all ? rows.size() : room - 1;
    PlanQuestion q;
    for (std::size_t i = 0; i < named; ++i)
        q.text += rowLine(m, rows[i]) + "\r\n";
    if (!all) {
        q.text += fillIn(state.resourceLines.line(text::moreNames),
                         {std::to_string(rows.size() - named)}) +
                  "\r\n";
        q.rows = std::move(rows);
    }
    for (std::size_t i = 0; i < tail.size(); ++i)
        q.text += (i == 0 ? "" : "\r\n") + tail[i];
    return q;
}

std::string countLine(const AppState& state, std::size_t count, RequestShape shape,
                      const std::string& oldExt, const std::string& newExt) {
    const MessageTable& m = state.messageTable;
    const TextLines& lines = state.resourceLines;
    const std::string n = std::to_string(count);
    if (newExt.empty()) {
        const std::size_t line = shape == RequestShape::single      ? text::removeSingle
                                 : shape == RequestShape::selection ? text::removeSelection
                                                                    : text::removeSameFolder;
        return fillIn(lines.line(line), {n});
    }
    switch (shape) {
    case RequestShape::single:
        return fillIn(lines.line(text::singleCount),
                      {n, bracketed(m, oldExt), bracketed(m, newExt)});
    case RequestShape::selection:
        return fillIn(lines.line(text::selectionCount), {n, bracketed(m, newExt)});
    case RequestShape::sameFolder:
        break;
    }
    return fillIn(lines.line(text::sameFolderCount),
                  {n, bracketed(m, oldExt), bracketed(m, newExt)});
}

} // namespace

std::string rowLine(const MessageTable& m, const QuestionRow& row) {
    return row.oldName + " " + m[msg::arrow] + " " + row.newName;
}

PlanQuestion planQuestion(const AppState& state, const std::vector<PlannedRename>& renames,
                          RequestShape shape, const std::string& oldExt, const std::string& newExt,
                          std::size_t unhandled, std::size_t lines) {
    const MessageTable& m = state.messageTable;
    const TextLines& texts = state.resourceLines;
    std::vector<std::string> tail{"", countLine(state, renames.size(), shape, oldExt, newExt)};
    // An extension without its dot is put right after the name: the lines
    // above show what the names become.
    if (!newExt.empty() && newExt.compare(0, m[msg::dot].size(), m[msg::dot]) != 0)
        tail.push_back(texts.line(text::noLeadingDot));
    if (unhandled > 0)
        tail.push_back(
            fillIn(texts.line(text::unhandledNamesSkipped), {std::to_string(unhandled)}));
    tail.push_back("");
    tail.push_back(m[msg::confirmChange]);
    return withRows(state, questionRows(renames), tail, lines);
}

PlanQuestion undoQuestion(const AppState& state, const std::vector<JournalEntry>& entries,
                          std::size_t lines) {
    const TextLines& texts = state.resourceLines;
    std::vector<QuestionRow> rows;
    rows.reserve(entries.size());
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        rows.push_back({pathName(e->newPath), pathName(e->oldPath), pathFolder(e->newPath)});
    const std::vector<std::string> tail{
        "", fillIn(texts.line(text::undoCount), {std::to_string(entries.size())}), "",
        texts.line(text::undoQuestion)};
    return withRows(state, std::move(rows), tail, lines);
}

} // namespace kaeru
