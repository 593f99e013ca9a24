#include "engine/render/PngBands.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Folders.h"

using namespace engine;

namespace {

std::string StoreFile(const std::string& name) {
    std::ifstream file(Folders::Standard("plinkora").store / name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct Chunk {
    std::string kind, content;
};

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

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string File(const std::vector<Chunk>& chunks) {
    std::string file = "\x89PNG\r\n\x1a\n";
    for (const auto& [kind, content] : chunks) {
        const std::string checked = kind + content;
        const auto sum =
            crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
        file += BigEndian(static_cast<uint32_t>(content.size())) + checked +
                BigEndian(static_cast<uint32_t>(sum));
    }
    return file;
}

std::string Without(const std::string& file, const std::string& kind) {
    std::vector<Chunk> chunks = Chunks(file);
    std::erase_if(chunks, [&](const Chunk& chunk) { return chunk.kind == kind; });
    return File(chunks);
}

// A page of the game's, RGBA or RGB, decoded in bands, gives the pixels that any decoder reads in it.
TEST(PngBandsTest, APageGivesThePixelsOfAnyDecoder) {
    for (const char* page : {"Icon@1x.png", "Backgrounds/Door@1x.png"}) {
        const std::string file = StoreFile(page);
        ASSERT_FALSE(file.empty()) << page;
        const std::optional<Bitmap> banded = DecodePngBands(file);
        const std::optional<Bitmap> plain = Bitmap::Decode(Without(file, "baNd"));
        ASSERT_TRUE(banded) << page;
        ASSERT_TRUE(plain) << page;
        EXPECT_EQ(banded->width, plain->width);
        EXPECT_EQ(banded->height, plain->height);
        EXPECT_TRUE(banded->pixels == plain->pixels) << page;
    }
}

// A file whose bands are amiss is not decoded in bands; a picture that is whole is still decoded.
TEST(PngBandsTest, BandsThatAreAmissAreNotFollowed) {
    const std::string file = StoreFile("Backgrounds/Door@1x.png");
    const std::optional<Bitmap> plain = Bitmap::Decode(Without(file, "baNd"));
    ASSERT_TRUE(plain);
    const auto edited = [&](const std::function<void(std::string & bands, std::string & data)>& edit) {
        std::vector<Chunk> chunks = Chunks(file);
        std::string *bands = nullptr, *data = nullptr;
        for (Chunk& chunk : chunks) {
            if (chunk.kind == "baNd") bands = &chunk.content;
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
        EXPECT_FALSE(DecodePngBands(damaged)) << what;
        const std::optional<Bitmap> decoded = Bitmap::Decode(damaged);
        EXPECT_EQ(decoded && decoded->pixels == plain->pixels, whole) << what;
    }
}

}  // namespace
