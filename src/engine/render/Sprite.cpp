/*
 * Makes sprites from sheets or lone pictures. A sheet's JSON is checked and read into one shared
 * page texture and a map of named sprites that point to it, while a lone picture becomes a single
 * sprite over its whole area. Pages keep their files undecoded.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/io/Assets.h"

namespace engine {
namespace {

// Sheets come from servers too.
constexpr float kLongestSide = 8192;

// Both 0 and `kLongestSide` pass. A list shorter than `Count` throws in the JSON library's
// conversion.
template <size_t Count>
std::array<float, Count> Lengths(const nlohmann::json& json) {
    const auto lengths = json.get<std::array<float, Count>>();
    for (const float length : lengths) {
        if (length < 0 || length > kLongestSide) throw std::runtime_error("a length is out of range");
    }
    return lengths;
}

std::shared_ptr<SpriteSheet> ReadSheet(const nlohmann::json& json, Blob normal, Blob fine) {
    auto sheet = std::make_shared<SpriteSheet>();
    const auto [width, height] = Lengths<2>(json.at("size"));
    sheet->page = std::make_shared<Texture>(Vec2i(width, height), std::move(normal), std::move(fine));
    for (const auto& [name, entry] : json.at("sprites").items()) {
        const auto rect = Lengths<4>(entry.at("rect"));
        // Without a slice all four edges are zero, so none keeps its size.
        const auto slice = entry.contains("slice") ? Lengths<4>(entry["slice"]) : std::array<float, 4>{};
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = sheet->page;
        sprite->rect = {rect[0], rect[1], rect[2], rect[3]};
        sprite->slice = {slice[0], slice[1], slice[2], slice[3]};
        sheet->sprites.emplace(name, std::move(sprite));
    }
    return sheet;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(AssetStore& store, const std::string& path) {
    // "ui/icons/star" asks the sheet "ui/icons" for "star". Once that sheet is found its answer is
    // final, even when it lacks the name; a lone picture is tried only without a sheet.
    if (const size_t slash = path.rfind('/'); slash != path.npos) {
        if (const auto sheet = store.Load<SpriteSheet>(path.substr(0, slash)))
            return sheet->Find(path.substr(slash + 1));
    }
    const auto texture = store.Load<Texture>(path);
    // A path that names a sheet loads as its page, which is not held, so it yields nothing rather
    // than the whole page as one sprite.
    return texture && texture->Held() ? Whole(texture) : nullptr;
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->rect = Rect::Between({0, 0}, texture->Size());
    sprite->pivot = pivot;
    // Moved last, as the name and size above are read through it.
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::Uv() const {
    const Vec2 page = texture->Size();
    // For a rect at y 10, 20 high, on a page of 100, v starts at 0.3 and runs by -0.2 up to 0.1.
    return {rect.x / page.x, rect.Max().y / page.y, rect.width / page.x, -rect.height / page.y};
}

std::shared_ptr<SpriteSheet> SpriteSheet::Load(AssetStore& store, const std::string& path) {
    const Blob file = store.Read(path + ".sheet");
    if (!file) return nullptr;
    const Blob normal = store.Read(path + "@1x.png");
    // The coarse file is required, since a texture without it counts as held and would show its
    // empty bitmap. The fine one may be absent.
    if (!normal) throw std::runtime_error(path + "@1x.png is missing");
    try {
        auto sheet = ReadSheet(nlohmann::json::parse(file.bytes), normal, store.Read(path + "@2x.png"));
        sheet->page->name = path;
        return sheet;
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ".sheet: " + error.what());
    }
}

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view spriteName) const {
    const auto found = sprites.find(spriteName);
    return found == sprites.end() ? nullptr : found->second;
}

}  // namespace engine
