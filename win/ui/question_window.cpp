#include "win/ui/question_window.h"

#include "win/runtime/held_keys.h"
#include "win/runtime/platform.h"
#include "win/runtime/scoped_win.h"
#include "win/runtime/wide_path.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace kaeru::win {

namespace {

// Pixels of the layout, as a message box spaces its parts.
constexpr int margin = 12;
constexpr int gap = 10;
constexpr int buttonWidth = 88;
constexpr int buttonHeight = 26;
constexpr int widestText = 720;
constexpr int narrowestList = 560;
constexpr int listLines = 14;  // the list's height, in lines of the font
constexpr int textId = 0xFFFF; // the id of a message box's text
constexpr int listId = 1000;

// Where the parts of one question go, in the dialog's client area, worked
// out before the window is made so that each part is made in its place.
struct Layout {
    int width; // of the text, the list and the row of buttons
    int textHeight;
    int listTop; // when there is a list
    int listHeight;
    int buttonTop;
    RECT area; // the work area the window stands in the middle of
};

struct Question {
    const QuestionWords* words;
    const std::wstring* text;
    const QuestionRows* rows;
    HFONT font;
    Layout layout;
    std::wstring cell; // the text of the cell the list asked for last
    WNDPROC listProcedure;
    bool defaultNo; // No is the default button and has the focus
};

// The font message boxes use.
ScopedFont messageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return ScopedFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    return ScopedFont(CreateFontIndirectW(&metrics.lfMessageFont));
}

RECT workArea() {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

int lineHeightOf(HFONT font) {
    const WindowDc screen(nullptr);
    const SelectIn selected(screen.get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    return std::max<int>(1, metrics.tmHeight);
}

// The message font and its line height, made once for every question and
// for the count of lines that fit on the screen.
struct QuestionFont {
    ScopedFont font;
    int lineHeight;
};

const QuestionFont& questionFont() {
    static const QuestionFont made = [] {
        ScopedFont font = messageFont();
        const int lineHeight = lineHeightOf(font.get());
        return QuestionFont{std::move(font), lineHeight};
    }();
    return made;
}

int listHeightFor(int lineHeight) {
    return lineHeight * listLines;
}

// What the window's frame, its caption, the margins, the buttons and the
// list take of the screen's height.
int reservedHeight(int lineHeight) {
    return GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFIXEDFRAME) + 2 * margin +
           2 * gap + buttonHeight + listHeightFor(lineHeight);
}

SIZE textSize(HFONT font, const std::wstring& text, int widest) {
    const WindowDc screen(nullptr);
    const SelectIn selected(screen.get(), font);
    RECT r{0, 0, widest, 0};
    DrawTextW(screen.get(), text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// A control made in its place; the dialog asks to hear nothing of its
// making.
HWND child(HWND dialog, const wchar_t* className, const std::wstring& text, DWORD style, int id,
           HFONT font, const RECT& place) {
    HWND h = CreateWindowExW(
        WS_EX_NOPARENTNOTIFY, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
        place.top, place.right - place.left, place.bottom - place.top, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return h;
}

// Y and N answer as they do in a message box, also while the list has the
// focus (it would take them for a search by the first letter).
LRESULT CALLBACK listProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND dialog = GetParent(list);
    auto* q = reinterpret_cast<Question*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (message == WM_CHAR) {
        if (wParam == L'y' || wParam == L'Y') {
            PostMessageW(dialog, WM_COMMAND, IDYES, 0);
            return 0;
        }
        if (wParam == L'n' || wParam == L'N') {
            PostMessageW(dialog, WM_COMMAND, IDNO, 0);
            return 0;
        }
    }
    return CallWindowProcW(q->listProcedure, list, message, wParam, lParam);
}

void addList(HWND dialog, Question& q, const RECT& place) {
    HWND list = child(dialog, WC_LISTVIEWW, L"",
                      WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL |
                          LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                      listId, q.font, place);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    const int inner = (place.right - place.left) - GetSystemMetrics(SM_CXVSCROLL) - 4;
    const int widths[3] = {inner * 3 / 10, inner * 3 / 10, inner - 2 * (inner * 3 / 10)};
    for (int c = 0; c < 3; ++c) {
        std::wstring title = wideFromAnsi(q.words->columns[c]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = title.data();
        column.cx = widths[c];
        column.iSubItem = c;
        SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    SendMessageW(list, LVM_SETITEMCOUNT, q.rows->size(), LVSICF_NOINVALIDATEALL);
    q.listProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProcedure)));
}

// The parts' places, from the text's size in the font: the text as wide as
// it needs up to the widest, the list at least the narrowest, the buttons at
// the bottom right; the window in the middle of the work area.
Layout layoutFor(const std::wstring& text, bool withList) {
    const QuestionFont& font = questionFont();
    const RECT area = workArea();
    const int widest = std::min<int>(widestText, area.right - area.left - 2 * margin - 40);
    const SIZE shown = textSize(font.font.get(), text, widest);
    const int listWidth = std::min<int>(std::max<int>(shown.cx, narrowestList), widest);
    Layout l{};
    l.width = std::max<int>(withList ? listWidth : shown.cx, 2 * buttonWidth + gap);
    l.textHeight = shown.cy;
    int y = margin + shown.cy + gap;
    if (withList) {
        l.listTop = y;
        l.listHeight = listHeightFor(font.lineHeight);
        y += l.listHeight + gap;
    }
    l.buttonTop = y;
    l.area = area;
    return l;
}

// Makes the parts in their places and puts the window, its frame around
// the client area the layout asks for, in the middle of the work area.
void layOut(HWND dialog, Question& q) {
    const Layout& l = q.layout;
    const int right = margin + l.width;
    child(dialog, L"STATIC", *q.text, SS_LEFT | SS_NOPREFIX, textId, q.font,
          RECT{margin, margin, right, margin + l.textHeight});
    if (!q.rows->empty())
        addList(dialog, q, RECT{margin, l.listTop, right, l.listTop + l.listHeight});
    HWND yes = child(dialog, L"BUTTON", wideFromAnsi(q.words->yes),
                     WS_TABSTOP | WS_GROUP | (q.defaultNo ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON),
                     IDYES, q.font,
                     RECT{right - 2 * buttonWidth - gap, l.buttonTop, right - buttonWidth - gap,
                          l.buttonTop + buttonHeight});
    HWND no = child(dialog, L"BUTTON", wideFromAnsi(q.words->no),
                    WS_TABSTOP | (q.defaultNo ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), IDNO, q.font,
                    RECT{right - buttonWidth, l.buttonTop, right, l.buttonTop + buttonHeight});
    SendMessageW(dialog, DM_SETDEFID, q.defaultNo ? IDNO : IDYES, 0);

    RECT frame{0, 0, l.width + 2 * margin, l.buttonTop + buttonHeight + margin};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const RECT& area = l.area;
    const int w = frame.right - frame.left;
    const int h = frame.bottom - frame.top;
    const int x = area.left + std::max<int>(0, (area.right - area.left - w) / 2);
    const int top = area.top + std::max<int>(0, (area.bottom - area.top - h) / 2);
    SetWindowPos(dialog, nullptr, x, top, w, h, SWP_NOZORDER);
    SetFocus(q.defaultNo ? no : yes);
}

// The cell the list asks for, in the form the list asked in.
void fillCell(Question& q, NMHDR* header) {
    const bool wide = header->code == LVN_GETDISPINFOW;
    auto* d = reinterpret_cast<NMLVDISPINFOW*>(header); // the A form has the same layout
    if (!(d->item.mask & LVIF_TEXT) || d->item.cchTextMax <= 0) return;
    const auto index = static_cast<std::size_t>(d->item.iItem);
    if (index >= q.rows->size()) return;
    const QuestionRow row = q.rows->row(index);
    const std::string& cell = d->item.iSubItem == 0   ? row.oldName
                              : d->item.iSubItem == 1 ? row.newName
                                                      : row.folder;
    if (wide) {
        q.cell = wideFromAnsi(cell);
        lstrcpynW(d->item.pszText, q.cell.c_str(), d->item.cchTextMax);
    } else {
        lstrcpynA(reinterpret_cast<char*>(d->item.pszText), cell.c_str(), d->item.cchTextMax);
    }
}

INT_PTR CALLBACK questionProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto* q = reinterpret_cast<Question*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        layOut(dialog, *q);
        return FALSE; // the focus is set: on the default button
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDYES:
            EndDialog(dialog, answerYes);
            return TRUE;
        case IDNO:
        case IDCANCEL: // Escape and the close box: no consent
            EndDialog(dialog, answerNo);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code != LVN_GETDISPINFOW && header->code != LVN_GETDISPINFOA) return FALSE;
        auto* q = reinterpret_cast<Question*>(GetWindowLongPtrW(dialog, DWLP_USER));
        fillCell(*q, header);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// A dialog template without items, with its caption: the window lays out
// its own controls. A DWORD array, since a template starts on a DWORD
// boundary.
std::vector<DWORD> dialogTemplate(const std::wstring& caption) {
    DLGTEMPLATE head{};
    head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND;
    head.cx = 100;
    head.cy = 50;
    static_assert(sizeof head % sizeof(WORD) == 0, "a template is made of WORDs");
    std::vector<WORD> words(sizeof head / sizeof(WORD));
    std::memcpy(words.data(), &head, sizeof head);
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    words.insert(words.end(), caption.begin(), caption.end());
    words.push_back(0);
    std::vector<DWORD> shape((words.size() + 1) / 2, 0);
    std::memcpy(shape.data(), words.data(), words.size() * sizeof(WORD));
    return shape;
}

} // namespace

int askWithList(const QuestionWords& words, const std::string& text, const QuestionRows& rows,
                bool defaultNo) {
    const bool withList = !rows.empty();
    if (withList) {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
    }
    const std::vector<DWORD> shape = dialogTemplate(wideFromAnsi(words.caption));
    const std::wstring wideText = wideFromAnsi(text);
    Question q{
        &words, &wideText, &rows,    questionFont().font.get(), layoutFor(wideText, withList),
        {},     nullptr,   defaultNo};
    const HeldKeysIgnored keysHeldBefore;
    const INT_PTR answer = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(shape.data()),
        surfaceWindow(currentSurface()), questionProcedure, reinterpret_cast<LPARAM>(&q));
    return answer == answerYes || answer == answerNo ? static_cast<int>(answer) : 0;
}

std::size_t questionLinesOnScreen() {
    const int lineHeight = questionFont().lineHeight;
    const RECT area = workArea();
    const int room = area.bottom - area.top - reservedHeight(lineHeight);
    return room > lineHeight ? static_cast<std::size_t>(room / lineHeight) : 1;
}

} // namespace kaeru::win
