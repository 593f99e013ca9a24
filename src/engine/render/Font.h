// A typeface: a ".ttf" file. Its measures are shares of the font size and do not depend on the display.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/io/Asset.h"
#include "engine/io/FileSource.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Font : public Asset {
public:
    // A character's coverage as white pixels, and its top left corner measured from the pen, y up.
    struct Picture {
        Bitmap bitmap;
        int left = 0, top = 0;
    };

    explicit Font(Blob file);
    ~Font() override;

    static std::shared_ptr<Font> Load(AssetStore& store, const std::string& path);
    // What texts use unless told otherwise, and for the characters that their own font lacks.
    static std::shared_ptr<Font> BuiltIn();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    // With `outline` above 0, the character grown by that many pixels all round.
    Picture Draw(char32_t character, float pixelSize, float outline) const;

private:
    struct Face;

    Blob mFile;
    std::unique_ptr<Face> mFace;
    mutable std::unordered_map<char32_t, float> mAdvances;
};

}  // namespace engine
