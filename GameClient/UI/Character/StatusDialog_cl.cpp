/*
 * Fills the "status" movie by calling functions on its root clip with values read from the shown
 * player, the game tables and the achievement manager. Open sends the fixed texts once, stores the
 * player's id and then draws the pages, and ReflashStatus repeats the main page whenever it is
 * called. Clicks and pointer moves come back through kCallbacks to the On... handlers. The kept
 * kind, notice and memo are shared by the drawing code, the apply and cancel buttons and
 * SendProfile, so a redraw shows what was last kept rather than what is being typed.
 */
#include "GameClient/UI/Character/StatusDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Character/TitleDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
constexpr const char* kStatusWindowSound = "Window_Normal";
constexpr int32_t kStatusOpenSound = 2;
constexpr int32_t kStatusCloseSound = 3;
// Large enough to lift a positive value just under a whole number over it before the integer cut,
// and far below kEqualStats, so it does not decide a sign.
constexpr float kStatNudge = 0.00001f;
constexpr float kEqualStats = 0.01f;
// Rows of this display kind are left out of the page by AddStatusSection, name included.
constexpr uint8_t kHiddenMainStat = 4;
constexpr uint8_t kIntegerMainStat = 0;
constexpr uint8_t kPercentMainStat = 1;
constexpr int32_t kAttackSpeedStat = 18;
constexpr int32_t kDistrictAttackSpeed = 149;
constexpr int32_t kMazeAttackSpeed = 150;
// The emblem row of a category is this id plus the category, so category 2 reads row 4002.
constexpr uint16_t kFirstStatusEmblem = 4000;
constexpr int32_t kEmblemCategories = AchievementProgressManager::kCategoryCount;

// The three sections of the main page: heading text and stat ids in display order.
constexpr std::array<int32_t, 4> kFirstSection{10, 14, 15, 18};
constexpr std::array<int32_t, 8> kSecondSection{20, 21, 29, 35, 19, 26, 28, 47};
constexpr std::array<int32_t, 10> kThirdSection{24, 43, 38, 31, 49, 50, 51, 52, 53, 54};
constexpr std::array<uint16_t, 3> kSectionHeadings{905, 906, 907};

// Stays silent when there is no sound player.
void PlayStatusWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kStatusWindowSound, variant);
}

// The movie functions take these texts by position, so the order of the ids is part of the call.
std::vector<VScaleformValue> StatusUITexts(std::initializer_list<uint16_t> ids)
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : ids)
        texts.emplace_back(GetUIString(id));
    return texts;
}

std::u16string DisplayedTitleText(int32_t titleId)
{
    // A title id without a row gives an empty string, which the character card shows as no title.
    const tb_Title_String* title = GameTableManager::GetInstance()->FindTitleString(static_cast<uint32_t>(titleId));
    return title ? std::u16string(title->texts[0]) : std::u16string{};
}

// The rewarded and the completed achievements of a category; -1 each while the manager holds no store.
int32_t EmblemDoneCount(int32_t category)
{
    const AchievementProgressManager& achievements = AchievementProgressManager::GetInstance();
    return static_cast<int32_t>(achievements.GetRewarded(category).size() +
                                achievements.GetCompleted(category).GetCount());
}

// The value text of a stat by its display kind: an integer, a percentage with one decimal, or nothing.
std::u16string MainStatValueText(uint8_t displayKind, float value)
{
    // The cast cuts toward zero, so 12.9 shows as 12. The caller passes a value that has already
    // gone through NudgeStat.
    if (displayKind == kIntegerMainStat) return DecimalText(static_cast<int32_t>(value));
    if (displayKind == kPercentMainStat)
    {
            return (FormatUINumber(value, 1, true, true)) + u"%";
    }
    // A row of another kind still appears with its name, but with an empty value.
    return {};
}
} // namespace

// The names must match what the movie calls, unusual spellings included. Handlers that read
// arguments have their exact count in the second column and do not test the count themselves, so a
// changed count must be changed in both places. Leaving an emblem shares OnStatusOut, because both
// cases just drop the pointer flag and close the tooltip.
const MovieCallbackRows<StatusDialog_cl> StatusDialog_cl::kCallbacks = {
    {"onClickTitleBtn", MovieCallback<StatusDialog_cl>::kAnyArgs, &StatusDialog_cl::OnClickTitleBtn},
    {"onProfileDropdownMenuChange", 1, &StatusDialog_cl::OnProfileDropdownMenuChange},
    {"onApplyBtnClick", 2, &StatusDialog_cl::OnApplyBtnClick},
    {"onCancleBtnClick", MovieCallback<StatusDialog_cl>::kAnyArgs, &StatusDialog_cl::OnCancleBtnClick},
    {"onStatusOver", 1, &StatusDialog_cl::OnStatusOver},
    {"onStatusOut", MovieCallback<StatusDialog_cl>::kAnyArgs, &StatusDialog_cl::OnStatusOut},
    {"onEmblemOver", 1, &StatusDialog_cl::OnEmblemOver},
    {"onEmblemOut", MovieCallback<StatusDialog_cl>::kAnyArgs, &StatusDialog_cl::OnStatusOut},
};

// Another character starts with nothing of the previous one shown or sent.
void StatusDialog_cl::ClearAll()
{
    // The kind becomes 0 here, while a newly built dialog starts at -1. Nothing is redrawn or
    // sent.
    m_profileKind = 0;
    m_profileNotice.clear();
    m_profileMemo.clear();
    // With id 0, GetShownPlayer falls back to the local player.
    m_shownPlayerId = 0;
}

// Expects a CPlayer as argument. With null or another type the base dialog still opens, but
// nothing is drawn and no sound plays.
void StatusDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    auto* player = dynamic_cast<CPlayer*>(arg);
    if (!player)
    {
        m_shownPlayerId = 0;
        return;
    }
    // The fixed texts and the tooltip link are set once, guarded by the flag. An Open without a
    // player returns before this point, so the set-up then waits for the first Open that has one.
    if (!(GetRuntimeFlags() & kRuntimeSetUp))
    {
        SetStaticTexts();
        SetStatusTexts();
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
    }
    // Must come before ReflashStatus, which finds its player through this id. An id is kept
    // instead of the pointer, so each redraw looks the object up again and does not depend on it
    // still existing.
    m_shownPlayerId = player->GetID();
    ReflashStatus();
    SetSubStatus();
    PlayStatusWindowSound(kStatusOpenSound);
}

void StatusDialog_cl::Close()
{
    CloseToolTip();
    UIObjectOf::Close();
    InGamePanel_cl* panel = GetInGamePanel();
    // Toggle is also what opens the title dialog, so the open test is needed: without it, closing
    // this window would bring up a closed title dialog.
    if (panel && IsOpenDialog(panel->Find<TitleDialog_cl>())) panel->Toggle(TitleDialog_cl::kDialogType, nullptr);
    PlayStatusWindowSound(kStatusCloseSound);
}

void StatusDialog_cl::SetStaticTexts() const
{
    InvokeRoot("SetProfileText", VScaleformValueArg(StatusUITexts({30000, 30001, 30002, 19, 3, 2, 30003, 49333})));
    InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    // The dropdown takes one array argument, and the array has to be created by the movie
    // instance. Without a panel or movie the profile texts above are still sent and the dropdown
    // is skipped.
    VScaleformValue entries;
    if (!movie || !movie->CreateArray(entries)) return;
    // Six entries, text ids 30100 to 30105 inclusive, in that order.
    for (uint16_t id = 30100; id <= 30105; ++id)
        entries.PushBack(VScaleformValue(GetUIString(id)));
    InvokeRoot("SetProfileDropdownMenu", VScaleformValueArg{entries});
}

void StatusDialog_cl::SetStatusTexts() const
{
    InvokeRoot("SetText", VScaleformValueArg(StatusUITexts({55, 900, 902, 910, 911, 903, 49630})));
}

// Resolves the stored id on each call. If that player is no longer found, the page falls back to
// the local player; the result is null when there is no object manager, so callers must test it.
CPlayer* StatusDialog_cl::GetShownPlayer() const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return nullptr;
    if (m_shownPlayerId != 0)
        if (CPlayer* shown = objects->GetPlayer(m_shownPlayerId)) return shown;
    return objects->GetMyPlayer();
}

void StatusDialog_cl::SetTargetPlayer(CPlayer* player)
{
    // Null stores 0, which selects the local player. Only the main page is drawn again; the
    // sub-status page and the sound belong to Open.
    m_shownPlayerId = player ? player->GetID() : 0;
    ReflashStatus();
}

void StatusDialog_cl::ReflashStatus()
{
    const CPlayer* player = GetShownPlayer();
    // Refreshes can arrive before the movie has its root clip; they are dropped here, and the
    // stored id and profile are used by the next redraw.
    if (!player || GetMovieValue(kRootClip).IsUndefined()) return;
    // The rows are rebuilt from nothing between this call and EndReflashStatus. StatusAllClear has
    // to come before the first AddTitle, or the new rows would join those of the previous draw.
    InvokeRoot("BegineReflashStatus");
    InvokeRoot("StatusAllClear");
    SetLevelProgressBar(*player);
    ShowEchelon(*player);
    SetProfileGameProgressIcon();
    // The position in this array is the section number passed to AddStatus and also picks the
    // heading, so it must stay in step with kSectionHeadings.
    const std::array<std::span<const int32_t>, 3> sections{kFirstSection, kSecondSection, kThirdSection};
    for (size_t section = 0; section < sections.size(); ++section)
    {
        const std::u16string heading = GetUIString(kSectionHeadings[section]);
        // A missing heading text is sent as one space, so the title row does not get an empty
        // string.
        InvokeRoot("AddTitle", VScaleformValueArg{heading.empty() ? std::u16string(u" ") : heading});
        AddStatusSection(*player, static_cast<int32_t>(section), sections[section]);
    }
    InvokeRoot("EndReflashStatus");
    // The kept texts are sent again, so a redraw replaces typed text that has not been applied.
    InvokeRoot("SetProfileNoticeText", VScaleformValueArg{m_profileNotice});
    InvokeRoot("SetProfileMemoText", VScaleformValueArg{m_profileMemo});
    ShowCharacter();
    SelectedProfileDropdownMenu(m_profileKind);
}

// The share of the level's experience; 0 without its row or when the row needs none.
void StatusDialog_cl::SetLevelProgressBar(const CPlayer& player) const
{
    const tb_Levelup_Point* row = GameTableManager::GetInstance()->FindLevelupPoint(player.GetLevel());
    int32_t percent = 0;
    // Guards the division against a missing row and a zero requirement. With 999 points of 1000
    // the result 99.9 is cut to 99, so the bar reaches 100 only at the full amount. The value is
    // not capped at 100.
    if (row && row->pointsNeeded != 0)
        percent = static_cast<int32_t>(static_cast<double>(player.ScriptValues().GetExp()) /
                                       static_cast<double>(row->pointsNeeded) * 100.0);
    InvokeRoot("SetLevelProgressBar", VScaleformValueArg{VScaleformValue(percent)});
}

void StatusDialog_cl::ShowEchelon(const CPlayer& player) const
{
    // Echelon 0 is shown with the row of echelon 1.
    const uint8_t echelon = player.NamePlate().GetEchelon() == 0 ? 1 : player.NamePlate().GetEchelon();
    const tb_Echelon* row = GameTableManager::GetInstance()->FindEchelon(echelon);
    // Without a row neither call is made, and the movie keeps the bar and text it had.
    if (!row) return;
    InvokeRoot("SetLankProgressBar", VScaleformValueArg{VScaleformValue(player.NamePlate().GetEchelonValue()),
                                                        VScaleformValue(static_cast<int32_t>(row->f6))});
    InvokeRoot("SetLankText",
               VScaleformValueArg{GetUIString(row->f2_3[0]), std::u16string(row->iconName) + u".png"});
}

// Sends one entry per category in category order. The movie can tell the categories apart only by
// position, so each branch of the loop must add exactly one entry, even when there is no icon to
// show.
void StatusDialog_cl::SetProfileGameProgressIcon() const
{
    std::vector<VScaleformValue> icons;
    GameTableManager* tables = GameTableManager::GetInstance();
    for (int32_t category = 0; category < kEmblemCategories; ++category)
    {
        if (EmblemDoneCount(category) == 0)
        {
            icons.emplace_back(std::u16string{});
            continue;
        }
        const tb_Achievement_Emblem* emblem =
            tables->GetAchievementEmblem(static_cast<uint16_t>(kFirstStatusEmblem + category));
        if (!emblem)
        {
            // A missing emblem row adds a default value instead of an empty string, which still
            // holds the category's place.
            icons.emplace_back();
            continue;
        }
        // A negative grade means no icon. The test must come before the grade is used as an index
        // into gradeIcons.
        const int32_t level = AchievementProgressManager::GetInstance().GetCategoryEmblemGrade(category);
        icons.emplace_back(level < 0 ? std::u16string{}
                                     : std::u16string(emblem->gradeIcons[static_cast<size_t>(level)]) + u".png");
    }
    InvokeRoot("SetProfileGameProgressIcon", VScaleformValueArg(std::move(icons)));
}

// Exactly 0 stays 0, so an absent stat does not turn into a tiny positive one. A value such as
// 2.999995 becomes about 3.000005 and is shown as 3 instead of 2 after the integer cut.
float StatusDialog_cl::NudgeStat(float value)
{
    return value != 0.0f ? value + kStatNudge : value;
}

int32_t StatusDialog_cl::StatSign(float origin, float current)
{
    const float difference = NudgeStat(current) - NudgeStat(origin);
    // With an own value of 10, a current value of 10.005 gives 0, 10.5 gives 1 and 9.5 gives -1.
    if (std::fabs(difference) <= kEqualStats) return 0;
    return difference > 0.0f ? 1 : -1;
}

float StatusDialog_cl::CurrentStatValue(const CPlayer& player, int32_t statId)
{
    float current = player.Stats().Get(statId);
    // The ability is added to the current value alone. AddStatusSection compares the result with
    // the plain base value, so an attack-speed ability marks the row as raised when nothing else
    // differs.
    if (statId == kAttackSpeedStat)
        current += player.GetAbilityValue(CPacketParser::GetInstance().IsInMaze() ? kMazeAttackSpeed
                                                                                 : kDistrictAttackSpeed);
    return current;
}

void StatusDialog_cl::AddStatusSection(const CPlayer& player, int32_t section, std::span<const int32_t> statIds) const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const int32_t statId : statIds)
    {
        const tb_Option_String* row = tables->FindOptionString(static_cast<uint16_t>(statId));
        // A stat without a row, or with the hidden kind, adds nothing to the section, and the
        // following stats move up.
        if (!row || row->f5_6[0] == kHiddenMainStat) continue;
        const float current = CurrentStatValue(player, statId);
        // The raw values go in here because StatSign nudges them itself; the displayed text is
        // nudged separately below.
        const int32_t sign = StatSign(player.Stats().GetBase(statId), current);
        InvokeRoot("AddStatus", VScaleformValueArg{VScaleformValue(section), VScaleformValue(statId),
                                                   GetUIString(row->textId),
                                                   MainStatValueText(row->f5_6[0], NudgeStat(current)), VScaleformValue(sign)});
    }
}

// Reads the local player, not GetShownPlayer, so the card does not follow SetTargetPlayer.
void StatusDialog_cl::ShowCharacter()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::ShowCharacter");
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    // The displayed titles are those the title dialog edits; without the panel's dialogs there are none.
    InGamePanel_cl* panel = GetInGamePanel();
    const bool hasTitles = panel && panel->Find<TitleDialog_cl>();
    const CTitleList& titles = CTitleList::GetInstance();
    // Promotion and class are packed into one number: promotion 2 with class 3 gives 2 * 6 + 3 =
    // 15. The numbers stay distinct only while the class ids span at most six consecutive values.
    InvokeRoot("SetMyCharacter",
               VScaleformValueArg{me->GetNameW(), VScaleformValue(me->GetPromotionLevel() * 6 + me->GetClassId()),
                                  VScaleformValue(static_cast<int32_t>(me->GetLevel())),
                                  hasTitles ? DisplayedTitleText(titles.GetDisplayTitle(0)) : std::u16string{},
                                  hasTitles ? DisplayedTitleText(titles.GetDisplayTitle(1)) : std::u16string{}});
}

void StatusDialog_cl::SelectedProfileDropdownMenu(int32_t kind)
{
    m_profileKind = kind;
    InvokeRoot("SelectedProfileDropdownMenu", VScaleformValueArg{VScaleformValue(kind)});
}

void StatusDialog_cl::SetProfileNoticeText(const std::u16string& text)
{
    // The limit counts char16_t units. A shorter or empty text passes unchanged, since substr from
    // 0 does not throw.
    m_profileNotice = text.substr(0, kProfileNoticeLength);
    InvokeRoot("SetProfileNoticeText", VScaleformValueArg{VScaleformValue(m_profileNotice)});
}

void StatusDialog_cl::SetProfileMemoText(const std::u16string& text)
{
    m_profileMemo = text.substr(0, kProfileMemoLength);
    InvokeRoot("SetProfileMemoText", VScaleformValueArg{VScaleformValue(m_profileMemo)});
}

void StatusDialog_cl::ApplyProfile(const std::u16string& notice, const std::u16string& memo)
{
    // Both texts are cut before the word test, so a word beyond the limit, which would not be kept
    // anyway, does not cause a rejection.
    const std::u16string keptNotice = notice.substr(0, kProfileNoticeLength);
    const std::u16string keptMemo = memo.substr(0, kProfileMemoLength);
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    // Takes its text by value, so whatever FilterSlang does to its argument leaves the kept text
    // alone. Without a chat dialog no text counts as forbidden.
    const auto forbidden = [chat](std::u16string copy) { return chat && chat->FilterSlang(copy); };
    // Both tests run before the condition below. Put straight into the ||, the memo would go
    // untested whenever the notice is rejected.
    const bool noticeForbidden = forbidden(keptNotice);
    const bool memoForbidden = forbidden(keptMemo);
    if (noticeForbidden || memoForbidden)
    {
        // The rejected field shows the kept text again; the movie already shows the accepted one.
        if (noticeForbidden)
            InvokeRoot("SetProfileNoticeText", VScaleformValueArg{VScaleformValue(m_profileNotice)});
        else
            m_profileNotice = keptNotice;
        if (memoForbidden)
            InvokeRoot("SetProfileMemoText", VScaleformValueArg{VScaleformValue(m_profileMemo)});
        else
            m_profileMemo = keptMemo;
        // The chat dialog exists here, because a text can be forbidden only when it does.
        chat->TellForbiddenWord();
        // The message mixes the newly accepted text with the earlier text of the rejected field.
        SendProfile();
        return;
    }
    SetProfileNoticeText(keptNotice);
    SetProfileMemoText(keptMemo);
    SendProfile();
}

void StatusDialog_cl::SendProfile() const
{
    STCharCommunityInfo profile;
    // The kind travels as one byte, so the initial -1 would go out as 255.
    profile.kind = static_cast<uint8_t>(m_profileKind);
    profile.text1 = m_profileNotice.substr(0, kProfileNoticeLength);
    profile.text2 = m_profileMemo.substr(0, kProfileMemoLength);
    CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_COMMUNITY(profile);
}

void StatusDialog_cl::OnClickTitleBtn(const VOnExternalInterfaceCall&)
{
    // A toggle, so a second click closes the title dialog again.
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(TitleDialog_cl::kDialogType, nullptr);
}

void StatusDialog_cl::OnProfileDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    // Kept locally at once; the server learns of it with the next SendProfile.
    m_profileKind = call.Arg(0).GetInt();
}

void StatusDialog_cl::OnApplyBtnClick(const VOnExternalInterfaceCall& call)
{
    // Each text needs its own buffer, since both conversions happen within the one call below and
    // their results are in use together.
    char16_t notice[kUITextConversionCapacity];
    char16_t memo[kUITextConversionCapacity];
    ApplyProfile(Utf8ToWide(notice, call.Arg(0).GetString().c_str()), Utf8ToWide(memo, call.Arg(1).GetString().c_str()));
}

// Overwrites the typed texts with the kept ones and sends nothing.
void StatusDialog_cl::OnCancleBtnClick(const VOnExternalInterfaceCall&)
{
    InvokeRoot("SetProfileNoticeText", VScaleformValueArg{VScaleformValue(m_profileNotice)});
    InvokeRoot("SetProfileMemoText", VScaleformValueArg{VScaleformValue(m_profileMemo)});
}

void StatusDialog_cl::OnStatusOver(const VOnExternalInterfaceCall& call)
{
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    ToolTip_cl* tooltip = GetToolTip();
    if (!tooltip) return;
    const int32_t statId = call.Arg(0).GetInt();
    // Stat id 0 stands for no stat, so a tooltip left from another row is closed.
    if (statId == 0)
    {
        CloseToolTip();
        return;
    }
    tooltip->ShowTooltipString(static_cast<uint32_t>(statId));
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}

void StatusDialog_cl::OnStatusOut(const VOnExternalInterfaceCall&)
{
    // Clears just the pointer bit. The set-up flag lives in the same word and must survive, or
    // Open would send the fixed texts again.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
}

// The share of a category done; 0 while nothing is done or the category has no achievements.
void StatusDialog_cl::OnEmblemOver(const VOnExternalInterfaceCall& call)
{
    ToolTip_cl* tooltip = GetToolTip();
    const int32_t category = call.Arg(0).GetInt();
    // The movie supplies the category, so its range is checked before it reaches the achievement
    // manager.
    if (!tooltip || category < 0 || category >= kEmblemCategories) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    const int32_t done = EmblemDoneCount(category);
    const int32_t total = AchievementProgressManager::GetInstance().GetCategoryTotal(category);
    // With 3 of 8 done the share is 37.5 and shows as 37. The total is tested as well to avoid
    // dividing by zero.
    const int32_t percent =
        done > 0 && total > 0 ? static_cast<int32_t>(static_cast<double>(done) / static_cast<double>(total) * 100.0)
                              : 0;
    tooltip->ShowStatTooltip(category, percent);
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}
