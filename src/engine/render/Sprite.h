// A named part of a texture, and the sheet that holds many.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/io/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Asset {
public:
    // The edges that keep their size when the sprite is stretched.
    struct Slice {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Slice&) const = default;
    };

    std::shared_ptr<Texture> texture;
    // In units from the texture's top left.
    Rect rect;
    Slice slice;
    // Carried for the caller; an image is placed by its node's pivot.
    Vec2 pivot{0.5f, 0.5f};

    // The path is the sheet's, "/" and the sprite's name; or that of a lone picture.
    static std::shared_ptr<Sprite> Load(AssetStore& store, const std::string& path);
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});

    Vec2 Size() const { return rect.Size(); }
    // Texture coordinates of the bottom left corner, and the (upward, so negative) extent.
    Rect Uv() const;
};

class SpriteSheet : public Asset {
public:
    std::shared_ptr<Texture> page;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;

    static std::shared_ptr<SpriteSheet> Load(AssetStore& store, const std::string& path);

    // Nothing when the sheet lacks it.
    std::shared_ptr<Sprite> Find(std::string_view spriteName) const;
};

}  // namespace engine
