// Finding, adding and repeating the direct children of a node.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "util/LogMgr.h"
#include "util/TypeName.h"

class DarvekListExtensions {
public:
    static std::vector<engine::Ref<engine::Node>> GetChildTransforms(const engine::Ref<engine::Node>& node) {
        return node->Children();
    }
};

class HierarchyTool {
public:
    // The first direct child of that name; each further one is logged as an error.
    static engine::Ref<engine::Node> FindChild(const engine::Ref<engine::Node>& parnt,
                                               std::string_view childName);

    template <class T>
    static engine::Ref<T> AddMayBeHaveComponent(const engine::Ref<engine::Node>& go) {
        if (go) return go->GetOrAdd<T>();
        LogMgr::Ins().LogError("需要添加脚本的对象为空:" + TypeName(typeid(T)));
        return {};
    }

    // Makes the row that `item` stands in show `cout` nodes, copying its first or hiding its last ones.
    static void InstantiateCorrspondingCountGo(const engine::Ref<engine::Node>& item, int cout);
    // Puts the child on the parent's pivot, unscaled and unturned.
    static void Attachment(const engine::Ref<engine::Node>& parent, const engine::Ref<engine::Node>& child);
};
