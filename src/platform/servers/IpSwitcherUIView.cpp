#include "platform/servers/IpSwitcherUIView.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "engine/ui/InputField.h"
#include "game/menus/MenuActions.h"
#include "net/tcp/GameNetMgr.h"
#include "toolkit/DarvekExtensions.h"
#include "toolkit/TipsMediator.h"
#include "util/StringUtils.h"

using namespace engine;
using Qv::Kernal::GameNetMgr;

namespace {

constexpr int kDotsInAddress = 3;

void Close() { menus::Notify(menus::Screens::HIDE_LG_IpSwitcher_VIEW); }

int PortOrZero(std::string_view text) {
    const int64_t number = Vorn::Utilities::StringUtils::ParseInteger(text).value_or(0);
    return std::in_range<uint16_t>(number) ? static_cast<int>(number) : 0;
}

void SwitchTo(const std::string& address, const std::string& port) {
    if (std::count(address.begin(), address.end(), '.') != kDotsInAddress) {
        return TipsMediator::Show("输入正确的IP");
    }
    // A refused row changes nothing, so the next reconnect still finds the server in use.
    const int number = PortOrZero(port);
    if (number == 0) return TipsMediator::Show("输入正确的端口");
    AppBaseDataVO& data = AppBaseDataVO::Ins();
    data.LoginIp = address;
    data.LoginPort = number;

    GameNetMgr::Ins()->Disconnect();
    GameNetMgr::Ins()->Reconnect();
    Close();
    TipsMediator::Show(fmt::format("切换IP：{}端口：{}", data.LoginIp, data.LoginPort));
}

void SetUpRow(const Ref<Node>& row, const ServerAddress& preset) {
    const Ref<InputField> address = row->Find("Ip")->Get<InputField>();
    const Ref<InputField> port = row->Find("Port")->Get<InputField>();
    address->SetText(preset.address);
    port->SetText(std::to_string(preset.port));
    DarvekExtensions::AddListener(row->Find("Button")->Get<Button>(),
                                  [address, port] { SwitchTo(address->GetText(), port->GetText()); });
}

}  // namespace

IpSwitcherUIView::IpSwitcherUIView(int viewId, Ref<Node> viewRoot, Ref<UIMgrBehaviour> behaviour)
    : DimmingPopUIView(viewId, std::move(viewRoot), std::move(behaviour)) {
    const auto& presets = Settings::Ins().serverPresets;
    SetUpRow(FindChildObject("Content/ServerA"), presets.a);
    SetUpRow(FindChildObject("Content/ServerB"), presets.b);
    SetUpRow(FindChildObject("Content/ServerC"), presets.c);
    SetUpRow(FindChildObject("Content/WaiWang"), presets.external);
}

void IpSwitcherUIView::OnRegControlEvent() {
    DimmingPopUIView::OnRegControlEvent();
    DarvekExtensions::AddListener(FindChildComponent<Button>("CloseBtn"), Close);
}
