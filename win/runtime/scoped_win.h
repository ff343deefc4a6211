#pragma once
// Small owners for Win32 handles, DCs, GDI objects, mapped views, hooks, COM
// interfaces and memory, the COM apartment and the clipboard: each releases
// what it holds exactly once, so nothing leaks however often it is replaced.

#include <windows.h>

#include <objbase.h>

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
// A handle that a failed call gives as null, not as INVALID_HANDLE_VALUE: a
// file mapping, a process.
struct NullHandleTraits {
    static HANDLE empty() { return nullptr; }
    static void close(HANDLE h) { CloseHandle(h); }
};
struct ViewTraits {
    static void* empty() { return nullptr; }
    static void close(void* view) { UnmapViewOfFile(view); }
};
struct HookTraits {
    static HHOOK empty() { return nullptr; }
    static void close(HHOOK hook) { UnhookWindowsHookEx(hook); }
};
// Memory the system hands out from the COM allocator (an item id list).
template <typename Pointer> struct CoTaskMemoryTraits {
    static Pointer empty() { return nullptr; }
    static void close(Pointer p) { CoTaskMemFree(p); }
};

using ScopedHandle = Scoped<HANDLE, HandleTraits>;
using ScopedFindHandle = Scoped<HANDLE, FindTraits>;
using ScopedBitmap = Scoped<HBITMAP, GdiTraits<HBITMAP>>;
using ScopedFont = Scoped<HFONT, GdiTraits<HFONT>>;
using ScopedMemoryDc = Scoped<HDC, MemoryDcTraits>;
using ScopedMapping = Scoped<HANDLE, NullHandleTraits>;
using ScopedProcess = Scoped<HANDLE, NullHandleTraits>;
using ScopedView = Scoped<void*, ViewTraits>;
using ScopedHook = Scoped<HHOOK, HookTraits>;

// A COM interface pointer, released once.
template <typename Interface> class ComPointer {
  public:
    ComPointer() = default;
    ~ComPointer() { reset(); }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    // Where a call that hands out an interface puts it; what was held before
    // is released first.
    void** out() {
        reset();
        return reinterpret_cast<void**>(&pointer_);
    }
    void reset() {
        if (pointer_) pointer_->Release();
        pointer_ = nullptr;
    }

  private:
    Interface* pointer_ = nullptr;
};

// COM on this thread, in a single-threaded apartment, for the lifetime of the
// object; what it made is released before it ends. A thread already in an
// apartment of another kind keeps it, and the apartment is then not left.
class ComApartment {
  public:
    explicit ComApartment(DWORD flags = COINIT_APARTMENTTHREADED)
        : entered_(SUCCEEDED(CoInitializeEx(nullptr, flags))) {}
    ~ComApartment() {
        if (entered_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

  private:
    bool entered_;
};

// The clipboard, opened for the lifetime of the object; false when another
// window holds it.
class OpenClipboardFor {
  public:
    explicit OpenClipboardFor(HWND owner) : open_(OpenClipboard(owner) != 0) {}
    ~OpenClipboardFor() {
        if (open_) CloseClipboard();
    }
    OpenClipboardFor(const OpenClipboardFor&) = delete;
    OpenClipboardFor& operator=(const OpenClipboardFor&) = delete;
    explicit operator bool() const { return open_; }

  private:
    bool open_;
};

// The bytes of a global memory block (as the clipboard holds its data), locked
// for the lifetime of the object; null when they cannot be had.
class LockedGlobal {
  public:
    explicit LockedGlobal(HGLOBAL block) : block_(block), bytes_(GlobalLock(block)) {}
    ~LockedGlobal() {
        if (bytes_) GlobalUnlock(block_);
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    const void* get() const { return bytes_; }

  private:
    HGLOBAL block_;
    void* bytes_;
};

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

// The DC a window paints its invalid area through, from BeginPaint to
// EndPaint.
class PaintDc {
  public:
    explicit PaintDc(HWND hwnd) : hwnd_(hwnd), dc_(BeginPaint(hwnd, &paint_)) {}
    ~PaintDc() { EndPaint(hwnd_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    HDC get() const { return dc_; }
    // The area to paint.
    const RECT& area() const { return paint_.rcPaint; }

  private:
    HWND hwnd_;
    PAINTSTRUCT paint_{};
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
