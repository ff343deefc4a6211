/*
 * Checks a BMP's headers field by field, then copies its pixels into top-down rows of four bytes
 * each. Every size used for the copy is bounded before memory is reserved or a pixel is read. A
 * failed check returns no picture, so the caller never gets a partly filled one.
 */
#include "core/ui/bmp_picture.h"

namespace kaeru {

namespace {

std::uint32_t le32(const std::uint8_t* p) {
    // The top byte is widened before its shift, since a value of 0x80 or more shifted by 24 would
    // not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

std::optional<Picture> decodePicture(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t fileHeader = 14;
    if (data == nullptr || size < fileHeader + 40) return std::nullopt;
    if (data[0] != 'B' || data[1] != 'M') return std::nullopt;
    const std::uint32_t offset = le32(data + 10);
    const std::uint8_t* info = data + fileHeader;
    const std::uint32_t infoSize = le32(info);
    if (infoSize < 40) return std::nullopt;
    const std::int32_t width = static_cast<std::int32_t>(le32(info + 4));
    const std::int32_t rawHeight = static_cast<std::int32_t>(le32(info + 8));
    const std::uint16_t planes = le16(info + 12);
    const std::uint16_t bits = le16(info + 14);
    const std::uint32_t compression = le32(info + 16);
    // Only uncompressed pictures (BI_RGB; BI_BITFIELDS at 32 bits keeps the usual order).
    if (planes != 1 || (bits != 24 && bits != 32)) return std::nullopt;
    if (compression != 0 && !(compression == 3 && bits == 32)) return std::nullopt;
    if (width <= 0 || rawHeight == 0 || width > 16384) return std::nullopt;
    const bool bottomUp = rawHeight > 0;
    // A negative height marks rows stored top-down. It is negated in 64 bits because the lowest
    // 32-bit value has no positive counterpart.
    const std::int64_t height = bottomUp ? rawHeight : -static_cast<std::int64_t>(rawHeight);
    if (height > 16384) return std::nullopt;

    const std::size_t bytesPerPixel = bits / 8;
    // Stored rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits take 15 bytes and are
    // stored in 16.
    const std::size_t stride =
        (static_cast<std::size_t>(width) * bytesPerPixel + 3) & ~std::size_t{3};
    // The offset is compared first so that the subtraction cannot wrap. With both sides at most
    // 16384, the product stays within 2^30 bytes.
    if (offset > size || stride * static_cast<std::size_t>(height) > size - offset)
        return std::nullopt;

    Picture picture;
    picture.width = width;
    picture.height = static_cast<int>(height);
    picture.bgrx.resize(static_cast<std::size_t>(width) * picture.height * 4);
    for (int row = 0; row < picture.height; ++row) {
        // In a bottom-up picture of 10 rows, output row 0 comes from stored row 9.
        const int sourceRow = bottomUp ? picture.height - 1 - row : row;
        const std::uint8_t* src = data + offset + stride * static_cast<std::size_t>(sourceRow);
        std::uint8_t* dst = picture.bgrx.data() + static_cast<std::size_t>(row) * width * 4;
        for (int x = 0; x < width; ++x) {
            dst[x * 4 + 0] = src[x * bytesPerPixel + 0];
            dst[x * 4 + 1] = src[x * bytesPerPixel + 1];
            dst[x * 4 + 2] = src[x * bytesPerPixel + 2];
            dst[x * 4 + 3] = 0;
        }
    }
    return picture;
}

} // namespace kaeru
