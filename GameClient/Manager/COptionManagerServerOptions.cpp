// The options that follow the player across machines: a 64-byte text block stored by the server. Byte 0 is
// the version digit; bytes 1 to 27 hold items 1 to 27, one decimal digit each; the rest is zero.
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Manager/IOptionWidgetView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace
{
constexpr char kServerOptionVersion = '5';
constexpr int32_t kCameraModeItem = 1;
// The version digit and one digit per item.
constexpr size_t kServerOptionDigits = 1 + COptionManager::kServerOptionItemCount;

// The option an item stands for: a number or a switch (stored as 1 only for the digit 1) of the control or
// the game options.
struct ServerItemRow
{
    int32_t CControlOption::*controlNumber = nullptr;
    uint8_t CControlOption::*controlFlag = nullptr;
    int32_t CGameOption::*gameNumber = nullptr;
    uint8_t CGameOption::*gameFlag = nullptr;
};

constexpr ServerItemRow ControlNumber(int32_t CControlOption::*member) { return {member, nullptr, nullptr, nullptr}; }
constexpr ServerItemRow ControlFlag(uint8_t CControlOption::*member) { return {nullptr, member, nullptr, nullptr}; }
constexpr ServerItemRow GameNumber(int32_t CGameOption::*member) { return {nullptr, nullptr, member, nullptr}; }
constexpr ServerItemRow GameFlag(uint8_t CGameOption::*member) { return {nullptr, nullptr, nullptr, member}; }

// Items 1 to 27 in order.
constexpr ServerItemRow kServerItems[COptionManager::kServerOptionItemCount] = {
    ControlNumber(&CControlOption::m_iCameraMode),
    ControlFlag(&CControlOption::m_byEvadeFromMoveKey),
    ControlFlag(&CControlOption::m_byCameraLookAtToAttack),
    GameNumber(&CGameOption::m_iCharacterNameShow),
    GameNumber(&CGameOption::m_iLeagueNameShow),
    GameNumber(&CGameOption::m_iCharacterTitleShow),
    GameFlag(&CGameOption::m_byNPCNameShow),
    GameNumber(&CGameOption::m_iMonsterNameShow),
    GameNumber(&CGameOption::m_iMonsterHPShow),
    GameNumber(&CGameOption::m_iChattingBubbleShow),
    GameFlag(&CGameOption::m_byMyDamageInfoShow),
    GameFlag(&CGameOption::m_byMyAttackInfoShow),
    GameFlag(&CGameOption::m_byAllyDamageInfoShow),
    GameFlag(&CGameOption::m_byAllyAttackInfoShow),
    GameFlag(&CGameOption::m_bySkillDitrctionCamera),
    GameFlag(&CGameOption::m_byCameraShake),
    GameNumber(&CGameOption::m_iCameraSensitivity),
    GameNumber(&CGameOption::m_iAkashicModeChange),
    GameNumber(&CGameOption::m_iSkillNavigation),
    GameFlag(&CGameOption::m_byCharacterStateDirection),
    GameNumber(&CGameOption::m_iWhisperMsgRecv),
    GameNumber(&CGameOption::m_iPersonalTradeRecv),
    GameNumber(&CGameOption::m_iPartyInviteRecv),
    GameNumber(&CGameOption::m_iLeagueInviteRecv),
    GameFlag(&CGameOption::m_byFriendRequestRecv),
    GameNumber(&CGameOption::m_iMyInfoPublic),
    GameNumber(&CGameOption::m_iMiniMapRotation),
};

bool IsServerOptionItem(int32_t item)
{
    return item >= 1 && item <= COptionManager::kServerOptionItemCount;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

void COptionManager::SetServerOptionItem(int32_t item, int32_t value)
{
    if (!IsServerOptionItem(item)) return;
    const ServerItemRow& row = kServerItems[item - 1];
    if (item == kCameraModeItem) value = 1;
    if (row.controlNumber) m_controlOption.*row.controlNumber = value;
    if (row.controlFlag) m_controlOption.*row.controlFlag = value == 1 ? 1 : 0;
    if (row.gameNumber) m_gameOption.*row.gameNumber = value;
    if (row.gameFlag) m_gameOption.*row.gameFlag = value == 1 ? 1 : 0;
}

int32_t COptionManager::GetServerOptionItemValue(int32_t item) const
{
    if (!IsServerOptionItem(item)) return 0;
    const ServerItemRow& row = kServerItems[item - 1];
    if (row.controlNumber) return m_controlOption.*row.controlNumber;
    if (row.controlFlag) return m_controlOption.*row.controlFlag != 0 ? 1 : 0;
    if (row.gameNumber) return m_gameOption.*row.gameNumber;
    return m_gameOption.*row.gameFlag != 0 ? 1 : 0;
}

std::string COptionManager::GetServerOptionItem(int32_t item) const
{
    return IsServerOptionItem(item) ? std::to_string(GetServerOptionItemValue(item)) : std::string();
}

std::array<char, COptionManager::kServerOptionTextSize> COptionManager::BuildServerOptionText() const
{
    std::array<char, kServerOptionTextSize> text{};
    text[0] = kServerOptionVersion;
    // One digit per item: a value outside 0 to 9 would spill into the items after it.
    for (int32_t item = 1; item <= kServerOptionItemCount; ++item)
        text[item] = static_cast<char>('0' + std::clamp(GetServerOptionItemValue(item), 0, 9));
    return text;
}

void COptionManager::ApplyServerOptionString(const char* text)
{
    if (!text) return;
    // A copy written by an older client, or none at all (an empty text), is replaced by this client's values.
    if (text[0] < kServerOptionVersion)
        SendLoginOptionUpdate();
    else
        ApplyServerOptionItems(text);
    RefreshMinimapRotation();
}

void COptionManager::ApplyServerOptionItems(const char* text)
{
    // A copy cut short or holding other characters would set items from its terminator or from text.
    for (size_t i = 0; i < kServerOptionDigits; ++i)
        if (!IsDigit(text[i])) return;
    for (int32_t item = 1; item <= kServerOptionItemCount; ++item)
        SetServerOptionItem(item, text[item] - '0');
}

void COptionManager::RefreshMinimapRotation() const
{
    if (m_optionWidgetView) m_optionWidgetView->LockMinimapCompass(!m_gameOption.IsMiniMapTurning());
}

namespace
{
STOptionInfo ToOptionBlock(const std::array<char, COptionManager::kServerOptionTextSize>& text)
{
    STOptionInfo block;
    static_assert(sizeof(block.values) == COptionManager::kServerOptionTextSize);
    std::memcpy(block.values.data(), text.data(), text.size());
    return block;
}
} // namespace

void COptionManager::SendLoginOptionUpdate() const
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_LOGIN_OPTION_UPDATE(ToOptionBlock(BuildServerOptionText()));
}

void COptionManager::SendOptionUpdate() const
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_OPTION_UPDATE(ToOptionBlock(BuildServerOptionText()));
}
