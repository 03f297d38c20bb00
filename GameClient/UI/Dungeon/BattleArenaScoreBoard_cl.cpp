/*
 * Feeds the arena score board's movie and remembers whether it is extended. The Tab key and the
 * two movie buttons meet in ChangeExtendMode, which stores the mode and sends it with the current
 * member count. Score lines are passed straight on and not kept, so the caller has to send a line
 * again whenever it changes.
 */
#include "GameClient/UI/Dungeon/BattleArenaScoreBoard_cl.h"

#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kScoreBoardTitle = 60531;
constexpr uint16_t kScoreBoardHeading = 60532;

// Counted anew on each call, so a mode change carries the operation's present number of members.
int32_t OperationMemberCount()
{
    return static_cast<int32_t>(CBattleOperationManager::GetInstance().GetMembers().size());
}
} // namespace

const MovieCallbackRows<BattleArenaScoreBoard_cl> BattleArenaScoreBoard_cl::kCallbacks = {
    {"onClickScoreboardExtend", 0, &BattleArenaScoreBoard_cl::OnClickScoreboardExtend},
    {"onClickScoreboardClose", 0, &BattleArenaScoreBoard_cl::OnClickScoreboardClose},
};

void BattleArenaScoreBoard_cl::ProcessToggleReservation()
{
    CDebugLog::GetInstance()->ShowLog(0, "BattleArenaScoreBoard_cl::ProcessToggleReservation()");
    // A toggle reservation only sends the two headings again; it changes neither visibility nor
    // mode.
    SetText();
}

void BattleArenaScoreBoard_cl::SetVisible(bool show)
{
    m_shown = show;
    InvokeRoot("SetVisible", VScaleformValueArg{show});
}

bool BattleArenaScoreBoard_cl::GetVisible() const
{
    // A board that was asked to show still counts as hidden while the base class reports it so.
    return m_shown && UIObjectOf::GetVisible();
}

bool BattleArenaScoreBoard_cl::OnTabEvent()
{
    // Tab flips the mode, while the buttons below set a fixed one, so a repeated click leaves it
    // unchanged.
    ChangeExtendMode(!m_extendMode);
    return true;
}

void BattleArenaScoreBoard_cl::EnsureLoaded()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->LoadHUDOnce(*this, kWidgetIndex);
}

void BattleArenaScoreBoard_cl::SetText() const
{
    InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(kScoreBoardTitle)),
                                             VScaleformValue(GetUIString(kScoreBoardHeading))});
}

void BattleArenaScoreBoard_cl::SetExtendMode(bool extended, int32_t memberCount)
{
    InvokeRoot("SetExtendMode", VScaleformValueArg{VScaleformValue(extended), VScaleformValue(memberCount)});
}

// Class and promotion are folded into one portrait number: promotion 0 gives the class itself, and
// each further promotion adds kPortraitsPerPromotion. Class 3 at promotion 2 gives 3 + 2 *
// kPortraitsPerPromotion.
void BattleArenaScoreBoard_cl::SetBattleScore(int32_t row, int32_t value, int32_t characterClass, int32_t promotion,
                                              const std::u16string& name, int32_t score, bool flag)
{
    InvokeRoot("SetBattleScore",
               VScaleformValueArg{VScaleformValue(row), VScaleformValue(value),
                                  VScaleformValue(characterClass + kPortraitsPerPromotion * promotion),
                                  VScaleformValue(name), VScaleformValue(score), VScaleformValue(flag)});
}

void BattleArenaScoreBoard_cl::ChangeExtendMode(bool extended)
{
    // Going through this method keeps m_extendMode in step with the movie; calling SetExtendMode
    // directly would make the next Tab flip from an outdated value.
    m_extendMode = extended;
    SetExtendMode(m_extendMode, OperationMemberCount());
}

void BattleArenaScoreBoard_cl::OnClickScoreboardExtend(const VOnExternalInterfaceCall&)
{
    ChangeExtendMode(true);
}

void BattleArenaScoreBoard_cl::OnClickScoreboardClose(const VOnExternalInterfaceCall&)
{
    ChangeExtendMode(false);
}
