#include "GameClient/Table/MD5HexString.h"

#include "Platform/GamePlugin/CDebugLog.h"

#include <openssl/evp.h>

#include <memory>

namespace
{
// The digest is fetched from the crypto library once and its context kept by each thread: a digest named anew for
// every text is looked up in the library's tables and given a fresh context each time, which cost more than the
// digest of a short text (a table's trailer, a keep-alive reply) itself.
const EVP_MD* FetchedMd5()
{
    static const EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md5;
}

EVP_MD_CTX* ThreadDigestContext()
{
    thread_local const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    return context.get();
}

bool DigestMd5(std::string_view text, unsigned char* digest, unsigned int& length)
{
    const EVP_MD* md5 = FetchedMd5();
    EVP_MD_CTX* context = ThreadDigestContext();
    return md5 != nullptr && context != nullptr && EVP_DigestInit_ex2(context, md5, nullptr) == 1 &&
           EVP_DigestUpdate(context, text.data(), text.size()) == 1 &&
           EVP_DigestFinal_ex(context, digest, &length) == 1;
}
} // namespace

std::string MD5HexString(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!DigestMd5(text, digest, length))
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
