// Compresses and decompresses byte arrays as bzip2 and gzip. Damaged data throws std::runtime_error.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class EnDeBytes {
public:
    using Input = std::span<const uint8_t>;
    using Output = std::vector<uint8_t>;

    static EnDeBytes& Instance();

    // bzip2
    static Output CompressByteToByte(Input inputBytes);
    static Output DecompressByteToByte(Input inputBytes);

    // gzip, one member
    static Output CompressBytes(Input bytes);
    static Output Compress(Input binary) { return CompressBytes(binary); }
    static Output DeCompressByte(Input press);
    // Goes by the length in the last four bytes: the output is cut to it or padded with zeros. A length that
    // the data could not possibly hold counts as damage.
    static Output Decompress(Input bytes);
};
