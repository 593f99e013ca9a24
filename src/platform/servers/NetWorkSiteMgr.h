// A tester's list of login servers. The one that is picked serves the next connection and is stored for the
// next start; the list then destroys its node.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

struct NetData {
    std::string ip;
    // The port.
    int prot = 0;
    std::string desc;
};

class NetWorkSiteMgr : public engine::Component {
public:
    void InitNetWorkSite(const std::vector<NetData>& netArray);

protected:
    void Started() override;

private:
    void Pick(const NetData& site);
    void Close();
};
