// Log-in, server choice, option upload, tutorial stage and channel requests.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Text/UIText.h"

#include <cstring>

namespace
{
// The client version the log-in request ends with.
constexpr int32_t kLoginClientVersion = 10000003;

// Marked kSecret because the request carries the password, as the password requests for characters
// are.
constexpr RequestRow kLogin = QM_REQUEST(2, 1, LOGIN_REQ, nullptr, 2, Request::kSecret);
constexpr RequestRow kServerList = QM_REQUEST(2, 3, SERVER_LIST_REQ);
constexpr RequestRow kServerConnect = QM_REQUEST(2, 5, SERVER_CONNECT_REQ);
constexpr RequestRow kEnterServer = QM_REQUEST(2, 19, ENTER_SERVER_REQ, "send_eSUB_CMD_ENTER_SERVER_REQ - [%d]");
constexpr RequestRow kTutorialStage =
    QM_REQUEST(1, 20, SYSTEM_TUTORIAL_STAGE, "send_eSUB_CMD_SYSTEM_TUTORIAL_STAGE : %d");

// A multibyte text of the system code page as wide text; a code-page byte never makes more than one character.
std::u16string ToWide(const char* text)
{
    if (!text)
        return {};
    // Reserves one unit per byte plus one for a terminator, so "abc" gets four. A multibyte
    // character needs fewer units than bytes, and the resize then trims the string to the count
    // the conversion returns.
    std::u16string wide(std::strlen(text) + 1, u'\0');
    wide.resize(MultiByteToWide(wide.data(), wide.size(), text));
    return wide;
}
} // namespace

bool CQMSocket::send_eSUB_CMD_LOGIN_REQ(const char* account, const char* password, const char* localAddress)
{
    const std::u16string wideAccount = ToWide(account);
    // Not const, unlike its two neighbours, because it is overwritten after the send.
    std::u16string widePassword = ToWide(password);
    const std::u16string wideAddress = ToWide(localAddress);
    const bool sent = Send(kLogin, Rec::WText<Rec::kAnyWideLength>(wideAccount),
                           Rec::WText<Rec::kAnyWideLength>(widePassword), Rec::WText<Rec::kAnyWideLength>(wideAddress),
                           kLoginClientVersion);
    // The size is given in bytes, not characters: eight characters are 16 bytes. It runs after
    // Send has used the text, whatever the result.
    WipeSecret(widePassword.data(), widePassword.size() * sizeof(char16_t));
    return sent;
}

bool CQMSocket::send_eSUB_CMD_SERVER_LIST_REQ()
{
    // Set before the send, so the state is 1 even when the request fails.
    m_serverListState = 1;
    return Send(kServerList, m_accountKey);
}

bool CQMSocket::send_eSUB_CMD_SERVER_CONNECT_REQ(int16_t serverId)
{
    // Remembered before sending, so a failed request still leaves this server number in place.
    m_serverNumber = serverId;
    return Send(kServerConnect, serverId);
}

bool CQMSocket::send_eSUB_CMD_ENTER_SERVER_REQ(int32_t accountKey, int16_t serverNumber)
{
    // Turned into a byte of 0 or 1 once, so that the log line and the request show the same value.
    const uint8_t flag = m_connectFlag ? 1 : 0;
    // The account key and server number come from the caller, the login id and the flag from the
    // socket.
    return SendLogged(kEnterServer, LogArgs(int32_t{flag}), accountKey, serverNumber, m_loginId, flag);
}

bool CQMSocket::send_eSUB_CMD_SYSTEM_TUTORIAL_STAGE(int32_t stage)
{
    // The stage is passed twice: once for the %d of the log format and once as the request's
    // content.
    return SendLogged(kTutorialStage, LogArgs(stage), stage);
}

#include "GameClient/Network/Senders/LoginSenders.inc"
