#include "win/ui/question_window.h"

#include "win/runtime/held_keys.h"
#include "win/runtime/platform.h"
#include "win/runtime/scoped_win.h"
#include "win/runtime/wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <cstring>
#include <vector>

namespace kaeru::win {

namespace {

// Pixels of the layout at 96 DPI, as a message box spaces its parts; each
// is scaled to the screen's DPI.
constexpr int margin = 12;
constexpr int gap = 10;
constexpr int buttonWidth = 88;
constexpr int buttonHeight = 26;
constexpr int widestText = 720;
constexpr int narrowestList = 560;
constexpr int cellPadding = 16; // around a cell's text, as the list draws it
constexpr int listLines = 14;   // the list's height at first, in rows
constexpr int textId = 0xFFFF;  // the id of a message box's text
constexpr int listId = 1000;
constexpr int columnCount = 4;
// How many of the longest texts of a column are measured for its width: a
// longer text in bytes is nearly always the wider one, and measuring every
// row of a large list would cost more than the window may take to show.
constexpr std::size_t measuredPerColumn = 24;

struct Question {
    const QuestionWords* words;
    std::wstring text;
    QuestionRows* rows;
    HFONT font;
    int dpi;
    bool ticks;                     // the rows carry tick boxes
    std::vector<std::size_t> order; // the row shown at each place of the list
    int sortColumn;                 // -1 before the first click on a header
    bool descending;
    std::wstring cell;  // the text of the cell the list asked for last
    std::size_t cached; // the row the list asked about last
    QuestionRow cachedRow;
    WNDPROC listProcedure;
    SIZE smallest;  // the window's smallest size, frame included
    bool defaultNo; // No is the default button and has the focus
};

int scaled(const Question& q, int pixels) {
    return MulDiv(pixels, q.dpi, 96);
}

int screenDpi() {
    const WindowDc screen(nullptr);
    return std::max(96, GetDeviceCaps(screen.get(), LOGPIXELSY));
}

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

// The message font, made once for every question.
HFONT questionFont() {
    static const ScopedFont made = messageFont();
    return made.get();
}

int lineHeightOf(HFONT font) {
    const WindowDc screen(nullptr);
    const SelectIn selected(screen.get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    return std::max<int>(1, metrics.tmHeight);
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

Question& questionOf(HWND dialog) {
    return *reinterpret_cast<Question*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

const QuestionRow& rowAt(Question& q, std::size_t place) {
    const std::size_t index = q.order[place];
    if (index != q.cached) {
        q.cachedRow = q.rows->row(index);
        q.cached = index;
    }
    return q.cachedRow;
}

const std::string& cellOf(const QuestionRow& row, int column) {
    switch (column) {
    case 0:
        return row.oldName;
    case 1:
        return row.newName;
    case 2:
        return row.state;
    default:
        return row.folder;
    }
}

// Where the parts go in a client area of `width` by `height`: the text at
// the top as high as it needs, the buttons at the bottom right, the list
// between them.
void placeParts(HWND dialog, Question& q, int width, int height) {
    const int m = scaled(q, margin);
    const int g = scaled(q, gap);
    const int bw = scaled(q, buttonWidth);
    const int bh = scaled(q, buttonHeight);
    const int inner = std::max(1, width - 2 * m);
    const SIZE shown = textSize(q.font, q.text, inner);
    MoveWindow(GetDlgItem(dialog, textId), m, m, inner, shown.cy, TRUE);
    const int buttonTop = height - m - bh;
    MoveWindow(GetDlgItem(dialog, IDYES), width - m - 2 * bw - g, buttonTop, bw, bh, TRUE);
    MoveWindow(GetDlgItem(dialog, IDNO), width - m - bw, buttonTop, bw, bh, TRUE);
    if (HWND list = GetDlgItem(dialog, listId)) {
        const int top = m + shown.cy + g;
        MoveWindow(list, m, top, inner, std::max(1, buttonTop - g - top), TRUE);
    }
}

// Ticks or unticks the rows at `places` of the list; the plan is made again
// and the rows, the text and Yes follow at once.
void setTicks(HWND dialog, Question& q, const std::vector<int>& places, bool on) {
    std::vector<std::size_t> indices;
    for (int place : places)
        if (place >= 0 && static_cast<std::size_t>(place) < q.order.size())
            indices.push_back(q.order[static_cast<std::size_t>(place)]);
    if (indices.empty()) return;
    q.rows->setTicks(indices, on);
    q.cached = static_cast<std::size_t>(-1);
    const std::string text = q.rows->text();
    if (!text.empty()) {
        std::wstring wide = wideOf(text);
        if (wide != q.text) {
            // The parts move only when the text takes another height: a
            // count that changes its digits redraws the text alone.
            HWND shown = GetDlgItem(dialog, textId);
            RECT place;
            GetClientRect(shown, &place);
            const bool sameHeight =
                textSize(q.font, wide, place.right).cy == textSize(q.font, q.text, place.right).cy;
            q.text = std::move(wide);
            SetWindowTextW(shown, q.text.c_str());
            if (!sameHeight) {
                RECT client;
                GetClientRect(dialog, &client);
                placeParts(dialog, q, client.right, client.bottom);
            }
        }
    }
    EnableWindow(GetDlgItem(dialog, IDYES), q.rows->anyToDo() ? TRUE : FALSE);
    InvalidateRect(GetDlgItem(dialog, listId), nullptr, FALSE);
}

bool tickedAt(Question& q, int place) {
    return rowAt(q, static_cast<std::size_t>(place)).tick == Tick::ticked;
}

std::vector<int> selectedPlaces(HWND list) {
    std::vector<int> places;
    for (int i = -1;
         (i = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, i, LVNI_SELECTED))) >= 0;)
        places.push_back(i);
    return places;
}

void sortBy(HWND list, Question& q, int column);

// The keys and the pointer on the list: Y and N answer as they do in a
// message box (the list would take them for a search by the first letter);
// Space ticks or unticks the selected rows, the opposite of the focused
// one; Ctrl+A selects every row; a click on a tick box turns it over.
LRESULT CALLBACK listProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND dialog = GetParent(list);
    Question& q = questionOf(dialog);
    switch (message) {
    case WM_CHAR:
        if (wParam == L'y' || wParam == L'Y') {
            PostMessageW(dialog, WM_COMMAND, IDYES, 0);
            return 0;
        }
        if (wParam == L'n' || wParam == L'N') {
            PostMessageW(dialog, WM_COMMAND, IDNO, 0);
            return 0;
        }
        if (wParam == L' ' || wParam == 1) return 0; // Space and Ctrl+A are taken as keys
        break;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && q.ticks) {
            const std::vector<int> places = selectedPlaces(list);
            if (!places.empty()) {
                int focused =
                    static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, -1, LVNI_FOCUSED));
                if (focused < 0) focused = places.front();
                setTicks(dialog, q, places, !tickedAt(q, focused));
            }
            return 0;
        }
        if (wParam == 'A' && GetKeyState(VK_CONTROL) < 0) {
            LVITEMW all{};
            all.stateMask = LVIS_SELECTED;
            all.state = LVIS_SELECTED;
            SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(&all));
            return 0;
        }
        break;
    case WM_NOTIFY: {
        // A second click on a header soon after the first is a double click
        // to the header, which the list passes on as no click at all: it
        // sorts the other way as a click does.
        const auto* note = reinterpret_cast<const NMHEADERW*>(lParam);
        if (note->hdr.code == HDN_ITEMDBLCLICKW || note->hdr.code == HDN_ITEMDBLCLICKA) {
            sortBy(list, q, note->iItem);
            return 0;
        }
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (q.ticks) {
            LVHITTESTINFO hit{};
            hit.pt = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            const int place = static_cast<int>(
                SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
            if (place >= 0 && hit.iSubItem == 0 && (hit.flags & LVHT_ONITEMSTATEICON) &&
                rowAt(q, static_cast<std::size_t>(place)).tick != Tick::none) {
                SetFocus(list);
                setTicks(dialog, q, {place}, !tickedAt(q, place));
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return CallWindowProcW(q.listProcedure, list, message, wParam, lParam);
}

// The widths that fit each column's title and the longest of its texts, in
// the list's font at the screen's DPI.
std::vector<int> fittingWidths(Question& q) {
    const std::size_t n = q.rows->size();
    // The longest texts of each column, by bytes.
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> longest(columnCount);
    for (std::size_t i = 0; i < n; ++i) {
        const QuestionRow row = q.rows->row(i);
        for (int c = 0; c < columnCount; ++c) {
            auto& kept = longest[static_cast<std::size_t>(c)];
            const std::size_t length = cellOf(row, c).size();
            if (kept.size() == measuredPerColumn && length <= kept.back().first) continue;
            kept.emplace_back(length, i);
            std::sort(kept.begin(), kept.end(), std::greater<>());
            if (kept.size() > measuredPerColumn) kept.pop_back();
        }
    }
    const WindowDc screen(nullptr);
    const SelectIn selected(screen.get(), q.font);
    auto widthOf = [&](const std::wstring& text) {
        SIZE size{};
        GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    };
    std::vector<int> widths(columnCount);
    for (int c = 0; c < columnCount; ++c) {
        int widest = widthOf(wideOf(q.words->columns[c]));
        for (const auto& [length, index] : longest[static_cast<std::size_t>(c)])
            widest = std::max<int>(widest, widthOf(wideOf(cellOf(q.rows->row(index), c))));
        widths[static_cast<std::size_t>(c)] = widest + scaled(q, cellPadding);
    }
    // The tick box stands before the first column's text.
    if (q.ticks) widths[0] += GetSystemMetrics(SM_CXSMICON) + scaled(q, 4);
    return widths;
}

// The header's arrow on the sorted column, none on the others.
void showSortArrow(HWND list, const Question& q) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    for (int c = 0; c < columnCount; ++c) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        SendMessageW(header, HDM_GETITEMW, c, reinterpret_cast<LPARAM>(&item));
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (c == q.sortColumn) item.fmt |= q.descending ? HDF_SORTDOWN : HDF_SORTUP;
        SendMessageW(header, HDM_SETITEMW, c, reinterpret_cast<LPARAM>(&item));
    }
}

// A click on a header sorts by its column, a second click the other way.
// The texts are compared as the user reads them, letter case aside; equal
// ones keep their order.
void sortBy(HWND list, Question& q, int column) {
    q.descending = column == q.sortColumn && !q.descending;
    q.sortColumn = column;
    const std::size_t n = q.rows->size();
    std::vector<std::wstring> keys(n);
    for (std::size_t i = 0; i < n; ++i)
        keys[i] = wideOf(cellOf(q.rows->row(i), column));
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int c = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, keys[a].c_str(), -1,
                                     keys[b].c_str(), -1) -
                      CSTR_EQUAL;
        return q.descending ? c > 0 : c < 0;
    });
    q.order = std::move(order);
    q.cached = static_cast<std::size_t>(-1);
    showSortArrow(list, q);
    InvalidateRect(list, nullptr, FALSE);
}

void addList(HWND dialog, Question& q, const std::vector<int>& widths) {
    HWND list = child(dialog, WC_LISTVIEWW, L"",
                      WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS,
                      listId, q.font, RECT{0, 0, 1, 1});
    const DWORD extended = LVS_EX_FULLROWSELECT | (q.ticks ? LVS_EX_CHECKBOXES : 0);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    // The list asks for the ticks as it asks for the texts.
    if (q.ticks) SendMessageW(list, LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK, 0);
    for (int c = 0; c < columnCount; ++c) {
        std::wstring title = wideOf(q.words->columns[c]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = title.data();
        column.cx = widths[static_cast<std::size_t>(c)];
        column.iSubItem = c;
        SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    SendMessageW(list, LVM_SETITEMCOUNT, q.rows->size(), LVSICF_NOINVALIDATEALL);
    q.listProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProcedure)));
}

// Makes the parts and puts the window in the middle of the work area: the
// text as wide as it needs up to the widest; with a list, the list as wide
// as its columns need, and the window within three quarters of the work
// area's height.
void layOut(HWND dialog, Question& q) {
    const RECT area = workArea();
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    const int m = scaled(q, margin);
    const int g = scaled(q, gap);
    const int bw = scaled(q, buttonWidth);
    const int bh = scaled(q, buttonHeight);
    const int widest = std::min<int>(scaled(q, widestText), areaWidth - 2 * m - 40);
    const bool withList = !q.rows->empty();
    int width = textSize(q.font, q.text, widest).cx;
    std::vector<int> widths;
    if (withList) {
        widths = fittingWidths(q);
        int columns = GetSystemMetrics(SM_CXVSCROLL) + 4;
        for (int w : widths)
            columns += w;
        width = std::max(width, std::max(scaled(q, narrowestList), columns));
        width = std::min(width, areaWidth - 2 * m - 40);
    }
    width = std::max(width, 2 * bw + g);
    const int textHeight = textSize(q.font, q.text, width).cy;
    int height = m + textHeight + g + bh + m;
    if (withList) {
        const int rowHeight = lineHeightOf(q.font) + scaled(q, 4);
        height += g + rowHeight * (listLines + 2); // the rows and the header
    }

    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
    RECT frame{0, 0, width + 2 * m, height};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int w = static_cast<int>(frame.right - frame.left);
    const int fullHeight = static_cast<int>(frame.bottom - frame.top);
    const int h = withList ? std::min(fullHeight, areaHeight * 3 / 4) : fullHeight;
    // Smaller than the buttons, the text and a few rows the window does not go.
    const int frameWidth = w - width - 2 * m;
    const int frameHeight = fullHeight - height;
    q.smallest = SIZE{std::min(w, 2 * bw + g + 2 * m + frameWidth),
                      std::min(h, frameHeight + 2 * m + textHeight + bh +
                                      (withList ? g + 4 * lineHeightOf(q.font) : 0))};

    child(dialog, L"STATIC", q.text, SS_LEFT | SS_NOPREFIX, textId, q.font, RECT{0, 0, 1, 1});
    if (withList) addList(dialog, q, widths);
    HWND yes = child(dialog, L"BUTTON", wideOf(q.words->yes),
                     WS_TABSTOP | WS_GROUP | (q.defaultNo ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON),
                     IDYES, q.font, RECT{0, 0, 1, 1});
    HWND no = child(dialog, L"BUTTON", wideOf(q.words->no),
                    WS_TABSTOP | (q.defaultNo ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), IDNO, q.font,
                    RECT{0, 0, 1, 1});
    SendMessageW(dialog, DM_SETDEFID, q.defaultNo ? IDNO : IDYES, 0);

    const int x = area.left + std::max<int>(0, (areaWidth - w) / 2);
    const int top = area.top + std::max<int>(0, (areaHeight - h) / 2);
    SetWindowPos(dialog, nullptr, x, top, w, h, SWP_NOZORDER);
    RECT client;
    GetClientRect(dialog, &client);
    placeParts(dialog, q, client.right, client.bottom);
    SetFocus(q.defaultNo ? no : yes);
}

// The cell the list asks for, with the tick.
void fillCell(Question& q, NMHDR* header) {
    auto* d = reinterpret_cast<NMLVDISPINFOW*>(header);
    if (d->item.iItem < 0 || static_cast<std::size_t>(d->item.iItem) >= q.order.size()) return;
    const QuestionRow& row = rowAt(q, static_cast<std::size_t>(d->item.iItem));
    if ((d->item.mask & LVIF_STATE) && q.ticks) {
        const UINT image = row.tick == Tick::ticked ? 2 : row.tick == Tick::unticked ? 1 : 0;
        d->item.state = (d->item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(image);
        d->item.stateMask |= LVIS_STATEIMAGEMASK;
    }
    if (!(d->item.mask & LVIF_TEXT) || d->item.cchTextMax <= 0) return;
    const std::string& cell = cellOf(row, d->item.iSubItem);
    q.cell = wideOf(cell);
    lstrcpynW(d->item.pszText, q.cell.c_str(), d->item.cchTextMax);
}

INT_PTR CALLBACK questionProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        layOut(dialog, *reinterpret_cast<Question*>(lParam));
        return FALSE; // the focus is set: on the default button
    }
    case WM_SIZE: {
        if (GetWindowLongPtrW(dialog, DWLP_USER) == 0 || wParam == SIZE_MINIMIZED) return FALSE;
        placeParts(dialog, questionOf(dialog), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    }
    case WM_GETMINMAXINFO: {
        if (GetWindowLongPtrW(dialog, DWLP_USER) == 0) return FALSE;
        const Question& q = questionOf(dialog);
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = POINT{q.smallest.cx, q.smallest.cy};
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDYES:
            // A greyed Yes takes no answer: from a key neither.
            if (!IsWindowEnabled(GetDlgItem(dialog, IDYES))) return TRUE;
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
        Question& q = questionOf(dialog);
        if (header->code == LVN_GETDISPINFOW) {
            fillCell(q, header);
            return TRUE;
        }
        if (header->code == LVN_COLUMNCLICK) {
            sortBy(header->hwndFrom, q, reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

// A dialog template without items, with its caption: the window lays out
// its own controls. A DWORD array, since a template starts on a DWORD
// boundary.
std::vector<DWORD> dialogTemplate(const std::wstring& caption, bool resizable) {
    DLGTEMPLATE head{};
    head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND |
                 (resizable ? WS_THICKFRAME : 0);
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

int askWithList(const QuestionWords& words, const std::string& text, QuestionRows& rows,
                bool defaultNo) {
    const bool withList = !rows.empty();
    if (withList) {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
    }
    const std::vector<DWORD> shape = dialogTemplate(wideOf(words.caption), withList);
    Question q{&words,
               wideOf(text),
               &rows,
               questionFont(),
               screenDpi(),
               withList && rows.row(0).tick != Tick::none,
               {},
               -1,
               false,
               {},
               static_cast<std::size_t>(-1),
               {},
               nullptr,
               {},
               defaultNo};
    q.order.resize(rows.size());
    for (std::size_t i = 0; i < q.order.size(); ++i)
        q.order[i] = i;
    const HeldKeysIgnored keysHeldBefore;
    const INT_PTR answer = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(shape.data()),
        surfaceWindow(currentSurface()), questionProcedure, reinterpret_cast<LPARAM>(&q));
    return answer == answerYes || answer == answerNo ? static_cast<int>(answer) : 0;
}

} // namespace kaeru::win
