// Character list, creation, selection and entry, and the character requests made in the world.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/Senders/RequestPlayer.h"

#include <cstring>
#include <string_view>

namespace
{
constexpr RequestRow kCreateCharacter = QM_REQUEST(3, 1, CREATE_CHARACTER_REQ);
constexpr RequestRow kDeleteCharacter = QM_REQUEST(3, 2, DELETE_CHARACTER_REQ);
constexpr RequestRow kChangeSlot =
    QM_REQUEST(3, 6, CHARACTER_CHANGE_SLOT, "send_eSUB_CMD_CHARACTER_CHANGE_SLOT : [%d] -> [%d]");
constexpr RequestRow kCharacterList = QM_REQUEST(3, 17, CHARACTER_LIST_REQ);
constexpr RequestRow kSelectCharacter = QM_REQUEST(3, 19, SELECT_CHARACTER_REQ);
constexpr RequestRow kSecondPassword = QM_REQUEST(3, 23, SECOND_PASSWORD, nullptr, 2, Request::kSecret);
constexpr RequestRow kTradePassword = QM_REQUEST(3, 24, TRADE_PASSWORD, nullptr, 2, Request::kSecret);
constexpr RequestRow kUpdateCutscene =
    QM_REQUEST(3, 25, CHARACTER_UPDATE_CUTSCENE, "eSUB_CMD_CHARACTER_UPDATE_CUTSCENE");
constexpr RequestRow kEnterGameServer = QM_REQUEST(3, 33, ENTER_GAMESERVER_REQ);
constexpr RequestRow kLoadTitle = QM_REQUEST(3, 35, CHARACTER_LOAD_TITLE);
constexpr RequestRow kUpdateTitle = QM_REQUEST(3, 37, CHARACTER_UPDATE_TITLE);
constexpr RequestRow kCharacterInfo = QM_REQUEST(3, 49, CHARACTER_INFO_REQ);
constexpr RequestRow kCheckEnterMaze = QM_REQUEST(3, 64, CHARACTER_CHECK_ENTER_MAZE);
constexpr RequestRow kRevival = QM_REQUEST(3, 66, CHARACTER_REVIVAL, nullptr, 2, Request::kNoLog);
constexpr RequestRow kActionState = QM_REQUEST(3, 69, CHARACTER_ACTION_STATE, nullptr, 2, Request::kNoLog);
constexpr RequestRow kSpecialOptionList = QM_REQUEST(3, 71, CHARACTER_UPDATE_SPECIAL_OPTION_LIST);
constexpr RequestRow kRevival73 = QM_REQUEST(3, 73, CHARACTER_REVIVAL_73, nullptr, 2, Request::kNoLog);
constexpr RequestRow kChangeServer = QM_REQUEST(3, 96, CHARATER_CHANGE_SERVER);
constexpr RequestRow kSharePointReward = QM_REQUEST(3, 99, CHARACTER_GET_REWARD_SHARE_POINT);
constexpr RequestRow kAchieveReward = QM_REQUEST(3, 116, ACHIEVE_REWARD);
constexpr RequestRow kOtherCharacterInfo = QM_REQUEST(3, 117, OTHER_CHARACTER_INFO);
constexpr RequestRow kCommunity = QM_REQUEST(3, 119, CHARACTER_COMMUNITY);

} // namespace

bool CQMSocket::send_eSUB_CMD_CREATE_CHARACTER_REQ(const STCharInfo& character, int32_t appearance)
{
    return Send(kCreateCharacter, character, appearance);
}

bool CQMSocket::send_eSUB_CMD_DELETE_CHARACTER_REQ(int32_t characterId)
{
    return Send(kDeleteCharacter, characterId);
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_CHANGE_SLOT(uint8_t sourceSlot, uint8_t targetSlot)
{
    return SendLogged(kChangeSlot, LogArgs(int32_t{sourceSlot}, int32_t{targetSlot}),
                      STCharSlotChangeInfo{{}, sourceSlot, targetSlot});
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_LIST_REQ()
{
    return Send(kCharacterList, m_loginId);
}

bool CQMSocket::send_eSUB_CMD_SELECT_CHARACTER_REQ(const STCharInfo& character)
{
    m_ownCharacter = std::make_unique<STCharInfo>(character);
    m_ownCharacterId = static_cast<int32_t>(character.charId);
    STSelectCharInfo selection;
    selection.charId = character.charId;
    selection.loginFlag = m_loginFlag;
    return Send(kSelectCharacter, selection);
}

bool CQMSocket::SendPassword(const RequestRow& row, char* modeAndPassword)
{
    if (!modeAndPassword)
    {
        CDebugLog::GetInstance()->ShowLog(0, "%s>> No password buffer", row.name);
        return false;
    }
    char* text = modeAndPassword + 1;
    const size_t length = modeAndPassword[0] == '\0' ? 0 : std::strlen(text);
    const std::string_view password(text, length);
    const bool sent = Send(row, static_cast<uint8_t>(modeAndPassword[0]), Rec::Text<Rec::kAnyLength>(password));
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
    return Send(kUpdateCutscene, STCutsceneStateInfo{player < 0 ? 0u : static_cast<uint32_t>(player), state,
                                                     cutsceneName ? cutsceneName : ""});
}

bool CQMSocket::send_eSUB_CMD_ENTER_GAMESERVER_REQ(uint8_t entryFlag)
{
    return Send(kEnterGameServer,
                STEnterGameServerInfo{m_accountKey, m_ownCharacterId, m_worldKey, entryFlag, m_loginId});
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_LOAD_TITLE()
{
    return Send(kLoadTitle);
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_UPDATE_TITLE(int32_t a, int32_t b, int32_t c, int32_t d)
{
    return Send(kUpdateTitle, STTitleUpdateRequest{{a, b, c, d}});
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_INFO_REQ()
{
    return Send(kCharacterInfo, m_ownCharacterId, static_cast<uint8_t>(m_enterGameServer == 0 ? 1 : 0));
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_CHECK_ENTER_MAZE()
{
    return Send(kCheckEnterMaze);
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_REVIVAL(uint8_t kind)
{
    return Send(kRevival, m_ownCharacterId, kind);
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_ACTION_STATE(int16_t action, int16_t state)
{
    return Send(kActionState, action, state);
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_UPDATE_SPECIAL_OPTION_LIST(int32_t value)
{
    return Send(kSpecialOptionList, value);
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_REVIVAL_73()
{
    return Send(kRevival73);
}

bool CQMSocket::send_eSUB_CMD_CHARATER_CHANGE_SERVER(int32_t first, int32_t, uint8_t flag)
{
    // The server takes the account from the socket, whatever the caller held.
    const bool sent = Send(kChangeServer, first, m_accountKey, flag);
    // No movement reports until the player stands in the other server's world.
    RequestPlayer::StopPositionSync();
    return sent;
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_GET_REWARD_SHARE_POINT(int32_t kind, int32_t value)
{
    return Send(kSharePointReward, kind, value);
}

bool CQMSocket::send_eSUB_CMD_ACHIEVE_REWARD(int32_t achievementId)
{
    return Send(kAchieveReward, achievementId);
}

bool CQMSocket::send_eSUB_CMD_OTHER_CHARACTER_INFO(uint32_t characterId, uint8_t firstFlag, uint8_t secondFlag)
{
    return Send(kOtherCharacterInfo, STOtherCharInfoRequest{characterId, firstFlag, secondFlag});
}

bool CQMSocket::send_eSUB_CMD_CHARACTER_COMMUNITY(const STCharCommunityInfo& community)
{
    return Send(kCommunity, community);
}
