#include "engine/render/PngBands.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Folders.h"
#include "support/BandedPng.h"

using namespace engine;
using png::BandedChunks;
using png::BigEndian;
using png::Chunk;
using png::File;
using png::Header;
using png::Lines;

namespace {

std::string StoreFile(const std::string& name) {
    std::ifstream file(Folders::Standard("plinkora").store / name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<Chunk> Chunks(const std::string& file) {
    std::vector<Chunk> chunks;
    for (size_t at = 8; at + 12 <= file.size();) {
        const size_t length = static_cast<uint8_t>(file[at]) << 24 |
                              static_cast<uint8_t>(file[at + 1]) << 16 |
                              static_cast<uint8_t>(file[at + 2]) << 8 | static_cast<uint8_t>(file[at + 3]);
        chunks.push_back({file.substr(at + 4, 4), file.substr(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

std::string Without(const std::string& file, const std::string& kind = "baND") {
    std::vector<Chunk> chunks = Chunks(file);
    std::erase_if(chunks, [&](const Chunk& chunk) { return chunk.kind == kind; });
    return File(chunks);
}

std::optional<Bitmap> Banded(const std::string& file) { return DecodePngBands(file).picture; }

// The file with the sum of its first chunk of that kind put wrong.
std::string MisSummed(std::string file, const std::string& kind) {
    size_t at = 8;
    for (const Chunk& chunk : Chunks(file)) {
        if (chunk.kind == kind) {
            file[at + 8 + chunk.content.size()] ^= 1;
            break;
        }
        at += 12 + chunk.content.size();
    }
    return file;
}

std::string Deflated(std::string lines, int windowBits, int flush) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string data(4096, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(lines.data());
    stream.avail_in = static_cast<uInt>(lines.size());
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    deflate(&stream, flush);
    data.resize(data.size() - stream.avail_out);
    deflateEnd(&stream);
    return data;
}

// 4 by 4 RGB in two bands, the first of whose parts ends in the header of a stored block that holds all
// of the second part. Read apart, the parts give the picture, and the stream's sum is that of its rows;
// read through, the second part is stored bytes, taken for rows.
std::string EndingInsideABlock() {
    const std::string first = Lines(12, 0, 2), second = Lines(12, 2, 4);
    const std::string stored = Deflated(second, -MAX_WBITS, Z_FINISH);
    const auto length = static_cast<uint16_t>(stored.size());
    const std::string data = Deflated(first, MAX_WBITS, Z_FULL_FLUSH) + '\0' + static_cast<char>(length) +
                             static_cast<char>(length >> 8) + static_cast<char>(~length) +
                             static_cast<char>(~length >> 8) + stored;
    const std::string rows = first + second;
    const auto sum = adler32(1, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uInt>(rows.size()));
    const std::string bands = BigEndian(2) + BigEndian(static_cast<uint32_t>(data.size() - stored.size()));
    return File({{"IHDR", Header(4, 4, 3)},
                 {"baND", bands},
                 {"IDAT", data + BigEndian(static_cast<uint32_t>(sum))},
                 {"IEND", ""}});
}

// The most memory that the process has held so far.
size_t PeakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<size_t>(usage.ru_maxrss) * 1024;
}

// A page of the game's, RGBA or RGB, decoded in bands, gives the pixels that any decoder reads in it. Its
// listing is named unsafe to copy, and a page written under the listing's old name is decoded alike.
TEST(PngBandsTest, APageGivesThePixelsOfAnyDecoder) {
    for (const char* page : {"Icon@1x.png", "Backgrounds/Door@1x.png"}) {
        const std::string file = StoreFile(page);
        ASSERT_FALSE(file.empty()) << page;
        std::vector<std::string> kinds;
        for (const Chunk& chunk : Chunks(file)) kinds.push_back(chunk.kind);
        EXPECT_EQ(kinds, (std::vector<std::string>{"IHDR", "baND", "IDAT", "IEND"})) << page;

        std::vector<Chunk> renamed = Chunks(file);
        renamed[1].kind = "baNd";
        const std::optional<Bitmap> plain = Bitmap::Decode(Without(file));
        ASSERT_TRUE(plain) << page;
        for (const std::string& banded : {file, File(renamed)}) {
            const std::optional<Bitmap> picture = Banded(banded);
            ASSERT_TRUE(picture) << page;
            EXPECT_EQ(picture->width, plain->width);
            EXPECT_EQ(picture->height, plain->height);
            EXPECT_TRUE(picture->pixels == plain->pixels) << page;
        }
    }
}

// A file whose bands are amiss is not decoded in bands; a picture that is whole is still decoded.
TEST(PngBandsTest, BandsThatAreAmissAreNotFollowed) {
    const std::string file = StoreFile("Backgrounds/Door@1x.png");
    const std::optional<Bitmap> plain = Bitmap::Decode(Without(file));
    ASSERT_TRUE(plain);
    const auto edited = [&](const std::function<void(std::string & bands, std::string & data)>& edit) {
        std::vector<Chunk> chunks = Chunks(file);
        std::string *bands = nullptr, *data = nullptr;
        for (Chunk& chunk : chunks) {
            if (chunk.kind == "baND") bands = &chunk.content;
            if (chunk.kind == "IDAT") data = &chunk.content;
        }
        edit(*bands, *data);
        return File(chunks);
    };
    struct {
        const char* what;
        std::string file;
        bool whole;
    } cases[] = {
        {"an offset past the data", edited([](std::string& bands, std::string&) { bands[4] = '\x7f'; }),
         true},
        {"a row past the picture", edited([](std::string& bands, std::string&) { bands[0] = '\x7f'; }), true},
        {"bands out of order",
         edited([](std::string& bands, std::string&) { bands.replace(8, 8, bands.substr(0, 8)); }), true},
        {"an offset inside a band", edited([](std::string& bands, std::string&) { bands[7] ^= 1; }), true},
        {"a cut listing", edited([](std::string& bands, std::string&) { bands.pop_back(); }), true},
        {"data cut short", edited([](std::string&, std::string& data) { data.resize(data.size() / 2); }),
         false},
        {"damaged data", edited([](std::string&, std::string&) {}), false},
    };
    // After its checksum was taken.
    std::string& damaged = cases[std::size(cases) - 1].file;
    damaged[damaged.size() / 2] ^= 0x55;
    for (const auto& [what, damaged, whole] : cases) {
        EXPECT_FALSE(Banded(damaged)) << what;
        const std::optional<Bitmap> decoded = Bitmap::Decode(damaged);
        EXPECT_EQ(decoded && decoded->pixels == plain->pixels, whole) << what;
    }
}

// A file in bands that readers would read otherwise, or refuse, is left to the decoder for any picture:
// the game shows what they show.
TEST(PngBandsTest, AFileThatReadersReadOtherwiseIsNotDecodedInBands) {
    // 3 by 4 RGBA and 4 by 4 RGB have rows of the same length.
    const std::vector<Chunk> whole = BandedChunks(4, 4, 3, 2);
    const auto edited = [&](const std::function<void(std::vector<Chunk>&)>& edit) {
        std::vector<Chunk> chunks = whole;
        edit(chunks);
        return File(chunks);
    };
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"a second header", edited([](auto& chunks) {
             chunks.insert(chunks.begin(), {"IHDR", Header(3, 4, 4)});
         })},
        {"the header after the data",
         edited([](auto& chunks) { std::rotate(&chunks[0], &chunks[1], &chunks[3]); })},
        {"a wrong sum of the stream", edited([](auto& chunks) { chunks[2].content.back() ^= 1; })},
        // That of the first pixel.
        {"a colour that is transparent", edited([](auto& chunks) {
             chunks.insert(chunks.begin() + 1, {"tRNS", std::string("\0\0\0\7\0\x0e", 6)});
         })},
        {"an unknown critical chunk", edited([](auto& chunks) {
             chunks.insert(chunks.begin() + 1, {"WHAT", ""});
         })},
        {"a band that ends inside a block", EndingInsideABlock()},
        {"a chunk whose name is not all letters", edited([](auto& chunks) {
             chunks.insert(chunks.begin() + 1, {"te5t", "text"});
         })},
    };
    ASSERT_TRUE(Banded(File(whole)));
    // As every reader checks them; the decoder for any picture refuses both.
    for (const char* kind : {"baND", "IDAT"}) EXPECT_FALSE(Banded(MisSummed(File(whole), kind))) << kind;
    for (const auto& [what, file] : cases) {
        EXPECT_FALSE(Banded(file)) << what;
        const std::optional<Bitmap> shown = Bitmap::Decode(file), plain = Bitmap::Decode(Without(file));
        EXPECT_EQ(shown.has_value(), plain.has_value()) << what;
        if (shown && plain) {
            EXPECT_EQ(shown->width, plain->width) << what;
            EXPECT_TRUE(shown->pixels == plain->pixels) << what;
        }
    }
}

std::string Claiming(const std::string& data) {
    const std::string bands = BigEndian(4096) + BigEndian(static_cast<uint32_t>(data.size() / 2));
    return File({{"IHDR", Header(8192, 8192, 4)}, {"baND", bands}, {"IDAT", data}, {"IEND", ""}});
}

// Two empty bands, flushed: 89 bytes in all.
std::string FewBytes() {
    const std::string flushed = Deflated("", MAX_WBITS, Z_FULL_FLUSH);
    return Claiming(flushed + flushed.substr(2));
}

// Just long enough for what is claimed, and at once a block of a kind that deflate does not have.
std::string Unreadable() { return Claiming("\x78\xda" + std::string(270'000, '\xff')); }

// Stored blocks that hold nothing, as many as make that many bytes or a few more: what a stream may be
// padded with.
std::string NothingStored(size_t bytes) {
    std::string blocks;
    while (blocks.size() < bytes) blocks += std::string("\0\0\0\xff\xff", 5);
    return blocks;
}

// 8192 by 8192 RGBA in two bands, the first of them the top row, whole; the second band's part is `second`,
// padded to be long enough for its rows.
std::string AfterAWholeRow(const std::string& second) {
    const std::string first = Deflated(std::string(8192 * 4 + 1, '\0'), MAX_WBITS, Z_FULL_FLUSH);
    const std::string bands = BigEndian(1) + BigEndian(static_cast<uint32_t>(first.size()));
    const std::string data = first + second + NothingStored(270'000);
    return File({{"IHDR", Header(8192, 8192, 4)}, {"baND", bands}, {"IDAT", data}, {"IEND", ""}});
}

// A few rows in which the first has a filter that no reader knows.
std::string ABadFilterInALaterBand() {
    std::string rows(4 * (8192 * 4 + 1), '\0');
    rows[0] = 5;
    return AfterAWholeRow(Deflated(rows, -MAX_WBITS, Z_SYNC_FLUSH));
}

// A few rows, and then the stream runs out.
std::string DataThatRunsOutInTheLastBand() {
    return AfterAWholeRow(Deflated(std::string(4 * (8192 * 4 + 1), '\0'), -MAX_WBITS, Z_SYNC_FLUSH));
}

struct Claim {
    const char* what;
    std::string (*file)();
};

class PngBandsClaimTest : public testing::TestWithParam<Claim> {};

// A file in bands that claims more than its data could inflate to, whose stream cannot be inflated from its
// start, or whose stream is damaged in a band after whole ones, is refused before the picture is allocated,
// and not handed to a decoder that would allocate it and read the stream again.
// Each case runs in a process of its own, since the measure is the most that the process ever held.
TEST_P(PngBandsClaimTest, CostsNextToNothing) {
    const std::string file = GetParam().file();
    const size_t before = PeakBytes();
    const BandedPng banded = DecodePngBands(file);
    EXPECT_FALSE(banded.picture);
    EXPECT_TRUE(banded.broken);
    EXPECT_FALSE(Bitmap::Decode(file));
    // The picture alone would be 256 MiB.
    EXPECT_LT(PeakBytes() - before, 16u << 20);
}

INSTANTIATE_TEST_SUITE_P(Claims, PngBandsClaimTest,
                         testing::Values(Claim{"AFewBytes", FewBytes},
                                         Claim{"DataThatDoesNotInflate", Unreadable},
                                         Claim{"ABadFilterInALaterBand", ABadFilterInALaterBand},
                                         Claim{"DataThatRunsOutInTheLastBand", DataThatRunsOutInTheLastBand}),
                         [](const testing::TestParamInfo<Claim>& info) { return info.param.what; });

// Long enough for a decoder that has not answered to be one that never will.
constexpr unsigned kAnswerSeconds = 20;

// A PNG file that is cut short or lies about its chunks, or a picture that claims a size that its bytes
// could not hold, is refused at once and at next to no cost: the decoder for any picture reads on past the
// end of such a file for good, or allocates all that it claims. Each case runs in a process of its own,
// which is stopped if it does not answer.
TEST(PictureClaimTest, APictureCutShortOrLyingIsRefusedAtOnce) {
    const std::string header = Header(4, 4, 3), data = Deflated(Lines(12, 0, 4), MAX_WBITS, Z_FINISH);
    std::string vastJpeg = Bitmap(16, 16).EncodeJpeg(75);
    const size_t frame = vastJpeg.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    vastJpeg.replace(frame + 5, 4, std::string("\x20\0\x20\0", 4));

    std::vector<std::pair<std::string, std::string>> cases = {
        {"a chunk claiming 2^31-1 bytes", File({{"IHDR", header}}) + BigEndian(0x7fff'ffff) + "tEXtabc"},
        {"image data cut short",
         File({{"IHDR", header}, {"IDAT", data}, {"IEND", ""}}).substr(0, 41 + data.size() / 2)},
        {"no end chunk", File({{"IHDR", header}, {"IDAT", data}})},
        {"8192 by 8192 in a few bytes",
         File({{"IHDR", Header(8192, 8192, 4)}, {"IDAT", data}, {"IEND", ""}})},
        {"a JPEG of 8192 by 8192 in a few bytes", vastJpeg},
    };
    for (const char* kind : {"tEXt", "zTXt", "tRNS", "cHRM"})
        cases.push_back({std::string("ends after ") + kind, File({{"IHDR", header}, {kind, "Title"}})});
    for (const auto& [what, file] : cases) {
        EXPECT_EXIT(
            {
                alarm(kAnswerSeconds);
                const size_t before = PeakBytes();
                const bool shown = Bitmap::Decode(file).has_value();
                _exit(!shown && PeakBytes() - before < (16u << 20) ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << what;
    }
}

// A PNG file of `width` by `height` with the given depth, colour type and interlacing, its stored rows
// `stored` bytes of zeros.
std::string Zeros(uint32_t width, uint32_t height, std::string kind, size_t stored,
                  std::vector<Chunk> more = {}) {
    more.insert(more.begin(), {"IHDR", BigEndian(width) + BigEndian(height) + kind});
    more.push_back({"IDAT", Deflated(std::string(stored, '\0'), MAX_WBITS, Z_FINISH)});
    more.push_back({"IEND", ""});
    return File(more);
}

// Pictures of other kinds than the sheets', that hold what they claim, are decoded.
TEST(PictureClaimTest, APictureOfAnyKindThatHoldsWhatItClaimsIsDecoded) {
    const struct {
        const char* what;
        std::string file;
        int width;
    } cases[] = {
        // The seven passes of 64 by 64 at a bit each, each row with its filter.
        {"grey, a bit, interlaced", Zeros(64, 64, {1, 0, 0, 0, 1}, 632), 64},
        {"grey and alpha, 16 bits", Zeros(3, 2, {16, 4, 0, 0, 0}, 26), 3},
        {"a palette", Zeros(3, 2, {8, 3, 0, 0, 0}, 8, {{"PLTE", "\1\2\3"}}), 3},
        {"a JPEG", Bitmap(1024, 1024).EncodeJpeg(75), 1024},
    };
    for (const auto& [what, file, width] : cases) {
        const std::optional<Bitmap> decoded = Bitmap::Decode(file);
        ASSERT_TRUE(decoded) << what;
        EXPECT_EQ(decoded->width, width) << what;
    }
}

}  // namespace
