// The screens of one screen manager by their ids, and which of them are shown.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "kernel/UIView.h"

class UIMgr : public engine::Object {
public:
    using NodeRef = engine::Ref<engine::Node>;

    // Runs the screen's set-up hooks. An id that is taken keeps its first screen.
    void RegUIView(int id, std::shared_ptr<UIView> view);
    void UnregUIView(int id);
    engine::Ref<UIView> GetUIView(int id) const { return Find(id).get(); }

    bool IsShow(int id) const { return mVisibleIds.contains(id); }
    bool IsHide(int id) const { return !IsShow(id); }
    // Unknown ids, refusals and repeats are ignored in silence.
    void ShowUI(int id, const Body* body = nullptr);
    void HideUI(int id, const Body* body = nullptr);

    void OnUpdate(float delta);
    void OnCleanup();

    // A copy of the template, stretched over the parent. These throw when there is no such template.
    static NodeRef CreateUIViewObj(const std::string& path, NodeRef parent, bool active);
    static NodeRef CreateResUIViewObj(const std::string& path, NodeRef parent, bool active);
    static void CreateUIViewObj(const std::string& path, NodeRef parent,
                                std::function<void(NodeRef)> callback, bool active);

private:
    // Shared, so that a screen outlasts a hook from which it is unregistered.
    std::shared_ptr<UIView> Find(int id) const;

    std::map<int, std::shared_ptr<UIView>> mUIViewDict;
    std::set<int> mVisibleIds;
};
