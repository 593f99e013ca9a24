// One-call helpers for the elements of a screen. An element is a Ref to a node or to any component of it.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class DarvekDisplayExtensions {
    template <class T>
    using Ref = engine::Ref<T>;
    using Node = engine::Node;

public:
    using Action = std::function<void()>;
    using ToggleAction = std::function<void(bool)>;

    // These throw for a missing element or parent.
    template <class Element>
    static void SetActive(const Ref<Element>& element, bool active) {
        NodeOf(element)->SetActive(active);
    }
    template <class Element>
    static void Show(const Ref<Element>& element) {
        SetActive(element, true);
    }
    template <class Element>
    static void Hide(const Ref<Element>& element) {
        SetActive(element, false);
    }
    template <class Element>
    static void ShowParent(const Ref<Element>& element) {
        Show(NodeOf(element)->Parent());
    }
    template <class Element>
    static void HideParent(const Ref<Element>& element) {
        Hide(NodeOf(element)->Parent());
    }
    // Ignores a missing element.
    template <class Element>
    static void SetVisabel(const Ref<Element>& element, bool bShow) {
        if (element) SetActive(element, bShow);
    }

    static void HideChild(const Ref<Node>& node, bool isRecursion, bool isHideParent);
    // The recursion reaches the grandchildren and no deeper.
    static void ShowChild(const Ref<Node>& node, bool isRecursion, bool isShowParent);
    static void SetGray(const Ref<engine::Graphic>& image, bool isGray, bool isChild);

    // Each replaces the control's listeners, and ignores a missing control. `bShowEffect` adds the press
    // feedback; the node forms add the control if need be, and always the feedback.
    static void AddClickListener(const Ref<engine::Button>& button, Action action, bool bShowEffect = true);
    static void AddClickListener(const Ref<Node>& object, Action action, bool bShowEffect = true);
    template <class T>
    static void AddClickListener(const Ref<engine::Button>& button,
                                 std::type_identity_t<std::function<void(T)>> action, T para,
                                 bool bShowEffect) {
        AddClickListener(button, action ? Action([=] { action(para); }) : nullptr, bShowEffect);
    }
    template <class T, class K>
    static void AddClickListener(const Ref<engine::Button>& button,
                                 std::type_identity_t<std::function<void(T, K)>> action, T para, K para2,
                                 bool bShowEffect) {
        AddClickListener(button, action ? Action([=] { action(para, para2); }) : nullptr, bShowEffect);
    }
    static void AddToggleListener(const Ref<engine::Toggle>& toggle, ToggleAction action,
                                  bool bShowEffect = true);
    static void AddToggleListener(const Ref<Node>& object, ToggleAction action, bool bShowEffect = true);
    template <class T>
    static void AddToggleListener(const Ref<engine::Toggle>& toggle,
                                  std::type_identity_t<std::function<void(bool, T)>> action, T para,
                                  bool bShowEffect) {
        AddToggleListener(toggle, action ? ToggleAction([=](bool isOn) { action(isOn, para); }) : nullptr,
                          bShowEffect);
    }
    // Earlier listeners stay.
    static void AddSliderCallback(const Ref<engine::Slider>& slider, std::function<void(float)> action);

    // These ignore a missing element, and a node that lacks the component.
    static void SetToggleVaule(const Ref<Node>& object, bool bCheck);
    template <class Element, class T>
    static void SetText(const Ref<Element>& element, const T& value) {
        if (const auto label = PartOf<engine::Text>(element)) label->SetText(fmt::format("{}", value));
    }
    // The picture is a sprite or a texture. As a plain asset, it throws when it is neither.
    template <class Element, class Picture>
    static void SetTexture(const Ref<Element>& element, const std::shared_ptr<Picture>& picture,
                           bool isNativeSize) {
        ShowPicture(PartOf<engine::Image>(element), picture, isNativeSize);
    }
    // Also tints what the control shows.
    static void EnableButton(const Ref<engine::Button>& button, bool bEnable);
    static void EnableButton(const Ref<engine::Toggle>& toggle, bool bEnable);
    static void EnableButton(const Ref<Node>& object, bool bEnable);

    // Trims the field's text and cuts it to at most that many UTF-8 bytes, never inside a character;
    // answers the new text.
    static std::string LockInputBtyes(const Ref<engine::InputField>& field, int lockCount);
    static bool CheckBadChar(std::string_view text);
    static bool CheckBadChar(const Ref<engine::InputField>& field) { return CheckBadChar(field->GetText()); }

    // Gold is counted in hundredths.
    static float ToGlod(int64_t n);
    // Of the low 32 bits only.
    static int ToGlodInt(int64_t n);
    // Always two decimals.
    static std::string NumToStr(int64_t n);
    // As many decimals as it takes.
    static std::string NumToStr(int n);
    // 0 for a text that is no number.
    static float ToGetFloat(std::string_view text);
    // The signs; 0 counts as positive.
    static engine::Vec3 GetNnit(engine::Vec3 vector);

    static void DoKillRadian(const Ref<Node>& node) { engine::Tween::KillAll(node); }
    // Swings between the colours for as long as the image lives.
    static void AlphaPingPongTween(const Ref<engine::Image>& image, engine::Color from, engine::Color to);
    // Counts in real time. `easeType` is the number of an engine::Ease.
    static engine::Tween ToiL(int iFrom, int iTo, float fDuration,
                              std::function<void(int value, bool done)> callback, int easeType, float delay);

private:
    static Ref<Node> NodeOf(const Ref<Node>& node) { return node; }
    static Ref<Node> NodeOf(const Ref<engine::Component>& component) { return component->GetNode(); }
    template <class T, class Element>
    static Ref<T> PartOf(const Ref<Element>& element) {
        return element ? NodeOf(element)->template Get<T>() : Ref<T>();
    }

    static void Child(const Ref<Node>& node, const std::shared_ptr<engine::Material>& material);
    static void ShowPicture(const Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite,
                            bool isNativeSize);
    static void ShowPicture(const Ref<engine::Image>& image, const std::shared_ptr<engine::Texture>& texture,
                            bool isNativeSize);
    static void ShowPicture(const Ref<engine::Image>& image, const std::shared_ptr<engine::Asset>& asset,
                            bool isNativeSize);
};
