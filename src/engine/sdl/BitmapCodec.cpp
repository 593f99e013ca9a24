// The operations of Bitmap that SDL does: resizing, decoding and encoding.

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/render/PngBands.h"
#include "engine/sdl/Sdl.h"

namespace engine {
namespace {

constexpr unsigned kLongestSide = 8192;

unsigned BigEndian(std::string_view bytes, size_t offset, size_t count) {
    unsigned value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count)) {
        value = value << 8 | static_cast<uint8_t>(byte);
    }
    return value;
}

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Whether a JPEG file's frame is of a reasonable size that the file could hold. Pictures come from servers
// too, and the decoder would allocate whatever they claim; it fills what the file leaves out.
bool JpegHolds(std::string_view file) {
    if (!file.starts_with("\xFF\xD8")) return false;
    for (size_t at = 2; BigEndian(file, at, 1) == 0xFF; at += 2 + BigEndian(file, at + 2, 2)) {
        const unsigned marker = BigEndian(file, at + 1, 1);
        // Those that the decoder reads: baseline, extended and progressive, all of them in Huffman codes.
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (!startsFrame) continue;
        const unsigned height = BigEndian(file, at + 5, 2), width = BigEndian(file, at + 7, 2),
                       components = BigEndian(file, at + 9, 1);
        if (std::max(width, height) == 0 || std::max(width, height) > kLongestSide || components == 0)
            return false;
        const auto sampling = [&](unsigned component) { return BigEndian(file, at + 11 + 3 * component, 1); };
        unsigned mostAcross = 0, mostDown = 0;
        for (unsigned i = 0; i < components; ++i) {
            mostAcross = std::max(mostAcross, sampling(i) >> 4);
            mostDown = std::max(mostDown, sampling(i) & 15);
        }
        uint64_t blocks = 0;
        for (unsigned i = 0; i < components; ++i) {
            const unsigned across = sampling(i) >> 4, down = sampling(i) & 15;
            if (across == 0 || down == 0) return false;
            const auto eighths = [](uint64_t size, unsigned share, unsigned most) {
                return ((size * share + most - 1) / most + 7) / 8;
            };
            blocks += eighths(width, across, mostAcross) * eighths(height, down, mostDown);
        }
        // Each block of each component takes a bit of the file at least: the code of its first coefficient.
        return blocks <= uint64_t{8} * file.size();
    }
    return false;
}

std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    if (bitmap.pixels.empty()) throw std::invalid_argument("cannot encode an empty picture");
    std::string file;
    SDL_RWops writer{};
    writer.hidden.unknown.data1 = &file;
    writer.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (save(sdl::SurfaceOver(bitmap).get(), &writer) != 0) sdl::Fail("encode a picture");
    return file;
}

}  // namespace

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap resized(newWidth, newHeight);
    if (pixels.empty() || resized.pixels.empty()) return resized;
    if (SDL_SoftStretchLinear(sdl::SurfaceOver(*this).get(), nullptr, sdl::SurfaceOver(resized).get(),
                              nullptr) != 0) {
        sdl::Fail("resize a picture");
    }
    return resized;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    // Pictures are decoded on several threads at once, and the decoder readies each format on first use
    // without a lock.
    [[maybe_unused]] static const int kReady = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!file.starts_with(kPngSignature) && !JpegHolds(file)) return std::nullopt;
    BandedPng banded = DecodePngBands(file);
    if (banded.picture) return std::move(banded.picture);
    // The decoder below would read past the end of such a file, or allocate all that it claims, before it
    // found out.
    if (banded.broken) return std::nullopt;
    const sdl::Owned<SDL_Surface> decoded(IMG_Load_RW(sdl::Reader(file), /*freesrc=*/1));
    if (!decoded) return std::nullopt;

    Bitmap bitmap(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, sdl::SurfaceOver(bitmap).get(), nullptr) != 0)
        return std::nullopt;
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(
        *this, [=](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, quality); });
}

}  // namespace engine
