// The play scene's handlers of the maze's HUD notices (main 17): the maze-mode announcements (defence mode, the
// unity point contest, the warlord fight), the hidden quest's alarm, the casual-raid timer and its notice, the
// monster skill gauges and the unity contest's points.
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/ReceivedNumbers.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/ServerUIText.h"
#include "GameClient/UI/InGame/DefensiveWeaponUI_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/GamePlugin/LogicTimer.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kNoticeChatChannel = 7;
constexpr int32_t kNoticeChatColour = 4;
// The unity contest's values in the world manager's state: the two points, the stage count, the start value and
// the result-pending flag.
constexpr size_t kUnityStartValue = 3;
constexpr size_t kUnityResultPending = 4;
constexpr int32_t kUnityMazeResultDialog = 33;
constexpr int32_t kSkillGaugeId = 0;
constexpr uint16_t kWarlordWonHelpText = 1343;
constexpr int32_t kWarlordWonTimer = 9;
constexpr float kWarlordWonSeconds = 3.0f;
constexpr uint32_t kWarlordWonTimerFlag = 4;
// The maze kind whose defence mode shows the warlord gauge.
constexpr int32_t kWarlordMazeKind = 4;

// The notice of a maze-mode kind that has one, with the defence-mode value it hands to the script (0: none).
struct ModeNoticeText
{
    uint16_t textId = 0;
    int32_t defenceMode = 0;
};

int32_t Milliseconds(float seconds)
{
    return SaturatedInt32(static_cast<double>(seconds) * 1000.0);
}

// A time above 0 starts the countdown, one below 0 takes it away; 0 leaves it as it is.
void SetCountdown(CasualRaidTimerUI_cl* timer, float seconds)
{
    if (!timer) return;
    if (seconds > 0.0f)
        timer->SetTimer(Milliseconds(seconds));
    else if (seconds < 0.0f)
        timer->RemoveTimer();
}

// The warlord fight's gauge, which the defensive-weapon HUD keeps.
void ShowWarlordGauge(const InGamePanel_cl* panel, bool visible)
{
    QuillmarshUIBase_cl* widget = panel ? panel->GetHudWidget(DefensiveWeaponUI_cl::kWidgetIndex) : nullptr;
    if (auto* weaponHud = dynamic_cast<DefensiveWeaponUI_cl*>(widget)) weaponHud->ShowWarlordGauge(visible);
}

ModeNoticeText ModeNoticeOf(int32_t kind, int32_t value)
{
    switch (kind)
    {
    case 1:
        return {1351, 1};
    case 2:
        return value == 1 ? ModeNoticeText{1352, 2} : ModeNoticeText{1353, 3};
    case 80:
        return {31169, 0};
    default:
        return {};
    }
}
} // namespace

CasualRaidTimerUI_cl* PlayScene::CasualRaidTimer() const
{
    QuillmarshUIBase_cl* widget =
        m_inGamePanel ? m_inGamePanel->GetHudWidget(CasualRaidTimerUI_cl::kWidgetIndex) : nullptr;
    return dynamic_cast<CasualRaidTimerUI_cl*>(widget);
}

int32_t PlayScene::SkillGaugePercent(float ratio)
{
    return static_cast<int32_t>(std::floor(std::pow(10.0, 2) * ratio) / 100.0 * 100.0);
}

// The unity contest's points: the world manager keeps them and the panel shows them.
void PlayScene::receive_eSUB_CMD_MAZE_UNITY_POINT(XPacket& packet)
{
    STUnityPointInfo points;
    if (!ReadRecord(packet, points) || packet.HasError()) return;
    GameWorldManager::GetInstance().SetUnityPoints(points.first, points.second);
    if (m_inGamePanel) InGameNotices::SetUpdateUnityPoint(*m_inGamePanel, points.first, points.second);
}

// A maze-mode announcement: a notice line, and for some kinds a HUD call or the defence-mode hook.
void PlayScene::receive_eSUB_CMD_MAZE_MODE_NOTICE(XPacket& packet)
{
    STMazeModeNotice notice;
    if (!ReadRecord(packet, notice) || packet.HasError()) return;
    if (!ApplyModeNotice(notice.kind, notice.value, notice.ratio)) return;
    const ModeNoticeText text = ModeNoticeOf(notice.kind, notice.value);
    const std::u16string line = text.textId != 0 ? GetUIString(text.textId) : std::u16string();
    if (text.defenceMode != 0) GameScriptManager::GetInstance().CallSceneHook("OnDefenceMode", {text.defenceMode});
    if (text.textId != 0 && m_inGamePanel && GetCurrentPanel() == m_inGamePanel)
        AddChatLine(line, kNoticeChatChannel, kNoticeChatColour);
    if (m_inGamePanel) InGameNotices::SetNotics(*m_inGamePanel, u"", {line});
}

// The kinds with their own HUD calls; false for those that set no notice line.
bool PlayScene::ApplyModeNotice(int32_t kind, int32_t value, float ratio)
{
    InGamePanel_cl* panel = m_inGamePanel;
    CasualRaidTimerUI_cl* timer = CasualRaidTimer();
    GameWorldManager& world = GameWorldManager::GetInstance();
    switch (kind)
    {
    case 11:
    case 12:
        return false;
    case 21:
        if (timer) timer->SetTimer(Milliseconds(ratio));
        if (panel) InGameNotices::SetTutorialNotics(*panel, GetUIString(1311));
        return false;
    case 22:
        if (panel) InGameNotices::SetTutorialNotics(*panel, GetUIString(1312));
        if (timer) timer->SetVisible(false);
        return false;
    case 31:
        if (value == 1)
        {
            if (panel)
            {
                InGameNotices::SetUnityPointNotics(*panel, GetUIString(1314), GetUIString(1315));
                InGameNotices::SetUpdateUnityPoint(*panel, 0, 0);
            }
            world.SetUnityPoints(0, 0);
            world.GetUnityEventState()[kUnityResultPending] = 0;
            world.UpdateUnityEventStepCount();
        }
        if (panel) InGameNotices::SetUnityStartNotics(*panel, value);
        world.GetUnityEventState()[kUnityStartValue] = value;
        return false;
    case 32:
        world.GetUnityEventState()[kUnityResultPending] = value == 0 ? 1 : 0;
        if (panel)
        {
            panel->DeleteUnityPointNotics();
            panel->Toggle(kUnityMazeResultDialog, nullptr);
        }
        return false;
    case 41:
        if (GetCurrentMazeKind() == kWarlordMazeKind) ShowWarlordGauge(panel, true);
        return true;
    case 43:
        if (panel && (value == 0 || value == 1))
            InGameNotices::SetWarlordEndNotics(*panel, GetUIString(value == 0 ? 1341 : 1342), value);
        if (panel && value == 1)
        {
            // The warlord is won: the help line, and a short panel timer that the game plug-in marks.
            InGameNotices::NoticeMessage(*panel, kWarlordWonHelpText);
            if (LogicTimer* timer = panel->AddTimer(kWarlordWonTimer, kWarlordWonSeconds))
                timer->SetParameterFlag(kWarlordWonTimerFlag);
        }
        ShowWarlordGauge(panel, false);
        return true;
    case 61:
        SetCountdown(timer, ratio);
        if (panel) InGameNotices::SetTutorialNotics(*panel, GetUIStringOfValue(value));
        return true;
    case 71:
    case 72:
        ShowMonsterSkillGauge(kind, value, ratio);
        return true;
    default:
        return true;
    }
}

// A monster's skill gauge at the ratio, with its percentage in the text; a negative value (kind 71) or ratio
// (kind 72) takes the gauge away.
void PlayScene::ShowMonsterSkillGauge(int32_t kind, int32_t value, float ratio) const
{
    const auto* hud = m_inGamePanel ? dynamic_cast<HeadUpDisplay_cl*>(m_inGamePanel->GetHudWidget(HeadUpDisplay_cl::kWidgetIndex))
                                    : nullptr;
    if (!hud) return;
    const bool first = kind == 71;
    if ((first ? value : ratio) < 0)
    {
        hud->DeleteMonsterSkillGauge(kSkillGaugeId);
        return;
    }
    const std::u16string text = FormatUIStringNumber(first ? 8201 : 8202, SkillGaugePercent(ratio));
    hud->ShowMonsterSkillGauge(kSkillGaugeId, first ? 0 : 1, ratio, text);
}

// The casual-raid timer with its plus time, and its notice on the tutorial notice line.
void PlayScene::receive_eSUB_CMD_MAZE_TIMER_NOTICE(XPacket& packet)
{
    STMazeTimerNotice notice;
    if (!ReadRecord(packet, notice) || packet.HasError()) return;
    if (CasualRaidTimerUI_cl* timer = CasualRaidTimer())
    {
        if (notice.time > 0.0f) timer->SetTimer(Milliseconds(notice.time));
        if (notice.extraTime > 0.0f) timer->SetPlusTime(Milliseconds(notice.extraTime));
        if (notice.time < 0.0f) timer->RemoveTimer();
    }
    if (m_inGamePanel) InGameNotices::SetTutorialNotics(*m_inGamePanel, GetUIStringOfValue(notice.textId));
}

// The maze's hidden quest (its event condition): started, counted, and ended achieved or failed.
void PlayScene::receive_eSUB_CMD_MAZE_EVENT_CONDITION(XPacket& packet)
{
    STMazeEventCondition condition;
    if (!ReadRecord(packet, condition) || packet.HasError()) return;
    CQuestMgr& quests = CQuestMgr::GetInstance();
    switch (condition.kind)
    {
    case 1:
        quests.StartHiddenQuest(condition.conditionId);
        break;
    case 2:
        quests.UpdateHiddenQuest(condition.conditionId, condition.count);
        break;
    case 3:
        quests.EndHiddenQuest(1);
        break;
    case 4:
        quests.EndHiddenQuest(0);
        break;
    default:
        break;
    }
}
