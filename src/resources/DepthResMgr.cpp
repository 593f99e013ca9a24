/*
 * Serves resources and downloaded pictures from the groups in mResources. A picture is looked up
 * first and otherwise fetched by a routine, which answers the caller and then files the sprite.
 */
#include "resources/DepthResMgr.h"

#include "engine/io/WebRequest.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

Ref<Node> DepthResMgr::Instantiation(const std::string& tag, const std::string& path, NodeRef parent,
                                     const std::string& name) {
    return SimpleResMgr::PlaceCopy(Load<Template>(tag, path), path, parent, name);
}

void DepthResMgr::LoadPicture(const std::string& tag, const std::string& picttureUri,
                              PictureCall FinishCall) {
    // This creates the group if needed, so Download can later take its absence as a release.
    const Group& group = mResources[tag];
    if (const auto entry = group.find(picttureUri); entry != group.end()) {
        return FinishCall(std::dynamic_pointer_cast<Sprite>(entry->second));
    }
    if (picttureUri.empty()) return FinishCall(nullptr);
    SimpleRoutineMgr::Ins().StartRoutine(Download(tag, picttureUri, std::move(FinishCall)));
}

// The strings are taken by value because the routine outlives the call that started it.
Routine DepthResMgr::Download(std::string tag, std::string url, PictureCall finished) {
    const auto request = WebRequest::Send({.url = url});
    while (!request->IsDone()) co_await NextFrame();

    const auto texture = request->ToTexture();
    const auto sprite = texture ? Sprite::Whole(texture, {0, 0}) : nullptr;
    finished(sprite);
    // A group that was released meanwhile stays released.
    if (const auto group = mResources.find(tag); sprite && group != mResources.end()) {
        // If two downloads of one picture overlap, the first sprite filed stays.
        group->second.try_emplace(url, sprite);
    }
}

void DepthResMgr::Release(const std::string& tag) {
    if (mResources.erase(tag) > 0) Assets::Get().UnloadUnused();
}
