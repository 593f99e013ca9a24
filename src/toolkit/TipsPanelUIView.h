// The confirm dialog: a message, a confirm button and, if asked for, a cancel button.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kernel/PopUIView.h"

class TipsPanelUIView : public PopUIView {
public:
    using PopUIView::PopUIView;

    void OnControlInit() override;
    void OnRegControlEvent() override;
    bool IsCanShow(const Body* body) override { return body && body->IsValueObjArray(); }
    void OnShow(const Body* body) override;
    void OnHide(const Body* body) override;

    void CloseView();

private:
    using Action = std::function<void()>;

    void Answer(Action chosen);

    Action _configListener;
    Action _cancelListener;
    engine::Ref<engine::Button> _btnConfig;
    engine::Ref<engine::Button> _btnCancel;
    engine::Ref<engine::Text> _txtContent;
    engine::Ref<engine::Node> ImgMask;
};
