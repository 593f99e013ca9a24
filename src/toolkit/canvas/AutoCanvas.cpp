#include "toolkit/canvas/AutoCanvas.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/scene/Fields.h"

using namespace engine;

namespace {

constexpr int kAboveEveryOrder = 100'000'000;
constexpr int kBelowEveryOrder = -1'000'000;

}  // namespace

void AutoCanvas::Describe(Fields& fields) {
    fields("m_fZDeep", m_fZDeep);
    fields("m_iGlobleOrder", m_iGlobleOrder);
    fields("m_iOrderReserved", m_iOrderReserved);
    fields("m_cvsContant", m_cvsContant);
}

void AutoCanvas::Created() {
    if (!m_cvsContant) m_cvsContant = GetNode()->GetAbove<AutoCanvasContant>();
    if (!m_cvsContant) Console::Error("AutoCanvas error m_cvsContant == null");
}

void AutoCanvas::Started() {
    CollectOrderInfo();
    m_bHasStart = true;
    Enabled();
}

void AutoCanvas::Enabled() {
    if (m_cvsContant && m_bHasStart) m_cvsContant->AddCanvas(this);
}

void AutoCanvas::Disabled() {
    if (m_cvsContant) m_cvsContant->RemoveCanvas(this);
}

void AutoCanvas::CollectOrderInfo() {
    const Ref<Node> node = GetNode();
    m_listCanvas = node->GetAllBelow<Canvas>(true);
    m_listSortingGroup = node->GetAllBelow<SortingGroup>(true);
    m_listPtcRender = node->GetAllBelow<Particles>(true);
    std::erase_if(m_listPtcRender, [](const Ref<Particles>& particles) {
        return static_cast<bool>(particles->GetNode()->GetAbove<SortingGroup>());
    });
}

int AutoCanvas::FreshAllOrder() {
    int low = kAboveEveryOrder;
    for (const Ref<Canvas>& canvas : m_listCanvas) {
        if (!canvas) continue;
        canvas->SetOverridesSorting(true);
        low = std::min(low, canvas->SortingOrder());
    }

    int highest = 0;
    const auto shift = [&](const auto& list) {
        for (const auto& sorted : list) {
            if (!sorted) continue;
            sorted->SetSortingOrder(m_iOrder + sorted->SortingOrder() - low);
            highest = std::max(highest, sorted->SortingOrder());
        }
    };
    shift(m_listCanvas);
    shift(m_listPtcRender);
    shift(m_listSortingGroup);
    return m_iMaxOrder = highest + m_iOrderReserved;
}

int AutoCanvas::ResetOrderInLayer(int iOrder) {
    if (iOrder == m_iOrder && m_iMaxOrder >= 0) return m_iMaxOrder;
    m_iOrder = iOrder;
    return FreshAllOrder();
}

void AutoCanvas::ResetPosZ(float fPosZ) { GetNode()->SetDepth(fPosZ); }

void AutoCanvasContant::AddCanvas(const Ref<AutoCanvas>& theCanvas) {
    auto& list = m_listAutoCanvas;
    if (std::find(list.begin(), list.end(), theCanvas) != list.end()) return;
    const auto lastNotAbove = std::find_if(list.rbegin(), list.rend(), [&](const Ref<AutoCanvas>& canvas) {
        return canvas->m_iGlobleOrder <= theCanvas->m_iGlobleOrder;
    });
    list.insert(lastNotAbove.base(), theCanvas);
    FreshCanvasOrder();
}

void AutoCanvasContant::RemoveCanvas(const Ref<AutoCanvas>& theCanvas) {
    std::erase(m_listAutoCanvas, theCanvas);
}

void AutoCanvasContant::FreshCanvasOrder() {
    int next = 0, highest = kBelowEveryOrder;
    float depth = 0;
    for (const Ref<AutoCanvas>& canvas : m_listAutoCanvas) {
        if (canvas->m_iGlobleOrder > highest) next = highest = canvas->m_iGlobleOrder;
        next = canvas->ResetOrderInLayer(next) + 1;
        canvas->ResetPosZ(depth);
        depth -= canvas->m_fZDeep;
    }
}
