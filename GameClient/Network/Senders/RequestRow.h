#pragma once
// One request the client sends, as a row: its command pair, the sender's name, what it logs and the guards
// and effects that the common send path applies. A sender that only passes its arguments on is itself one line
// of its family's list (below); a sender written by hand builds its fields and sends them with its row.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Request
{
enum Flag : uint8_t
{
    kNoLog = 1 << 0,        // nothing is logged
    kLogsFirst = 1 << 1,    // the log line goes out before the packet is built
    kPendingGuard = 1 << 2, // not sent while its reply is pending; marks it pending once sent
    kMarksPending = 1 << 3, // marks its reply pending once sent, without asking first
    kSecret = 1 << 4,       // carries a password or a sign-in token: its fields are never logged, and the
                            // packet's bytes are wiped once it is handed over
    kLogsCommand = 1 << 5,  // the line logged after sending names the command alone ("eSUB_CMD_PARTY_INVITE"),
                            // without the sender's "send_"
};
} // namespace Request

struct RequestRow
{
    static constexpr std::string_view kSenderPrefix = "send_";

    uint8_t main = 0;
    uint8_t sub = 0;
    const char* name = "";      // the sender's own name, which leads every line it logs
    const char* log = nullptr;  // printf-style text logged after sending; null logs the own name
    int32_t level = 2;          // the log level of that line
    uint8_t flags = 0;          // Request::Flag bits

    constexpr const char* LogText() const
    {
        if (log)
            return log;
        return Has(Request::kLogsCommand) ? name + kSenderPrefix.size() : name;
    }
    constexpr bool Has(Request::Flag flag) const { return (flags & flag) != 0; }
};

// The pair and the name from one token: QM_REQUEST(2, 3, SERVER_LIST_REQ) names "send_eSUB_CMD_SERVER_LIST_REQ".
#define QM_REQUEST(main, sub, command, ...) RequestRow{main, sub, "send_eSUB_CMD_" #command __VA_OPT__(, ) __VA_ARGS__}
// A request that logs nothing, under its sender's own name: QM_UNLOGGED_REQUEST(4, 6, SendWorldLoadingComplete).
#define QM_UNLOGGED_REQUEST(main, sub, sender) RequestRow{main, sub, #sender, nullptr, 2, Request::kNoLog}

// A sender that only hands its arguments to CQMSocket::Send is one row of its family's list
// (Senders/<Family>Senders.inc); CQMSocket.h includes the lists to declare the senders, and each family's
// source includes its own list, after its helpers, to define them (RequestSend.h):
//
//     QM_SENDER(PARTY_KICK_OUT, 18, 4, (int32_t memberId), memberId)
//         bool send_eSUB_CMD_PARTY_KICK_OUT(int32_t memberId) sends (18, 4) with the field memberId and logs
//         its own name, "send_eSUB_CMD_PARTY_KICK_OUT", at level 2;
//     QM_FLAGGED_SENDER(PARTY_LEAVE, 18, 5, kLogsCommand, ())
//         the same with Request::Flag bits (here: logs "eSUB_CMD_PARTY_LEAVE");
//     QM_NAMED_SENDER(SendSkipTutorial, 4, 97, kNoLog, (int32_t value), value)
//         a sender that is not named after its command;
//     QM_LOGGED_SENDER(POST_DELETE_ALL, 32, 25, kLogsFirst, 2, "send_eSUB_CMD_POST_RECV_DEL", (uint8_t kind), kind)
//         a sender whose log line differs from its own name (its text as it stands) or is logged at another
//         level (nullptr keeps the own name);
//     QM_OWN_SENDER(bool SendMove(...))
//         declares a sender that its family's source writes by hand (guards, records built from objects, log
//         texts with arguments).
//
// The arguments after the parameter list are the fields in wire order, as Send takes them.

// True when every bit of the mask is set in the value.
bool IsFlagSet(uint8_t value, uint8_t mask);
// Overwrites a secret in memory so that it does not outlive its use.
void WipeSecret(void* data, std::size_t size);
