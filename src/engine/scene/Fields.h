// How a component lists its authored fields, once, for both reading a template and copying a node:
//
//     void TipBehaviour::Describe(Fields& fields) {
//         fields("m_Text", m_Text);
//         fields.Choice("side", mSide, {"left", "right"});
//     }
//
// A field is a bool, int, float, string, Vec2, Vec3, Color, a shared_ptr to an asset, a Ref to a node or
// a component, or a vector of those. Describe must list the same fields every time.
#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/scene/Node.h"

namespace engine {

// One value of a template file, with what is needed to resolve it and to say where it stands.
class FieldValue {
public:
    FieldValue(const nlohmann::ordered_json& json, AssetStore& store, Node& node, std::string place)
        : mJson(&json), mStore(&store), mNode(&node), mPlace(std::move(place)) {}

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Color& value) const;
    void Read(Ref<Node>& value) const;

    template <class T>
    void Read(Ref<T>& value) const {
        const auto node = As<Ref<Node>>();
        value = node->Get<T>();
        if (!value) Fail("the node lacks the component that this field needs");
    }
    template <class T>
    void Read(std::shared_ptr<T>& value) const {
        const auto path = As<std::string>();
        value = mStore->Load<T>(path);
        if (!value) Fail("there is no such asset: " + path);
    }
    template <class T>
    void Read(std::vector<T>& values) const {
        values.clear();
        for (const FieldValue& item : Items()) values.push_back(item.As<T>());
    }
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    int ReadChoice(std::initializer_list<std::string_view> names) const;
    std::optional<FieldValue> Member(const std::string& name) const;
    std::vector<std::string> MemberNames() const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::vector<FieldValue> Items() const;
    std::vector<float> Numbers(size_t count) const;

    const nlohmann::ordered_json* mJson;
    AssetStore* mStore;
    Node* mNode;
    std::string mPlace;
};

class Fields {
public:
    using Copies = std::vector<std::pair<const Object*, Object*>>;

    template <class T>
    void operator()(const char* name, T& value) {
        if (!mAuthored) return Transfer(value);
        if (const auto found = Authored(name)) found->Read(value);
    }
    // An enumeration, authored by the names of its values from 0 on.
    template <class Enum>
    void Choice(const char* name, Enum& value, std::initializer_list<std::string_view> names) {
        if (!mAuthored) return Transfer(value);
        if (const auto found = Authored(name)) value = static_cast<Enum>(found->ReadChoice(names));
    }

    static void Read(Component& component, const FieldValue& authored);
    static void Copy(const Component& from, Component& to, const Copies& copies);

private:
    // A copy takes two visits: the first notes where the original's fields are, the second assigns.
    template <class T>
    void Transfer(T& value) {
        if (!mCopies) return mOriginals.push_back(&value);
        value = *static_cast<const T*>(mOriginals.at(mNext++));
        PointIntoCopy(value);
    }
    template <class T>
    void PointIntoCopy(T&) const {}
    template <class T>
    void PointIntoCopy(Ref<T>& ref) const {
        if (Object* copy = CopyOf(ref.Get())) ref = static_cast<T*>(copy);
    }
    template <class T>
    void PointIntoCopy(std::vector<Ref<T>>& refs) const {
        for (Ref<T>& ref : refs) PointIntoCopy(ref);
    }

    Object* CopyOf(const Object* original) const;
    std::optional<FieldValue> Authored(const char* name);

    const FieldValue* mAuthored = nullptr;
    std::vector<std::string_view> mKnown;
    const Copies* mCopies = nullptr;
    std::vector<const void*> mOriginals;
    size_t mNext = 0;
};

}  // namespace engine
