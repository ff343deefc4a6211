/*
 * Converts between UTF-8 and code page 932, by way of UTF-16 on Windows and directly with iconv
 * elsewhere; one character that cannot be converted fails the whole call.
 */
#include "tests/unit/fake_file_system.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace kaeru::testing_support {

#ifdef _WIN32

bool convertCodePage932(bool toCodePage, const std::string& in, std::string& out) {
    out.clear();
    // The Windows calls return 0 for empty input, which the checks below would take for a failure.
    if (in.empty()) return true;
    const UINT from = toCodePage ? CP_UTF8 : 932;
    const UINT to = toCodePage ? 932 : CP_UTF8;
    const int units = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, in.data(),
                                          static_cast<int>(in.size()), nullptr, 0);
    if (units <= 0) return false;
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, in.data(), static_cast<int>(in.size()),
                        &wide[0], units);
    BOOL usedDefault = FALSE;
    // With UTF-8 as the target, WideCharToMultiByte accepts neither this pointer nor the
    // no-best-fit flag.
    BOOL* used = toCodePage ? &usedDefault : nullptr;
    const DWORD flags = toCodePage ? WC_NO_BEST_FIT_CHARS : 0;
    const int length =
        WideCharToMultiByte(to, flags, wide.data(), units, nullptr, 0, nullptr, used);
    // A substituted default character counts as failure, so that codePage932Of can put its own "?"
    // there.
    if (length <= 0 || usedDefault) return false;
    out.resize(static_cast<std::size_t>(length));
    WideCharToMultiByte(to, flags, wide.data(), units, &out[0], length, nullptr, used);
    return !usedDefault;
}

#else

bool convertCodePage932(bool toCodePage, const std::string& in, std::string& out) {
    out.clear();
    iconv_t cd = iconv_open(toCodePage ? "CP932" : "UTF-8", toCodePage ? "UTF-8" : "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string source = in;
    char* inPtr = source.data();
    std::size_t inLeft = source.size();
    // Room enough without a retry: a half-width katakana, one byte in code page 932, becomes three
    // in UTF-8 and gets 8 here.
    std::string buffer(in.size() * 4 + 4, '\0');
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    const bool converted =
        iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!converted || inLeft != 0) return false;
    out.assign(buffer.data(), buffer.size() - outLeft);
    return true;
}

#endif

} // namespace kaeru::testing_support
