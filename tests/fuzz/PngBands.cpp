// Pictures in bands, as the sheets are written, and any other PNG file, which may also come from a content
// server. The sums of the chunks, and of the compressed stream, are put right before the bytes are read, or
// nearly every mutation would end at one of them, unless the input's first byte says to leave them as they
// are; each picture decoded in bands must be the one that the decoder for any picture reads in the same
// bytes, and every file is answered, decoded or refused, at once.
#include <zlib.h>

#include <cstdint>
#include <optional>

#include "engine/render/PngBands.h"
#include "fuzz/Fuzzer.h"
#include "support/BandedPng.h"

namespace {

using png::BigEndian;
using png::kSignature;

// Files that claim more pixels than this, and are not decoded in bands, are not also given to the decoder
// for any picture, which would allocate the whole picture for each.
constexpr uint64_t kMostPixelsTried = uint64_t{1} << 22;

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

struct Place {
    size_t at;
    uint32_t length;
    std::string_view kind;
};

// Every whole chunk, up to the first that runs past the end.
std::vector<Place> Chunks(std::string_view file) {
    std::vector<Place> chunks;
    if (!file.starts_with(kSignature)) return chunks;
    for (size_t at = kSignature.size(); file.size() - at >= 12;) {
        const uint32_t length = BigEndian(file, at);
        if (length > file.size() - at - 12) break;
        chunks.push_back({at, length, file.substr(at + 4, 4)});
        at += 12 + length;
    }
    return chunks;
}

// The stream's sum, where a single image chunk holds a stream that inflates to its end; then each chunk's.
std::string Summed(std::string_view input, bool ofStream, bool ofChunks) {
    std::string file(input);
    const std::vector<Place> chunks = Chunks(file);
    const Place* image = nullptr;
    int images = 0;
    for (const Place& chunk : chunks) {
        if (chunk.kind == "IDAT") image = (++images, &chunk);
    }
    if (ofStream && images == 1 && image->length > 2) {
        char* data = &file[image->at + 8];
        z_stream stream{};
        inflateInit2(&stream, -MAX_WBITS);
        stream.next_in = reinterpret_cast<Bytef*>(data + 2);
        stream.avail_in = image->length - 2;
        uLong sum = adler32(0, nullptr, 0);
        int result = Z_OK;
        while (result == Z_OK) {
            Bytef out[4096];
            stream.next_out = out;
            stream.avail_out = sizeof out;
            result = inflate(&stream, Z_NO_FLUSH);
            sum = adler32(sum, out, static_cast<uInt>(sizeof out - stream.avail_out));
        }
        const size_t end = 2 + stream.total_in;
        if (result == Z_STREAM_END && end + 4 <= image->length)
            BigEndian(static_cast<uint32_t>(sum)).copy(data + end, 4);
        inflateEnd(&stream);
    }
    for (const Place& chunk : ofChunks ? chunks : std::vector<Place>()) {
        const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(&file[chunk.at + 4]),
                                static_cast<uInt>(chunk.length) + 4);
        BigEndian(static_cast<uint32_t>(sum)).copy(&file[chunk.at + 8 + chunk.length], 4);
    }
    return file;
}

// The same picture to any reader, which does not know the listing.
std::string Unlisted(const std::string& file) {
    std::string unlisted = file.substr(0, kSignature.size());
    size_t kept = kSignature.size();
    for (const Place& chunk : Chunks(file)) {
        if (chunk.kind != "baND" && chunk.kind != "baNd") continue;
        unlisted += file.substr(kept, chunk.at - kept);
        kept = chunk.at + 12 + chunk.length;
    }
    return unlisted + file.substr(kept);
}

// With the first byte that has every sum put right.
std::string Banded(uint32_t width, uint32_t height, int channels, uint32_t rows, char filter,
                   const std::string& listing = "baND") {
    return '\0' + png::File(png::BandedChunks(width, height, channels, rows, filter, listing));
}

std::string Deflated(const std::string& stored) {
    uLongf size = compressBound(static_cast<uLong>(stored.size()));
    std::string data(size, '\0');
    compress2(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(stored.data()),
              static_cast<uLong>(stored.size()), 9);
    data.resize(size);
    return data;
}

}  // namespace

bool Feed(std::string_view input) {
    const unsigned char leave = TakeByte(input);
    const std::string file = Summed(input, !(leave & 2), !(leave & 1));
    const engine::BandedPng banded = engine::DecodePngBands(file);
    if (banded.picture) {
        const std::optional<engine::Bitmap> plain = engine::Bitmap::Decode(Unlisted(file));
        Require(plain && plain->width == banded.picture->width && plain->height == banded.picture->height &&
                    plain->pixels == banded.picture->pixels,
                "a picture decoded in bands is the one that any reader sees");
        return true;
    }
    if (file.size() < 24 || uint64_t{BigEndian(file, 16)} * BigEndian(file, 20) > kMostPixelsTried)
        return false;
    if (banded.broken) {
        // A listing before the header breaks the file itself, which without it may well be whole.
        if (file.substr(kSignature.size() + 4, 4) == "IHDR") {
            Require(!engine::Bitmap::Decode(Unlisted(file)),
                    "a file refused outright is no picture to any reader");
        }
        return false;
    }
    return engine::Bitmap::Decode(file).has_value();
}

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const char filter : {'\0', '\1', '\2', '\3', '\4'}) seeds.push_back(Banded(5, 7, 4, 3, filter));
    seeds.push_back(Banded(9, 4, 3, 1, '\2'));
    // As pages were written before the listing was named unsafe to copy.
    seeds.push_back(Banded(6, 5, 3, 2, '\4', "baNd"));
    // Of other kinds, which are left to the decoder for any picture: RGB, filtered from the top, and an
    // interlaced palette of two bits with a transparent colour.
    seeds.push_back('\0' + png::File({{"IHDR", png::Header(3, 5, 3)},
                                      {"tEXt", std::string("Title\0Seed", 10)},
                                      {"IDAT", Deflated(png::Lines(9, 0, 5, '\4'))},
                                      {"IEND", ""}}));
    seeds.push_back('\0' + png::File({{"IHDR", BigEndian(9) + BigEndian(4) + std::string{2, 3, 0, 0, 1}},
                                      {"PLTE", "\1\2\3\4\5\6"},
                                      {"tRNS", "\x80"},
                                      {"IDAT", Deflated(std::string(21, '\0'))},
                                      {"IEND", ""}}));
    return seeds;
}
