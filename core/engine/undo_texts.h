#pragma once
// Lines of the text resource used by the journal, the undo and the window
// menu. They have no entry in the message table: read them from
// `state.resourceLines`.

#include <cstddef>

namespace kaeru {

constexpr std::size_t journalHeaderLine = 45;     // first line of every journal
constexpr std::size_t journalFileNameLine = 46;   // the journal's name, beside the report
constexpr std::size_t undoMenuLine = 47;          // window menu: undo the last change
constexpr std::size_t openReportMenuLine = 48;    // window menu: open the report
constexpr std::size_t undoQuestionLine = 49;      // asked before an undo
constexpr std::size_t journalUnwritableLine = 51; // go on without a way back?
constexpr std::size_t nothingToUndoLine = 52;     // the journal lists no rename
constexpr std::size_t undoFinishedLine = 53;      // the notice after an undo
constexpr std::size_t undoneCountLine = 54;       // before the number put back
constexpr std::size_t notUndoneCountLine = 55;    // before the number left where it is
constexpr std::size_t reportNotOpenedLine = 56;   // the report could not be opened

} // namespace kaeru
