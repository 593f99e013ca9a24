#include "engine/render/PngBands.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <future>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Processors.h"

namespace engine {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kListing{"baND"}, kOldListing{"baNd"};
constexpr uint32_t kLongestSide = 8192;
// No deflate stream inflates to more than this many times its own length: at best, two bits of it give a
// match of 258 bytes.
constexpr size_t kMostInflated = 1032;

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Band {
    uint32_t firstRow, offset;
};

struct Png {
    int width = 0, height = 0, channels = 0;
    std::string_view data;
    std::vector<Band> bands;

    size_t Line() const { return static_cast<size_t>(width) * channels + 1; }
};

enum class Verdict { Banded, Other, Broken };

// The bits of a pixel, for a colour type and a depth that go together; zero for any other pair.
int PixelBits(uint8_t colour, uint8_t depth) {
    const auto among = [&](std::initializer_list<uint8_t> depths) {
        return std::find(depths.begin(), depths.end(), depth) != depths.end();
    };
    switch (colour) {
        case 0: return among({1, 2, 4, 8, 16}) ? depth : 0;
        case 2: return among({8, 16}) ? 3 * depth : 0;
        case 3: return among({1, 2, 4, 8}) ? depth : 0;
        case 4: return among({8, 16}) ? 2 * depth : 0;
        case 6: return among({8, 16}) ? 4 * depth : 0;
        default: return 0;
    }
}

// What the image data inflates to, filter bytes and all.
uint64_t StoredBytes(uint64_t width, uint64_t height, int pixelBits, bool interlaced) {
    const auto rows = [&](uint64_t across, uint64_t down) {
        return across && down ? down * ((across * pixelBits + 7) / 8 + 1) : 0;
    };
    if (!interlaced) return rows(width, height);
    // Each pass as its first column and row, and its steps across and down.
    constexpr uint64_t kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const auto taken = [](uint64_t size, uint64_t first, uint64_t step) {
        return size > first ? (size - first + step - 1) / step : 0;
    };
    uint64_t total = 0;
    for (const auto& [x, y, across, down] : kPasses)
        total += rows(taken(width, x, across), taken(height, y, down));
    return total;
}

// The header, the listing and the image data, when the file is in bands. Any PNG file is broken for every
// reader when a chunk runs past its end, when it ends before its end chunk, when it has no image data, when
// its header is impossible, or when it claims more rows than its data could hold: the decoder for any picture
// would read on past the end of the file for good, or allocate all that it claims, before it found out. A
// file that stops after its image data is as cut short as any other. Otherwise, a file that is amiss in any
// way that a reader could mind is that decoder's to judge.
Verdict Parse(std::string_view file, Png& png) {
    if (!file.starts_with(kSignature)) return Verdict::Other;
    bool listed = false, ended = false, amiss = false, headerSummed = false;
    int images = 0;
    size_t imageBytes = 0;
    std::string_view header;
    for (size_t at = kSignature.size(); !ended; at += 12 + BigEndian(file, at)) {
        if (file.size() - at < 12) return Verdict::Broken;
        const uint32_t length = BigEndian(file, at);
        if (length > file.size() - at - 12) return Verdict::Broken;
        const std::string_view kind = file.substr(at + 4, 4), content = file.substr(at + 8, length),
                               checked = file.substr(at + 4, length + 4);
        const bool summed = crc32(0, reinterpret_cast<const Bytef*>(checked.data()),
                                  static_cast<uInt>(checked.size())) == BigEndian(file, at + 8 + length);
        if (at == kSignature.size()) {
            if (kind != "IHDR" || length != 13) return Verdict::Broken;
            header = content;
            headerSummed = summed;
            continue;
        }
        amiss = amiss || !summed || !std::all_of(kind.begin(), kind.end(), IsLetter);
        if (kind == kListing || kind == kOldListing) {
            amiss = amiss || listed || length % 8 != 0;
            listed = true;
            for (size_t i = 0; i + 8 <= length; i += 8)
                png.bands.push_back({BigEndian(content, i), BigEndian(content, i + 4)});
        } else if (kind == "IDAT") {
            amiss = ++images > 1 || amiss;
            imageBytes += length;
            png.data = content;
        } else if (kind == "IEND") {
            ended = true;
        } else if (kind == "tRNS") {
            // A colour that is to be transparent: the bands would show it opaque.
            amiss = true;
        } else if (kind != "PLTE" && !(kind[0] & 0x20)) {
            // A critical chunk that is not known here.
            amiss = true;
        }
    }
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(header[i]); };
    const uint32_t width = BigEndian(header, 0), height = BigEndian(header, 4);
    const int pixelBits = PixelBits(byte(9), byte(8));
    if (images == 0 || width == 0 || height == 0 || width > kLongestSide || height > kLongestSide ||
        pixelBits == 0 || byte(10) || byte(11) || byte(12) > 1) {
        return Verdict::Broken;
    }
    if (StoredBytes(width, height, pixelBits, byte(12)) > kMostInflated * imageBytes) return Verdict::Broken;

    // 8 bits a channel, RGB or RGBA, no interlacing.
    if (!headerSummed || byte(8) != 8 || (byte(9) != 2 && byte(9) != 6) || byte(12)) return Verdict::Other;
    png.width = static_cast<int>(width);
    png.height = static_cast<int>(height);
    png.channels = byte(9) == 6 ? 4 : 3;
    if (!listed || amiss || images != 1) return Verdict::Other;
    png.bands.insert(png.bands.begin(), Band{0, 0});
    for (size_t i = 1; i < png.bands.size(); ++i) {
        const Band &before = png.bands[i - 1], &band = png.bands[i];
        if (band.firstRow <= before.firstRow || band.firstRow >= static_cast<uint32_t>(png.height) ||
            band.offset <= before.offset || band.offset >= png.data.size()) {
            return Verdict::Other;
        }
    }
    return png.bands.size() > 1 ? Verdict::Banded : Verdict::Other;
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

enum class Outcome { Whole, Amiss, Damaged };

// A band's pixels are kept in blocks of at most this size until the picture is whole, each allocated as its
// first row comes out of the data: a band that claims more rows than its data holds costs only those it held.
constexpr size_t kBlockBytes = size_t{1} << 20;
// Of the stored rows, inflated at once.
constexpr size_t kInflatedAtOnce = size_t{64} << 10;

struct DecodedBand {
    Outcome outcome = Outcome::Amiss;
    // RGBA, as many rows as have come out of the band's data so far.
    std::vector<std::vector<uint8_t>> blocks;
    // Of the rows as stored, filter bytes and all.
    size_t inflated = 0;
    uLong sum = adler32(0, nullptr, 0);
};

// The band's rows, from exactly the band's part of the data; the first band's part begins with the
// stream's header, and the last one's ends the stream. The first band's part is where every reader begins,
// so what is wrong in it is wrong for all of them, not just for the listing. A later part that follows whole
// bands begins where a reader of the stream would be, between two blocks, and what it inflates to is what
// that reader sees, so a stream that ends in it before its rows do, runs out in the last part, or gives a
// filter that no reader knows is damaged for every reader too. Only a part that does not inflate at all may
// be fine to a reader that has the rows before it: the part may reach back into them.
DecodedBand DecodeBand(const Png& png, size_t index) {
    DecodedBand band;
    const bool first = index == 0, last = index + 1 == png.bands.size();
    const uint32_t top = png.bands[index].firstRow, end = last ? png.height : png.bands[index + 1].firstRow;
    const size_t line = png.Line(), length = line - 1,
                 pixelRow = static_cast<size_t>(png.width) * Bitmap::kChannels;
    const size_t partEnd = last ? png.data.size() : png.bands[index + 1].offset;
    const std::string_view part = png.data.substr(png.bands[index].offset, partEnd - png.bands[index].offset);
    band.inflated = (end - top) * line;
    // The whole stream was held to the bound already, so a band beyond it is the listing's fault.
    if (band.inflated > kMostInflated * part.size()) return band;

    z_stream stream{};
    if (inflateInit2(&stream, first ? MAX_WBITS : -MAX_WBITS) != Z_OK) return band;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
    stream.avail_in = static_cast<uInt>(part.size());
    int result = Z_OK;
    const auto fill = [&](uint8_t* out, size_t size) {
        stream.next_out = out;
        stream.avail_out = static_cast<uInt>(size);
        while (stream.avail_out > 0 && result == Z_OK) result = inflate(&stream, Z_SYNC_FLUSH);
        return stream.avail_out == 0;
    };
    // Where the stream ends early or cannot be inflated at all; `rowsDone` once the band's rows are out.
    const auto judge = [&](bool rowsDone) {
        const bool unreadable = result == Z_DATA_ERROR || result == Z_NEED_DICT;
        const bool endedEarly = result == Z_STREAM_END && !(last && rowsDone);
        const bool ranOut = last && !rowsDone && stream.avail_in == 0;
        if ((first && unreadable) || endedEarly || ranOut) band.outcome = Outcome::Damaged;
    };

    // The row above the ones inflated last, then those.
    const size_t atOnce = std::max<size_t>(kInflatedAtOnce / line, 1);
    std::vector<uint8_t> lines((std::min<size_t>(atOnce, end - top) + 1) * line);
    const size_t rowsInBlock = std::max<size_t>(kBlockBytes / pixelRow, 1);
    for (uint32_t y = top; y < end;) {
        const size_t count = std::min<size_t>(atOnce, end - y);
        if (!fill(&lines[line], count * line)) {
            judge(false);
            return band;
        }
        if (!first) band.sum = adler32(band.sum, &lines[line], static_cast<uInt>(count * line));
        for (size_t i = 1; i <= count; ++i, ++y) {
            uint8_t* row = &lines[i * line];
            if (!Unfilter(row[0], row + 1, y > top ? row - line + 1 : nullptr, length, png.channels)) {
                // No reader knows a filter beyond Paeth.
                if (row[0] > 4) band.outcome = Outcome::Damaged;
                return band;
            }
            if ((y - top) % rowsInBlock == 0)
                band.blocks.emplace_back().reserve(std::min<size_t>(rowsInBlock, end - y) * pixelRow);
            std::vector<uint8_t>& block = band.blocks.back();
            if (png.channels == Bitmap::kChannels) {
                block.insert(block.end(), row + 1, row + line);
                continue;
            }
            const size_t at = block.size();
            block.resize(at + pixelRow);
            uint8_t* pixels = &block[at];
            for (int x = 0; x < png.width; ++x, pixels += Bitmap::kChannels) {
                std::memcpy(pixels, row + 1 + x * 3, 3);
                pixels[3] = 255;
            }
        }
        std::memcpy(lines.data(), &lines[count * line], line);
    }
    if (first) band.sum = stream.adler;
    // Nothing may follow the rows in the part but the flush, or the stream's end. Taken a block at a time,
    // so that a part is seen to end where the next one can begin: between two blocks, on a byte's edge.
    // One that ends inside a block would leave the rest of it to be read as the next part's own.
    uint8_t beyond = 0;
    stream.next_out = &beyond;
    stream.avail_out = 1;
    while (result == Z_OK && stream.avail_out == 1 && stream.avail_in > 0) result = inflate(&stream, Z_BLOCK);
    judge(true);
    if (band.outcome == Outcome::Damaged || stream.avail_out == 0) return band;
    if (last) {
        // A part without the header ends before the stream's sum, which the part with it would read.
        if (result != Z_STREAM_END || stream.avail_in != (first ? 0 : 4)) return band;
    } else {
        constexpr int kBetweenBlocks = 128, kInTheLastBlock = 64, kBitsLeft = 7;
        if (result != Z_OK || stream.avail_in != 0 || !(stream.data_type & kBetweenBlocks) ||
            (stream.data_type & (kInTheLastBlock | kBitsLeft))) {
            return band;
        }
    }
    band.outcome = Outcome::Whole;
    return band;
}

}  // namespace

BandedPng DecodePngBands(std::string_view file) {
    Png png;
    const Verdict verdict = Parse(file, png);
    if (verdict != Verdict::Banded) return {.broken = verdict == Verdict::Broken};

    std::vector<DecodedBand> decoded(png.bands.size());
    // The first band that is not whole: those after it need not be decoded, but those before it are, since
    // the file is broken for every reader only if all of them are whole.
    std::atomic<size_t> firstFailed = png.bands.size();
    const size_t workers = std::min<size_t>(png.bands.size(), UsableProcessors());
    std::vector<std::future<void>> decoding;
    for (size_t worker = 0; worker < workers; ++worker) {
        decoding.push_back(std::async(std::launch::async, [&, worker] {
            for (size_t band = worker; band < firstFailed; band += workers) {
                decoded[band] = DecodeBand(png, band);
                if (decoded[band].outcome == Outcome::Whole) continue;
                size_t failed = firstFailed;
                while (band < failed && !firstFailed.compare_exchange_weak(failed, band)) continue;
            }
        }));
    }
    for (std::future<void>& worker : decoding) worker.get();
    if (firstFailed < decoded.size()) return {.broken = decoded[firstFailed].outcome == Outcome::Damaged};

    // Every reader checks the stream's sum, once it has all the rows that this decoder has.
    uLong sum = decoded[0].sum;
    for (size_t band = 1; band < decoded.size(); ++band)
        sum = adler32_combine(sum, decoded[band].sum, static_cast<z_off_t>(decoded[band].inflated));
    if (sum != BigEndian(png.data, png.data.size() - 4)) return {.broken = true};

    Bitmap bitmap;
    bitmap.width = png.width;
    bitmap.height = png.height;
    bitmap.pixels.reserve(static_cast<size_t>(png.width) * png.height * Bitmap::kChannels);
    for (DecodedBand& band : decoded) {
        for (std::vector<uint8_t>& block : band.blocks) {
            bitmap.pixels.insert(bitmap.pixels.end(), block.begin(), block.end());
            block = std::vector<uint8_t>();
        }
    }
    return {.picture = std::move(bitmap)};
}

}  // namespace engine
