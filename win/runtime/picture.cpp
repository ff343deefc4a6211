#include "core/text/path_parts.h"
#include "core/ui/bmp_picture.h"
#include "win/runtime/platform.h"
#include "win/runtime/scoped_win.h"
#include "win/runtime/surfaces.h"
#include "win/runtime/wide_text.h"

#include <algorithm>
#include <cstring>

namespace kaeru::win {

namespace {

// Only the pointer is kept, not a copy: the bytes must stay alive for as long as a "MEM:" name may
// be loaded.
const std::uint8_t* memoryData = nullptr;
std::size_t memorySize = 0;

bool isMemoryName(const std::string& name) {
    return name.size() >= 4 && sameName(name.substr(0, 4), "MEM:");
}

// No picture the program reads comes near 64 MiB; a larger file is not read.
constexpr long long largestPictureFile = 64 << 20;

// The size is asked of the handle the bytes are read through, so a file that
// grows meanwhile is not read past it.
bool readPictureFile(const std::string& name, std::string& bytes) {
    if (name.empty()) return false;
    ScopedHandle file(CreateFileW(wideOf(name).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > largestPictureFile)
        return false;
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    return bytes.empty() ||
           (ReadFile(file.get(), &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr) &&
            got == bytes.size());
}

} // namespace

void setMemoryFile(const std::uint8_t* data, std::size_t size) {
    memoryData = data;
    memorySize = size;
}

bool loadPicture(const std::string& name, int option) {
    std::string fileBytes;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    if (isMemoryName(name)) {
        data = memoryData;
        size = memorySize;
    } else if (readPictureFile(name, fileBytes)) {
        data = reinterpret_cast<const std::uint8_t*>(fileBytes.data());
        size = fileBytes.size();
    }
    // A file that could not be read arrives here as a null pointer and size 0.
    auto picture = decodePicture(data, size);
    if (!picture) return false;

    Surface& s = current();
    // Option 0 replaces the image but not the drawing position, which still offsets the copy
    // below. Other options draw into the image as it is.
    if (option == 0) {
        s.image = BackingImage(picture->width, picture->height);
        if (s.hwnd)
            SetWindowPos(s.hwnd, nullptr, 0, 0, picture->width, picture->height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // GDI may still hold drawing calls in a batch; they must be finished before the pixels are
    // written directly.
    GdiFlush();
    // Columns past the right edge are cut: at x 80 in an image 100 wide, a picture 50 wide copies
    // 20.
    const int width = std::min(picture->width, s.image.width() - s.x);
    for (int y = 0; y < picture->height && s.y + y < s.image.height(); ++y) {
        // Rows above the image are skipped one by one, but a negative x copies nothing at all.
        if (s.y + y < 0 || width <= 0 || s.x < 0) continue;
        std::memcpy(s.image.row(s.y + y) + s.x,
                    picture->bgrx.data() + static_cast<std::size_t>(y) * picture->width * 4,
                    static_cast<std::size_t>(width) * 4);
    }
    present(s, RECT{0, 0, s.image.width(), s.image.height()});
    return true;
}

} // namespace kaeru::win
