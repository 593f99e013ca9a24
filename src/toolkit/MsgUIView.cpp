#include "toolkit/MsgUIView.h"

#include <fmt/format.h>

#include "util/LogMgr.h"

namespace {

constexpr size_t kKeptLines = 13;

}  // namespace

void MsgUIView::OnControlInit() { mContent = FindChildComponent<engine::Text>("Content"); }

void MsgUIView::OnShow(const Body* body) {
    UIView::OnShow(body);
    if (!body || body->Value.IsEmpty()) return;

    if (mContentList.size() == kKeptLines) mContentList.pop_front();
    mContentList.push_back(body->ValueString());
    LogMgr::Ins().LogGreen(mContentList.back());

    std::string lines = fmt::to_string(fmt::join(mContentList, "\n"));
    if (!lines.empty()) mContent->SetText(std::move(lines));
}
