#include "GameClient/Table/MD5HexString.h"

#include "Platform/GamePlugin/CDebugLog.h"

#include <openssl/evp.h>

std::string MD5HexString(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1)
    {
        CDebugLog::GetInstance()->ShowLog(0, "MD5HexString>> No MD5 digest of %zu bytes", text.size());
        return std::string();
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i)
    {
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0F]);
    }
    return hex;
}
