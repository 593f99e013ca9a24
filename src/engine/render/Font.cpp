/*
 * Opens a font file through FreeType and answers from it which characters exist, how wide they are
 * and how they look as bitmaps. The constructor sets up the library, stroker and face that the
 * const queries share. Widths are cached per character, while drawing sets the face's size anew on
 * each call.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>

#include "engine/io/Assets.h"

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel.
FT_F26Dot6 Fixed(float pixels) { return std::lround(pixels * 64); }

Bitmap WhiteWithCoverage(const FT_Bitmap& coverage) {
    Bitmap bitmap(coverage.width, coverage.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            uint8_t* pixel = bitmap.At(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Rows of coverage lie `pitch` bytes apart, which may be more than the width.
            pixel[3] = coverage.buffer[y * coverage.pitch + x];
        }
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    ~Face() {
        // The stroker goes first, since it was made from the library; ending the library also
        // frees the face.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

Font::Font(Blob file) : mFile(std::move(file)), mFace(std::make_unique<Face>()) {
    // FreeType reads from these bytes as long as the face is open, so mFile must outlive mFace,
    // which the order of the members ensures.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(mFile.bytes.data());
    if (FT_Init_FreeType(&mFace->library) || FT_Stroker_New(mFace->library, &mFace->stroker) ||
        FT_New_Memory_Face(mFace->library, bytes, static_cast<FT_Long>(mFile.bytes.size()), 0,
                           &mFace->face) ||
        !FT_IS_SCALABLE(mFace->face)) {
        throw std::runtime_error("not a font file");
    }
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(AssetStore& store, const std::string& path) {
    const Blob file = store.Read(path + ".ttf");
    return file ? std::make_shared<Font>(file) : nullptr;
}

std::shared_ptr<Font> Font::BuiltIn() {
    auto font = Assets::Get().Load<Font>("Fonts/body");
    if (!font) throw std::runtime_error("the store lacks Fonts/body.ttf");
    return font;
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(mFace->face, character) != 0; }

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = mAdvances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled, the advance comes in font units, whatever size Draw set last: 1024 units at
        // 2048 to the em give 0.5.
        FT_Get_Advance(mFace->face, FT_Get_Char_Index(mFace->face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / mFace->face->units_per_EM;
    }
    return entry->second;
}

Font::Picture Font::Draw(char32_t character, float pixelSize, float outline) const {
    FT_Glyph glyph = nullptr;
    // With no resolution given, FreeType assumes 72 dots an inch, so a point is a pixel.
    if (FT_Set_Char_Size(mFace->face, 0, Fixed(pixelSize), 0, 0) ||
        FT_Load_Char(mFace->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(mFace->face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(mFace->stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, mFace->stroker, /*inside=*/false, /*destroy=*/true);
    }

    Picture picture;
    // On success the bitmap replaces the outline in `glyph`; on failure the outline stays, so the
    // one release below fits both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        picture = {WhiteWithCoverage(drawn->bitmap), drawn->left, drawn->top};
    }
    FT_Done_Glyph(glyph);
    return picture;
}

}  // namespace engine
