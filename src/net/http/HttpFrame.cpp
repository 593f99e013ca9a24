#include "net/http/HttpFrame.h"

#include "net/crypto/Ciphers.h"
#include "net/http/HttpMessages.h"
#include "util/LogMgr.h"
#include "util/StringUtils.h"

namespace Vorn::NetWork {

using Utilities::StringUtils, Utilities::XConvert;

std::string CHttpUpperPacker::Pack(std::string_view oriData, int iType) const {
    const std::string head = *XConvert::ToByte(CHttpMsgHead{iType});
    return std::string(oriData).replace(0, head.size(), head);
}

std::optional<std::string> CHttpUpperPacker::UnPack(std::string_view oriData, int& iType) const {
    iType = 0;
    return std::string(oriData);
}

std::optional<std::string> CHttpDefCryptor::EnCrypt(std::string oriData) const {
    if (!m_bEnableCrypt) return oriData;
    if (oriData.size() < sizeof(CHttpMsgHead::iMsgType)) return std::nullopt;

    if (m_iGameID > 0 && oriData[2] == 0 && oriData[3] == 0) {
        oriData[2] = static_cast<char>(m_iGameID);
        oriData[3] = static_cast<char>(m_iGameID >> 8);
    } else if (m_iGameID > 0) {
        LogMgr::Ins().LogInfo("GetHttpMD5Packet:　msg game_id error.");
    }
    return oriData + Ciphers::MD5Encrypt32(oriData + m_szMD5Key);
}

std::string CHttpLowerPacker::Pack(std::string_view oriData, int) const {
    return StringUtils::Bytes2HexString(oriData);
}

std::optional<std::string> CHttpLowerPacker::UnPack(std::string_view oriData, int& iType) const {
    iType = 0;
    return StringUtils::ParseHex(oriData);
}

}  // namespace Vorn::NetWork
