// One toast: it rises into view, holds, rises further and fades.
#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class TipBehaviour : public engine::Component {
public:
    using Finish = std::function<void(engine::Ref<TipBehaviour>)>;

    static engine::Ref<TipBehaviour> CreateTipBehaviour(const engine::Ref<engine::Node>& parent);

    void SetValue(const std::string& text, Finish finish);
    // Makes way for newer toasts; slot 0 is the lowest.
    void MoveToIndex(int index);

    void Describe(engine::Fields& fields) override;

private:
    void FitToText() const;
    void Leave(const Finish& finish);

    engine::Ref<engine::Node> m_Root;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Text> m_Text;
    engine::Tween mRise;
};
