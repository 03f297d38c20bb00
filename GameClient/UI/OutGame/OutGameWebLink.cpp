/*
 * Checks addresses as plain text and hands accepted links to the platform's opener. A link is
 * converted to UTF-8 first, so the check and the opener see the same bytes. The shop rule only
 * answers whether an address matches the configured hosts; opening the page is left to the caller.
 */
#include "GameClient/UI/OutGame/OutGameWebLink.h"

#include <string>

#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Shell.h"
#include "Platform/OS/TextConvert.h"

namespace
{
char ToLower(char c)
{
    // Only A to Z are folded, so the comparison does not depend on the locale and other bytes must
    // match exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (ToLower(text[i]) != ToLower(prefix[i])) return false;
    return true;
}

constexpr std::string_view kSecureScheme = "https://";

bool HasOnlyAddressCharacters(std::string_view address)
{
    for (const char c : address)
    {
        const auto byte = static_cast<unsigned char>(c);
        // As an unsigned byte, the parts of a multi-byte UTF-8 character are 0x80 or more and
        // pass; a signed char would make them negative and refuse them as control characters.
        if (byte <= 0x20 || byte == 0x7F || c == '"') return false;
    }
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

} // namespace

bool IsWebAddress(std::string_view address)
{
    size_t hostStart = 0;
    if (StartsWithNoCase(address, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(address, "http://"))
        hostStart = 7;
    else
        return false;
    // The size is tested first, so the index stays inside the text when nothing follows the
    // scheme.
    if (address.size() == hostStart || address[hostStart] == '/') return false;
    return HasOnlyAddressCharacters(address);
}

bool OpenWebLink(std::u16string_view link)
{
    const std::string address = OS::Utf16ToUtf8(link);
    if (!IsWebAddress(address))
    {
        // The log gets the length of the link, not its text.
        CDebugLog::GetInstance()->ShowLog(0, "OpenWebLink>> Not a web address (%u characters)",
                                          static_cast<uint32_t>(link.size()));
        return false;
    }
    return OS::ShellExecute("open", address, "", OS::kSwShowNormal);
}

bool IsShopAddress(std::string_view address, std::string_view allowedHosts)
{
    if (!StartsWithNoCase(address, kSecureScheme) || !HasOnlyAddressCharacters(address)) return false;
    const std::string_view rest = address.substr(kSecureScheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
    if (host.empty() || host.find('@') != std::string_view::npos) return false;
    while (!allowedHosts.empty())
    {
        // The list is taken entry by entry with the spaces around each removed: "one, two" gives
        // "one", then "two".
        const size_t comma = allowedHosts.find(',');
        std::string_view allowed = allowedHosts.substr(0, comma);
        while (!allowed.empty() && allowed.front() == ' ')
            allowed.remove_prefix(1);
        while (!allowed.empty() && allowed.back() == ' ')
            allowed.remove_suffix(1);
        if (!allowed.empty() && EqualsNoCase(host, allowed)) return true;
        // The last entry has no comma; going on would add 1 to npos, which wraps to 0, and the
        // loop would never end.
        if (comma == std::string_view::npos) break;
        allowedHosts.remove_prefix(comma + 1);
    }
    return false;
}
