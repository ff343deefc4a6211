#include "core/app/message_table.h"

#include "core/app/text_lines.h"

namespace kaeru {

MessageTable buildMessageTable(const TextLines& lines, const std::string& programFolder) {
    MessageTable m{};
    m[msg::browseCaption] = ">";
    m[msg::pathPrompt] = lines.line(1);
    m[msg::changeCaption] = lines.line(2);
    m[msg::sameFolderCaption] = lines.line(3);
    m[msg::changeCancelled] = lines.line(4);
    m[msg::confirmChange] = lines.line(5);
    m[msg::doubleQuote] = "\"";
    m[msg::parentFolder] = "..\\";
    m[msg::pathNotFound] = lines.line(6);
    m[msg::statusCollecting] = lines.line(7);
    m[msg::statusRenaming] = lines.line(8);
    m[msg::statusFinished] = lines.line(9);
    m[msg::tabName] = lines.line(11);
    m[msg::tabCharacter] = "\t";
    m[msg::invalidCharWarning] = lines.line(12);
    m[msg::invalidCharTitle] = lines.line(13);
    m[msg::sameExtension] = lines.line(14);
    m[msg::noLeadingDotQuestion] = lines.line(15) + "\r\n" + lines.line(16);
    m[msg::dot] = ".";
    m[msg::openBracket] = "\x81\x6D";  // FULLWIDTH LEFT SQUARE BRACKET
    m[msg::closeBracket] = "\x81\x6E"; // FULLWIDTH RIGHT SQUARE BRACKET
    m[msg::arrow] = "\x81\xA8";        // RIGHTWARDS ARROW
    m[msg::maskAll] = "*.*";
    m[msg::maskStar] = "*";
    m[msg::pathSeparator] = "\\";
    m[msg::nothingToChange] = lines.line(17);
    m[msg::numberOpen] = "(";
    m[msg::numberClose] = ")";
    m[msg::renamedMark] = "\x81\x9B";   // WHITE CIRCLE
    m[msg::newNameIndent] = "\x81\x40"; // IDEOGRAPHIC SPACE
    m[msg::failedMark] = "\x81\x7E";    // MULTIPLICATION SIGN
    m[msg::reportPath] = programFolder + "\\" + lines.line(20);
    m[msg::runFinished] = lines.line(21);
    m[msg::statusPrefix] = m[msg::newNameIndent];
    return m;
}

} // namespace kaeru
