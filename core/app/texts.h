#pragma once
// The names of every text a user reads, as the text catalogue
// (`state.texts`) gives them: first each line of the text resource
// (resources/messages.txt), named by what it says, in the file's order; then
// the texts the program holds itself. "%1", "%2", ... in a text stand for the
// values that fillIn puts there. A line that holds only "-" is a spare, kept
// so that the lines after it keep their place.

#include <cstddef>

namespace kaeru::text {

constexpr std::size_t programTitle = 0;      // 拡張子かえる
constexpr std::size_t pathPrompt = 1;        // the path field at rest
constexpr std::size_t changeCaption = 2;     // the change button
constexpr std::size_t sameFolderCaption = 3; // the same-folder box
constexpr std::size_t changeCancelled = 4;   // nothing was changed
constexpr std::size_t confirmChange = 5;     // change the extension?
constexpr std::size_t pathNotFound = 6;      // no such file or folder
constexpr std::size_t statusCollecting = 7;  // status: checking what to change
constexpr std::size_t statusRenaming = 8;    // status: renaming
constexpr std::size_t statusFinished = 9;    // status: finished
constexpr std::size_t spare10 = 10;
constexpr std::size_t tabName = 11;            // how a warning names the tab
constexpr std::size_t invalidCharWarning = 12; // the extension holds a forbidden character
constexpr std::size_t invalidCharTitle = 13;   // that warning's title
constexpr std::size_t sameExtension = 14;      // the new extension is the old one
constexpr std::size_t noLeadingDot = 15;       // the new extension has no leading dot
constexpr std::size_t spare16 = 16;
constexpr std::size_t nothingToChange = 17; // the same-folder listing found nothing
constexpr std::size_t spare18 = 18;
constexpr std::size_t spare19 = 19;
constexpr std::size_t reportFileName = 20;     // 変更結果.txt
constexpr std::size_t runFinished = 21;        // done, report written
constexpr std::size_t reportNotWritten = 22;   // renamed, but the report failed
constexpr std::size_t someFailedNotice = 23;   // done, some entries not renamed
constexpr std::size_t renamedCountLabel = 24;  // before the count renamed
constexpr std::size_t failedCountLabel = 25;   // before the count not renamed
constexpr std::size_t reportWrittenTo = 26;    // before the report's path
constexpr std::size_t someFailedStatus = 27;   // status after such a run
constexpr std::size_t trailingDotOrBlank = 28; // the extension ends in a dot or blank
constexpr std::size_t controlCharacter = 29;   // the extension holds a control character
constexpr std::size_t unhandledName = 30;      // a name the code page cannot hold
constexpr std::size_t finishingRun = 31;       // why the end of the session waits
constexpr std::size_t countUnit = 32;          // 件, after a count
constexpr std::size_t spare33 = 33;
constexpr std::size_t sameFolderCount = 34;    // %1 entries from %2 to %3
constexpr std::size_t moreNames = 35;          // and %1 more
constexpr std::size_t changeThem = 36;         // change them?
constexpr std::size_t progress = 37;           // %1 / %2 while renaming
constexpr std::size_t sameFolderFinished = 38; // the run is over
constexpr std::size_t sameFolderStopped = 39;  // a close request stopped the run
constexpr std::size_t sameFolderCounts = 40;   // renamed %1, unchanged %2, failed %3
constexpr std::size_t sameFolderReport = 41;   // where the report was written
constexpr std::size_t spare42 = 42;
constexpr std::size_t spare43 = 43;
constexpr std::size_t spare44 = 44;
constexpr std::size_t journalHeader = 45;      // first line of every journal
constexpr std::size_t journalFileName = 46;    // 元に戻す記録.txt, beside the report
constexpr std::size_t undoMenuItem = 47;       // window menu: undo the last change
constexpr std::size_t openReportMenuItem = 48; // window menu: open the report
constexpr std::size_t undoQuestion = 49;       // undo the last change?
constexpr std::size_t spare50 = 50;
constexpr std::size_t journalUnwritable = 51;       // go on without a way back?
constexpr std::size_t nothingToUndo = 52;           // the journal lists no rename
constexpr std::size_t undoFinished = 53;            // the names are back, report written
constexpr std::size_t undoneCountLabel = 54;        // before the count put back
constexpr std::size_t notUndoneCountLabel = 55;     // before the count left as it is
constexpr std::size_t reportNotOpened = 56;         // the report could not be opened
constexpr std::size_t noFreeNumber = 57;            // every numbered name is taken
constexpr std::size_t undoSomeLeft = 58;            // undone, some entries left
constexpr std::size_t undoNoneBack = 59;            // no entry could be put back
constexpr std::size_t undoStopped = 60;             // a close request stopped the undo
constexpr std::size_t undoLeftStatus = 61;          // status after such an undo
constexpr std::size_t notTheRenamedEntry = 62;      // another entry took the name since
constexpr std::size_t ownFileRefused = 63;          // the program's own file cannot change
constexpr std::size_t emptyName = 64;               // the change would leave no name
constexpr std::size_t pathTooLong = 65;             // the new path is past the limit
constexpr std::size_t unhandledNamesSkipped = 66;   // count question: %1 names left out
constexpr std::size_t unhandledNamesLeft = 67;      // notice: %1 names left out
constexpr std::size_t selectionCount = 68;          // %1 selected entries to %2
constexpr std::size_t selectionWithSameFolder = 69; // a selection with the same-folder box
constexpr std::size_t selectionMissing = 70;        // these entries are gone: nothing changed
constexpr std::size_t addSendToMenuItem = 71;       // window menu: put the shortcut in Send To
constexpr std::size_t removeSendToMenuItem = 72;    // window menu: take it out again
constexpr std::size_t sendToNotAdded = 73;          // the shortcut could not be made
constexpr std::size_t sendToNotRemoved = 74;        // the shortcut could not be deleted
constexpr std::size_t numberedNameGiven = 75;       // before the numbered name a run gave
constexpr std::size_t nameAfterChange = 76;         // before the name the entry will get
constexpr std::size_t yesButton = 77;               // the question window's Yes, with its key
constexpr std::size_t noButton = 78;                // its No
constexpr std::size_t currentNameColumn = 79;       // the list's column of the names as they are
constexpr std::size_t newNameColumn = 80;           // of the names they will get
constexpr std::size_t folderColumn = 81;            // of the folders
constexpr std::size_t singleCount = 82;             // %1 entries from %2 to %3
constexpr std::size_t removeSingle = 83;            // %1 entries lose their extension
constexpr std::size_t removeSelection = 84;         // %1 selected entries lose it
constexpr std::size_t removeSameFolder = 85;        // %1 entries of the folder lose it
constexpr std::size_t undoCount = 86;               // %1 entries get their names back
constexpr std::size_t undoProgress = 87;            // %1 / %2 while putting names back
constexpr std::size_t undoFinishedStatus = 88;      // status once the undo is over
constexpr std::size_t reasonInUse = 89;             // another program holds the entry
constexpr std::size_t reasonAccessDenied = 90;      // the system refused access
constexpr std::size_t reasonNotFound = 91;          // the entry was gone
constexpr std::size_t reasonOther = 92;             // another error, its code %1
constexpr std::size_t outdatedMarkFileName = 93;    // beside an outdated journal
constexpr std::size_t outdatedMarkText = 94;        // what that mark says
constexpr std::size_t programFolderUnheld = 95;     // unused: the folder is taken whole
constexpr std::size_t changedSinceRun = 96;         // the undo leaves a file edited since
constexpr std::size_t fileDialogTitle = 97;         // the open-file dialog: what to pick
constexpr std::size_t pickFolderMenuItem = 98;      // window menu: pick a folder
constexpr std::size_t folderDialogPrompt = 99;      // the folder picker: what to pick
constexpr std::size_t handOverNotTaken = 100;       // %1 handed over while picking, not taken
constexpr std::size_t reasonOldNameTaken = 101;     // the undo found the old name taken
constexpr std::size_t undoReasonInUse = 102;        // reasonInUse, for an entry not put back
constexpr std::size_t undoReasonAccessDenied = 103; // reasonAccessDenied, likewise
constexpr std::size_t undoReasonNotFound = 104;     // reasonNotFound, likewise
constexpr std::size_t undoReasonOther = 105;        // reasonOther, likewise
constexpr std::size_t journalTrouble = 106;         // the journal %1 cannot be written: %2
constexpr std::size_t noWayBack = 107;              // the change will have no way back
constexpr std::size_t journalInUse = 108;           // why: another program holds it
constexpr std::size_t journalDenied = 109;          // why: the system refused access
constexpr std::size_t journalError = 110;           // why: another error, its code %1
constexpr std::size_t journalCutShort = 111;        // the undo refuses a journal cut short
constexpr std::size_t unrecordedCountLabel = 112;   // before the count of renames not recorded
constexpr std::size_t pathTooLongNamed = 113;       // these paths are too long: nothing changed
constexpr std::size_t stateColumn = 114;            // the list's column of what becomes of each
constexpr std::size_t numberedState = 115;          // a row's state: a numbered name
constexpr std::size_t folderState = 116;            // a row's state: a folder
constexpr std::size_t folderNumberedState = 117;    // a folder that gets a numbered name
constexpr std::size_t hasNewExtState = 118;         // left: it has the new extension already
constexpr std::size_t untickedState = 119;          // left: its tick was taken off
constexpr std::size_t unhandledState = 120;         // left: the code page cannot hold its name
constexpr std::size_t numberedCount = 121;          // summary: %1 entries get a numbered name
constexpr std::size_t hasNewExtCount = 122;         // summary: %1 have the new extension already
constexpr std::size_t untickedCount = 123;          // summary: %1 left by their tick
constexpr std::size_t putBackState = 124;           // the undo's row: its name comes back
constexpr std::size_t undoChangedState = 125;       // left: the file was edited since the run
constexpr std::size_t undoAnotherState = 126;       // left: another entry has the name now
constexpr std::size_t undoGoneState = 127;          // left: nothing stands at the name
constexpr std::size_t undoOldNameTakenState = 128;  // left: the old name is taken
constexpr std::size_t undoOwnFileState = 129;       // left: one of the program's own files
constexpr std::size_t undoLeftCount = 130;          // the undo's summary: %1 left
// New lines go here, after the last one, each with its own name, and the
// count after them.

// How many lines the text resource holds.
constexpr std::size_t lineCount = 131;

// The texts the program holds itself, named after the lines: marks and brackets and the system's
// own names.
constexpr std::size_t browseCaption = lineCount + 0;   // ">" on the browse button
constexpr std::size_t openBracket = lineCount + 1;     // "［" around an extension
constexpr std::size_t closeBracket = lineCount + 2;    // "］"
constexpr std::size_t arrow = lineCount + 3;           // "→" from the old to the new one
constexpr std::size_t renamedMark = lineCount + 4;     // "○" starts a renamed entry's line
constexpr std::size_t failedMark = lineCount + 5;      // "×" starts a failed entry's line
constexpr std::size_t newNameIndent = lineCount + 6;   // "　" starts the line below
constexpr std::size_t statusPrefix = lineCount + 7;    // starts every status title
constexpr std::size_t panelFontFace = lineCount + 8;   // ＭＳ ゴシック
constexpr std::size_t allFilesFilter = lineCount + 9;  // the file dialog's one filter, named
constexpr std::size_t errorStopTitle = lineCount + 10; // 実行時エラー

// How many texts the catalogue holds.
constexpr std::size_t textCount = lineCount + 11;

} // namespace kaeru::text
