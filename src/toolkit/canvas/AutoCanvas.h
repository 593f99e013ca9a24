// A canvas that takes a range of draw orders and a depth from its container, and that container.
#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Particles.h"

class AutoCanvasContant;

class AutoCanvas : public engine::Component {
public:
    // The depth that it takes up in the stack.
    float m_fZDeep = 0;
    // The lowest order that it accepts.
    int m_iGlobleOrder = 0;
    // Orders kept free above its own.
    int m_iOrderReserved = 0;

    void CollectOrderInfo();
    // These shift everything below it alike, and answer the highest order taken, the reserve included.
    int FreshAllOrder();
    int ResetOrderInLayer(int iOrder);
    void ResetPosZ(float fPosZ);

    void Describe(engine::Fields& fields) override;

protected:
    void Created() override;
    void Started() override;
    void Enabled() override;
    void Disabled() override;

private:
    engine::Ref<AutoCanvasContant> m_cvsContant;
    int m_iOrder = 0;
    // Negative until computed.
    int m_iMaxOrder = -1;
    std::vector<engine::Ref<engine::SortingGroup>> m_listSortingGroup;
    std::vector<engine::Ref<engine::Particles>> m_listPtcRender;
    std::vector<engine::Ref<engine::Canvas>> m_listCanvas;
    bool m_bHasStart = false;
};

class AutoCanvasContant : public engine::Component {
public:
    void AddCanvas(const engine::Ref<AutoCanvas>& theCanvas);
    // The others keep their orders.
    void RemoveCanvas(const engine::Ref<AutoCanvas>& theCanvas);
    void FreshCanvasOrder();
    // Changes nothing: a canvas's place follows from its global order alone.
    void StickCanvas(const engine::Ref<AutoCanvas>&) {}

private:
    // By ascending global order, then by arrival.
    std::vector<engine::Ref<AutoCanvas>> m_listAutoCanvas;
};
