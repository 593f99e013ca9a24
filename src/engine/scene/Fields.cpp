/*
 * Turns the JSON values of a template into fields, and drives Component::Describe for both reading
 * and copying. A FieldValue checks the JSON type before it converts, and Fail throws a
 * TemplateError that begins with the value's place. Fields::Read matches fields by name in one
 * visit, while Fields::Copy matches them by their order over two visits.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"

namespace engine {
namespace {

// Templates come from servers too. Beyond this, sums of floats stall and products overflow.
constexpr double kLargestNumber = 1'000'000;

}  // namespace

void FieldValue::Read(bool& value) const {
    if (!mJson->is_boolean()) Fail("expected true or false");
    value = *mJson;
}

void FieldValue::Read(int& value) const {
    if (!mJson->is_number_integer()) Fail("expected a whole number");
    // Compared as a double before the conversion, since a larger integer might not fit an int.
    // 1000000 passes, 1000001 fails.
    if (std::abs(mJson->get<double>()) > kLargestNumber) Fail("the number is too large");
    value = *mJson;
}

void FieldValue::Read(float& value) const {
    if (!mJson->is_number()) Fail("expected a number");
    if (std::abs(mJson->get<double>()) > kLargestNumber) Fail("the number is too large");
    value = *mJson;
}

void FieldValue::Read(std::string& value) const {
    if (!mJson->is_string()) Fail("expected a text");
    value = *mJson;
}

void FieldValue::Read(Vec2& value) const {
    const auto numbers = Numbers(2);
    value = {numbers[0], numbers[1]};
}

void FieldValue::Read(Vec3& value) const {
    const auto numbers = Numbers(3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void FieldValue::Read(Color& value) const {
    std::string text = As<std::string>();
    // Without alpha the colour is opaque: "#336699" becomes "#336699FF". The sizeof counts the
    // closing null, hence the - 1.
    if (text.size() == sizeof "#RRGGBB" - 1) text += "FF";
    const char* end = text.data() + text.size();
    uint32_t rgba = 0;
    // The length is tested first, so the later accesses are in range and eight digits cannot
    // overflow 32 bits. Parsing stops at the first character that is no hex digit, which leaves
    // ptr short of the end.
    if (text.size() != sizeof "#RRGGBBAA" - 1 || text[0] != '#' ||
        std::from_chars(&text[1], end, rgba, 16).ptr != end) {
        Fail("expected #RRGGBB or #RRGGBBAA");
    }
    value = Color::FromBytes(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255);
}

void FieldValue::Read(Ref<Node>& value) const {
    const auto name = As<std::string>();
    // A path below this node wins over a key. Keys are then searched from this node outwards, one
    // ancestor at a time, so of several equal keys the one in the closest surrounding tree is
    // taken.
    value = name == "." ? mNode : mNode->Find(name);
    for (Ref<Node> scope = mNode; !value && scope; scope = scope->Parent()) {
        value = scope->Key() == name ? scope : scope->Keyed(name);
    }
    if (!value) Fail("no node has the path or key " + name);
}

int FieldValue::ReadChoice(std::initializer_list<std::string_view> names) const {
    const auto found = std::find(names.begin(), names.end(), As<std::string>());
    if (found == names.end()) Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
    // The position in the list becomes the enum's value: with {"left", "right"}, "right" gives 1.
    // The names must therefore stand in the enum's order.
    return static_cast<int>(found - names.begin());
}

std::optional<FieldValue> FieldValue::Member(const std::string& name) const {
    const auto found = mJson->find(name);
    // A null counts as absent, so the field keeps the value it has.
    if (found == mJson->end() || found->is_null()) return std::nullopt;
    return FieldValue(*found, *mStore, *mNode, mPlace + " " + name);
}

std::vector<std::string> FieldValue::MemberNames() const {
    if (!mJson->is_object()) Fail("expected an object");
    std::vector<std::string> names;
    for (const auto& member : mJson->items()) names.push_back(member.key());
    return names;
}

void FieldValue::Fail(const std::string& problem) const { throw TemplateError(mPlace + ": " + problem); }

std::vector<FieldValue> FieldValue::Items() const {
    if (!mJson->is_array()) Fail("expected a list");
    std::vector<FieldValue> items;
    // Items share the list's place, so an error names the list and not the index.
    for (const auto& item : *mJson) items.emplace_back(item, *mStore, *mNode, mPlace);
    return items;
}

std::vector<float> FieldValue::Numbers(size_t count) const {
    // A single number fills all parts: 2 read as a Vec3 gives 2, 2, 2.
    const auto numbers = mJson->is_number() ? std::vector(count, As<float>()) : As<std::vector<float>>();
    if (numbers.size() != count) Fail(fmt::format("expected {} numbers", count));
    return numbers;
}

void Fields::Read(Component& component, const FieldValue& authored) {
    // Taken first, so that a value which is no object fails before the component is touched.
    const std::vector<std::string> names = authored.MemberNames();
    Fields fields;
    fields.mAuthored = &authored;
    // Asking through Authored also makes "enabled" a known name, though Describe does not list it.
    if (const auto enabled = fields.Authored("enabled")) component.SetEnabled(enabled->As<bool>());
    component.Describe(fields);

    // By now mKnown holds each name that Describe asked for, so what is left over, such as a
    // misspelt field, is an error.
    for (const std::string& name : names) {
        if (std::find(fields.mKnown.begin(), fields.mKnown.end(), name) != fields.mKnown.end()) continue;
        authored.Fail(fmt::format("unknown field {} (it has: {})", name, fmt::join(fields.mKnown, ", ")));
    }
}

void Fields::Copy(const Component& from, Component& to, const Copies& copies) {
    Fields fields;
    // This visit only takes addresses.
    const_cast<Component&>(from).Describe(fields);
    // Setting mCopies switches Transfer from noting addresses to assigning. The addresses are
    // untyped and matched by order alone, so both visits must list the same fields.
    fields.mCopies = &copies;
    to.Describe(fields);
}

Object* Fields::CopyOf(const Object* original) const {
    for (const auto& [from, to] : *mCopies) {
        if (from == original) return to;
    }
    // A Ref to something outside the copied tree has no pair and keeps its target.
    return nullptr;
}

std::optional<FieldValue> Fields::Authored(const char* name) {
    // Noted even when the template lacks the field, so the error can list it. Only a view is kept,
    // so the name must outlive the visit.
    mKnown.emplace_back(name);
    return mAuthored->Member(name);
}

}  // namespace engine
