// The minimap's alarm column ("HelpAlarm"): the help alarm with its talk box, the daily and weekly mission
// alarms' clicks, the world-mode event's district alarm and the raid alarm. Every call does nothing while the
// movie has not handed the clip over.
#include <limits>
#include <string>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kDailyMissionButtonText = 49410;
constexpr uint16_t kHelpHintSuffix = 49500;
constexpr uint16_t kDistrictAlarmText = 60295;
constexpr uint16_t kDistrictAlarmConfirm = 60296;
constexpr uint16_t kDistrictAlarmRefused = 55063;
constexpr uint16_t kDistrictAlarmLowLevel = 55062;
constexpr int32_t kQuestDialogMissionTab = 3;
// The world resource handler's zone kinds.
constexpr int32_t kDistrictAlarmDistrictZone = 0;
constexpr int32_t kDistrictAlarmMazeZone = 1;
constexpr size_t kHelpAlarmTextLimit = 511;
// The maze kinds in which the district alarm may lead to the event map: a my-room always, an open field only from
// its special event box.
constexpr uint8_t kDistrictAlarmMyRoomKind = 6;
constexpr uint8_t kDistrictAlarmFieldKind = 5;

// A map whose maze row asks a higher level keeps the player out; without a player the level counts as 1.
bool DistrictAlarmBelowMapLevel(int32_t mapId, const CMyPlayer* me)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || mapId < 0 || mapId > std::numeric_limits<uint16_t>::max()) return false;
    const tb_Maze_Info* row = tables->GetMazeInfo(static_cast<uint16_t>(mapId));
    const int32_t level = me ? me->GetLevel() : 1;
    return row && level < row->requiredLevel;
}
} // namespace

void MiniMapControl_cl::SetUpHelpAlarm()
{
    SetVisibleDistrictAlarm(false);
    InvokeMovie(kHelpAlarmClip, "SetDailyMissionBtnText",
                VScaleformValueArg{VScaleformValue(GetUIString(kDailyMissionButtonText))});
    const std::vector<int32_t>& pending = CHelpDataManager::GetInstance().GetRaised();
    if (pending.empty())
        SetHelpAlarm(false, 0, 0);
    else
        SetHelpAlarm(true, static_cast<int32_t>(pending.size()), pending.front());
}

void MiniMapControl_cl::SetHelpAlarm(bool visible, int32_t count, int32_t helpId)
{
    if (!HasHelpAlarm()) return;
    InvokeMovie(kHelpAlarmClip, "HelpAlarmVisible", VScaleformValueArg{VScaleformValue(visible)});
    InvokeMovie(kHelpAlarmClip, "HelpTalkBoxVisible", VScaleformValueArg{VScaleformValue(visible)});
    if (!visible || count == 0) return;
    SetHelpAlarmCount(count);
    m_talkBoxShown = true;
    m_talkBoxTimer = 0.0f;
    if (helpId == 0)
    {
        if (!m_helpQueue.empty()) SetHelpAlarmText(m_helpQueue.front());
        return;
    }
    if (m_helpQueue.empty()) SetHelpAlarmText(helpId);
    m_helpQueue.push_back(helpId);
}

void MiniMapControl_cl::SetHelpAlarmCount(int32_t count) const
{
    if (HasHelpAlarm()) InvokeMovie(kHelpAlarmClip, "HelpAlarmCount", VScaleformValueArg{VScaleformValue(count)});
}

// The hint's title with the line that asks the player to click.
void MiniMapControl_cl::SetHelpAlarmText(int32_t helpId) const
{
    const CHelpDataManager::HelpStateEntry* entry = CHelpDataManager::GetInstance().FindEntry(helpId);
    if (!HasHelpAlarm() || !entry || !entry->row) return;
    const std::u16string text =
        (GetUIString(entry->row->titleTextId) + u" " + GetUIString(kHelpHintSuffix)).substr(0, kHelpAlarmTextLimit);
    InvokeMovie(kHelpAlarmClip, "SetHelpAlarmText", VScaleformValueArg{VScaleformValue(text)});
}

void MiniMapControl_cl::ResetHelpAlarmQueue()
{
    m_helpQueue.clear();
    m_talkBoxShown = false;
    m_nextTextPending = false;
    m_talkBoxTimer = 0.0f;
    m_talkBoxPeriod = kTalkBoxSeconds;
}

// Each queued hint shows for the talk box's period; the box then hides, and half a second later the next one
// shows. After the last one the box stays hidden.
void MiniMapControl_cl::RunHelpTalkBox(float timeDelta)
{
    if (!m_talkBoxShown) return;
    m_talkBoxTimer += timeDelta;
    if (m_talkBoxTimer >= m_talkBoxPeriod)
    {
        if (!m_helpQueue.empty()) m_helpQueue.pop_front();
        if (m_helpQueue.empty())
            m_talkBoxShown = false;
        else
            m_nextTextPending = true;
        m_talkBoxTimer = 0.0f;
        if (HasHelpAlarm())
            InvokeMovie(kHelpAlarmClip, "HelpTalkBoxVisible", VScaleformValueArg{VScaleformValue(false)});
        SetDailyMissionTalkBoxVisible(false);
        return;
    }
    if (!m_nextTextPending || m_talkBoxTimer < kTalkBoxPause) return;
    m_nextTextPending = false;
    const size_t pending = CHelpDataManager::GetInstance().GetRaised().size();
    if (pending > 0) SetHelpAlarm(true, static_cast<int32_t>(pending), 0);
}

void MiniMapControl_cl::SetVisibleDistrictAlarm(bool visible) const
{
    if (!HasHelpAlarm()) return;
    InvokeMovie(kHelpAlarmClip, "SetVisibleDistrictAlarm", VScaleformValueArg{VScaleformValue(visible)});
    const std::u16string text = GetUIString(kDistrictAlarmText);
    if (visible && !text.empty()) SetDistrictAlarm(text);
}

void MiniMapControl_cl::SetDistrictAlarm(const std::u16string& text) const
{
    if (HasHelpAlarm()) InvokeMovie(kHelpAlarmClip, "SetDistrictAlarm", VScaleformValueArg{VScaleformValue(text)});
}

// Under the pointer the alarm tells the event's state with the whole minutes left.
void MiniMapControl_cl::_OnOverDistrictAlarm(const VOnExternalInterfaceCall&)
{
    const CWorldModeManager& worldMode = CWorldModeManager::GetInstance();
    SetDistrictAlarm(FormatUIStringNumber(worldMode.GetStatusTextId(), worldMode.GetRemainingMinutes()));
}

// At rest it shows its own text again, while the event runs.
void MiniMapControl_cl::_OnOutDistrictAlarm(const VOnExternalInterfaceCall&)
{
    const std::u16string text = GetUIString(kDistrictAlarmText);
    if (!text.empty() && CWorldModeManager::GetInstance().IsModeRunning()) SetDistrictAlarm(text);
}

void MiniMapControl_cl::SetVisibleRaidAlarm(bool visible) const
{
    if (HasHelpAlarm())
        InvokeMovie(kHelpAlarmClip, "SetVisibleRaidAlarm", VScaleformValueArg{VScaleformValue(visible)});
}

void MiniMapControl_cl::SetRaidAlarmText(const std::u16string& text) const
{
    if (HasHelpAlarm()) InvokeMovie(kHelpAlarmClip, "SetRaidAlarmText", VScaleformValueArg{VScaleformValue(text)});
}

void MiniMapControl_cl::SetVisibleRaidAlarmText(bool visible) const
{
    if (HasHelpAlarm())
        InvokeMovie(kHelpAlarmClip, "SetVisibleRaidAlarmText", VScaleformValueArg{VScaleformValue(visible)});
}

// ---- alarm clicks ----

void MiniMapControl_cl::_OnClickAlarm(const VOnExternalInterfaceCall&)
{
    if (HasHelpAlarm()) CHelpDataManager::GetInstance().OpenHelpDialog(0);
}

void MiniMapControl_cl::_OnClickDailyMissionAlarm(const VOnExternalInterfaceCall&)
{
    CQuestMgr::GetInstance().SetJournalTab(kQuestDialogMissionTab);
}

void MiniMapControl_cl::_OnClickWeeklyMissionAlarm(const VOnExternalInterfaceCall& call)
{
    CWeeklyMissionManager::GetInstance().OpenWeeklyMissionDialog(call.Arg(0).GetInt());
}

// The alarm leads to the event map: not from the event map itself, nor while the party or the force has a
// member in a maze; from a district always, from an open field only in its special event box, from a my-room
// always, after the player confirms.
void MiniMapControl_cl::_OnClickDistrictAlarm(const VOnExternalInterfaceCall&)
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if ((me && me->Status().WorldState().IsRestricted()) || world.m_zoneId == kEventMazeId) return;
    const CParty& party = CParty::GetInstance();
    // A member in a maze holds the player back only in a party with another member the party messages brought.
    if (party.IsParty() && party.HasOtherMessageMember() && party.GetPartyMemberMazeInfo()) return;
    if (CForceMgr::GetInstance().GetMemberMazeInfo()) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    if (DistrictAlarmBelowMapLevel(world.m_zoneId, me))
    {
        box->OpenPopup(kDistrictAlarmLowLevel, kDistrictAlarmLowLevel, nullptr);
        return;
    }
    bool allowed = world.m_zoneKind == kDistrictAlarmDistrictZone;
    if (world.m_zoneKind == kDistrictAlarmMazeZone && world.GetMazeKind() == kDistrictAlarmMyRoomKind) allowed = true;
    // In the open field only its special event box leads there.
    if (world.m_zoneKind == kDistrictAlarmMazeZone && world.GetMazeKind() == kDistrictAlarmFieldKind)
        allowed = me && me->IsInSafeArea(false);
    if (!allowed)
    {
        box->OpenPopup(kDistrictAlarmRefused, kDistrictAlarmRefused, nullptr);
        return;
    }
    box->OpenPopup(kDistrictAlarmConfirm, kDistrictAlarmConfirm,
                   [](int32_t button)
                   {
                       if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_MAZE_CREATE_REQ(kEventMazeId, 0);
                       return true;
                   });
}
