// The play scene's handlers of the NPC credit messages (main 3) and of the NPC shops' purchase counts (main 9):
// the credit of every credit NPC at login and as it changes, its daily reset, and the counts of limited shop
// items in the two count maps.
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
void ApplyCredit(const STNpcCreditInfo& credit, bool notify)
{
    const NpcCreditRecord record{.creditKey = credit.value1,
                                 .grade = credit.value2,
                                 .creditPoints = credit.value3,
                                 .creditCount = credit.value4,
                                 .value = credit.value5};
    CCustomerGradeMgr::GetInstance().OnNpcCredit(record.creditKey, record, notify);
}

// An open shop shows the counts it limits its items by.
void RefreshOpenShop()
{
    ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    if (IsOpenDialog(shop)) shop->RefreshItemList();
}

void SetShopCounts(const STShopStockList& list, void (CCustomerGradeMgr::*set)(int32_t, int16_t))
{
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    for (const STShopStockInfo& entry : list.stocks)
        (grades.*set)(entry.value1, entry.count);
}
} // namespace

// The credit of every credit NPC at login: what was kept goes, and nothing is announced.
void PlayScene::receive_eSUB_CMD_NPC_CREDIT_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_NPC_CREDIT_LOAD");
    STNpcCreditList list;
    if (!ReadRecord(packet, list)) return;
    CCustomerGradeMgr::GetInstance().ResetAll();
    for (const STNpcCreditInfo& credit : list.credits)
        ApplyCredit(credit, false);
}

// One NPC's credit changed: the chat tells what was gained.
void PlayScene::receive_eSUB_CMD_NPC_CREDIT_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_NPC_CREDIT_UPDATE");
    STNpcCreditInfo credit;
    if (!ReadRecord(packet, credit)) return;
    ApplyCredit(credit, true);
}

// The daily reset: every NPC's credit count starts again from 0.
void PlayScene::receive_eUSB_CMD_NPC_CREDIT_INIT(XPacket&)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eUSB_CMD_NPC_CREDIT_INIT");
    CCustomerGradeMgr::GetInstance().ResetCreditCounts();
}

// Both count maps anew: the first list's items and the second's.
void PlayScene::receive_eSUB_CMD_SHOP_ITEM_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_ITEM_LOAD");
    STShopStockList first;
    STShopStockList second;
    if (!ReadRecord(packet, first) || !ReadRecord(packet, second)) return;
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    grades.ResetShopItemCounts();
    grades.ResetShopItemCountsEx();
    SetShopCounts(first, &CCustomerGradeMgr::SetShopItemCount);
    SetShopCounts(second, &CCustomerGradeMgr::SetShopItemCountEx);
    RefreshOpenShop();
}

void PlayScene::receive_eSUB_CMD_SHOP_ITEM_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_ITEM_UPDATE");
    STShopStockInfo entry;
    if (!ReadRecord(packet, entry)) return;
    CCustomerGradeMgr::GetInstance().SetShopItemCount(entry.value1, entry.count);
    RefreshOpenShop();
}

// The count of an item of the second map; the log names it as the first map's update.
void PlayScene::receive_eSUB_CMD_SHOP_ITEM_UPDATE_EX(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_ITEM_UPDATE");
    STShopStockInfo entry;
    if (!ReadRecord(packet, entry)) return;
    CCustomerGradeMgr::GetInstance().SetShopItemCountEx(entry.value1, entry.count);
    RefreshOpenShop();
}

// The purchase counts of both maps start again from 0; the entries and their benefit marks stay.
void PlayScene::receive_eSUB_CMD_SHOP_ITEM_INIT(XPacket&)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_ITEM_INIT");
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    grades.ResetShopItemCounts();
    grades.ResetShopItemCountsEx();
    RefreshOpenShop();
}
