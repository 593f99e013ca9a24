// A few assets to build packs from. A test program that includes this links pack-builder.
#pragma once

#include <fmt/core.h>

#include "packs/PackBuilder.h"

// The page is not decoded until it is drawn, so any bytes will do.
inline void AddSheet(FileSet& store, const std::string& path, const std::string& sprite, int width) {
    store[path + ".sheet"] =
        fmt::format(R"({{"size": [64, 64], "sprites": {{"{}": {{"rect": [0, 0, {}, 8]}}}}}})", sprite, width);
    store[path + "@1x.png"] = "pixels";
}

// "Shop/Views/Stall" builds on a template of a second pack, which shows a sprite of a third.
inline FileSet SmallStore(int coinWidth = 10) {
    FileSet store{
        {"Shop/Views/Stall.json", R"({"children": [{"name": "price", "base": "Shop/Parts/Price"}]})"},
        {"Shop/Views/Notice.txt", "open"},
        {"Shop/Parts/Price.json", R"({"Image": {"sprite": "Shop/Icons/GoldCoin"}})"},
        {"Motto.txt", "pairs"},
        {"Scenes/Hall.json", R"({"children": [{"name": "PackedHall"}]})"},
    };
    AddSheet(store, "Shop/Icons", "GoldCoin", coinWidth);
    return store;
}
