/*
 * Loads a wave file and works out its length by walking the RIFF chunks. A missing file gives
 * null, a damaged one throws.
 */
#include "engine/audio/Clip.h"

#include <algorithm>
#include <cstring>

#include "engine/io/Assets.h"

namespace engine {
namespace {

constexpr size_t kFileHeader = 12;
constexpr size_t kChunkHeader = 8;
constexpr size_t kByteRateOffset = 8;

// Gives 0 when the word would run past the end, so short files need no check by the caller.
uint32_t WordAt(std::string_view bytes, size_t offset) {
    uint32_t word = 0;
    if (offset + sizeof word <= bytes.size()) std::memcpy(&word, &bytes[offset], sizeof word);
    return word;
}

// From the header alone, so that a long piece of music is not read for it. Negative when damaged.
float WaveLength(std::string_view file) {
    if (!file.starts_with("RIFF")) return -1;
    uint32_t byteRate = 0;
    for (size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const size_t start = at + kChunkHeader;
        // A size that claims more than the file holds is cut to what is there, which also keeps
        // the walk in bounds.
        const size_t size = std::min<size_t>(WordAt(file, at + 4), file.size() - start);
        if (file.substr(at, 4) == "fmt ") byteRate = WordAt(file, start + kByteRateOffset);
        // Bytes over bytes per second: 352800 at 176400 give 2 seconds. The format chunk must come
        // first, or the data chunk is passed over.
        if (file.substr(at, 4) == "data" && byteRate > 0) return static_cast<float>(size) / byteRate;
        // Chunks are padded to an even size: one of 5 bytes takes 6.
        at = start + size + size % 2;
    }
    return -1;
}

}  // namespace

std::shared_ptr<Clip> Clip::Load(AssetStore& store, const std::string& path) {
    const Blob file = store.Read(path + ".wav");
    if (!file) return nullptr;
    auto clip = std::make_shared<Clip>();
    clip->mFile = file;
    clip->mLength = WaveLength(file.bytes);
    if (clip->mLength < 0) throw std::runtime_error(path + ".wav: not a sound file");
    return clip;
}

}  // namespace engine
