// Pictures in bands, as the sheets are written, which may also come from a content server.
#include <zlib.h>

#include <cstdint>

#include "engine/render/PngBands.h"
#include "fuzz/Fuzzer.h"

namespace {

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& kind, const std::string& content) {
    const std::string checked = kind + content;
    const uLong sum =
        crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
    return BigEndian(static_cast<uint32_t>(content.size())) + checked + BigEndian(static_cast<uint32_t>(sum));
}

// A picture of `width` by `height`, `channels` 3 or 4, in bands of `rows`, the later rows of each filtered
// by `filter`.
std::string Banded(uint32_t width, uint32_t height, int channels, uint32_t rows, char filter) {
    z_stream stream{};
    deflateInit(&stream, 9);
    std::string data(4096, '\0'), bands;
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    for (uint32_t first = 0; first < height; first += rows) {
        if (first > 0)
            bands += BigEndian(first) + BigEndian(static_cast<uint32_t>(data.size() - stream.avail_out));
        std::string lines;
        for (uint32_t y = first; y < std::min(first + rows, height); ++y) {
            lines += y == first ? '\0' : filter;
            for (uint32_t x = 0; x < width * channels; ++x) lines += static_cast<char>(x * 7 + y * 13);
        }
        stream.next_in = reinterpret_cast<Bytef*>(lines.data());
        stream.avail_in = static_cast<uInt>(lines.size());
        deflate(&stream, first + rows < height ? Z_FULL_FLUSH : Z_FINISH);
    }
    data.resize(data.size() - stream.avail_out);
    deflateEnd(&stream);
    const std::string header =
        BigEndian(width) + BigEndian(height) + std::string{8, channels == 4 ? '\6' : '\2', 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("baNd", bands) + Chunk("IDAT", data) +
           Chunk("IEND", "");
}

}  // namespace

bool Feed(std::string_view input) {
    const std::optional<engine::Bitmap> picture = engine::DecodePngBands(input);
    if (picture)
        Require(picture->pixels.size() == 4u * picture->width * picture->height, "a picture is whole");
    return picture.has_value();
}

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const char filter : {'\0', '\1', '\2', '\3', '\4'}) seeds.push_back(Banded(5, 7, 4, 3, filter));
    seeds.push_back(Banded(9, 4, 3, 1, '\2'));
    return seeds;
}
