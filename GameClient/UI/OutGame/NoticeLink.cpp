#include "GameClient/UI/OutGame/NoticeLink.h"

#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Shell.h"

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <string>

namespace
{
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}
} // namespace

bool IsOpenableNoticeLink(std::string_view url)
{
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // A host must follow the scheme.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F || c == '"';
    });
}

bool OpenNoticeLink(std::string_view url)
{
    if (!IsOpenableNoticeLink(url))
    {
        CDebugLog::GetInstance()->ShowLog(0, "OpenNoticeLink>> Refused link(%d)", static_cast<int32_t>(url.size()));
        return false;
    }
    return OS::ShellExecute("open", url, "", OS::kSwShowNormal);
}
