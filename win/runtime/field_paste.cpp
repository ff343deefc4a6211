// A paste of several lines into a field that takes them as a selection.

#include "win/runtime/fields.h"

#include "core/app/text_lines.h"
#include "win/runtime/scoped_win.h"
#include "win/runtime/wide_text.h"

namespace kaeru::win {

namespace {

// The clipboard's text, wide; false when it holds none.
bool clipboardText(HWND owner, std::wstring& wide) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return false;
    const OpenClipboardFor clipboard(owner);
    if (!clipboard) return false;
    // The data stays the clipboard's own: it is only locked to be read.
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return false;
    const LockedGlobal chars(data);
    if (!chars.get()) return false;
    wide = static_cast<const wchar_t*>(chars.get());
    return true;
}

// A pasted text as the program holds it exactly, one line a path. A line it
// cannot hold is left out and kept, as it shows, in `refused`: the EDIT
// would read it in another spelling, which may name another entry.
std::string exactLines(const std::wstring& wide, std::vector<std::string>& refused) {
    std::string lines;
    std::size_t start = 0;
    while (start <= wide.size()) {
        std::size_t end = wide.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) end = wide.size();
        const std::wstring line = wide.substr(start, end - start);
        std::string exact;
        if (line.find_first_not_of(L" \t") == std::wstring::npos) {
            // a blank line names nothing
        } else if (textOf(line, exact)) {
            lines += exact + lineEnd;
        } else {
            // Named without the blanks and quotes around it.
            const std::size_t first = line.find_first_not_of(L" \t\"");
            const std::size_t last = line.find_last_not_of(L" \t\"");
            refused.push_back(shownText(line.substr(first, last + 1 - first)));
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

bool pasteLines(HWND field, const Control& c) {
    if (!c.linesPaste) return false;
    std::wstring wide;
    if (!clipboardText(field, wide)) return false;
    std::string exact;
    const bool whole = textOf(wide, exact);
    // One line the code page holds is pasted as the EDIT pastes it.
    if (whole && wide.find_first_of(L"\r\n") == std::wstring::npos) return false;
    std::vector<std::string> refused;
    const std::string line = c.linesPaste(whole ? exact : exactLines(wide, refused));
    if (!line.empty())
        SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wideOf(line).c_str()));
    if (c.refusedNames)
        c.refusedNames->insert(c.refusedNames->end(), refused.begin(), refused.end());
    return true;
}

} // namespace kaeru::win
