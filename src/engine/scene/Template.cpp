/*
 * Turns an authored JSON file into a tree of nodes that Template keeps for copying into the scene.
 * TemplateReader first expands the JSON, laying each node over a copy of the base it names, then
 * builds nodes and attaches components from the result. Component fields are held back in
 * mComponents until the whole tree stands, and images without a size take their native one after
 * that. A reader serves one file and caches the bases it has expanded, while a count and a depth
 * limit stop cycles and runaway growth.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/io/JsonNesting.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than any real template: a file that gets here has a cycle, or is hostile.
constexpr int kDeepestNesting = 64;
// Bases that each use the next one twice would double at every step.
constexpr int kMostNodes = 10'000;

// Built on the first call, so components can be registered while other files' statics are still
// being initialised.
std::map<std::string, Component::Factory>& Registry() {
    static std::map<std::string, Component::Factory> registry;
    return registry;
}

bool NamesComponent(const std::string& field) { return !field.empty() && field[0] >= 'A' && field[0] <= 'Z'; }

std::string NameOf(const Json& node) {
    const auto name = node.find("name");
    return name != node.end() && name->is_string() ? name->get<std::string>() : "";
}

void Overlay(Json& node, const Json& changes);

// Children are matched by name, and a nameless change is always appended. Base children A and B
// with changes to B and C give A, the changed B, then C.
void OverlayChildren(Json& children, const Json& changes) {
    for (const Json& change : changes) {
        const auto same = std::find_if(children.begin(), children.end(), [&](const Json& child) {
            return !NameOf(child).empty() && NameOf(child) == NameOf(change);
        });
        if (same == children.end()) {
            children.push_back(change);
        } else if (change.contains("remove")) {
            children.erase(same);
        } else {
            Overlay(*same, change);
        }
    }
}

void Overlay(Json& node, const Json& changes) {
    for (const auto& [field, value] : changes.items()) {
        if (field == "children" && value.is_array() && node.contains(field) && node[field].is_array()) {
            OverlayChildren(node[field], value);
        } else if (NamesComponent(field) && node.contains(field)) {
            // merge_patch merges objects field by field and drops fields set to null: {a: 1, b: 2}
            // patched with {b: null, c: 3} gives {a: 1, c: 3}. Node fields such as a position are
            // instead replaced whole below.
            node[field].merge_patch(value);
        } else {
            node[field] = value;
        }
    }
}

void ReadAnchor(const Json& json, const FieldValue& anchor, Placement& placement) {
    const auto shares = json == "stretch" ? std::vector<float>{0, 0, 1, 1} : anchor.As<std::vector<float>>();
    if (shares.size() != 2 && shares.size() != 4) anchor.Fail("expected 2 or 4 numbers, or \"stretch\"");
    placement.anchorMin = {shares[0], shares[1]};
    // Two numbers serve as both corners: 0.5, 1 gives min and max (0.5, 1). Of four, the last two
    // are the max.
    placement.anchorMax = {shares[shares.size() - 2], shares.back()};
}

}  // namespace

// Makes the nodes of one file.
class TemplateReader {
public:
    TemplateReader(AssetStore& store, const std::string& path) : mStore(store), mFile(path + ".json") {}

    std::unique_ptr<Node> Read(const Blob& file, const std::string& defaultName) {
        Json json = Expand(Parse(file, mFile), 0);
        // Checked after Expand, which never takes a name from a base, so an unnamed root is called
        // after its own file.
        if (!json.contains("name")) json["name"] = defaultName;

        auto root = std::make_unique<Node>();
        Build(json, *root);
        // Fields come last, since they may name any node.
        for (const auto& [component, authored] : mComponents) Fields::Read(*component, authored);
        for (Node* node : mUnsized) {
            if (const Ref<Image> image = node->Get<Image>()) image->SetNativeSize();
        }
        return root;
    }

private:
    static Json Parse(const Blob& file, const std::string& name) {
        try {
            return Json::parse(file.bytes, kLimitNesting, /*allow_exceptions=*/true,
                               /*ignore_comments=*/true);
        } catch (const std::exception& error) {
            throw TemplateError(name + ": " + error.what());
        }
    }

    // Replaces every `base` by what it names.
    Json Expand(Json node, int depth) {
        if (!node.is_object()) throw TemplateError(mFile + ": a node must be an object");
        if (depth > kDeepestNesting) throw TemplateError(mFile + ": its bases form a cycle");
        if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (Json& child : *children) child = Expand(std::move(child), depth + 1);
        }
        if (!node.contains("base")) return node;

        const std::string file = (node["base"].is_string() ? node["base"].get<std::string>() : "") + ".json";
        // A base enters the cache only once it is fully expanded, so a cycle never finds itself
        // there and recurses until depth 65 throws.
        if (!mBases.contains(file)) {
            const Blob content = mStore.ReadAnywhere(file);
            if (!content) throw TemplateError(mFile + ": " + NameOf(node) + " base: there is no " + file);
            Json expanded = Expand(Parse(content, file), depth + 1);
            expanded.erase("name");
            mBases[file] = std::move(expanded);
        }
        // Counted at each use, before the copy is made: a base of 5 nodes used 3 times adds 15.
        // The depth is checked again too, as a cached base may now stand deeper than where it was
        // first expanded.
        CountCopies(mBases[file], depth);
        Json base = mBases[file];
        // Left in, base would be overlaid too, and Build would reject it as an unknown component.
        node.erase("base");
        Overlay(base, node);
        return base;
    }

    void CountCopies(const Json& node, int depth) {
        if (++mCopiedNodes > kMostNodes || depth > kDeepestNesting) {
            throw TemplateError(mFile + ": its bases make it too large");
        }
        if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (const Json& child : *children) CountCopies(child, depth + 1);
        }
    }

    void Build(const Json& json, Node& node) {
        // Fields handled by ReadPlacement or as children. A field missing from this list must be a
        // registered component, so a new node field has to be added here too.
        static const std::set<std::string> kNodeFields = {
            "name", "key", "active", "position", "size", "anchor", "pivot", "scale", "rotation", "children"};
        // Set before the next line, which puts the node's path into error messages.
        node.mName = NameOf(json);
        const FieldValue authored(json, mStore, node, mFile + ": " + node.Path());
        ReadPlacement(json, authored, node);

        for (const std::string& field : authored.MemberNames()) {
            if (kNodeFields.contains(field)) continue;
            const auto kind = Registry().find(field);
            if (kind == Registry().end()) authored.Fail("unknown field or component " + field);
            if (const auto fields = authored.Member(field))
                mComponents.emplace_back(&node.Attach(kind->second), *fields);
        }

        const auto children = json.find("children");
        if (children == json.end()) return;
        if (!children->is_array()) authored.Fail("children must be a list");
        for (const Json& child : *children) Build(child, node.Adopt(std::make_unique<Node>()));
    }

    void ReadPlacement(const Json& json, const FieldValue& authored, Node& node) {
        const auto read = [&](const char* field, auto& value) {
            if (const auto found = authored.Member(field)) found->Read(value);
        };
        Placement& placement = node.mPlacement;
        read("name", node.mName);
        read("key", node.mKey);
        read("active", node.mActive);
        read("position", placement.anchoredPosition);
        read("size", placement.sizeDelta);
        read("pivot", placement.pivot);
        read("scale", placement.scale);
        read("rotation", placement.angles.z);
        if (const auto anchor = authored.Member("anchor")) ReadAnchor(json["anchor"], *anchor, placement);
        // With equal anchors and no authored size, Read later sizes the node from its image, if it
        // has one. Anchors that differ stretch the node with its parent, so it is left alone.
        if (!authored.Member("size") && placement.anchorMin == placement.anchorMax) mUnsized.push_back(&node);
    }

    AssetStore& mStore;
    std::string mFile;
    std::map<std::string, Json> mBases;
    int mCopiedNodes = 0;
    std::vector<std::pair<Component*, FieldValue>> mComponents;
    std::vector<Node*> mUnsized;
};

std::shared_ptr<Template> Template::Load(AssetStore& store, const std::string& path) {
    const Blob file = store.Read(path + ".json");
    if (!file) return nullptr;

    // A field can name another template, which could name this one.
    static int loading = 0;
    // A guard object, so that the count goes down again when reading throws.
    const struct Nesting {
        Nesting() { ++loading; }
        ~Nesting() { --loading; }
    } nesting;
    if (loading > kDeepestNesting) throw TemplateError(path + ".json: it contains itself");

    auto loaded = std::make_shared<Template>();
    // The default name is the last part of the path: Scenes/Intro gives Intro. Without a slash,
    // rfind gives npos, and adding 1 wraps to 0, which takes the whole path.
    loaded->mRoot = TemplateReader(store, path).Read(file, path.substr(path.rfind('/') + 1));
    return loaded;
}

void RegisterComponent(const std::string& name, Component::Factory factory) { Registry()[name] = factory; }

}  // namespace engine
