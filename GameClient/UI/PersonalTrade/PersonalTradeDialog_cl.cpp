#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"

#include <algorithm>
#include <string>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint8_t kAcceptAnswer = 1;
constexpr uint8_t kRefuseAnswer = 0;
} // namespace

bool PersonalTradeDialog_cl::IsLocalPlayer(uint32_t playerId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->GetMyPlayer() && objects->GetMyPlayerID() == playerId;
}

// The first button accepts; any other answer refuses, and the request is over.
void PersonalTradeDialog_cl::ShowTradeRequest(uint32_t requesterId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* requester = objects ? objects->GetPlayer(requesterId) : nullptr;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!requester || !box) return;
    m_partnerId = requesterId;
    m_tradeState = kStateRequested;
    const std::u16string name = requester->GetNameW();
    const std::string digits = std::to_string(kRequestCountdown);
    const std::u16string countdown(digits.begin(), digits.end());
    box->OpenPopup(kRequestBox, kRequestBox,
                   [this, requesterId](int32_t button)
                   {
                       const uint8_t answer = button == 0 ? kAcceptAnswer : kRefuseAnswer;
                       if (answer == kRefuseAnswer) m_tradeState = kStateNone;
                       CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_ACCEPT(static_cast<int32_t>(requesterId),
                                                                               answer);
                       return true;
                   },
                   name.c_str(), countdown.c_str());
}

void PersonalTradeDialog_cl::RequestTrade(uint32_t targetId)
{
    CDebugLog::GetInstance()->ShowLog(1, "PersonalTradeDialog_cl::RequestTrade(%u) partner(%u)", targetId, m_partnerId);
}

void PersonalTradeDialog_cl::BeginTrade()
{
    CDebugLog::GetInstance()->ShowLog(2, "PersonalTradeDialog_cl::BeginTrade(%u)", m_partnerId);
}

void PersonalTradeDialog_cl::ResetTrade(int32_t, int32_t)
{
    m_slots = {};
    m_checks = {};
    m_money = {};
}

bool PersonalTradeDialog_cl::AddTradeItem(const VUserInterfaceItem& slot)
{
    if (m_locked) return false;
    const int64_t serverId = slot.GetItem().serverId;
    for (size_t index = kSlotsPerSide; index < kSlotCount; ++index)
        if (m_slots[index].filled && m_slots[index].item.serverId == serverId) return false;
    return CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_UPDATE_ITEM(
        kTradeItemAdd, {static_cast<uint8_t>(slot.GetContainerKind()), static_cast<int16_t>(slot.GetContainerSlot())});
}

bool PersonalTradeDialog_cl::AddTradeItem(uint32_t ownerId, const STItemInfo& item,
                                          const std::vector<STSocketInfo>& sockets, const STBroochInfo& brooch)
{
    const size_t first = IsLocalPlayer(ownerId) ? kSlotsPerSide : 0;
    for (size_t index = first; index < first + kSlotsPerSide; ++index)
    {
        TradeSlot& slot = m_slots[index];
        if (slot.filled) continue;
        slot = {.filled = true, .item = item, .sockets = sockets, .brooch = brooch};
        return true;
    }
    CDebugLog::GetInstance()->ShowLog(0, "PersonalTradeDialog_cl::AddTradeItem>> No free slot for %u", ownerId);
    return false;
}

bool PersonalTradeDialog_cl::RemoveTradeItem(const STItemInfo& item)
{
    const auto slot = std::find_if(m_slots.begin(), m_slots.end(), [&item](const TradeSlot& s)
                                   { return s.filled && s.item.serverId == item.serverId; });
    if (slot == m_slots.end()) return false;
    *slot = {};
    ReleaseInventoryMark(item.serverId);
    return true;
}

void PersonalTradeDialog_cl::ReleaseInventoryMark(int64_t serverId)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const int32_t bagSlot = inventory ? inventory->FindSlotByServerId(serverId) : -1;
    if (bagSlot >= 0)
        if (VUserInterfaceItem* cell = inventory->SearchItemFromSlotIndex(bagSlot)) cell->SetInUseMark(0);
}

void PersonalTradeDialog_cl::Close()
{
    UIObjectOf::Close();
    if (InGamePanel_cl* panel = ::GetInGamePanel())
        panel->SetInventoryClickMode(InGamePanel_cl::kInventoryClickNormal);
    for (const TradeSlot& slot : m_slots)
        if (slot.filled) ReleaseInventoryMark(slot.item.serverId);
}

void PersonalTradeDialog_cl::SetCheck(uint32_t playerId, bool checked)
{
    m_checks[IsLocalPlayer(playerId) ? 1 : 0] = checked;
}

void PersonalTradeDialog_cl::SetTradeMoney(uint32_t playerId, int64_t money)
{
    m_money[IsLocalPlayer(playerId) ? 1 : 0] = money;
}
