/*
 * Changes the look and the listeners of screen elements handed in by the caller, and converts
 * texts and gold amounts; it keeps no state of its own. The node overloads find or add the control
 * and pass it to the typed ones, which share Listen and EnableControl, so that buttons and toggles
 * behave alike. Graying swaps materials while disabling changes colours, so neither undoes the
 * other.
 */
#include "toolkit/DarvekDisplayExtensions.h"

#include <algorithm>
#include <cmath>

#include "config/ResPathConstants.h"
#include "config/ResTagConstants.h"
#include "engine/Console.h"
#include "engine/Utf8.h"
#include "engine/ui/RawImage.h"
#include "resources/DepthResMgr.h"
#include "resources/text/TextValues.h"
#include "toolkit/UIButtonScale.h"

using namespace engine;

namespace {

constexpr Color kDisabledTint = Color::FromBytes(157, 157, 157);
constexpr float kPingPongDelay = 1, kPingPongSeconds = 1;
constexpr int kGoldUnit = 100;
constexpr float kGoldPerUnit = 0.01f;
constexpr std::string_view kBadCharacters = "@+'%^&?()<>[]{}/\\;:\". ";
constexpr std::string_view kBadPair = "--";

template <class Control, class... Arguments>
void Listen(const Ref<Control>& control, Event<Arguments...> Control::*event,
            std::function<void(Arguments...)> action, bool showEffect) {
    // Clearing comes before the test for an action, so an empty action serves to remove the
    // listeners. Without `showEffect` no feedback is added, but one already on the node stays.
    if (!control) return;
    (*control.*event).Clear();
    if (showEffect) control->GetNode()->template GetOrAdd<UIButtonScale>();
    if (action) (*control.*event).Add(std::move(action));
}

template <class Shown>
void TintBelow(const Ref<Node>& node, bool enabled) {
    for (const Ref<Shown>& shown : node->GetAllBelow<Shown>()) {
        // Enabling gives plain white, whatever colour the element had before it was disabled.
        shown->SetColor(enabled ? Color::White() : kDisabledTint);
    }
}

void EnableControl(Selectable& control, bool enabled) {
    control.SetInteractable(enabled);
    if (const auto feedback = control.GetNode()->Get<UIButtonScale>()) feedback->SetEnabled(enabled);
    TintBelow<Image>(control.GetNode(), enabled);
}

// In UTF-8 the later bytes of a character have 10 as their top bits. For "é", C3 A9, the mask
// gives C0 for the first byte and 80 for the second.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string Trimmed(const std::string& text) {
    constexpr std::u32string_view kBlanks =
        U" \t\n\v\f\r\x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        U"\u2028\u2029\u202F\u205F\u3000";
    // Works on whole characters, since blanks such as U+3000 take several bytes in UTF-8.
    std::u32string characters = DecodeUtf8(text);
    // For a text of blanks alone the search gives npos, and adding 1 wraps it to 0, so everything
    // is erased.
    characters.erase(characters.find_last_not_of(kBlanks) + 1);
    characters.erase(0, characters.find_first_not_of(kBlanks));
    return EncodeUtf8(characters);
}

}  // namespace

void DarvekDisplayExtensions::HideChild(const Ref<Node>& node, bool isRecursion, bool isHideParent) {
    if (isHideParent) Hide(node);
    for (const Ref<Node>& child : node->Children()) {
        Hide(child);
        // Goes down to every level. The child has just been hidden, hence the last false.
        if (isRecursion) HideChild(child, true, false);
    }
}

void DarvekDisplayExtensions::ShowChild(const Ref<Node>& node, bool isRecursion, bool isShowParent) {
    if (isShowParent) Show(node);
    for (const Ref<Node>& child : node->Children()) {
        Show(child);
        if (isRecursion) ShowChild(child, false, false);
    }
}

void DarvekDisplayExtensions::SetGray(const Ref<Graphic>& image, bool isGray, bool isChild) {
    // The gray material is loaded once and passed down. Without `isGray` the elements are given no
    // material, rather than the one they had before.
    const auto material = isGray ? DepthResMgr::Ins().Load<Material>(ResTagConstants::GLOBAL,
                                                                     ResPathConstants::Gray_Material_Path)
                                 : nullptr;
    image->SetMaterial(material);
    if (isChild) Child(image->GetNode(), material);
}

// Reaches images and raw images at every depth; other components, such as texts, keep their
// material.
void DarvekDisplayExtensions::Child(const Ref<Node>& node, const std::shared_ptr<Material>& material) {
    for (const Ref<Node>& child : node->Children()) {
        if (const auto image = child->Get<Image>()) image->SetMaterial(material);
        if (const auto image = child->Get<RawImage>()) image->SetMaterial(material);
        Child(child, material);
    }
}

void DarvekDisplayExtensions::AddClickListener(const Ref<Button>& button, Action action, bool bShowEffect) {
    Listen(button, &Button::onClick, std::move(action), bShowEffect);
}

void DarvekDisplayExtensions::AddClickListener(const Ref<Node>& object, Action action, bool) {
    if (object) AddClickListener(object->GetOrAdd<Button>(), std::move(action), true);
}

void DarvekDisplayExtensions::AddToggleListener(const Ref<Toggle>& toggle, ToggleAction action,
                                                bool bShowEffect) {
    Listen(toggle, &Toggle::onValueChanged, std::move(action), bShowEffect);
}

void DarvekDisplayExtensions::AddToggleListener(const Ref<Node>& object, ToggleAction action, bool) {
    if (object) AddToggleListener(object->GetOrAdd<Toggle>(), std::move(action), true);
}

void DarvekDisplayExtensions::AddSliderCallback(const Ref<Slider>& slider,
                                                std::function<void(float)> action) {
    slider->onValueChanged.Add(std::move(action));
}

void DarvekDisplayExtensions::SetToggleVaule(const Ref<Node>& object, bool bCheck) {
    if (const auto toggle = PartOf<Toggle>(object)) toggle->SetOn(bCheck);
}

void DarvekDisplayExtensions::ShowPicture(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite,
                                          bool isNativeSize) {
    // A missing sprite leaves the picture that is already shown.
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    if (isNativeSize) image->SetNativeSize();
}

void DarvekDisplayExtensions::ShowPicture(const Ref<Image>& image, const std::shared_ptr<Texture>& texture,
                                          bool isNativeSize) {
    if (!image || !texture) return;
    // The new sprite takes over the pivot of the one on display, so the picture keeps its anchor
    // point when textures are swapped.
    const auto& shown = image->GetSprite();
    ShowPicture(image, shown ? Sprite::Whole(texture, shown->pivot) : Sprite::Whole(texture), isNativeSize);
}

// Finds the real type at run time. An empty asset matches neither cast and so throws too, unlike
// an empty sprite or texture, which is ignored.
void DarvekDisplayExtensions::ShowPicture(const Ref<Image>& image, const std::shared_ptr<Asset>& asset,
                                          bool isNativeSize) {
    if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
        ShowPicture(image, sprite, isNativeSize);
    } else if (const auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
        ShowPicture(image, texture, isNativeSize);
    } else {
        throw std::invalid_argument("obj not Sprite or Texture2D");
    }
}

void DarvekDisplayExtensions::EnableButton(const Ref<Button>& button, bool bEnable) {
    if (!button) return;
    EnableControl(*button, bEnable);
    // Buttons have their texts tinted as well; toggles only their images.
    TintBelow<Text>(button->GetNode(), bEnable);
}

void DarvekDisplayExtensions::EnableButton(const Ref<Toggle>& toggle, bool bEnable) {
    if (toggle) EnableControl(*toggle, bEnable);
}

void DarvekDisplayExtensions::EnableButton(const Ref<Node>& object, bool bEnable) {
    // A node may carry either control or both. The one it lacks comes back empty and is ignored.
    EnableButton(PartOf<Button>(object), bEnable);
    EnableButton(PartOf<Toggle>(object), bEnable);
}

std::string DarvekDisplayExtensions::LockInputBtyes(const Ref<InputField>& field, int lockCount) {
    std::string text = Trimmed(field->GetText());
    // A negative limit counts as 0. With a limit of 2, "aé" (61 C3 A9) would be cut before A9, a
    // continuation byte, so the loop steps back to C3 and "a" remains.
    size_t end = std::clamp(lockCount, 0, static_cast<int>(text.size()));
    // A character that the limit would cut in two goes whole, as in StringUtils::cutStrByByteLen.
    while (end > 0 && end < text.size() && IsContinuationByte(text[end])) --end;
    text.resize(end);
    field->SetText(text);
    return field->GetText();
}

bool DarvekDisplayExtensions::CheckBadChar(std::string_view text) {
    // One hyphen passes but two in a row do not, and a single dot or space is enough: "a-b" is
    // accepted, "a--b" and "a b" are reported. An empty text has nothing bad in it.
    return text.find_first_of(kBadCharacters) != text.npos || text.find(kBadPair) != text.npos;
}

// 12345 gives 123.45. A float holds whole numbers exactly up to 16777216, so larger amounts may be
// rounded.
float DarvekDisplayExtensions::ToGlod(int64_t n) { return static_cast<float>(n) / kGoldUnit; }

// Integer division drops the hundredths towards zero: 199 gives 1 and -199 gives -1.
int DarvekDisplayExtensions::ToGlodInt(int64_t n) { return static_cast<int32_t>(n) / kGoldUnit; }

std::string DarvekDisplayExtensions::NumToStr(int64_t n) {
    return fmt::format("{:.2f}", static_cast<float>(n) * kGoldPerUnit);
}

// The argument's type picks the format: 150 gives "1.5" as an int and "1.50" as an int64_t. Seven
// significant digits are kept, so 12345678 gives "123456.8", and from ten million gold on the text
// takes exponent form, as in "1E+07".
std::string DarvekDisplayExtensions::NumToStr(int n) {
    return fmt::format("{:.7G}", static_cast<float>(n) * kGoldPerUnit);
}

float DarvekDisplayExtensions::ToGetFloat(std::string_view text) {
    // Text without a dot has to fit an int32_t: "3000000000" gives 0, while "3000000000.0" is read
    // as a float.
    if (text.find('.') == text.npos) return static_cast<float>(Common::Util::ToInt(text).value_or(0));
    return Common::Util::ToFloat(text).value_or(0);
}

Vec3 DarvekDisplayExtensions::GetNnit(Vec3 vector) {
    const auto sign = [](float value) { return value < 0 ? -1.0f : 1.0f; };
    return {sign(vector.x), sign(vector.y), sign(vector.z)};
}

void DarvekDisplayExtensions::AlphaPingPongTween(const Ref<Image>& image, Color from, Color to) {
    if (!image) return Console::Error("img == null");
    // The tint starts from the colour the image has now; `from` serves as the target of the next
    // swing. Each completion starts a new tween with the colours exchanged, so with a delay and a
    // swing of 1 second each, a full round takes 4 seconds.
    Tween::Tint(image, to, kPingPongSeconds).After(kPingPongDelay).OnComplete([=] {
        AlphaPingPongTween(image, to, from);
    });
}

Tween DarvekDisplayExtensions::ToiL(int iFrom, int iTo, float fDuration,
                                    std::function<void(int, bool)> callback, int easeType, float delay) {
    if (!callback) callback = [](int, bool) {};
    // The tween carries the share of the way, since a float cannot hold every count.
    const auto count = [=](float share) {
        // Rounds to the nearest count, working in double: from 0 to 10, a share of 0.26 gives 2.6
        // and reports 3.
        callback(static_cast<int>(std::llround(Lerp<double>(iFrom, iTo, share))), false);
    };
    // The last call passes `iTo` itself with true. The same number may have been reported with
    // false before, so callers should tell the end by the flag and not by the value.
    return Tween::Value(nullptr, 0, 1, fDuration, count)
        .With(static_cast<Ease>(easeType))
        .After(delay)
        .InRealTime()
        .OnComplete([=] { callback(iTo, true); });
}
