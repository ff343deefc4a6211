#pragma once
// The table of user-interface texts and fixed characters, cited by index.

#include <array>
#include <string>

namespace kaeru {

class TextLines;

using MessageTable = std::array<std::string, 50>;

// The entries of the message table, by the role each plays.
namespace msg {
constexpr std::size_t browseCaption = 1;         // ">" on the browse button
constexpr std::size_t pathPrompt = 2;            // the path field's prompt
constexpr std::size_t changeCaption = 4;         // the change button
constexpr std::size_t sameFolderCaption = 5;     // the same-folder checkbox
constexpr std::size_t changeCancelled = 7;       // after a No: nothing was changed
constexpr std::size_t confirmChange = 8;         // the question of the change button
constexpr std::size_t doubleQuote = 9;           // may surround the command-line path
constexpr std::size_t parentFolder = 10;         // "..\\"
constexpr std::size_t pathNotFound = 13;         // the path names no file or folder
constexpr std::size_t statusCollecting = 16;     // status while the entries are collected
constexpr std::size_t statusRenaming = 17;       // status while they are renamed
constexpr std::size_t statusFinished = 18;       // status once the report is written
constexpr std::size_t tabName = 21;              // how the tab is named in a warning
constexpr std::size_t tabCharacter = 22;         // "\t"
constexpr std::size_t invalidCharWarning = 23;   // the new extension holds a forbidden character
constexpr std::size_t invalidCharTitle = 24;     // first part of that warning's title
constexpr std::size_t sameExtension = 25;        // the new extension equals the old one
constexpr std::size_t noLeadingDotQuestion = 26; // the new extension has no leading dot: go on?
constexpr std::size_t dot = 27;                  // "."
constexpr std::size_t openBracket = 28;          // "［" in box titles
constexpr std::size_t closeBracket = 29;         // "］" in box titles
constexpr std::size_t arrow = 30;                // "→" between old and new extension
constexpr std::size_t maskAll = 31;              // "*.*"
constexpr std::size_t maskStar = 32;             // "*", followed by an extension
constexpr std::size_t pathSeparator = 33;        // "\\"
constexpr std::size_t nothingToChange = 34;      // the same-folder listing found nothing
constexpr std::size_t numberOpen = 35;           // "(" before a numbered name's number
constexpr std::size_t numberClose = 36;          // ")" after it
constexpr std::size_t renamedMark = 37;          // "○" starts a renamed entry's report line
constexpr std::size_t newNameIndent = 38;        // "　" starts the line with the new name
constexpr std::size_t failedMark = 39;           // "×" starts a failed entry's report line
constexpr std::size_t runFinished = 41;          // the notice after the report is written
constexpr std::size_t statusPrefix = 43;         // starts every status title
} // namespace msg

// Builds entries 0-43 from the literals and the decoded text's lines.
MessageTable buildMessageTable(const TextLines& lines);

} // namespace kaeru
