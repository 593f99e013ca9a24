// The three stages that make a gateway frame of a record's image: the id, the signature, the hex text.
#pragma once

#include "net/http/NetInterfaces.h"

namespace Vorn::NetWork {

// Writes the message id over the image's first four bytes.
class CHttpUpperPacker : public INetPacker {
public:
    std::string Pack(std::string_view oriData, int iType) const override;
    std::optional<std::string> UnPack(std::string_view oriData, int& iType) const override;
};

// While it is enabled, appends the MD5 of the frame and the signing constant.
class CHttpDefCryptor : public ICryptor {
public:
    explicit CHttpDefCryptor(std::string signingConstant = {}) : m_szMD5Key(std::move(signingConstant)) {}

    std::optional<std::string> EnCrypt(std::string oriData) const override;
    std::string DeCrypt(std::string oriData) const override { return oriData; }
    bool IsCryptEnable() const override { return m_bEnableCrypt; }
    void EnableCrypt(bool bEnable) override { m_bEnableCrypt = bEnable; }

    // One above 0 goes into the upper half of a signed frame's message id.
    void SetGameID(int id) { m_iGameID = id; }
    int GetGameID() const { return m_iGameID; }

private:
    bool m_bEnableCrypt = false;
    int m_iGameID = 0;
    std::string m_szMD5Key;
};

class CHttpLowerPacker : public INetPacker {
public:
    std::string Pack(std::string_view oriData, int iType) const override;
    std::optional<std::string> UnPack(std::string_view oriData, int& iType) const override;
};

}  // namespace Vorn::NetWork
