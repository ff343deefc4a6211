#include "core/app/message_table.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"

namespace kaeru {

MessageTable buildMessageTable(const TextLines& lines) {
    // The braces start every entry as an empty string, so indexes without an assignment below,
    // such as 0 or 3, read as empty.
    MessageTable m{};
    m[msg::browseCaption] = ">";
    m[msg::pathPrompt] = lines.line(text::pathPrompt);
    m[msg::changeCaption] = lines.line(text::changeCaption);
    m[msg::sameFolderCaption] = lines.line(text::sameFolderCaption);
    m[msg::changeCancelled] = lines.line(text::changeCancelled);
    m[msg::confirmChange] = lines.line(text::confirmChange);
    m[msg::doubleQuote] = "\"";
    m[msg::parentFolder] = "..\\";
    m[msg::pathNotFound] = lines.line(text::pathNotFound);
    m[msg::statusCollecting] = lines.line(text::statusCollecting);
    m[msg::statusRenaming] = lines.line(text::statusRenaming);
    m[msg::statusFinished] = lines.line(text::statusFinished);
    m[msg::tabName] = lines.line(text::tabName);
    m[msg::tabCharacter] = "\t";
    m[msg::invalidCharWarning] = lines.line(text::invalidCharWarning);
    m[msg::invalidCharTitle] = lines.line(text::invalidCharTitle);
    m[msg::sameExtension] = lines.line(text::sameExtension);
    m[msg::noLeadingDotQuestion] =
        lines.line(text::noLeadingDot) + "\r\n" + lines.line(text::goOnAnyway);
    m[msg::dot] = ".";
    // Symbols are spelled as code page 932 bytes, which keeps them independent of the source
    // file's encoding.
    m[msg::openBracket] = "\x81\x6D";  // FULLWIDTH LEFT SQUARE BRACKET
    m[msg::closeBracket] = "\x81\x6E"; // FULLWIDTH RIGHT SQUARE BRACKET
    m[msg::arrow] = "\x81\xA8";        // RIGHTWARDS ARROW
    m[msg::maskAll] = "*.*";
    m[msg::maskStar] = "*";
    m[msg::pathSeparator] = "\\";
    m[msg::nothingToChange] = lines.line(text::nothingToChange);
    m[msg::numberOpen] = "(";
    m[msg::numberClose] = ")";
    m[msg::renamedMark] = "\x81\x9B";   // WHITE CIRCLE
    m[msg::newNameIndent] = "\x81\x40"; // IDEOGRAPHIC SPACE
    m[msg::failedMark] = "\x81\x7E";    // MULTIPLICATION SIGN
    m[msg::runFinished] = lines.line(text::runFinished);
    // Copies an entry set above, so it must stay after newNameIndent.
    m[msg::statusPrefix] = m[msg::newNameIndent];
    return m;
}

} // namespace kaeru
