#include "platform/servers/NetWorkSiteMgr.h"

#include "config/AppBaseDataVO.h"
#include "config/PrefsKeyConstants.h"
#include "engine/ui/Text.h"
#include "resources/SimpleResMgr.h"
#include "toolkit/DarvekExtensions.h"
#include "toolkit/TipsMediator.h"
#include "util/HierarchyTool.h"
#include "util/PlayerPrefsHelper.h"

using namespace engine;

void NetWorkSiteMgr::Started() {
    // The file has no format yet, so the entries come from whoever calls `InitNetWorkSite`.
    SimpleResMgr::Ins().Load<TextAsset>("Text/NetWorkSiteConfig");
    DarvekExtensions::AddListener(GetNode()->Find("bg/closeBtn")->Get<Button>(),
                                  Bind(this, &NetWorkSiteMgr::Close));
}

void NetWorkSiteMgr::InitNetWorkSite(const std::vector<NetData>& netArray) {
    const Ref<Node> pattern = GetNode()->Find("bg/NetWorkListScorll/NetWorkListGroup/SiteItem");
    HierarchyTool::InstantiateCorrspondingCountGo(pattern, std::ssize(netArray));

    int index = 0;
    for (const NetData& site : netArray) {
        const Ref<Node> row = pattern->Parent()->Child(index++);
        row->Child(0)->Get<Text>()->SetText(fmt::format("{}:{}{}", site.ip, site.prot, site.desc));
        DarvekExtensions::AddListener(row->Get<Button>(), Guard(this, [this, site] { Pick(site); }));
    }
}

void NetWorkSiteMgr::Pick(const NetData& site) {
    AppBaseDataVO::Ins().LoginIp = site.ip;
    AppBaseDataVO::Ins().LoginPort = site.prot;
    PlayerPrefsHelper::SaveString(PrefsKeyConstants::LOGIN_IP, site.ip);
    PlayerPrefsHelper::SaveInt(PrefsKeyConstants::LOGIN_PORT, site.prot);
    TipsMediator::Show("切换成功IP：" + site.ip);
    Close();
}

void NetWorkSiteMgr::Close() { GetNode()->Destroy(); }
