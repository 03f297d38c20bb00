/*
 * Draws the running world event into its movie and turns the movie's hovers and clicks into
 * tooltips and server requests. Fixed data comes from the game tables and live amounts and states
 * from CWorldEventManager, joined by the current event id; BuildTiers merges the two into the tier
 * states that both the list drawing and the state updates use. Open requests the event's info, and
 * the arrival of a registered movie value triggers RefreshAll. The drawing methods read the
 * manager anew on each call, so its state has to be updated before they run. The click handlers
 * send a request and change nothing locally.
 */
#include "GameClient/UI/Quest/WorldEventDialog_cl.h"

#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <array>

namespace
{
// The window's fixed texts, in the order "SetWorldEventText" takes them.
constexpr std::array<uint16_t, 12> kWorldEventStaticTexts = {60603, 60605, 60610, 60611, 60629, 60604,
                                                             60612, 60627, 60628, 60601, 60607, 60625};
// The state texts by tier state: item rewards, then booster rewards.
constexpr std::array<uint16_t, 3> kItemRewardStateTexts = {60620, 60620, 60621};
// Indexed by kTierLocked, kTierTakeable and kTierTaken, so the order matters: a takeable booster
// reads 60622 and a locked one 60623, while item rewards use 60620 for both of those states.
constexpr std::array<uint16_t, 3> kBoosterRewardStateTexts = {60623, 60622, 60624};
// What a period date keeps: its time of day (" 00:00:00", nine characters) goes.
constexpr size_t kPeriodDateCut = 9;
// Compared with the manager's daily state to get the flag sent to the movie. It has the same value
// as kTierTakeable, which lets the daily state also go through RewardStateText.
constexpr uint8_t kDailyRewardTakeable = 1;

CWorldEventManager& WorldEventState()
{
    return CWorldEventManager::GetInstance();
}

CQMSocket& WorldEventSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

// An icon file of a script's icon name; empty without one.
std::u16string EventIconPath(const std::u16string& iconName)
{
    // Without the check, a script with no icon name would give the path ".png" instead of an empty
    // one.
    return iconName.empty() ? std::u16string() : iconName + u".png";
}

// Accepts a null item, and treats a missing script the same way: both give an empty path, so
// callers can pass a failed item lookup straight in.
std::u16string EventItemIcon(const tb_Item* item)
{
    const tb_item_script* script =
        item ? GameTableManager::GetInstance()->FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? EventIconPath(script->iconName) : std::u16string();
}

// Same lookup and same null handling as EventItemIcon, but returns the script's name as a copy.
std::u16string EventItemName(const tb_Item* item)
{
    const tb_item_script* script =
        item ? GameTableManager::GetInstance()->FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->itemName) : std::u16string();
}

std::u16string EventBoosterIcon(uint32_t boosterId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // The booster lookup takes a 16-bit id while reward rows and movie arguments carry 32 bits, so
    // just the low 16 bits count here.
    const tb_Booster* booster = tables->GetBooster(static_cast<uint16_t>(boosterId));
    // A missing booster and a missing script both end in an empty icon path, as with items.
    const tb_Booster_Script* script = booster ? tables->GetBoosterScriptText(booster->scriptId) : nullptr;
    return script ? EventIconPath(script->texts[0]) : std::u16string();
}

bool IsBoosterTier(const tb_world_event_reward& row)
{
    return row.rewardStyle == tb_world_event_reward::kBoosterReward;
}

// A movie number as the integer it stands for, keeping its low 32 bits: ids of 2^31 and above stay themselves.
uint32_t EventNumberArg(const VOnExternalInterfaceCall& call, uint32_t index)
{
    return static_cast<uint32_t>(call.Arg(index).GetInt64());
}

VScaleformValue NewTierObject(VScaleformMovieInstance& movie)
{
    VScaleformValue object;
    movie.CreateObject(object);
    return object;
}

// "SetWorldRewardList" takes these objects, member by member in this order.
VScaleformValue WorldTierObject(VScaleformMovieInstance& movie, const WorldEventDialog_cl::Tier& tier)
{
    // The row pointer is dereferenced unchecked: a default-constructed Tier must not be passed in.
    // BuildTiers sets it for each tier it returns.
    const tb_world_event_reward& row = *tier.row;
    const bool booster = IsBoosterTier(row);
    // A booster tier's rewardId belongs to the booster table, so it is not looked up among the
    // items, where the same number could name something unrelated. The null item then yields grade
    // 0 below.
    const tb_Item* item = booster ? nullptr : GameTableManager::GetInstance()->GetItem(row.rewardId);
    VScaleformValue object = NewTierObject(movie);
    object.SetMember("bBuffReward", VScaleformValue(booster));
    object.SetMember("sIconPath", VScaleformValue(booster ? EventBoosterIcon(row.rewardId) : EventItemIcon(item)));
    object.SetMember("nGrade", VScaleformValue(item ? static_cast<int32_t>(item->grade) : 0));
    // Ids travel as doubles, which hold any 32-bit value exactly; as a signed 32-bit number an id
    // of 2^31 or more would turn negative. EventNumberArg turns them back when the movie returns
    // one.
    object.SetMember("fItemId", VScaleformValue(static_cast<double>(row.rewardId)));
    object.SetMember("nQuantity", VScaleformValue(static_cast<int32_t>(row.quantity)));
    // For the world list the threshold is a percentage, since BuildTiers compares it with
    // WorldPercent.
    object.SetMember("nPercent", VScaleformValue(static_cast<int32_t>(row.threshold)));
    object.SetMember("nState", VScaleformValue(tier.state));
    object.SetMember("sStateString", VScaleformValue(WorldEventDialog_cl::RewardStateText(tier.state, booster)));
    object.SetMember("fId", VScaleformValue(static_cast<double>(row.id)));
    return object;
}

// "SetAmountRewardList" takes these; the list names item rewards only, so its state text is an item's.
VScaleformValue AmountTierObject(VScaleformMovieInstance& movie, const WorldEventDialog_cl::Tier& tier)
{
    const tb_world_event_reward& row = *tier.row;
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(row.rewardId);
    VScaleformValue object = NewTierObject(movie);
    // In this list the threshold is an amount the player must reach, not a percentage as in the
    // world list.
    object.SetMember("nAmount", VScaleformValue(static_cast<int32_t>(row.threshold)));
    object.SetMember("sIconPath", VScaleformValue(EventItemIcon(item)));
    object.SetMember("nGrade", VScaleformValue(item ? static_cast<int32_t>(item->grade) : 0));
    object.SetMember("sItemName", VScaleformValue(EventItemName(item)));
    object.SetMember("nQuantity", VScaleformValue(static_cast<int32_t>(row.quantity)));
    object.SetMember("fItemId", VScaleformValue(static_cast<double>(row.rewardId)));
    object.SetMember("nState", VScaleformValue(tier.state));
    object.SetMember("sStateString", VScaleformValue(WorldEventDialog_cl::RewardStateText(tier.state, false)));
    object.SetMember("fId", VScaleformValue(static_cast<double>(row.id)));
    return object;
}

// The manager's word on a tier, when it has one, is final.
int32_t TierStateFromManager(const tb_world_event_reward& row, int32_t computed)
{
    // The first entry whose id matches wins. Its state is passed on without a range check;
    // GetRewardStateTextId handles values outside 0 to 2 by returning 0.
    for (const STWorldEventReward& reward : WorldEventState().GetRewards())
        if (static_cast<uint32_t>(reward.rewardId) == row.id) return reward.state;
    return computed;
}
} // namespace

// The number in each row matches how many arguments its handler reads: onOverWorldRewardItem reads
// an id and a booster flag, the other hover and the reward clicks read one id, and the rest read
// nothing. Keep the two in step when changing a handler.
const MovieCallbackRows<WorldEventDialog_cl> WorldEventDialog_cl::kCallbacks = {
    {"onOverEventItem", 1, &WorldEventDialog_cl::OnOverEventItem},
    {"onOverWorldRewardItem", 2, &WorldEventDialog_cl::OnOverWorldRewardItem},
    {"onOutEventItem", 0, &WorldEventDialog_cl::OnOutEventItem},
    {"onClickWorldReward", 1, &WorldEventDialog_cl::OnClickWorldReward},
    {"onClickAmountReward", 1, &WorldEventDialog_cl::OnClickAmountReward},
    {"onClickWorldEventRegister", 0, &WorldEventDialog_cl::OnClickWorldEventRegister},
    {"onClickDailyReward", 0, &WorldEventDialog_cl::OnClickDailyReward},
};

uint16_t WorldEventDialog_cl::GetRewardStateTextId(int32_t state, bool boosterReward)
{
    // The check must come before the array access: both arrays have exactly three entries, and a
    // negative state would become a huge index after the cast.
    if (state < kTierLocked || state > kTierTaken) return 0;
    const auto& texts = boosterReward ? kBoosterRewardStateTexts : kItemRewardStateTexts;
    return texts[static_cast<size_t>(state)];
}

std::u16string WorldEventDialog_cl::RewardStateText(int32_t state, bool boosterReward)
{
    const uint16_t id = GetRewardStateTextId(state, boosterReward);
    // The text is looked up before it is fetched, so a missing one shows up on screen as its id,
    // for example 60622, rather than passing unnoticed.
    if (GameTableManager::GetInstance()->FindUIString(id)) return GetUIString(id);
    return DecimalText(id) + u" 임시";
}

std::u16string WorldEventDialog_cl::PeriodText(const std::u16string& start, const std::u16string& end)
{
    // The inner min keeps the unsigned subtraction from wrapping on short texts. A 19-character
    // date and time keeps its first 10 characters, while a 5-character text becomes empty.
    const auto date = [](const std::u16string& text)
    { return text.substr(0, text.size() - std::min(text.size(), kPeriodDateCut)); };
    return date(start) + u"~" + date(end);
}

// Returns null when the table manager does not exist or has no row for the manager's event id. A
// non-null result therefore also proves that the table manager exists, and callers use it
// unchecked after testing the event.
const tb_world_event* WorldEventDialog_cl::CurrentEvent()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->GetWorldEvent(static_cast<uint32_t>(WorldEventState().GetEventId())) : nullptr;
}

// Works in three passes: collect the event's rows of one list, find the last one reached, then set
// the states. Without a current event the result is empty. The tiers point at the rows instead of
// copying them, and nothing is cached, so each call reflects the manager's present state.
std::vector<WorldEventDialog_cl::Tier> WorldEventDialog_cl::BuildTiers(uint8_t listKind)
{
    std::vector<Tier> tiers;
    const tb_world_event* event = CurrentEvent();
    if (!event) return tiers;
    const CWorldEventManager& state = WorldEventState();
    const uint32_t eventId = static_cast<uint32_t>(state.GetEventId());
    // A reward row has no separate event field in this test: dividing its id by kIdsPerEvent gives
    // the event it belongs to. Rows keep the order the table yields them in, and the passes below
    // depend on that order.
    for (const tb_world_event_reward& row : GameTableManager::GetInstance()->GetTable<tb_world_event_reward>())
        if (row.id / tb_world_event_reward::kIdsPerEvent == eventId && row.listKind == listKind)
            tiers.push_back({&row, kTierLocked});
    // The unit depends on the list: percent for the world list, the player's own amount for the
    // other. With 1,500 of a goal of 2,000, reached is 75 and a world tier with threshold 75
    // counts as reached.
    const int64_t reached = listKind == tb_world_event_reward::kWorldList
                                ? WorldPercent(static_cast<uint32_t>(state.GetWorldAmount()), event->worldGoal)
                                : state.GetMyAmount();
    // This is a position in the list, not a threshold, so it relies on thresholds rising with the
    // order of rows. It stays 0 when nothing is reached, which does no harm: no tier is takeable
    // then, so the spent test below never applies.
    size_t highestReached = 0;
    for (size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].row->threshold <= reached) highestReached = i;
    // With world thresholds 10, 30 and 50 and 40 percent reached, highestReached is 1: the tier at
    // 50 is locked, the one at 30 takeable, and the one at 10 is taken if it is a booster but
    // still takeable if it is an item. The position counts item tiers too, so a reached item tier
    // also spends the boosters before it.
    for (size_t i = 0; i < tiers.size(); ++i)
    {
        Tier& tier = tiers[i];
        tier.state = tier.row->threshold <= reached ? kTierTakeable : kTierLocked;
        // Of the world's booster rewards only the highest reached one can be taken: the lower ones are spent.
        if (listKind == tb_world_event_reward::kWorldList && tier.state == kTierTakeable && IsBoosterTier(*tier.row) &&
            i < highestReached)
            tier.state = kTierTaken;
        // Comes last so that the manager's state overrides both the threshold result and the spent
        // rule.
        tier.state = TierStateFromManager(*tier.row, tier.state);
    }
    return tiers;
}

// Sends a single request, for the first enabled event in table order, and sends none when no event
// is enabled. It draws nothing itself.
void WorldEventDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    for (const tb_world_event& row : GameTableManager::GetInstance()->GetTable<tb_world_event>())
    {
        if (row.enabled == 0) continue;
        WorldEventSocket().send_eSUB_CMD_EVENT_WORLD_EVENT_INFO(static_cast<int32_t>(row.id));
        return;
    }
}

void WorldEventDialog_cl::ProcessToggleReservation()
{
    CDebugLog::GetInstance()->ShowLog(0, "WorldEventDialog_cl::ProcessToggleReservation()");
    UIObjectOf::ProcessToggleReservation();
}

// The name is not examined, so each registered value leads to a full redraw. The tooltip is set
// first so that hover handlers have it, and drawing waits until the base class has handled the
// registration.
void WorldEventDialog_cl::OnValueRegistered(const char* name)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    UIObjectOf::OnValueRegistered(name);
    RefreshAll();
}

// The reward lists are sent in SetEventInfo before UpdateRewardStates addresses their tiers by id.
// Without a current event just the fixed texts are drawn, as each of the other steps returns
// early.
void WorldEventDialog_cl::RefreshAll() const
{
    SetWorldEventText();
    SetEventInfo();
    SetProgress();
    UpdateRewardStates();
    SetDailyRewardInfo();
    SetEnabledRegisterButton();
}

void WorldEventDialog_cl::SetWorldEventText() const
{
    // The texts are passed by position, so the array's size and order are part of the contract
    // with the movie function.
    VScaleformValueArg texts(static_cast<uint32_t>(kWorldEventStaticTexts.size()));
    for (size_t i = 0; i < kWorldEventStaticTexts.size(); ++i)
        texts.Set(static_cast<uint32_t>(i), VScaleformValue(GetUIString(kWorldEventStaticTexts[i])));
    InvokeRoot("SetWorldEventText", texts);
}

void WorldEventDialog_cl::SetEventInfo() const
{
    const tb_world_event* event = CurrentEvent();
    if (!event) return;
    InvokeRoot("SetEventInfo",
               VScaleformValueArg{VScaleformValue(GetUIString(static_cast<uint16_t>(event->textIds[0]))),
                                  VScaleformValue(PeriodText(event->texts[0], event->texts[1])), VScaleformValue(u""),
                                  VScaleformValue(GetUIString(static_cast<uint16_t>(event->textIds[1]))),
                                  VScaleformValue(u"")});
    // When the table lacks the registration item the call is skipped, and the rest of the window
    // is still drawn.
    if (const tb_Item* item = GameTableManager::GetInstance()->GetItem(event->registerItemId))
        InvokeRoot("SetRegisterItemInfo",
                   VScaleformValueArg{VScaleformValue(EventItemIcon(item)), static_cast<int32_t>(item->grade),
                                      VScaleformValue(EventItemName(item)),
                                      VScaleformValue(static_cast<double>(event->registerItemId))});
    // The arrays and tier objects are created by the movie itself. If it is absent or refuses an
    // array, the method stops here with the event info already sent and neither list touched.
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue worldList;
    VScaleformValue amountList;
    if (!movie || !movie->CreateArray(worldList) || !movie->CreateArray(amountList)) return;
    for (const Tier& tier : BuildTiers(tb_world_event_reward::kWorldList))
        worldList.PushBack(WorldTierObject(*movie, tier));
    for (const Tier& tier : BuildTiers(tb_world_event_reward::kAmountList))
        amountList.PushBack(AmountTierObject(*movie, tier));
    InvokeRoot("SetWorldRewardList", VScaleformValueArg{worldList});
    InvokeRoot("SetAmountRewardList", VScaleformValueArg{amountList});
}

void WorldEventDialog_cl::SetProgress() const
{
    const tb_world_event* event = CurrentEvent();
    if (!event) return;
    const CWorldEventManager& events = WorldEventState();
    // The two figures differ in kind: the world's part is a percentage capped at 100, so 3,000 of
    // a goal of 2,000 shows 100, while the player's amount is sent as it is.
    InvokeRoot("SetWorldProgress",
               VScaleformValueArg{WorldPercent(static_cast<uint32_t>(events.GetWorldAmount()), event->worldGoal)});
    InvokeRoot("SetMyAmountNum", VScaleformValueArg{events.GetMyAmount()});
}

// Changes the state and text of tiers already in the movie, found by row id, without rebuilding
// the lists. Both lists are recomputed through BuildTiers, because a change in the world amount
// can move several tiers at once.
void WorldEventDialog_cl::UpdateRewardStates() const
{
    if (!CurrentEvent()) return;
    for (const Tier& tier : BuildTiers(tb_world_event_reward::kWorldList))
        InvokeRoot("ChangeWorldRewardState",
                   VScaleformValueArg{VScaleformValue(static_cast<double>(tier.row->id)), tier.state,
                                      VScaleformValue(RewardStateText(tier.state, IsBoosterTier(*tier.row)))});
    for (const Tier& tier : BuildTiers(tb_world_event_reward::kAmountList))
        InvokeRoot("ChangeAmountRewardState",
                   VScaleformValueArg{VScaleformValue(static_cast<double>(tier.row->id)), tier.state,
                                      VScaleformValue(RewardStateText(tier.state, IsBoosterTier(*tier.row)))});
}

void WorldEventDialog_cl::SetDailyRewardInfo() const
{
    const tb_world_event* event = CurrentEvent();
    if (!event) return;
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(event->dailyRewardItemId);
    // The daily state uses the tier numbering for its text: 0 and 1 share one item text and 2 has
    // its own. An unknown daily item still produces the call, with empty icon and name and grade
    // 0.
    const uint8_t daily = WorldEventState().GetDailyRewardState();
    InvokeRoot("SetDailyRewardInfo",
               VScaleformValueArg{VScaleformValue(EventItemIcon(item)), item ? static_cast<int32_t>(item->grade) : 0,
                                  VScaleformValue(EventItemName(item)), static_cast<int32_t>(event->dailyRewardCount),
                                  VScaleformValue(static_cast<double>(event->dailyRewardItemId)),
                                  daily == kDailyRewardTakeable, VScaleformValue(RewardStateText(daily, false))});
}

void WorldEventDialog_cl::SetEnabledRegisterButton() const
{
    const tb_world_event* event = CurrentEvent();
    if (!event) return;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // A missing inventory dialog counts as owning nothing, which disables the button. The count is
    // read at this moment, so the method has to be called again after the inventory changes.
    const bool owned = inventory && inventory->GetItemCount(static_cast<int32_t>(event->registerItemId)) > 0;
    InvokeRoot("SetEnabledWorldEventRegisterBtn", VScaleformValueArg{owned});
}

// Without a panel nothing can be dragged, so the answer is false and tooltips stay allowed.
bool WorldEventDialog_cl::IsPanelDragging() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->Icons().IsDraggingIcon(false);
}

// The result tells the caller whether the id was an item, which OnOverEventItem uses to fall back
// to a booster. Nothing is opened when it is false.
bool WorldEventDialog_cl::ShowItemTooltip(uint32_t itemId)
{
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(itemId);
    if (!item) return false;
    OpenToolTip(*item, nullptr, nullptr, nullptr, nullptr, 0);
    return true;
}

void WorldEventDialog_cl::ShowBoosterTooltip(uint32_t id) const
{
    if (ToolTip_cl* tooltip = GetToolTip()) tooltip->ShowBoosterTooltip(static_cast<uint16_t>(id));
}

// An id the item table does not know is a booster's.
void WorldEventDialog_cl::OnOverEventItem(const VOnExternalInterfaceCall& call)
{
    // While an icon is being dragged, hovering opens no tooltip.
    if (IsPanelDragging()) return;
    const uint32_t id = EventNumberArg(call, 0);
    if (!ShowItemTooltip(id)) ShowBoosterTooltip(id);
}

void WorldEventDialog_cl::OnOverWorldRewardItem(const VOnExternalInterfaceCall& call)
{
    if (IsPanelDragging()) return;
    const uint32_t id = EventNumberArg(call, 0);
    // The movie's second argument says whether the id is a booster, so an id present in both
    // tables is not ambiguous here as it would be in OnOverEventItem, where the item wins. An
    // unknown item id shows nothing.
    if (call.Arg(1).GetBool())
        ShowBoosterTooltip(id);
    else
        ShowItemTooltip(id);
}

void WorldEventDialog_cl::OnOutEventItem(const VOnExternalInterfaceCall&)
{
    // Clears just the toggled bit and keeps the other runtime flags.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeToggled);
    // Item tooltips open through OpenToolTip and booster ones directly on the tooltip object.
    // Nothing records which was shown, so both closing calls run, even during a drag.
    CloseToolTip();
    if (ToolTip_cl* tooltip = GetToolTip()) tooltip->RemoveTooltip(false);
}

// The requests ask nothing first: the server decides, and its replies redraw the window.
void WorldEventDialog_cl::OnClickWorldReward(const VOnExternalInterfaceCall& call)
{
    // The cast to a signed id keeps all 32 bits: 3,000,000,000 is sent as -1,294,967,296. The list
    // kind goes along to tell the server which of the two lists was clicked.
    WorldEventSocket().send_eSUB_CMD_EVENT_WORLD_EVENT_REWARD(WorldEventState().GetEventId(),
                                                              static_cast<int32_t>(EventNumberArg(call, 0)),
                                                              tb_world_event_reward::kWorldList);
}

void WorldEventDialog_cl::OnClickAmountReward(const VOnExternalInterfaceCall& call)
{
    // Differs from the world request in the list kind alone, so the two handlers must not swap
    // their constants.
    WorldEventSocket().send_eSUB_CMD_EVENT_WORLD_EVENT_REWARD(WorldEventState().GetEventId(),
                                                              static_cast<int32_t>(EventNumberArg(call, 0)),
                                                              tb_world_event_reward::kAmountList);
}

void WorldEventDialog_cl::OnClickWorldEventRegister(const VOnExternalInterfaceCall&)
{
    // Carries the event id and neither item nor count; the button state from
    // SetEnabledRegisterButton is not checked again here.
    WorldEventSocket().send_eSUB_CMD_EVENT_WORLD_EVENT_REGISTER(WorldEventState().GetEventId());
}

void WorldEventDialog_cl::OnClickDailyReward(const VOnExternalInterfaceCall&)
{
    // The daily reward needs no row id, as an event has a single daily reward item. The takeable
    // flag shown in the window is not consulted before sending.
    WorldEventSocket().send_eSUB_CMD_EVENT_WORLD_EVENT_DAILY_REWARD(WorldEventState().GetEventId());
}
