// The last lines that the network reported, for a developer who watches a device. No scene registers it;
// its template is "Templates/View/MsgView".
#pragma once

#include <deque>
#include <string>

#include "engine/ui/Text.h"
#include "kernel/UIView.h"

class MsgUIView : public UIView {
public:
    using UIView::UIView;

    void OnControlInit() override;
    // The body's value, if there is one, becomes the newest line.
    void OnShow(const Body* body) override;
    bool IsRepeat() const override { return true; }

private:
    engine::Ref<engine::Text> mContent;
    std::deque<std::string> mContentList;
};
