// The program's open-file dialog.

#include "tests/e2e/harness_internal.h"

namespace e2e {

// Finds the open-file dialog by its edit control 1148, then reads it and types into it through its
// child controls; a timeout yields a FileDialog around a null handle.
FileDialog Kaeru::waitForFileDialog(DWORD timeoutMs) const {
    HWND dialog = nullptr;
    waitUntil(
        [&] {
            for (HWND h : dialogs())
                if (!descendants(h, 1148, "Edit").empty()) {
                    dialog = h;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return FileDialog(dialog);
}

HWND FileDialog::nameField() const {
    auto edits = descendants(hwnd_, 1148, "Edit");
    return edits.empty() ? nullptr : edits.front();
}

std::string FileDialog::fileTypes() const {
    auto lists = descendants(hwnd_, 1136);
    return lists.empty() ? std::string("<no file-type list>") : windowText(lists.front());
}

void FileDialog::typeName(const std::string& text) {
    // The click gives the field the focus. Home and Shift+End then select any name already there,
    // so Delete clears it before typing.
    click(centreOf(nameField()));
    pressKey(VK_HOME);
    pressKeys({VK_SHIFT, VK_END});
    pressKey(VK_DELETE);
    typeText(text);
}

} // namespace e2e
