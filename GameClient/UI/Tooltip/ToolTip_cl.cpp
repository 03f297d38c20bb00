/*
 * Puts up, replaces and takes down the in-game tooltip, and keeps the state that says what is on
 * screen. A typical show operation runs BeginFill, which clears the old tooltip, then a fill step
 * that writes to the clips, then CompleteFill, which tells the panel and records the kind; items
 * and boosters do the opening steps themselves. While the kind is kKindPinnedItem the show
 * operations here do nothing, until RemoveTooltip runs with force or ReleaseContent resets the
 * state. The clips arrive from the movie through OnLoadTooltip; before that, calls go to undefined
 * values.
 */
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include <cmath>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/BoosterInfo.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
// Has two roles: the stat kind that PlayerRatioPercent reads, and the tooltip string id for which
// ShowTooltipString puts that share into the text.
constexpr uint32_t kPlayerRatioStat = 24;
// Weight of one level in the divisor: a stat equal to level x 50 gives a share of 50 percent.
constexpr float kRatioLevelFactor = 50.0f;
// The status explanations by stat index; the seventh is 30044, not 30043.
constexpr uint32_t kStatTooltipIds[] = {30037, 30038, 30039, 30040, 30041, 30042, 30044};
constexpr uint16_t kHourText = 28194, kMinuteText = 28195, kSecondText = 38000;
constexpr uint8_t kPercentEffect = 1;

// An effect value as its text shows it: whole numbers without fraction, others to two decimals.
std::u16string EffectNumber(float value)
{
    // Scaling up, rounding and scaling back leaves two decimals, with halves going away from zero:
    // 0.125 becomes 12.5, then 13, then 0.13.
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    return CGeneral::GetInstance()->FormatNumber(rounded, 2, false, true);
}

// The player's share of stat 24 in percent: value / (level x 50 + value) x 100. A level of 0 with no stat
// (or a negative stat that cancels the level) leaves nothing to divide by, and the share is then 0.
float PlayerRatioPercent()
{
    // At level 10 a stat of 500 gives 500 / (500 + 500) = 50 percent, and 1500 gives 1500 / 2000 =
    // 75, so each further point adds less.
    const float value = GetTooltipPlayerStat(kPlayerRatioStat);
    const float denominator = static_cast<float>(GetTooltipPlayerLevel()) * kRatioLevelFactor + value;
    if (denominator == 0.0f) return 0.0f;
    return value / denominator * 100.0f;
}

// The texts of a remaining time: hours, minutes and seconds that are above 0, joined without separator.
std::u16string RemainingTimeText(int64_t seconds)
{
    if (seconds <= 0) return {};
    // 3725 seconds split into 1 hour, 125 / 60 = 2 minutes and 5 seconds, while 3600 yields the
    // hour part alone. Hours are not carried into days: 90000 seconds read as 25 hours.
    const int64_t parts[] = {seconds / 3600, seconds % 3600 / 60, seconds % 60};
    const uint16_t texts[] = {kHourText, kMinuteText, kSecondText};
    std::u16string text;
    for (size_t i = 0; i < 3; ++i)
        if (parts[i] > 0) text += FormatUIString(texts[i], {DecimalText(parts[i])});
    return text;
}
} // namespace

// The movie calls these by name. The load row asks for two arguments because its handler reads
// both the clip and its number; the close handler reads none, so any count will do.
const MovieCallbackRows<ToolTip_cl> ToolTip_cl::kCallbacks = {
    {"onLoadTooltip", 2, &ToolTip_cl::OnLoadTooltip},
    {"onClickTooltipClose", MovieCallback<ToolTip_cl>::kAnyArgs, &ToolTip_cl::OnClickTooltipClose},
};

void ToolTip_cl::Initialize()
{
    QuillmarshUIBase_cl::Initialize();
    SetRootClipName("ToolTip");
    ReleaseClips();
}

void ToolTip_cl::Deinitialize()
{
    QuillmarshUIBase_cl::Deinitialize();
    ReleaseClips();
}

void ToolTip_cl::ReleaseClips()
{
    // Overwriting with default values lets go of the movie's objects but keeps the array's size,
    // so GetClip hands out undefined values afterwards.
    m_clips.fill(VScaleformValue());
}

// Resets the state without calling the movie and whatever the kind, so a pinned tooltip is
// forgotten too. Zeroing the flags also lowers kFlagMovedItem; the moved item's kind and slot keep
// their old values, so test HasMovedItem before reading them.
void ToolTip_cl::ReleaseContent()
{
    m_tooltipFlags = 0;
    m_shownServerId = 0;
    m_tooltipKind = kKindNone;
    m_hasDetail = m_hasDescription = m_detailShown = m_descriptionShown = 0;
    ReleaseClips();
}

const VScaleformValue& ToolTip_cl::GetClip(int32_t clip) const
{
    // Static because the method returns a reference: a bad index gets this lasting undefined value
    // instead of a dangling one.
    static const VScaleformValue kMissing;
    return clip >= 0 && clip < kClipCount ? m_clips[static_cast<size_t>(clip)] : kMissing;
}

void ToolTip_cl::OnLoadTooltip(const VOnExternalInterfaceCall& call)
{
    // The movie counts clips from 1 and the array from 0: number 1 lands in kMainClip and number 3
    // in kSideClip.
    const int32_t number = call.Arg(1).GetInt();
    if (number < 1 || number > kClipCount) return;
    m_clips[static_cast<size_t>(number - 1)] = call.Arg(0);
}

// Closing is left to the chat dialog, and the tooltip's own state is not touched here. Without
// that dialog the click has no effect.
void ToolTip_cl::OnClickTooltipClose(const VOnExternalInterfaceCall&)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->ShowLinkTooltip(false, nullptr);
}

bool ToolTip_cl::InvokeClip(int32_t clip, const char* function, const VScaleformValueArg& args) const
{
    return GetClip(clip).Apply(function, args);
}

bool ToolTip_cl::InvokeClip(int32_t clip, const char* function) const
{
    return InvokeClip(clip, function, VScaleformValueArg());
}

VScaleformValue ToolTip_cl::MakeArray(const std::vector<VScaleformValue>& values)
{
    VScaleformValue array;
    // The array is created by the movie that also owns the tooltip clips it is passed to. Values
    // keep their order, so callers can rely on positions.
    const QuillmarshPanelBase_cl* panel = FindPanel(InGamePanel_cl::kClassName);
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    if (!movie || !movie->CreateArray(array)) return VScaleformValue();
    for (const VScaleformValue& value : values)
        array.PushBack(value);
    return array;
}

VScaleformValue ToolTip_cl::MakeTextArray(const std::vector<std::u16string>& texts)
{
    std::vector<VScaleformValue> values;
    values.reserve(texts.size());
    for (const std::u16string& text : texts)
        values.emplace_back(text);
    return MakeArray(values);
}

bool ToolTip_cl::MakeTemporarySlot(const STItemInfo& record, VUserInterfaceItem& slot)
{
    return slot.Init(-1, -1, -1, record, VUserInterfaceItem::kNoContainer, true);
}

// The pin test comes first so that a pinned tooltip is left untouched. Callers that check their
// row or id after this call have already taken the old tooltip down when that check fails, so a
// bad id ends with no tooltip at all.
bool ToolTip_cl::BeginFill()
{
    if (m_tooltipKind == kKindPinnedItem) return false;
    RemoveTooltip(false);
    return !GetInGamePanelRoot().IsUndefined();
}

// Has to come after the fill, as it tells the movie that the content is complete. kFlagShowing,
// raised here, is what makes the next RemoveTooltip call the movie.
void ToolTip_cl::CompleteFill(int32_t kind)
{
    const VScaleformValue panel = GetInGamePanelRoot();
    panel.Apply("SetTooltipComplete");
    m_tooltipKind = kind;
    m_tooltipFlags |= kFlagShowing;
}

void ToolTip_cl::ShowItemTooltip(const VUserInterfaceItem& item, const ItemSocketMap* sockets,
                                 const BroachRecord* broach, const VUserInterfaceItem* compared,
                                 const ItemSocketMap* comparedSockets, int32_t mode, bool compact)
{
    const VScaleformValue panel = GetInGamePanelRoot();
    if (panel.IsUndefined() || m_tooltipKind == kKindPinnedItem) return;
    // Must precede the fill and the assignments below, because it clears the kind, the page flags
    // and the shown server id. An item without a table row therefore leaves no tooltip.
    RemoveTooltip(false);
    if (!item.GetItemRow()) return;
    FillItemTooltip(item, sockets, broach, compared, comparedSockets, mode, compact);
    m_tooltipFlags |= kFlagShowing;
    panel.Apply("SetTooltipComplete");
    // Only mode 4 pins. From here on, item, skill and text requests return early, and the close
    // button set on the main clip is the player's way out.
    m_tooltipKind = mode == kModePinned ? kKindPinnedItem : kKindItem;
    if (m_tooltipKind == kKindPinnedItem) InvokeClip(kMainClip, "SetTooltipCloseBtn");
    m_shownServerId = item.GetItem().serverId;
}

void ToolTip_cl::ShowItemRecordTooltip(const tb_Item& row, const ItemSocketMap* sockets, const BroachRecord* broach,
                                       const VUserInterfaceItem* compared, const ItemSocketMap* comparedSockets,
                                       int32_t mode, bool compact)
{
    // A pinned tooltip stays as it is, with the server id of the item it shows.
    if (m_tooltipKind == kKindPinnedItem) return;
    // Describes a single item with the row's full durability, so that table data can go through
    // the same path as a real item.
    STItemInfo record;
    record.itemId = static_cast<int32_t>(row.id);
    record.count = 1;
    record.durability = row.maxDurability;
    VUserInterfaceItem slot;
    MakeTemporarySlot(record, slot);
    ShowItemTooltip(slot, sockets, broach, compared, comparedSockets, mode, compact);
    // The item was made up from a table row, so no server id may be reported for it.
    m_shownServerId = 0;
}

void ToolTip_cl::ShowItemIdTooltip(const STItemInfo& record, const ItemSocketMap* sockets, const BroachRecord* broach,
                                   const VUserInterfaceItem* compared, const ItemSocketMap* comparedSockets,
                                   int32_t mode)
{
    // Both tests come before any change. An unknown item id keeps the present tooltip, and a
    // pinned one keeps its server id, which the last line would otherwise overwrite.
    if (m_tooltipKind == kKindPinnedItem ||
        !GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(record.itemId)))
        return;
    VUserInterfaceItem slot;
    MakeTemporarySlot(record, slot);
    ShowItemTooltip(slot, sockets, broach, compared, comparedSockets, mode, false);
    m_shownServerId = record.serverId;
}

// Without force a pinned tooltip survives. The movie is called only if something is showing, so
// repeated calls are harmless, and the moved-item flag is kept.
void ToolTip_cl::RemoveTooltip(bool force)
{
    if (!force && m_tooltipKind == kKindPinnedItem) return;
    if (m_tooltipFlags & kFlagShowing)
    {
        const VScaleformValue panel = GetInGamePanelRoot();
        if (!panel.IsUndefined()) panel.Apply("RemoveTooltip");
        m_tooltipFlags &= ~kFlagShowing;
        m_shownServerId = 0;
    }
    // Reset even when nothing was showing or the panel is gone, so that no kind or page flag is
    // carried into the next tooltip.
    m_tooltipKind = kKindNone;
    m_hasDetail = m_hasDescription = m_detailShown = m_descriptionShown = 0;
}

void ToolTip_cl::ShowSkillTooltip(const SkillSlot& slot)
{
    if (!BeginFill() || !GameTableManager::GetInstance()->FindSkill(slot.skillId)) return;
    FillSkillTooltip(slot);
    CompleteFill(kKindSkill);
}

void ToolTip_cl::ShowLeagueSkillTooltip(int32_t slot)
{
    if (m_tooltipKind == kKindPinnedItem) return;
    const TooltipEnvironment& environment = GetTooltipEnvironment();
    const std::optional<LeagueSkillEntry> entry =
        environment.findLeagueSkill(slot);
    // The entry is tested before BeginFill, so an empty league slot leaves the current tooltip up;
    // a skill id missing from the table is found out only after it was removed.
    if (!entry || !BeginFill() ||
        !GameTableManager::GetInstance()->GetLeagueSkill(static_cast<uint32_t>(entry->skillId)))
        return;
    FillLeagueSkillTooltip(&*entry);
    CompleteFill(kKindSkill);
}

void ToolTip_cl::ShowRecordCardTooltip(const VUserInterfaceCard& card)
{
    if (!BeginFill() || !card.GetRecordRow()) return;
    FillRecordCardTooltip(card);
    CompleteFill(kKindRecordCard);
}

void ToolTip_cl::ShowSkillPropertyTooltip(const tb_Divergence* property, int32_t state)
{
    if (!BeginFill() || !property) return;
    FillSkillPropertyTooltip(property, state);
    CompleteFill(kKindSkillProperty);
}

void ToolTip_cl::ShowTooltipString(uint32_t id)
{
    if (!BeginFill() || id == 0) return;
    const tb_Tooltip_String* row = GameTableManager::GetInstance()->GetTooltipString(id);
    if (!row) return;
    if (id == kPlayerRatioStat)
    {
        const std::u16string ratio = CGeneral::GetInstance()->FormatNumber(PlayerRatioPercent(), 2, true, false);
        // The row's second text is a pattern that takes the formatted share; its first text is the
        // title. Other ids show their row through FillStringTooltip.
        const std::u16string text = FormatText(std::u16string_view(row->texts[1]), {ratio});
        FillTextTooltip(row->texts[0].c_str(), text.c_str());
    }
    else
    {
        FillStringTooltip(row);
    }
    CompleteFill(kKindTooltipString);
}

void ToolTip_cl::ShowStatTooltip(int32_t index, int32_t value)
{
    // The index picks an entry of kStatTooltipIds, so 0 to 6 are valid and 6 leads to 30044. The
    // bounds are checked before the array is read.
    if (!BeginFill() || index < 0 || index >= static_cast<int32_t>(std::size(kStatTooltipIds))) return;
    const tb_Tooltip_String* row =
        GameTableManager::GetInstance()->GetTooltipString(kStatTooltipIds[static_cast<size_t>(index)]);
    if (!row) return;
    SetInfoToolTip(row->texts[0], FormatText(std::u16string_view(row->texts[1]), {DecimalText(value)}));
    InvokeClip(kMainClip, "SetTooltipBG");
    CompleteFill(kKindStat);
}

void ToolTip_cl::ShowTextTooltip(const char16_t* title, const char16_t* text)
{
    // The pointers are tested before BeginFill, so a null argument does not take the current
    // tooltip down.
    if (!title || !text || !BeginFill()) return;
    FillTextTooltip(title, text);
    CompleteFill(kKindText);
}

void ToolTip_cl::ShowStringTooltip(const TitledText& record)
{
    ShowTextTooltip(record.title.c_str(), record.text.c_str());
}

// An unknown monster or missing name script gives an empty title, and the text is still shown.
void ToolTip_cl::ShowMonsterTooltip(const MonsterText& monster)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Monster* row = tables.FindMonster(static_cast<uint32_t>(monster.monsterId));
    const tb_Monster_script* script = row ? tables.Find<tb_Monster_script>(row->nameScriptId) : nullptr;
    const std::u16string title = script ? std::u16string(script->name) : std::u16string();
    const std::u16string text = GetUIString(monster.textId);
    ShowTextTooltip(title.c_str(), text.c_str());
}

void ToolTip_cl::ShowBoosterTooltip(uint16_t boosterId)
{
    // ShowBooster has no pin test of its own and would write over a pinned tooltip, so both of its
    // callers must test first.
    if (m_tooltipKind == kKindPinnedItem) return;
    ShowBooster(boosterId, nullptr);
}

void ToolTip_cl::ShowActiveBoosterTooltip(uint16_t boosterId)
{
    if (m_tooltipKind == kKindPinnedItem) return;
    // A booster that is not running shows nothing and leaves the current tooltip as it is.
    if (const BoosterInfo* active = CBoosterEffectManager::GetInstance().FindBooster(boosterId))
        ShowBooster(active->boosterId, active);
}

void ToolTip_cl::ShowBooster(uint16_t tableId, const BoosterInfo* active)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Booster* booster = tables.GetBooster(tableId);
    const tb_Booster_Script* script = tables.Find<tb_Booster_Script>(booster ? booster->scriptId : 0);
    if (!script || GetInGamePanelRoot().IsUndefined()) return;
    RemoveTooltip(false);
    SetInfoToolTip(script->texts[0], script->texts[1]);

    // A missing booster row reads as script 0; it then has no effects to list.
    size_t examined = 0;
    // Finds the end of the used effects, not their count: types 5, 0, 7, 0 give 3. The gap at
    // index 1 is still formatted below, and only an empty line is dropped.
    for (size_t i = 0; booster && i < booster->effectTypes.size(); ++i)
        if (booster->effectTypes[i] != 0) examined = i + 1;
    std::vector<std::u16string> lines;
    for (size_t i = 0; i < examined; ++i)
    {
        // Percent effects are held as fractions: 0.15 becomes 15, while other values pass
        // unchanged.
        const float value = booster->effectValues[i] * (booster->f11_18[i] == kPercentEffect ? 100.0f : 1.0f);
        std::u16string line = FormatUIString(booster->f27_34[i], {EffectNumber(value)});
        if (!line.empty()) lines.push_back(std::move(line));
    }
    VScaleformValueArg args(4);
    args.Set(0, false);
    args.Set(1, MakeTextArray(lines));
    // Holds one entry in either case: the time left of a running booster, or an empty text for one
    // shown from the table.
    args.Set(2, MakeTextArray({active ? RemainingTimeText(active->remainingSeconds) : std::u16string()}));
    InvokeClip(kMainClip, "SetItemOption", args);
    InvokeClip(kMainClip, "SetTooltipBG");
    CompleteFill(kKindBooster);
}

// The flag tells that kind and slot are current; ClearMovedItem lowers only the flag.
void ToolTip_cl::TrackMovedItem(int32_t containerKind, int32_t slot)
{
    m_movedItemKind = containerKind;
    m_movedItemSlot = slot;
    m_tooltipFlags |= kFlagMovedItem;
}

void ToolTip_cl::RefreshHoveredSlots(int32_t sourceContainerKind, int32_t destinationContainerKind)
{
    RefreshHoveredSlot(sourceContainerKind);
    // A move within one container refreshes its dialog once, not twice.
    if (destinationContainerKind != sourceContainerKind) RefreshHoveredSlot(destinationContainerKind);
}

// The dialog that shows the container kind shows the tooltip of the slot under the pointer again, so that a
// moved item's tooltip tells what the slot holds now; nothing while the pointer is over none of its slots.
void ToolTip_cl::RefreshHoveredSlot(int32_t containerKind)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    QuillmarshDialogBase_cl* dialog = panel ? panel->SearchDialog(containerKind) : nullptr;
    if (dialog && (dialog->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimePointerOver) != 0)
        dialog->RefreshSlotOver();
}
