#pragma once
// Small owners for Win32 handles, DCs and GDI objects: each releases what it
// holds exactly once, so nothing leaks however often it is replaced.

#include <windows.h>

#include <utility>

namespace kaeru::win {

template <typename T, typename Traits> class Scoped {
  public:
    Scoped() = default;
    explicit Scoped(T value) : value_(value) {}
    ~Scoped() { reset(); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    Scoped(Scoped&& other) noexcept : value_(std::exchange(other.value_, Traits::empty())) {}
    Scoped& operator=(Scoped&& other) noexcept {
        if (this != &other) {
            reset();
            value_ = std::exchange(other.value_, Traits::empty());
        }
        return *this;
    }
    T get() const { return value_; }
    explicit operator bool() const { return value_ != Traits::empty(); }
    void reset(T value = Traits::empty()) {
        if (value_ != Traits::empty()) Traits::close(value_);
        value_ = value;
    }

  private:
    T value_ = Traits::empty();
};

struct HandleTraits {
    static HANDLE empty() { return INVALID_HANDLE_VALUE; }
    static void close(HANDLE h) { CloseHandle(h); }
};
struct FindTraits {
    static HANDLE empty() { return INVALID_HANDLE_VALUE; }
    static void close(HANDLE h) { FindClose(h); }
};
template <typename G> struct GdiTraits {
    static G empty() { return nullptr; }
    static void close(G g) { DeleteObject(g); }
};
struct MemoryDcTraits {
    static HDC empty() { return nullptr; }
    static void close(HDC dc) { DeleteDC(dc); }
};

using ScopedHandle = Scoped<HANDLE, HandleTraits>;
using ScopedFindHandle = Scoped<HANDLE, FindTraits>;
using ScopedBitmap = Scoped<HBITMAP, GdiTraits<HBITMAP>>;
using ScopedFont = Scoped<HFONT, GdiTraits<HFONT>>;
using ScopedMemoryDc = Scoped<HDC, MemoryDcTraits>;

// A window's DC for the lifetime of the object.
class WindowDc {
  public:
    explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

  private:
    HWND hwnd_;
    HDC dc_;
};

// Selects an object into a DC and puts the previous one back.
class SelectIn {
  public:
    SelectIn(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~SelectIn() { SelectObject(dc_, old_); }
    SelectIn(const SelectIn&) = delete;
    SelectIn& operator=(const SelectIn&) = delete;

  private:
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace kaeru::win
