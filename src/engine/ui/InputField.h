// One line of typed text.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    // At Enter, and when the focus leaves.
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    int Limit() const { return mLimit; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnKey(Key key) override;
    // The first typing after the focus came replaces what was there.
    void OnText(std::string_view typed) override;
    bool WantsText() const override { return IsInteractable(); }
    void Describe(Fields& fields) override;

protected:
    void Created() override { ShowValue(); }

private:
    void ShowValue() const;

    std::string mText;
    Ref<Text> mLabel;
    Ref<Node> mPlaceholder;
    // In characters; zero for none.
    int mLimit = 0;
    bool mDigitsOnly = false;
    bool mEditing = false;
    bool mUntouched = false;
};

}  // namespace engine
