// The play scene's handlers of the event messages (main 42): the values the server hands to the game script, and
// the world event's messages (subs 34 to 37): the event's whole state, a registration of the character's with its
// confirmation box, a received reward and today's reward, each redrawing what it changed in the world event window.
#include <string>

#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Quest/WorldEventDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// "{0}" registered: "{1}" the amount.
constexpr uint16_t kRegisteredPopup = 60630;
constexpr const char* kLuaValueHook = "OnLuaValue";

// The name of the item the current event takes; empty without the event's or the item's rows.
std::u16string RegisteredItemName(int32_t eventId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_world_event* event = tables ? tables->GetWorldEvent(static_cast<uint32_t>(eventId)) : nullptr;
    return event ? tables->GetItemName(event->registerItemId) : std::u16string();
}

} // namespace

// Each value reaches the game script only as a string argument of its hook, in the order sent; it is never run.
void PlayScene::receive_eSUB_CMD_EVENT_LUA_VALUES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_LUA_VALUES");
    STLuaValueList list;
    if (!ReadRecord(packet, list) || packet.HasError() || list.values.empty()) return;
    GameScriptManager& scripts = GameScriptManager::GetInstance();
    if (!scripts.HasMainFunction(kLuaValueHook))
    {
        CDebugLog::GetInstance()->ShowLog(0, "Lua Function '%s' have't exist.", kLuaValueHook);
        return;
    }
    for (const STLuaValue& value : list.values)
        scripts.ExecuteMainFunction(kLuaValueHook, {value.text});
}

void PlayScene::receive_eSUB_CMD_EVENT_WORLD_EVENT_INFO(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_WORLD_EVENT_INFO");
    STWorldEventInfo info;
    if (!ReadRecord(packet, info)) return;
    CWorldEventManager::GetInstance().SetEventInfo(info);
    if (const QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>()) menu->RefreshWorldEventButton();
    if (const WorldEventDialog_cl* dialog = FindDialog<WorldEventDialog_cl>()) dialog->RefreshAll();
}

void PlayScene::receive_eSUB_CMD_EVENT_WORLD_EVENT_REGISTER(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_WORLD_EVENT_REGISTER");
    STWorldEventRegisterInfo registered;
    if (!ReadRecord(packet, registered)) return;
    CWorldEventManager& events = CWorldEventManager::GetInstance();
    events.UpdateRegistration(registered.eventId, registered.worldAmount, registered.myAmount,
                              registered.registeredAmount, registered.dailyRewardState);
    if (const WorldEventDialog_cl* dialog = FindDialog<WorldEventDialog_cl>())
    {
        dialog->SetProgress();
        dialog->UpdateRewardStates();
        dialog->SetDailyRewardInfo();
        dialog->SetEnabledRegisterButton();
    }
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string name = RegisteredItemName(events.GetEventId());
    const std::u16string amount = OS::Utf8ToUtf16(std::to_string(registered.registeredAmount));
    box->OpenPopup(kRegisteredPopup, kRegisteredPopup, nullptr, name.c_str(), amount.c_str());
}

void PlayScene::receive_eSUB_CMD_EVENT_WORLD_EVENT_REWARD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_WORLD_EVENT_REWARD");
    STWorldEventRewardInfo reward;
    if (!ReadRecord(packet, reward)) return;
    CWorldEventManager::GetInstance().SetRewardReceived(reward.eventId, reward.value, reward.rewardId);
    // A reward of another event changes nothing, yet the window draws its tiers again.
    if (const WorldEventDialog_cl* dialog = FindDialog<WorldEventDialog_cl>()) dialog->UpdateRewardStates();
}

void PlayScene::receive_eSUB_CMD_EVENT_WORLD_EVENT_DAILY_REWARD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_WORLD_EVENT_DAILY_REWARD");
    STIntResult daily;
    if (!ReadRecord(packet, daily)) return;
    CWorldEventManager::GetInstance().SetDailyRewardReceived(daily.value);
    if (const WorldEventDialog_cl* dialog = FindDialog<WorldEventDialog_cl>()) dialog->SetDailyRewardInfo();
}
