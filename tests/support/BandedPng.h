// PNG files written chunk by chunk, and pictures in bands as the sheet builder writes them, for the
// decoder's tests and its fuzzer to start from.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace png {

inline constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

struct Chunk {
    std::string kind, content;
};

inline std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The signature and the chunks, each with its length and its sum.
inline std::string File(const std::vector<Chunk>& chunks) {
    std::string file(kSignature);
    for (const auto& [kind, content] : chunks) {
        const std::string checked = kind + content;
        const auto sum =
            crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
        file += BigEndian(static_cast<uint32_t>(content.size())) + checked +
                BigEndian(static_cast<uint32_t>(sum));
    }
    return file;
}

// An 8-bit RGB or RGBA header.
inline std::string Header(uint32_t width, uint32_t height, int channels) {
    return BigEndian(width) + BigEndian(height) + std::string{8, channels == 4 ? '\6' : '\2', 0, 0, 0};
}

// Rows of `length` bytes from `first` to `end`, as stored in a band: the first unfiltered, the others
// filtered by `filter`.
inline std::string Lines(uint32_t length, uint32_t first, uint32_t end, char filter = '\2') {
    std::string lines;
    for (uint32_t y = first; y < end; ++y) {
        lines += y == first ? '\0' : filter;
        for (uint32_t x = 0; x < length; ++x) lines += static_cast<char>(x * 7 + y * 13);
    }
    return lines;
}

// The chunks of a picture of `width` by `height` in bands of `rows`, its listing named `listing`.
inline std::vector<Chunk> BandedChunks(uint32_t width, uint32_t height, int channels, uint32_t rows,
                                       char filter = '\2', const std::string& listing = "baND") {
    z_stream stream{};
    deflateInit(&stream, 9);
    std::string data(4096, '\0'), bands;
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    for (uint32_t first = 0; first < height; first += rows) {
        if (first > 0)
            bands += BigEndian(first) + BigEndian(static_cast<uint32_t>(data.size() - stream.avail_out));
        std::string lines = Lines(width * channels, first, std::min(first + rows, height), filter);
        stream.next_in = reinterpret_cast<Bytef*>(lines.data());
        stream.avail_in = static_cast<uInt>(lines.size());
        deflate(&stream, first + rows < height ? Z_FULL_FLUSH : Z_FINISH);
    }
    data.resize(data.size() - stream.avail_out);
    deflateEnd(&stream);
    return {{"IHDR", Header(width, height, channels)}, {listing, bands}, {"IDAT", data}, {"IEND", ""}};
}

}  // namespace png
