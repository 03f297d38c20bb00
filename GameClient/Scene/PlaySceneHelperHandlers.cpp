// The play scene's handlers of the helper messages (main 39): the own helper list, summons and dismissals, new
// helpers, their extra stats, the support reward and the auto-summon switch. The helper data live in
// CHelperDatacontroller; the helper dialog redraws while it is shown.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CommunityFriendInfo.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr uint16_t kHelperLeftLine = 21535;
constexpr uint16_t kSupportRewardLine = 21551;
constexpr int32_t kHelperChatChannel = 7;
constexpr int32_t kHelperChatColour = 4;
// A friend's support of an own helper ended: the line, and the names of the two support kinds.
constexpr uint16_t kSupportEndedLine = 21533;
constexpr uint16_t kAttackSupportText = 21544;
constexpr uint16_t kDefenceSupportText = 21545;
constexpr int32_t kNewHelperHelpPopup = 317;
// The effect a summoned helper shows where the server has put it.
constexpr uint16_t kHelperPlacedEffect = 2005;

void Log(const char* line)
{
    CDebugLog::GetInstance()->ShowLog(2, "%s", line);
}

// The helper dialog's list and detail, while it is shown.
void RedrawHelpers(HelperInfoDialog_cl* dialog)
{
    if (!dialog || !dialog->IsOpen()) return;
    dialog->RefreshList();
    dialog->RefreshDetail();
}

// A summoned helper's monster, when it is in the world, shows whose it is, takes the summoner's level, gets its
// overhead plate and joins the party frame, which is drawn again, and the map.
void ShowSummonedMonster(const CHelperDatacontroller::FriendHelper& helper)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMonster* monster = objects ? objects->GetMonster(helper.objectId) : nullptr;
    if (!monster || !monster->IsSupportCompanion()) return;
    const std::u16string name = CHelperDatacontroller::SummonedName(OS::Utf8ToUtf16(monster->GetName()), helper.name);
    monster->SetNameW(name.c_str());
    monster->SetLevel(helper.level);
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->CreateMonsterTarget(helper.objectId, 1, 0);
    CParty& party = CParty::GetInstance();
    party.AddHelperMember(*monster);
    party.RefreshPartyUI();
    CMapDataManager::GetInstance().AddMapIcon(*monster);
}
} // namespace

void PlayScene::receive_eSUB_CMD_HELPER_LIST_LOAD(XPacket& packet)
{
    STHelperListInfo list;
    if (!ReadRecord(packet, list)) return;
    CHelperDatacontroller::GetInstance().LoadHelperList(list);
    if (auto* dialog = FindDialog<HelperInfoDialog_cl>())
    {
        dialog->SetSelectedHelperId(0);
        RedrawHelpers(dialog);
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_HELPER_LIST_LOAD helpers(%d) auto(%d)",
                                      static_cast<int32_t>(list.helpers.size()), list.tail != 0 ? 1 : 0);
}

void PlayScene::receive_eSUB_CMD_HELPER_SUMMON(XPacket& packet)
{
    STHelperSummonInfo summon;
    if (!ReadRecord(packet, summon)) return;
    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    const auto helperId = static_cast<uint32_t>(summon.value2);
    if (summon.summon == 0)
    {
        const CHelperDatacontroller::FriendHelper* leaving = helpers.FindSummonedHelper(helperId);
        if (leaving && !leaving->name.empty())
            AddChatLine(FormatUIString(kHelperLeftLine, {leaving->name}), kHelperChatChannel, kHelperChatColour);
        CParty::GetInstance().RemovePartyHelper(helperId);
    }
    if (const CHelperDatacontroller::FriendHelper* summoned = helpers.ReceiveSummon(summon))
        ShowSummonedMonster(*summoned);
    RedrawHelpers(FindDialog<HelperInfoDialog_cl>());
    if (const QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>()) quickSlots->UpdateHelperSummonInfo();
    CDebugLog::GetInstance()->ShowLog(2, "eSUB_CMD_HELPER_SUMMON summoner(%d) helper(%d) summoned(%d)", summon.value1,
                                      summon.value2, summon.summon);
}

void PlayScene::receive_eSUB_CMD_HELPER_ADD(XPacket& packet)
{
    STHelperInfo helper;
    if (!ReadRecord(packet, helper)) return;
    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    helpers.AddHelper(helper);
    helpers.SortByOrder();
    RedrawHelpers(FindDialog<HelperInfoDialog_cl>());
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kNewHelperHelpPopup);
    Log("eSUB_CMD_HELPER_ADD");
}

void PlayScene::receive_eSUB_CMD_HELPER_USER_STAT_UPDATE(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_USER_STAT_UPDATE");
    STHelperStatUpdate update;
    if (!ReadRecord(packet, update)) return;
    CHelperDatacontroller::GetInstance().UpdateUserStats(update);
    if (auto* dialog = FindDialog<HelperInfoDialog_cl>(); dialog && dialog->IsOpen()) dialog->RefreshDetail();
}

// The support reward: the registration window asks again and sounds the reward; the chat says it was handed out.
void PlayScene::receive_eSUB_CMD_HELPER_SUPPORT_REWARD(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_SUPPORT_REWARD");
    STIntResult reward;
    if (!ReadRecord(packet, reward)) return;
    if (auto* dialog = FindDialog<HelperRegisterDialog_cl>()) dialog->OnSupportReward();
    AddChatLine(GetUIString(kSupportRewardLine), kHelperChatChannel, kHelperChatColour);
}

void PlayScene::receive_eSUB_CMD_HELPER_AUTO_SUMMON(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_AUTO_SUMMON");
    STIntByteResult autoSummon;
    if (!ReadRecord(packet, autoSummon)) return;
    const bool on = autoSummon.result != 0;
    CHelperDatacontroller::GetInstance().SetAutoSummon(on);
    auto* dialog = FindDialog<HelperInfoDialog_cl>();
    if (dialog && dialog->IsOpen()) dialog->ReceiveAutoSummon(on);
}

void PlayScene::receive_eSUB_CMD_HELPER_SUPPORT_INFO(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_SUPPORT_INFO");
    STHelperSupportInfo support;
    if (!ReadRecord(packet, support)) return;
    if (auto* dialog = FindDialog<HelperRegisterDialog_cl>())
        dialog->OnSupportInfo(support);
    else
        CHelperDatacontroller::GetInstance().SetSupportInfo(&support);
}

// The offer is registered; the reply's own copy of it is not used, the dialog asks again.
void PlayScene::receive_eSUB_CMD_HELPER_SUPPORT_REGISTER(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_SUPPORT_REGISTER");
    STHelperSupportRegisterInfo registered;
    if (!ReadRecord(packet, registered)) return;
    if (auto* dialog = FindDialog<HelperRegisterDialog_cl>()) dialog->OnSupportRegister();
}

void PlayScene::receive_eSUB_CMD_HELPER_SUPPORT_LIST(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_SUPPORT_LIST");
    STHelperSupportList list;
    if (!ReadRecord(packet, list)) return;
    if (auto* dialog = FindDialog<HelperInfoDialog_cl>())
        dialog->ReceiveSupportList(list);
    else
        CHelperDatacontroller::GetInstance().SetSupportList(list.entries);
}

void PlayScene::receive_eSUB_CMD_HELPER_EQUIP(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_EQUIP");
    STHelperEquipInfo equip;
    if (!ReadRecord(packet, equip)) return;
    if (auto* dialog = FindDialog<HelperInfoDialog_cl>())
        dialog->ReceiveEquip(equip.helper);
    else
        CHelperDatacontroller::GetInstance().UpdateHelper(equip.helper);
}

// The support helper's new equipment: the own helper of that id takes it.
void PlayScene::receive_eSUB_CMD_HELPER_SUPPORT_EQUIP(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_SUPPORT_EQUIP");
    STHelperSupportEquipInfo equip;
    if (!ReadRecord(packet, equip)) return;
    if (auto* dialog = FindDialog<HelperInfoDialog_cl>())
        dialog->ReceiveSupportEquip(equip);
    else
        CHelperDatacontroller::GetInstance().UpdateSupportEquip(equip);
}

void PlayScene::receive_eSUB_CMD_HELPER_UPDATE_INFO(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_UPDATE_INFO");
    STHelperInfo info;
    if (!ReadRecord(packet, info)) return;
    const CHelperDatacontroller::OwnHelper* own = CHelperDatacontroller::GetInstance().FindHelper(info.helperId);
    if (own && own->info.value1 != 0 && info.value1 == 0)
        if (const CommunityFriendInfo* partner =
                CCommunityManager::GetInstance().FindFriend(static_cast<uint32_t>(own->info.value1)))
        {
            const std::u16string kind = GetUIString(own->info.value2 == 0 ? kAttackSupportText : kDefenceSupportText);
            AddChatLine(FormatUIString(kSupportEndedLine, {kind, partner->name}), kHelperChatChannel,
                        kHelperChatColour);
        }
    if (auto* dialog = FindDialog<HelperInfoDialog_cl>())
        dialog->ReceiveUpdateInfo(info);
    else
        CHelperDatacontroller::GetInstance().UpdateHelper(info);
}

// The server puts a summoned helper where it stands for everybody; other objects are left where they are.
void PlayScene::receive_eSUB_CMD_HELPER_SYNC_POS(XPacket& packet)
{
    uint32_t objectId = 0;
    hkvVec3 position;
    if (!packet.Read(objectId) || !packet.Read(position.x) || !packet.Read(position.y) || !packet.Read(position.z))
        return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (CMonster* helper = objects ? objects->GetMonster(objectId) : nullptr; helper && helper->IsSupportCompanion())
    {
        helper->SetPosition_ForLua(position);
        helper->AttachResVFX(kHelperPlacedEffect);
    }
    Log("eSUB_CMD_HELPER_SYNC_POS");
}

void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_FRIEND_POINT(XPacket& packet)
{
    Log("receive_eSUB_CMD_ITEM_UPDATE_FRIEND_POINT");
    STMoneyInfo points;
    if (!ReadRecord(packet, points)) return;
    if (CMyPlayer* me = MyPlayer()) me->Status().Wallet().SetFriendPoint(points.amount);
}

// The answer to the player's reorder of two helpers: the list takes the new places, and the hot-key bar the
// helper the summon key calls next.
void PlayScene::receive_eSUB_CMD_HELPER_CHANGE_ORDER(XPacket& packet)
{
    Log("receive_eSUB_CMD_HELPER_CHANGE_ORDER");
    STHelperOrderInfo order;
    if (!ReadRecord(packet, order) || order.result != 0) return;
    if (auto* dialog = FindDialog<HelperInfoDialog_cl>())
        dialog->ReceiveChangeOrder(order);
    else
        CHelperDatacontroller::GetInstance().ChangeOrder(order);
    if (const QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>()) quickSlots->UpdateHelperSummonInfo();
}
