#include "GameClient/UI/OutGame/OutGameWebLink.h"

#include <string>

#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Shell.h"
#include "Platform/OS/TextConvert.h"

namespace
{
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
    {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsWebAddress(std::string_view address)
{
    size_t hostStart = 0;
    if (StartsWithNoCase(address, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(address, "http://"))
        hostStart = 7;
    else
        return false;
    if (address.size() == hostStart || address[hostStart] == '/') return false;
    for (const char c : address)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '"') return false;
    }
    return true;
}
} // namespace

bool OpenWebLink(std::u16string_view link)
{
    const std::string address = OS::Utf16ToUtf8(link);
    if (!IsWebAddress(address))
    {
        CDebugLog::GetInstance()->ShowLog(0, "OpenWebLink>> Not a web address (%u characters)",
                                          static_cast<uint32_t>(link.size()));
        return false;
    }
    return OS::ShellExecute("open", address, "", OS::kSwShowNormal);
}
