// Character list, creation, selection and entry, and the character requests made in the world.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/Senders/RequestPlayer.h"

#include <cstring>
#include <string_view>

namespace
{
constexpr RequestRow kChangeSlot =
    QM_REQUEST(3, 6, CHARACTER_CHANGE_SLOT, "send_eSUB_CMD_CHARACTER_CHANGE_SLOT : [%d] -> [%d]");
constexpr RequestRow kSelectCharacter = QM_REQUEST(3, 19, SELECT_CHARACTER_REQ);
// SendPassword takes this row or the next one, so the two password requests differ only in their
// row.
constexpr RequestRow kSecondPassword = QM_REQUEST(3, 23, SECOND_PASSWORD, nullptr, 2, Request::kSecret);
constexpr RequestRow kTradePassword = QM_REQUEST(3, 24, TRADE_PASSWORD, nullptr, 2, Request::kSecret);
constexpr RequestRow kUpdateCutscene =
    QM_REQUEST(3, 25, CHARACTER_UPDATE_CUTSCENE, "eSUB_CMD_CHARACTER_UPDATE_CUTSCENE");
constexpr RequestRow kChangeServer = QM_REQUEST(3, 96, CHARATER_CHANGE_SERVER);

} // namespace

bool CQMSocket::send_eSUB_CMD_CHARACTER_CHANGE_SLOT(uint8_t sourceSlot, uint8_t targetSlot)
{
    // The slots are widened to int32_t to match the %d fields of the row's log format; the record
    // itself carries the single bytes.
    return SendLogged(kChangeSlot, LogArgs(int32_t{sourceSlot}, int32_t{targetSlot}),
                      STCharSlotChangeInfo{{}, sourceSlot, targetSlot});
}

bool CQMSocket::send_eSUB_CMD_SELECT_CHARACTER_REQ(const STCharInfo& character)
{
    // The character and its id are stored before the send, so they stay set even when Send returns
    // false.
    KeepOwnCharacter(character);
    m_ownCharacterId = static_cast<int32_t>(character.charId);
    STSelectCharInfo selection;
    selection.charId = character.charId;
    selection.loginFlag = m_loginFlag;
    return Send(kSelectCharacter, selection);
}

// Expects a writable buffer: one mode byte, then a null-terminated password. A null buffer is
// logged under the row's name and nothing is sent.
bool CQMSocket::SendPassword(const RequestRow& row, char* modeAndPassword)
{
    if (!modeAndPassword)
    {
        CDebugLog::GetInstance()->ShowLog(0, "%s>> No password buffer", row.name);
        return false;
    }
    char* text = modeAndPassword + 1;
    // A zero mode byte means an empty password. The text is then not measured, because a buffer
    // holding just an empty string ends at that byte and strlen would read past it. The bytes 1,
    // 'a', 'b', 0 give mode 1 and length 2.
    const size_t length = modeAndPassword[0] == '\0' ? 0 : std::strlen(text);
    const std::string_view password(text, length);
    const bool sent = Send(row, static_cast<uint8_t>(modeAndPassword[0]), Rec::Text<Rec::kAnyLength>(password));
    // The view points into the caller's buffer, so wiping has to wait until Send is done. It
    // happens whether or not the send succeeded, so a retry needs the password filled in again.
    WipeSecret(text, length);
    return sent;
}

bool CQMSocket::send_eSUB_CMD_SECOND_PASSWORD(char* modeAndPassword)
{
    return SendPassword(kSecondPassword, modeAndPassword);
}

bool CQMSocket::send_eSUB_CMD_TRADE_PASSWORD(char* modeAndPassword)
{
    return SendPassword(kTradePassword, modeAndPassword);
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_UPDATE_CUTSCENE(uint8_t state, const char* cutsceneName)
{
    const int32_t player = RequestPlayer::LocalId();
    // A negative local id goes out as 0; a plain cast would turn -1 into 4294967295. A null name
    // is sent as an empty text.
    return Send(kUpdateCutscene, STCutsceneStateInfo{player < 0 ? 0u : static_cast<uint32_t>(player), state,
                                                     cutsceneName ? cutsceneName : ""});
}

bool CQMSocket::send_eSUB_CMD_CHARATER_CHANGE_SERVER(int32_t first, int32_t, uint8_t flag)
{
    // The server takes the account from the socket, whatever the caller held.
    const bool sent = Send(kChangeServer, first, m_accountKey, flag);
    // No movement reports until the player stands in the other server's world.
    RequestPlayer::StopPositionSync();
    // Position sync has been stopped by now on either result.
    return sent;
}

#include "GameClient/Network/Senders/CharacterSenders.inc"
