// A digit keypad: the keys anywhere below its node, and its children "Clean" and "Back".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class KeyValueBehaviour : public engine::Component {
public:
    int Value() const { return m_KeyValue; }

    void Describe(engine::Fields& fields) override;

private:
    int m_KeyValue = 0;
};

class KeyboardBehaviour : public engine::Component {
public:
    using ValueChanged = std::function<void(const std::string& digits)>;

    // Presses beyond this many are ignored.
    int LimitCount = 6;

    void OnValueChanged(ValueChanged callback) { mValueChanged = std::move(callback); }
    void CleanContent();
    std::string ValueContent() const;

protected:
    void Created() override;

private:
    void PressKey(const engine::Ref<engine::Node>& key);
    void DeleteLast();
    void Report() const;

    std::vector<engine::Ref<KeyValueBehaviour>> mSelectedKeyValueBehaviours;
    ValueChanged mValueChanged;
};
