#pragma once
// The one check for every server that a message names as the next peer to connect to (a battle zone, a game
// server after a hand-over): the host must be well formed, the port not 0 and the host one of the servers the
// configuration names. Start-up gives the configured hosts; every refusal and every accepted hand-over is logged
// with the caller's name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ServerPeerCheck
{
public:
    static ServerPeerCheck& GetInstance();

    // A host name or dotted address of letters, digits, '.' and '-' (1 to 253 characters), neither starting
    // nor ending with a dot or a dash.
    static bool IsWellFormedHost(std::string_view host);

    // Adds a host of the configuration; a malformed one is refused with a log line, one given twice is kept once.
    bool AddConfiguredHost(std::string_view host);
    void ClearConfiguredHosts() { m_hosts.clear(); }
    const std::vector<std::string>& GetConfiguredHosts() const { return m_hosts; }

    // Whether the client may connect to the named peer; logs the refusal, or the accepted hand-over, naming
    // the caller.
    bool Accepts(std::string_view host, uint16_t port, const char* caller) const;

private:
    bool IsConfigured(std::string_view host) const;

    std::vector<std::string> m_hosts;
};
