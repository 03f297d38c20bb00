// The hot-key bar's modes: the break skill with its gauge and unlock banner, the extra skill, the deck-change
// switch, the posture panel and stance marks, the battle layout, the bar's toggle and the helper panel.
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotLists.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

using namespace QuickSlotLists;

namespace
{
// The banner's texts: a slot of special kind 4, and of kind 5 its first rank and the later ones; the key shown
// is the one of the break skill's key action.
constexpr uint16_t kBreakUnlockText = 5050;
constexpr uint16_t kBreakUnlockFirstText = 5051;
constexpr uint16_t kBreakUnlockLaterText = 5053;
constexpr int32_t kHelperSummonKeyAction = 32;
constexpr int32_t kHelperRecallKeyAction = 33;
// Mazes where the break button never opens, the maze kind without a posture panel, the posture class.
constexpr uint8_t kBreaklessArenaMazeKind = 5;
constexpr uint8_t kBreaklessRaidMazeKind = 11;
constexpr uint8_t kOpenMazeKind = 6;
constexpr uint8_t kPostureHiddenMazeKind = 7;
constexpr uint8_t kPostureClass = 5;
constexpr int32_t kPostureOne = 1;
// The stat CheckBreakSkill reads as the gauge when it calls UpdateBreakSkill itself.
constexpr int32_t kBarBreakGaugeStat = 16;
// These are values of m_breakState and differ from the numbers sent with SetBreakSkillState. There
// the first variant is 1 or 2, the second variant 3, and no variant 0.
constexpr int32_t kBreakNone = 0;
constexpr int32_t kBreakFirstVariant = 1;
constexpr int32_t kBreakSecondVariant = 2;

uint8_t MazeKind()
{
    return CPacketParser::GetInstance().GetCurrentMazeKind();
}

bool InBreaklessMaze()
{
    const uint8_t kind = MazeKind();
    return kind == kBreaklessArenaMazeKind || kind == kBreaklessRaidMazeKind;
}

// Whether the current world is a maze at all (a maze of kind 6 counts too).
bool InAnyMaze()
{
    return CPacketParser::GetInstance().GetInMaze() != 0;
}

bool IsInPostureOne(const CPlayer& player)
{
    // This is the class stance, which picks the posture marks. UpdateBattleMode asks the separate
    // Stance() for the battle pose, and the two must not be mixed up.
    return player.ClassStance().GetStance() == kPostureOne;
}

// Both the granting and the clearing call use this one argument order of state, time, name and
// icon, so a cleared skill also blanks its name and icon.
void ShowExSkill(QuickSlotDialog_cl& bar, bool active, double ms, const std::u16string& name,
                 const std::u16string& icon)
{
    bar.InvokeRoot("SetExSkillState", VScaleformValueArg{VScaleformValue(active ? 1 : 0), VScaleformValue(ms),
                                                          VScaleformValue(name), VScaleformValue(icon)});
}
} // namespace

void QuickSlotDialog_cl::UpdateBreakSkill(float gauge)
{
    // The gauge is cut to a whole number, 99.9 becoming 99. It is sent ahead of every early
    // return, so it keeps moving in mazes without a break button and while the shown skill stays
    // the same.
    InvokeRoot("SetBreakGage", VScaleformValueArg{static_cast<int32_t>(gauge)});
    if (InBreaklessMaze()) return;
    CMySkillList& skills = Skills();
    // The first variant has priority: the second one is considered only when the first cannot be
    // used.
    if (skills.CanUseSkillVariant(0))
    {
        const int32_t skill = skills.SelectSkillVariant(0);
        // The icon and state are sent only when the variant or its skill changes, since this
        // method runs again for each new gauge value.
        if (m_breakState == kBreakFirstVariant && m_breakSkillShown == skill) return;
        m_breakState = kBreakFirstVariant;
        m_breakSkillShown = skill;
        InvokeRoot("SetBreakSkillIcon", VScaleformValueArg{VScaleformValue(SkillIcon(skill))});
        InvokeRoot("BreakSkillEnabled", VScaleformValueArg{true});
        // State 2 means that the selected skill is the one in the second special slot; another
        // skill of this variant gives 1.
        InvokeRoot("SetBreakSkillState", VScaleformValueArg{skill == skills.m_aSpecialSlot[1].m_nSkillId ? 2 : 1});
        return;
    }
    if (skills.CanUseSkillVariant(1))
    {
        const int32_t skill = skills.SelectSkillVariant(1);
        if (m_breakState == kBreakSecondVariant && m_breakSkillShown == skill) return;
        m_breakState = kBreakSecondVariant;
        m_breakSkillShown = skill;
        InvokeRoot("SetBreakSkillIcon", VScaleformValueArg{VScaleformValue(SkillIcon(skill))});
        InvokeRoot("BreakSkillEnabled", VScaleformValueArg{true});
        InvokeRoot("SetBreakSkillState", VScaleformValueArg{3});
        return;
    }
    // Reached when neither variant is usable. The fall back to the idle look happens once, on the
    // change from a shown variant.
    if (m_breakState == kBreakNone) return;
    // An unlock banner that is still open belongs to the skill that has just become unusable, so
    // it closes along with it.
    CloseBreakUnlock();
    m_breakState = kBreakNone;
    m_breakSkillShown = 0;
    InvokeRoot("SetBreakSkillState", VScaleformValueArg{0});
    // The idle button shows the skill of the first special slot. It is disabled only when that
    // slot is empty.
    const int32_t first = skills.m_aSpecialSlot[0].m_nSkillId;
    if (first > 0)
        InvokeRoot("SetBreakSkillIcon", VScaleformValueArg{VScaleformValue(SkillIcon(first))});
    else
        InvokeRoot("BreakSkillEnabled", VScaleformValueArg{false});
}

// While a variant is shown the gauge comes with the stat-list reply; while none is shown the bar looks itself.
void QuickSlotDialog_cl::CheckBreakSkill()
{
    if (m_breakState != kBreakNone) return;
    // UpdateBreakSkill repeats these tests, but asking first avoids sending the gauge when there
    // is nothing to show. In a maze without a break button the state stays at none, so such a call
    // updates the gauge only.
    if (Skills().CanUseSkillVariant(0) || Skills().CanUseSkillVariant(1))
        UpdateBreakSkill(LocalPlayerView::Stat(kBarBreakGaugeStat));
}

void QuickSlotDialog_cl::ShowBreakSkillOnRefresh()
{
    if (InBreaklessMaze())
    {
        InvokeRoot("BreakSkillEnabled", VScaleformValueArg{false});
        return;
    }
    // Unlike UpdateBreakSkill, this does not ask whether the variant can be used and leaves
    // m_breakState alone. The icon can therefore stand on the button before the skill is ready,
    // and the next gauge update still sends the full state.
    const int32_t skill = Skills().SelectSkillVariant(0);
    if (skill > 0)
    {
        InvokeRoot("SetBreakSkillIcon", VScaleformValueArg{VScaleformValue(SkillIcon(skill))});
        InvokeRoot("BreakSkillEnabled", VScaleformValueArg{true});
    }
    else
        InvokeRoot("BreakSkillEnabled", VScaleformValueArg{false});
}

void QuickSlotDialog_cl::ShowPosturePanel()
{
    const CPlayer* player = LocalPlayerView::Player();
    // In a maze of kind 6 the method changes neither the panel nor the marks.
    if (!player || (InAnyMaze() && MazeKind() == kOpenMazeKind)) return;
    // The kind counts only together with InAnyMaze, so the panel is hidden inside a kind 7 maze
    // and requested otherwise. SetPostureVisible then drops the request to show for other classes.
    SetPostureVisible(!(MazeKind() == kPostureHiddenMazeKind && InAnyMaze()));
    SetPostureType(IsInPostureOne(*player));
}

void QuickSlotDialog_cl::OpenBreakUnlock(uint32_t skillId)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // The banner waits for the option dialog to exist in the panel. Until then nothing is sent and
    // m_breakUnlockOpen stays unset.
    if (!panel || !panel->DialogOfType(OptionDialog_cl::kDialogType)) return;
    const tb_Skill* row = CMySkillList::FindSkillRow(skillId);
    uint16_t banner = kBreakUnlockText;
    // Rank 1 picks text 5051 and rank 2 picks 5053. A skill without a row, or of the other special
    // kind, keeps 5050.
    if (row && row->slotKind == CMySkillList::kSlotKindSpecialB)
        banner = row->rank < 2 ? kBreakUnlockFirstText : kBreakUnlockLaterText;
    InvokeRoot("SetBreakSkillIcon", VScaleformValueArg{VScaleformValue(GetSkillIconFileW(skillId))});
    InvokeRoot("OpenBreakUnlock",
               VScaleformValueArg{VScaleformValue(0),
                                  VScaleformValue(COptionManager::GetInstance().GetKeyText(kBreakSkillKeyAction)),
                                  VScaleformValue(GetUIString(banner))});
    InvokeRoot("BreakSkillEnabled", VScaleformValueArg{VScaleformValue(true)});
    // CloseBreakUnlock looks at this flag, so it sends the close call only for a banner that was
    // opened here.
    m_breakUnlockOpen = true;
}

void QuickSlotDialog_cl::CloseBreakUnlock()
{
    if (!m_breakUnlockOpen) return;
    InvokeRoot("CloseBreakUnlock", VScaleformValueArg{VScaleformValue(0)});
    m_breakUnlockOpen = false;
}

void QuickSlotDialog_cl::ShowBreakSkillCoolTime(int32_t skillId)
{
    const tb_Skill* row = CMySkillList::FindSkillRow(skillId);
    // Only skills of the two special slot kinds belong to the break button; the cool-down of
    // another skill must not reach it.
    if (!row || (row->slotKind != CMySkillList::kSlotKindSpecialA && row->slotKind != CMySkillList::kSlotKindSpecialB))
        return;
    // The remaining time is scaled by 1000 and cut to a whole number, so 2.5 becomes 2500. Less
    // than one thousandth becomes 0 and takes the reset path.
    const auto left = static_cast<int32_t>(
        Skills().GetRemainCoolTime(0, static_cast<int32_t>(row->cooldownId), row->globalCoolTimeMs) * 1000.0f);
    // A skill without a cool time of its own resets the display even if some time is left, for
    // example from a shared cool-down.
    if (row->coolTimeMs != 0 && left != 0)
        InvokeRoot("BreakSkillCoolStart", VScaleformValueArg{left, 0});
    else
        InvokeRoot("BreakSkillCoolReset");
}

void QuickSlotDialog_cl::SetExSkillState(const tb_Buff& row)
{
    const CPlayer* player = LocalPlayerView::Player();
    // A buff of effect type 33 grants the skill of its first value.
    const uint32_t skillId = static_cast<uint32_t>(row.statValue1);
    // The player is tested first because the last test calls it. If any test fails, the display is
    // cleared, so the skill of an earlier buff does not stay on the bar.
    if (!player || !Skills().IsKind9Skill(static_cast<int32_t>(skillId)) ||
        !GameTableManager::GetInstance()->FindSkill(skillId) || !player->IsSkillInList(skillId))
    {
        ClearExSkillState();
        return;
    }
    // The time shown is the full duration from the buff's row, so the call fits the moment the
    // buff starts.
    ShowExSkill(*this, true, static_cast<double>(row.durationMs), GetSkillNameText(skillId),
                GetSkillIconFileW(skillId));
}

void QuickSlotDialog_cl::ClearExSkillState()
{
    ShowExSkill(*this, false, 0.0, {}, {});
}

void QuickSlotDialog_cl::SetOpenDeckCount(uint16_t count)
{
    // The movie gets the count less two: one open deck gives -1, two give 0, three give 1. The
    // widening to a signed type keeps the low counts negative.
    InvokeRoot("SetDecDisabled", VScaleformValueArg{int32_t{count} - 2});
}

void QuickSlotDialog_cl::OnClickBtnDec(const VOnExternalInterfaceCall& call)
{
    // The flag is read only from a call with exactly one argument; otherwise the last known button
    // state stays.
    if (call.m_iArgCount != 1) return;
    m_deckButton = call.Arg(0).GetBool();
    // While m_deckButton is set, change mode ends, and SetDeckChangeMode refuses to start it
    // again. The second argument limits this to mazes, so outside one the mode is left as it is.
    if (m_deckButton && m_deckChangeMode) SetDeckChangeMode(false, true);
}

void QuickSlotDialog_cl::SetDeckChangeMode(bool on, bool onlyInMaze)
{
    const bool inMaze = CPacketParser::GetInstance().IsInMaze();
    // Callers that pass onlyInMaze can call this anywhere without first asking where the player
    // is.
    if (!inMaze && onlyInMaze) return;
    if (m_deckButton && on) return;
    // This must come before the assignment. A repeated call would otherwise send the switch again
    // and could bring the posture panel back.
    if (on == m_deckChangeMode) return;
    // The mode is stored and the movie told before the player is looked up, so both stay in step
    // even without a player. Only the posture part is skipped then.
    m_deckChangeMode = on;
    InvokeRoot("DecChangeOnOff", VScaleformValueArg{on});
    const CPlayer* player = LocalPlayerView::Player();
    if (!player) return;
    // Outside a maze the posture panel is hidden for both values of the switch. In a maze it gives
    // way to change mode and returns, with its current posture, when the mode ends.
    if (!inMaze)
    {
        SetPostureVisible(false);
        return;
    }
    if (on)
    {
        SetPostureVisible(false);
        return;
    }
    SetPostureVisible(true);
    SetPostureType(IsInPostureOne(*player));
}

void QuickSlotDialog_cl::UpdateBattleMode()
{
    const CPlayer* player = LocalPlayerView::Player();
    if (!player)
    {
        CDebugLog::GetInstance()->ShowLog(0, "QuickSlotDialog_cl::UpdateBattleMode() - MyPlayer NULL!!");
        return;
    }
    // The layout depends on two independent values, being in a maze and holding a battle pose, so
    // a change of either one needs another call.
    InvokeRoot("SetMode", VScaleformValueArg{CPacketParser::GetInstance().IsInMaze(),
                                             player->Stance().GetBattlePose() != 0});
}

void QuickSlotDialog_cl::SetPostureVisible(bool show)
{
    if (!LocalPlayerView::Exists()) return;
    // The class limits showing only. A request to hide goes through for every class, so a panel
    // left over from before can always be removed.
    if (show && LocalPlayerView::ClassId() != kPostureClass) return;
    InvokeRoot("SetPostureVisible", VScaleformValueArg{show});
}

// The posture panel is a class-5 panel; the keys' stance marks follow the flag for every class.
void QuickSlotDialog_cl::SetPostureType(bool flag)
{
    if (!LocalPlayerView::Exists()) return;
    if (LocalPlayerView::ClassId() == kPostureClass) InvokeRoot("SetPostureType", VScaleformValueArg{flag ? 1 : 0});
    for (int32_t key = 0; key < kSkillKeyCount; ++key)
    {
        // Only the first deck of each key is marked, because its skill is the one drawn on the
        // key.
        const tb_Skill* row = CMySkillList::FindSkillRow(Skills().QuickRow(key)[0]);
        // The mark is 0 for a skill without an attitude flag, 1 when the flag is off and 2 when it
        // is on. UpdateAttitude uses the same numbers for a single key.
        const int32_t mark = row && row->attitudeFlag != 0 ? (flag ? 2 : 1) : 0;
        InvokeRoot("SetChangeAttitudeConversion", VScaleformValueArg{key, mark});
    }
}

void QuickSlotDialog_cl::UpdateAttitude(int32_t index, uint32_t skillId)
{
    // Slots of deeper decks carry no mark, so callers may pass any slot index. A skill without a
    // row or attitude flag clears the key's mark.
    if (index < 0 || index >= kSkillKeyCount) return;
    const tb_Skill* row = CMySkillList::FindSkillRow(skillId);
    const CPlayer* player = LocalPlayerView::Player();
    int32_t mark = 0;
    if (row && row->attitudeFlag != 0 && player) mark = IsInPostureOne(*player) ? 2 : 1;
    InvokeRoot("SetChangeAttitudeConversion", VScaleformValueArg{index, mark});
}

void QuickSlotDialog_cl::SetHotKeyUseToggle(bool show)
{
    if (!HasFlashRoot()) return;
    InvokeRoot("SetHotKeyToggleUI", VScaleformValueArg{show});
    // Showing the toggle ends change mode, but only in a maze. The layout below is refreshed
    // whether the toggle is shown or hidden.
    if (show) SetDeckChangeMode(false, true);
    UpdateBattleMode();
}

void QuickSlotDialog_cl::UpdateHelperSummonInfo() const
{
    if (!HasFlashRoot()) return;
    const CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    const COptionManager& options = COptionManager::GetInstance();
    const CHelperDatacontroller::OwnHelper* next = helpers.FindNextSummonable();
    InvokeRoot("ShowHelperSummonInfo", VScaleformValueArg{next != nullptr});
    if (next)
    {
        GameTableManager* tables = GameTableManager::GetInstance();
        // Without a helper row the icon name stays empty, while the key text and cool-down are
        // still sent.
        const tb_Helper* row = tables ? tables->GetHelper(static_cast<uint32_t>(next->info.helperId)) : nullptr;
        const std::u16string icon = row ? std::u16string(row->listIcon) + u".png" : std::u16string();
        const std::u16string summonKey = options.GetKeyText(kHelperSummonKeyAction);
        InvokeRoot("SetHelperSummonInfo", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(summonKey)});
        // The bar shows the first own helper's cool-down, whichever helper is the next.
        const int32_t firstCooldown = helpers.GetHelpers().front().cooldownMs;
        InvokeRoot("HelperCoolTimeStart", VScaleformValueArg{CHelperDatacontroller::kSummonCooldownMs, firstCooldown});
    }
    // The recall button depends on a helper that is already out, so it is updated even when no
    // further helper can be summoned.
    InvokeRoot("ShowHelperRecallBtn", VScaleformValueArg{helpers.HasOwnSummonedHelper()});
    InvokeRoot("SetHelperRecallBtnInfo",
               VScaleformValueArg{VScaleformValue(options.GetKeyText(kHelperRecallKeyAction))});
}

void QuickSlotDialog_cl::StartHelperRecallCoolTime(int32_t totalMs, int32_t secondMs)
{
    InvokeRoot("HelperRecallCoolTimeStart", VScaleformValueArg{totalMs, secondMs});
}
