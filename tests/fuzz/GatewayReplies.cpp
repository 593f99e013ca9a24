// The replies of the gateway and of the interface server. The first letter says which, and a capital that the
// rest is as on the wire. After a small letter it is the JSON inside, which mutations of the wire seldom
// reach.
#include <nlohmann/json.hpp>

#include "fuzz/Fuzzer.h"
#include "net/crypto/Ciphers.h"
#include "net/http/HttpFrame.h"
#include "net/http/RecordUserLog.h"
#include "net/http/VoInterfaceData.h"
#include "net/tcp/BufferHelp.h"
#include "util/TextEncoding.h"

using namespace Vorn::NetWork;

namespace {

constexpr auto kKey = "12345678";

std::string GatewayText(std::string_view json) {
    Qv::Kernal::BufferHelp frame;
    frame.WriteInt(static_cast<int>(json.size()));
    frame.WriteBytes(json);
    return CHttpLowerPacker().Pack(frame.ToArray(), 0);
}

bool ReadGateway(std::string_view text) {
    int type = 0;
    const auto bytes = CHttpLowerPacker().UnPack(TextEncoding::ValidUtf8(text), type);
    RecordUserLogRes reply;
    if (!bytes || !reply.Decode(*bytes)) return false;
    Require(reply.ret == ResMsg::RET_OK || reply.errInfo, "a refusal has a reason");
    return true;
}

bool ReadInterface(std::string_view text) try {
    VoInterfaceData::Parse(Ciphers::DESDecrypt(text, kKey));
    return true;
} catch (const std::exception&) {
    return false;
}

}  // namespace

bool Feed(std::string_view input) {
    switch (TakeByte(input)) {
        case 'G': return ReadGateway(input);
        case 'g': return ReadGateway(GatewayText(input));
        case 'I': return ReadInterface(input);
        case 'i': return ReadInterface(Ciphers::DESEncrypt(input, kKey));
    }
    return false;
}

std::vector<std::string> Seeds() {
    return {"G" + GatewayText(R"({"ret":0})"),
            R"(g{"ret":"-7","errInfo":{"why":["\u7f51\ud83c\udf38",1e3,null]}})",
            "I" + Ciphers::DESEncrypt(R"({"ret_code":0})", kKey),
            R"(i{"ret_code":2,"ret_message":"稍后","ret_data":{"list":[true,0.5]}})"};
}
