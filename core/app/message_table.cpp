#include "core/app/message_table.h"

#include "core/app/text_lines.h"

namespace kaeru {

MessageTable buildMessageTable(const TextLines& lines, const std::string& programFolder) {
    MessageTable m{};
    m[1] = ">";
    m[2] = lines.line(1);
    m[4] = lines.line(2);
    m[5] = lines.line(3);
    m[7] = lines.line(4);
    m[8] = lines.line(5);
    m[9] = "\"";
    m[10] = "..\\";
    m[13] = lines.line(6);
    m[16] = lines.line(7);
    m[17] = lines.line(8);
    m[18] = lines.line(9);
    m[21] = lines.line(11);
    m[22] = "\t";
    m[23] = lines.line(12);
    m[24] = lines.line(13);
    m[25] = lines.line(14);
    m[26] = lines.line(15) + "\r\n" + lines.line(16);
    m[27] = ".";
    m[28] = "\x81\x6D"; // FULLWIDTH LEFT SQUARE BRACKET
    m[29] = "\x81\x6E"; // FULLWIDTH RIGHT SQUARE BRACKET
    m[30] = "\x81\xA8"; // RIGHTWARDS ARROW
    m[31] = "*.*";
    m[32] = "*";
    m[33] = "\\";
    m[34] = lines.line(17);
    m[35] = "(";
    m[36] = ")";
    m[37] = "\x81\x9B"; // WHITE CIRCLE
    m[38] = "\x81\x40"; // IDEOGRAPHIC SPACE
    m[39] = "\x81\x7E"; // MULTIPLICATION SIGN
    m[40] = programFolder + "\\" + lines.line(20);
    m[41] = lines.line(21);
    m[43] = m[38];
    return m;
}

} // namespace kaeru
