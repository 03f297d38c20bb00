/*
 * Decides whether a host and port named by a message may become the next connection. Configured
 * hosts pass a form check and are gathered in one shared list; Accepts then tests each named peer
 * against that list. The list must be filled before the first hand-over, because an empty one
 * refuses every host.
 */
#include "GameClient/Network/ServerPeerCheck.h"

#include <algorithm>

#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr size_t kMaxHostLength = 253;

// Plain ASCII ranges keep the result independent of the locale. A colon is not among them, so an
// IPv6 literal or a "host:port" text is malformed.
bool IsHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool SameHost(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal takes its length from a alone and would
    // otherwise read past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y)
                                              {
                                                  const auto lower = [](char c)
                                                  { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
                                                  return lower(x) == lower(y);
                                              });
}
} // namespace

ServerPeerCheck& ServerPeerCheck::GetInstance()
{
    static ServerPeerCheck check;
    return check;
}

bool ServerPeerCheck::IsWellFormedHost(std::string_view host)
{
    // The empty case has to leave here, since front() and back() below need at least one
    // character.
    if (host.empty() || host.size() > kMaxHostLength) return false;
    if (!std::all_of(host.begin(), host.end(), IsHostCharacter)) return false;
    const auto edge = [](char c) { return c == '.' || c == '-'; };
    return !edge(host.front()) && !edge(host.back());
}

bool ServerPeerCheck::AddConfiguredHost(std::string_view host)
{
    if (!IsWellFormedHost(host))
    {
        CDebugLog::GetInstance()->ShowLog(0, "ServerPeerCheck::AddConfiguredHost>> malformed host(%.*s)",
                                          static_cast<int>(std::min(host.size(), kMaxHostLength)), host.data());
        return false;
    }
    // A host that differs only in letter case counts as known: the first spelling stays, and the
    // call still returns true.
    if (!IsConfigured(host)) m_hosts.emplace_back(host);
    return true;
}

bool ServerPeerCheck::IsConfigured(std::string_view host) const
{
    return std::any_of(m_hosts.begin(), m_hosts.end(), [host](const std::string& known) { return SameHost(known, host); });
}

bool ServerPeerCheck::Accepts(std::string_view host, uint16_t port, const char* caller) const
{
    const char* reason = nullptr;
    // The first failing test names the reason, so a malformed host with port 0 is logged as
    // "malformed host".
    if (!IsWellFormedHost(host))
        reason = "malformed host";
    else if (port == 0)
        reason = "port 0";
    else if (!IsConfigured(host))
        reason = "host not configured";
    // A refused host may be longer than the limit: of 300 characters 253 are printed. The explicit
    // length is also needed because a string_view need not end in a null.
    const int shown = static_cast<int>(std::min(host.size(), kMaxHostLength));
    if (reason)
    {
        CDebugLog::GetInstance()->ShowLog(0, "%s>> refused peer(%.*s:%u): %s", caller ? caller : "", shown,
                                          host.data(), static_cast<unsigned>(port), reason);
        return false;
    }
    CDebugLog::GetInstance()->ShowLog(1, "%s>> hand-over to peer(%.*s:%u)", caller ? caller : "", shown, host.data(),
                                      static_cast<unsigned>(port));
    return true;
}
