// Finding canvases and controls, and turning textures into JPEG files.
#pragma once

#include <string>
#include <string_view>

#include "util/HierarchyTool.h"

namespace engine {
class Texture;
}

class UITool {
public:
    static constexpr size_t kJpegLimit = 31744;

    // The active node of that name or path.
    static engine::Ref<engine::Node> GetCanvas(std::string_view name);

    template <class T>
    static engine::Ref<T> FindChild(const engine::Ref<engine::Node>& parnt, std::string_view childName) {
        if (const auto child = HierarchyTool::FindChild(parnt, childName)) return child->template Get<T>();
        LogMgr::Ins().LogError(fmt::format("在游戏物体{}下面查找不到{}", parnt->Name(), childName));
        return {};
    }

    // The texture stretched to the size, over black.
    static std::string ReSetTextureSize(const engine::Texture& tex, int width, int height);
    // The best quality that stays under `kJpegLimit` bytes, or else the lowest.
    static std::string GetJpgData(const engine::Texture& te);
};
