/*
 * Runs whole buffers through zlib and bzip2 with one shared set of steps. A stream is initialised,
 * handed to EndedBy for release, given its input by Feed and emptied by Drain, whose last code
 * tells whether the data came to its proper end. Failures leave through Require as exceptions, and
 * the guard from EndedBy then frees the library's state. Both gzip readers meet in Gunzip and
 * differ in how they treat the length field.
 */
#include "util/EnDeBytes.h"

#define ZLIB_CONST
#include <bzlib.h>
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

using Input = EnDeBytes::Input;
using Output = EnDeBytes::Output;

namespace {

constexpr unsigned kChunk = 4096;
// In units of 100,000 bytes; 9 is the largest the library takes.
constexpr int kBzipBlockSize = 9;
// The largest window, with the flag that asks for a gzip header and trailer.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;
constexpr size_t kLengthField = 4;
// No deflate stream expands by more than this.
constexpr size_t kMaxExpansion = 1032;

void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

template <class Stream>
void Feed(Stream& stream, Input input) {
    // Both libraries count the pending input in an unsigned int, so a longer size would be cut
    // short silently. The stream keeps a bare pointer, and the input must live until Drain
    // returns.
    Require(input.size() <= std::numeric_limits<unsigned>::max(), "too many bytes for one stream");
    // bzip2 declares its input writable, but only reads it.
    stream.next_in = reinterpret_cast<decltype(stream.next_in)>(const_cast<uint8_t*>(input.data()));
    stream.avail_in = input.size();
}

// Runs `step` a chunk at a time until it answers `endCode` or leaves room unused, and answers its last code.
template <class Stream, class Step>
int Drain(Stream& stream, Output& output, int endCode, Step step) {
    int code = 0;
    do {
        // The resize may move the buffer, so next_out is set anew on each round. For 5000 bytes of
        // output the first round fills 4096 and the second writes 904, after which the unused 3192
        // are trimmed off. Room left over without the end code means that the input ran out or the
        // step failed, and the caller tells which by the code.
        output.resize(output.size() + kChunk);
        stream.next_out = reinterpret_cast<decltype(stream.next_out)>(&output[output.size() - kChunk]);
        stream.avail_out = kChunk;
        code = step();
        output.resize(output.size() - stream.avail_out);
    } while (code != endCode && stream.avail_out == 0);
    return code;
}

template <class Stream>
auto EndedBy(int (*end)(Stream*), Stream& stream) {
    // The guard holds the stream's address, and the libraries' own state points back to it, so the
    // stream must not be moved or copied. Create the guard after a successful start and declare it
    // after the stream, so that it runs first.
    return std::unique_ptr<Stream, int (*)(Stream*)>(&stream, end);
}

// With `lengthless`, the input lacks its length field, and the true length is supplied in its place.
Output Gunzip(Input input, bool lengthless) {
    z_stream stream{};
    Require(inflateInit2(&stream, kGzipWindow) == Z_OK, "cannot start gzip");
    const auto ender = EndedBy(inflateEnd, stream);
    Output output;
    const auto pass = [&](Input bytes) {
        Feed(stream, bytes);
        return Drain(stream, output, Z_STREAM_END, [&] { return inflate(&stream, Z_NO_FLUSH); });
    };
    int code = pass(input);
    if (lengthless) {
        // Inflate compares this field with its own count, low byte first: 300 bytes give 44, 1, 0,
        // 0. The checksum before it is still verified. Damage found in the first pass is reported
        // again in the second, so overwriting `code` loses nothing.
        std::array<uint8_t, kLengthField> length;
        for (size_t i = 0; i < length.size(); ++i) length[i] = static_cast<uint8_t>(output.size() >> (8 * i));
        code = pass(length);
    }
    Require(code == Z_STREAM_END, "damaged gzip data");
    return output;
}

}  // namespace

EnDeBytes& EnDeBytes::Instance() {
    static EnDeBytes instance;
    return instance;
}

Output EnDeBytes::CompressByteToByte(Input inputBytes) {
    bz_stream stream{};
    Require(BZ2_bzCompressInit(&stream, kBzipBlockSize, 0, 0) == BZ_OK, "cannot start bzip2");
    const auto ender = EndedBy(BZ2_bzCompressEnd, stream);
    Feed(stream, inputBytes);
    Output output;
    // The whole input is already in the stream, so finishing is asked for from the first call on;
    // rounds that fill the chunk answer BZ_FINISH_OK until the end.
    const int code = Drain(stream, output, BZ_STREAM_END, [&] { return BZ2_bzCompress(&stream, BZ_FINISH); });
    Require(code == BZ_STREAM_END, "bzip2 failed");
    return output;
}

Output EnDeBytes::DecompressByteToByte(Input inputBytes) {
    bz_stream stream{};
    Require(BZ2_bzDecompressInit(&stream, 0, 0) == BZ_OK, "cannot start bzip2");
    const auto ender = EndedBy(BZ2_bzDecompressEnd, stream);
    Feed(stream, inputBytes);
    Output output;
    const int code = Drain(stream, output, BZ_STREAM_END, [&] {
        const int result = BZ2_bzDecompress(&stream);
        // Truncated input is no error at this point: the call answers BZ_OK with room left over,
        // and the check after Drain rejects it.
        Require(result == BZ_OK || result == BZ_STREAM_END, "damaged bzip2 data");
        return result;
    });
    Require(code == BZ_STREAM_END, "damaged bzip2 data");
    return output;
}

Output EnDeBytes::CompressBytes(Input bytes) {
    z_stream stream{};
    Require(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kGzipMemoryLevel,
                         Z_DEFAULT_STRATEGY) == Z_OK,
            "cannot start gzip");
    const auto ender = EndedBy(deflateEnd, stream);
    Feed(stream, bytes);
    Output output;
    const int code = Drain(stream, output, Z_STREAM_END, [&] { return deflate(&stream, Z_FINISH); });
    Require(code == Z_STREAM_END, "gzip failed");
    return output;
}

Output EnDeBytes::DeCompressByte(Input press) { return Gunzip(press, false); }

Output EnDeBytes::Decompress(Input bytes) {
    Require(bytes.size() >= kLengthField, "gzip data without a length");
    size_t claimed = 0;
    for (size_t i = 0; i < kLengthField; ++i) claimed |= size_t{bytes.last(kLengthField)[i]} << (8 * i);
    // Checked before the resize below, which allocates whatever the field claims. An input of 20
    // bytes may claim at most 20 * 1032 = 20640.
    Require(claimed <= std::numeric_limits<int32_t>::max() && claimed <= bytes.size() * kMaxExpansion,
            "the gzip length is more than the data can hold");

    // The field is withheld from inflate, which would reject a length that differs from the real
    // one. With 7 real bytes, a claim of 10 adds three zeros and a claim of 5 drops two bytes.
    Output output = Gunzip(bytes.first(bytes.size() - kLengthField), true);
    output.resize(claimed);
    return output;
}
