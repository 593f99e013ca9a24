#include "engine/render/PngBands.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr uint32_t kLongestSide = 8192;

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

struct Band {
    uint32_t firstRow, offset;
};

struct Png {
    int width = 0, height = 0, channels = 0;
    std::string_view data;
    std::vector<Band> bands;
};

std::optional<Png> Parse(std::string_view file) {
    if (!file.starts_with(kSignature)) return std::nullopt;
    Png png;
    int images = 0;
    for (size_t at = kSignature.size(); at + 12 <= file.size();) {
        const uint32_t length = BigEndian(file, at);
        if (length > file.size() - at - 12) return std::nullopt;
        const std::string_view kind = file.substr(at + 4, 4), content = file.substr(at + 8, length);
        const std::string_view checked = file.substr(at + 4, length + 4);
        const bool read = kind == "IHDR" || kind == "baNd" || kind == "IDAT";
        if (read && crc32(0, reinterpret_cast<const Bytef*>(checked.data()),
                          static_cast<uInt>(checked.size())) != BigEndian(file, at + 8 + length)) {
            return std::nullopt;
        }
        if (kind == "IHDR") {
            if (length != 13) return std::nullopt;
            if (BigEndian(content, 0) > kLongestSide || BigEndian(content, 4) > kLongestSide)
                return std::nullopt;
            png.width = static_cast<int>(BigEndian(content, 0));
            png.height = static_cast<int>(BigEndian(content, 4));
            const auto byte = [&](size_t i) { return static_cast<uint8_t>(content[i]); };
            // 8 bits a channel, RGB or RGBA, no interlacing.
            if (byte(8) != 8 || (byte(9) != 2 && byte(9) != 6) || byte(10) || byte(11) || byte(12)) {
                return std::nullopt;
            }
            png.channels = byte(9) == 6 ? 4 : 3;
        } else if (kind == "baNd") {
            if (length % 8 != 0) return std::nullopt;
            for (size_t i = 0; i < length; i += 8)
                png.bands.push_back({BigEndian(content, i), BigEndian(content, i + 4)});
        } else if (kind == "IDAT") {
            if (++images > 1) return std::nullopt;
            png.data = content;
        } else if (kind == "IEND") {
            break;
        }
        at += 12 + length;
    }
    if (png.width <= 0 || png.height <= 0 || images != 1 || png.bands.empty()) return std::nullopt;
    png.bands.insert(png.bands.begin(), Band{0, 0});
    for (size_t i = 1; i < png.bands.size(); ++i) {
        const Band &before = png.bands[i - 1], &band = png.bands[i];
        if (band.firstRow <= before.firstRow || band.firstRow >= static_cast<uint32_t>(png.height) ||
            band.offset <= before.offset || band.offset >= png.data.size()) {
            return std::nullopt;
        }
    }
    return png;
}

// The band's rows as stored, a filter byte before each, from exactly the band's part of the data; the
// first band's part begins with the stream's header, and the last one's ends the stream.
bool Inflate(std::string_view part, bool first, bool last, std::vector<uint8_t>& lines) {
    z_stream stream{};
    if (inflateInit2(&stream, first ? MAX_WBITS : -MAX_WBITS) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
    stream.avail_in = static_cast<uInt>(part.size());
    stream.next_out = lines.data();
    stream.avail_out = static_cast<uInt>(lines.size());
    int result = Z_OK;
    while (result == Z_OK && stream.avail_out > 0) result = inflate(&stream, Z_SYNC_FLUSH);
    bool whole = stream.avail_out == 0 && (result == Z_OK || result == Z_STREAM_END);
    // Nothing may follow the rows in the part but the flush, or the stream's end.
    uint8_t beyond = 0;
    stream.next_out = &beyond;
    stream.avail_out = 1;
    while (whole && result == Z_OK) result = inflate(&stream, Z_SYNC_FLUSH);
    // A part without the header ends before the stream's checksum, which the part with it would read.
    const uInt left = last && !first ? 4 : 0;
    whole = whole && stream.avail_out == 1 && stream.avail_in == left &&
            result == (last ? Z_STREAM_END : Z_BUF_ERROR);
    inflateEnd(&stream);
    return whole;
}

uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes a row's filter in place, given the row above, or none at the top of a band.
bool Unfilter(uint8_t kind, uint8_t* row, const uint8_t* above, size_t length, int step) {
    if (!above && kind > 1) return false;
    switch (kind) {
        case 0: return true;
        case 1:
            for (size_t i = step; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - step]);
            return true;
        case 2:
            for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
            return true;
        case 3:
            for (size_t i = 0; i < length; ++i) {
                const int left = i >= static_cast<size_t>(step) ? row[i - step] : 0;
                row[i] = static_cast<uint8_t>(row[i] + ((left + above[i]) >> 1));
            }
            return true;
        case 4:
            for (size_t i = 0; i < length; ++i) {
                const bool inside = i >= static_cast<size_t>(step);
                row[i] = static_cast<uint8_t>(
                    row[i] + Paeth(inside ? row[i - step] : 0, above[i], inside ? above[i - step] : 0));
            }
            return true;
        default: return false;
    }
}

bool DecodeBand(const Png& png, size_t index, Bitmap& bitmap) {
    const Band& band = png.bands[index];
    const uint32_t end = index + 1 < png.bands.size() ? png.bands[index + 1].firstRow : png.height;
    const size_t length = static_cast<size_t>(png.width) * png.channels, line = length + 1;
    std::vector<uint8_t> lines((end - band.firstRow) * line);
    const bool last = index + 1 == png.bands.size();
    const size_t partEnd = last ? png.data.size() : png.bands[index + 1].offset;
    if (!Inflate(png.data.substr(band.offset, partEnd - band.offset), index == 0, last, lines)) return false;
    for (uint32_t y = band.firstRow; y < end; ++y) {
        uint8_t* row = &lines[(y - band.firstRow) * line];
        const uint8_t* above = y > band.firstRow ? row - line + 1 : nullptr;
        if (!Unfilter(row[0], row + 1, above, length, png.channels)) return false;
        uint8_t* pixels = bitmap.At(0, static_cast<int>(y));
        if (png.channels == Bitmap::kChannels) {
            std::memcpy(pixels, row + 1, length);
            continue;
        }
        for (int x = 0; x < png.width; ++x, pixels += Bitmap::kChannels) {
            std::memcpy(pixels, row + 1 + x * 3, 3);
            pixels[3] = 255;
        }
    }
    return true;
}

}  // namespace

std::optional<Bitmap> DecodePngBands(std::string_view file) {
    const std::optional<Png> png = Parse(file);
    if (!png) return std::nullopt;
    Bitmap bitmap(png->width, png->height);
    const size_t workers =
        std::min<size_t>(png->bands.size(), std::max(std::thread::hardware_concurrency(), 1u));
    std::vector<std::future<bool>> decoding;
    for (size_t worker = 0; worker < workers; ++worker) {
        decoding.push_back(std::async(std::launch::async, [&, worker] {
            bool whole = true;
            for (size_t band = worker; band < png->bands.size() && whole; band += workers) {
                whole = DecodeBand(*png, band, bitmap);
            }
            return whole;
        }));
    }
    bool whole = true;
    for (std::future<bool>& worker : decoding) whole = worker.get() && whole;
    if (!whole) return std::nullopt;
    return bitmap;
}

}  // namespace engine
