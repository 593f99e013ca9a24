/*
 * Checks round trips and damaged input for three writer and reader pairs. Noise gives repeatable
 * bytes that hardly compress, so the packed forms stay long enough to be cut and altered. Claiming
 * rewrites the length at the end of a gzip stream, which lets the second test set a claimed size
 * against the real data.
 */
#include "util/EnDeBytes.h"

#include <gmock/gmock.h>

#include "engine/Random.h"

using Output = EnDeBytes::Output;

namespace {

Output Noise(size_t size) {
    engine::Random random(1);
    Output bytes(size);
    for (uint8_t& byte : bytes) byte = random.Next();
    return bytes;
}

// A gzip stream ends with its unpacked length in four bytes, lowest first, so 5 is written as 05
// 00 00 00.
Output Claiming(uint32_t length, Output gzip) {
    for (int i = 0; i < 4; ++i) gzip[gzip.size() - 4 + i] = length >> (8 * i);
    return gzip;
}

}  // namespace

TEST(EnDeBytes, EveryReaderGivesBackWhatItsWriterTook) {
    for (const Output& bytes : {Output(), Noise(4096), Noise(10'000), Output(3'000'000, 0)}) {
        SCOPED_TRACE(bytes.size());
        EXPECT_TRUE(EnDeBytes::DecompressByteToByte(EnDeBytes::CompressByteToByte(bytes)) == bytes);
        EXPECT_TRUE(EnDeBytes::DeCompressByte(EnDeBytes::CompressBytes(bytes)) == bytes);
        EXPECT_TRUE(EnDeBytes::Decompress(EnDeBytes::Compress(bytes)) == bytes);
    }
}

TEST(EnDeBytes, TheLengthFieldCutsOrPadsWithinWhatTheDataCanHold) {
    const Output gzip = EnDeBytes::Compress(Output{1, 2, 3});
    EXPECT_EQ(gzip[0] << 8 | gzip[1], 0x1F8B);
    EXPECT_EQ(EnDeBytes::Decompress(Claiming(2, gzip)), (Output{1, 2}));
    EXPECT_EQ(EnDeBytes::Decompress(Claiming(5, gzip)), (Output{1, 2, 3, 0, 0}));
    EXPECT_THROW(EnDeBytes::Decompress(Claiming(1'000'000, gzip)), std::runtime_error);
    // As a uint32_t, -1 becomes 0xFFFFFFFF, the largest length the field can claim.
    EXPECT_THROW(EnDeBytes::Decompress(Claiming(-1, gzip)), std::runtime_error);
}

TEST(EnDeBytes, DamagedDataThrows) {
    const Output bytes = Noise(10'000);
    const std::pair<Output, Output (*)(EnDeBytes::Input)> kCases[] = {
        {EnDeBytes::CompressByteToByte(bytes), EnDeBytes::DecompressByteToByte},
        {EnDeBytes::CompressBytes(bytes), EnDeBytes::DeCompressByte},
        {EnDeBytes::Compress(bytes), EnDeBytes::Decompress},
    };
    // Copied out of the const table, because a bit of packed is flipped below.
    for (auto [packed, read] : kCases) {
        EXPECT_THROW(read(std::span(packed).first(3)), std::runtime_error);
        EXPECT_THROW(read(std::span(packed).first(packed.size() - 5)), std::runtime_error);
        packed[packed.size() / 2] ^= 1;
        EXPECT_THROW(read(packed), std::runtime_error);
    }
}
