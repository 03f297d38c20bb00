/*
 * Runs the companion window: it draws the list, the detail and the stats from the shared companion
 * store and the game tables, and turns the movie's calls into server requests. Opening sets up the
 * fixed texts once, rebuilds the list, then picks a row. The movie reports the picked row through
 * OnHelperListIndexChange, which stores the selected id that the detail, the reordering and the
 * friend orb work from. Summoning, releasing, reordering and auto-summon clicks only send
 * requests; a new order reaches the store through ReceiveChangeOrder.
 */
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
using OwnHelperRecord = CHelperDatacontroller::OwnHelper;
using State = CHelperDatacontroller::SummonState;

constexpr const char* kHelperWindowSound = "Window_Normal";
constexpr int32_t kHelperOpenSound = 2;
constexpr int32_t kHelperCloseSound = 3;
constexpr uint16_t kOrbMenuText = 409;
constexpr uint16_t kHelperOkText = 1;
constexpr uint16_t kCoolingSecondsPrefix = 567;
constexpr uint16_t kCoolingSecondsSuffix = 769;
// Display codes compared with the first byte of the stat's option row: this one adds a percent
// sign, the next leaves the stat without texts, and other codes print a plain number.
constexpr uint8_t kPercentStatDisplay = 1;
constexpr uint8_t kHiddenStatDisplay = 4;
// Handed to the movie as one array, so the position of a text matters and not just its id. The
// repeated ids 21513 and 21538 each fill two places and must both stay.
constexpr uint16_t kHelperWindowTexts[] = {3117,  902,   21536, 21514, 21513, 21511, 21512, 21537, 21538,
                                    21513, 21531, 21539, 21532, 21538, 21542, 21553, 21555, 21554};

// One titled block of the stat list. The stat numbers serve both as indexes into the companion's
// base and bonus arrays and as keys of the option table, so a new one has to be valid in both.
struct HelperStatGroup
{
    int32_t group;
    uint16_t titleText;
    std::initializer_list<int32_t> stats;
};
const HelperStatGroup kHelperStatGroups[] = {{0, 905, {15, 18, 19}}, {1, 906, {21, 26, 29, 35}}, {2, 907, {24, 31}}};

CHelperDatacontroller& HelperStore()
{
    return CHelperDatacontroller::GetInstance();
}

CQMSocket& HelperSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

void PlayHelperWindowSound(int32_t kind)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kHelperWindowSound, kind);
}

// Null when the tables are not there or have no row for the companion; callers then send empty
// texts or skip the companion.
const tb_Helper* HelperTableRow(const OwnHelperRecord& helper)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->GetHelper(static_cast<uint32_t>(helper.info.helperId)) : nullptr;
}

std::u16string HelperPngName(const std::u16string& name)
{
    return name + u".png";
}

// The companion's display name: the name of the script row that its monster row names.
std::u16string HelperDisplayName(const OwnHelperRecord& helper)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return {};
    const tb_Monster* monster = tables->FindMonster(static_cast<uint32_t>(helper.info.helperId));
    const tb_Monster_script* script = monster ? tables->FindMonsterScript(monster->nameScriptId) : nullptr;
    return script ? std::u16string(script->name) : std::u16string();
}

std::u16string HelperNumber(int32_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

bool IsHelperPlayScene()
{
    return HelperStore().IsPlaySceneCurrent();
}
} // namespace

// Pairs the names the movie calls with their handlers and argument counts. Handlers read Arg(0)
// and Arg(1) without checking, so a count must cover what its handler reads; the kAnyArgs handlers
// read none.
const MovieCallbackRows<HelperInfoDialog_cl> HelperInfoDialog_cl::kCallbacks = {
    {"onClickHelperToggleSummon", 2, &HelperInfoDialog_cl::OnClickHelperToggleSummon},
    {"onHelperListIndexChange", 1, &HelperInfoDialog_cl::OnHelperListIndexChange},
    {"onRolloverHelperList", 1, &HelperInfoDialog_cl::OnRolloverHelperList},
    {"onRolloutHelperList", MovieCallback<HelperInfoDialog_cl>::kAnyArgs, &HelperInfoDialog_cl::OnRolloutHelperList},
    {"onClickHelperFriendEquipRefresh", MovieCallback<HelperInfoDialog_cl>::kAnyArgs,
     &HelperInfoDialog_cl::OnClickHelperFriendEquipRefresh},
    {"OnClickHelperDlgUseFriendOrb", 1, &HelperInfoDialog_cl::OnClickHelperDlgUseFriendOrb},
    {"onHelperOrderChange", 1, &HelperInfoDialog_cl::OnHelperOrderChange},
    {"onHelperSelectAutoSummon", 1, &HelperInfoDialog_cl::OnHelperSelectAutoSummon},
    {"onClickHelperRecallBtn", MovieCallback<HelperInfoDialog_cl>::kAnyArgs,
     &HelperInfoDialog_cl::OnClickHelperRecallBtn},
};

void HelperInfoDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The flag makes the one-time setup run on the first opening only, before the list is filled.
    if (!(GetRuntimeFlags() & kRuntimeFirstOpenDone)) FirstOpen();
    RefreshList();
    InvokeRoot("SetAutoSummonBtnState", VScaleformValueArg{HelperStore().IsAutoSummon()});
    InvokeRoot("SetEnableRecallBtn", VScaleformValueArg{HelperStore().HasOwnSummonedHelper()});
    SelectInList();
    // Asked for at each opening, so the friends' orbs are requested anew and not only by the
    // refresh button.
    HelperSocket().send_eSUB_CMD_HELPER_SUPPORT_LIST();
    PlayHelperWindowSound(kHelperOpenSound);
}

void HelperInfoDialog_cl::Close()
{
    UIObjectOf::Close();
    PlayHelperWindowSound(kHelperCloseSound);
}

void HelperInfoDialog_cl::FirstOpen()
{
    // The tooltip belongs to the panel; the dialog only borrows it for the list's rollovers.
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeFirstOpenDone);
    std::vector<VScaleformValue> texts;
    for (uint16_t textId : kHelperWindowTexts) texts.emplace_back(GetUIString(textId));
    InvokeRoot("SetText", VScaleformValueArg(std::move(texts)));
    SetHelperDetail(nullptr);
    m_menuText = GetUIString(kOrbMenuText);
}

// The selection kept from before, or else the first companion in list order; the detail is not drawn here.
void HelperInfoDialog_cl::SelectInList() const
{
    const auto& helpers = HelperStore().GetHelpers();
    // A remembered id is selected only while the store still has that companion. The search for
    // the first one below is for id 0, when nothing has been picked yet.
    if (m_selectedHelperId != 0)
    {
        if (HelperStore().FindHelper(m_selectedHelperId))
            InvokeRoot("SelectHelperList", VScaleformValueArg{m_selectedHelperId});
        return;
    }
    if (helpers.empty()) return;
    // The store's sequence need not be the display order, so the lowest order number is searched
    // for. With orders 3, 1, 2 the second record is selected.
    const OwnHelperRecord* first = &helpers.front();
    for (const OwnHelperRecord& helper : helpers)
        if (CHelperDatacontroller::OrderOf(helper) < CHelperDatacontroller::OrderOf(*first)) first = &helper;
    InvokeRoot("SelectHelperList", VScaleformValueArg{first->info.helperId});
}

// Rebuilds the whole list from the store. The detail is emptied first and is drawn again through
// OnHelperListIndexChange or RefreshDetail.
void HelperInfoDialog_cl::RefreshList()
{
    SetHelperDetail(nullptr);
    InvokeRoot("ClearHelperList");
    const auto& helpers = HelperStore().GetHelpers();
    for (const OwnHelperRecord& helper : helpers)
    {
        // A companion without a table row is still listed, with an empty icon name.
        const tb_Helper* row = HelperTableRow(helper);
        InvokeRoot("AddHelperList",
                   VScaleformValueArg{VScaleformValue(helper.info.helperId),
                                      VScaleformValue(row ? HelperPngName(std::u16string(row->listIcon)) : std::u16string()),
                                      VScaleformValue(CHelperDatacontroller::IsSummoned(helper)),
                                      VScaleformValue(CHelperDatacontroller::OrderOf(helper))});
    }
    // Rows go in as the store holds them, each with its order number as the last value, so sorting
    // has to wait until the last row is added.
    InvokeRoot("SortHelperList");
    if (HelperStore().FindHelper(m_selectedHelperId))
        InvokeRoot("SelectHelperList", VScaleformValueArg{m_selectedHelperId});
    // Every own companion shares the cool-down; the first one tells it.
    if (!helpers.empty() && helpers.front().cooldownMs > 0)
        InvokeRoot("CooltimeStart",
                   VScaleformValueArg{CHelperDatacontroller::kSummonCooldownMs, helpers.front().cooldownMs});
    // Follows the store at each rebuild: recall is enabled only while a companion of the player's
    // own is summoned.
    InvokeRoot("SetEnableRecallBtn", VScaleformValueArg{HelperStore().HasOwnSummonedHelper()});
}

// Redraws the detail of the selected companion from the store, or empties it when none is selected
// or the id is no longer found.
void HelperInfoDialog_cl::RefreshDetail()
{
    SetHelperDetail(m_selectedHelperId != 0 ? HelperStore().FindHelper(m_selectedHelperId) : nullptr);
}

// Clears everything before drawing, so nothing of the companion shown before remains; null stops
// after the clearing. The pointer is only used during the call.
void HelperInfoDialog_cl::SetHelperDetail(const OwnHelperRecord* helper)
{
    ClearOrbSlots();
    InvokeRoot("ClearHelperInfo");
    InvokeRoot("ClearHelperStatus");
    if (!helper) return;
    const tb_Helper* row = HelperTableRow(*helper);
    // The level shown is the local player's, not a value of the companion's record. Without a
    // table row the portrait and the description are empty.
    InvokeRoot("SetHelper", VScaleformValueArg{VScaleformValue(helper->info.helperId),
                                               VScaleformValue(row ? HelperPngName(std::u16string(row->portrait)) : std::u16string()),
                                               VScaleformValue(HelperDisplayName(*helper)),
                                               VScaleformValue(static_cast<int32_t>(LocalPlayerView::Level())),
                                               VScaleformValue(row ? GetUIString(row->textId) : std::u16string()),
                                               VScaleformValue(CHelperDatacontroller::IsSummoned(*helper))});
    AddStatGroups(*helper);
    ShowOrbSlots(*helper);
    SetFriendEquipOrb(*helper);
    // The first value tells whether the current scene is a play scene, the second whether the
    // button offers to summon (true) or to release (false).
    InvokeRoot("SetSummonBtnState",
               VScaleformValueArg{IsHelperPlayScene(), !CHelperDatacontroller::IsSummoned(*helper)});
}

void HelperInfoDialog_cl::AddStatGroups(const OwnHelperRecord& helper) const
{
    for (const HelperStatGroup& group : kHelperStatGroups)
    {
        InvokeRoot("AddHelperStatusTitle", VScaleformValueArg{VScaleformValue(GetUIString(group.titleText))});
        for (int32_t stat : group.stats)
        {
            const float base = helper.baseStats[static_cast<size_t>(stat)];
            // The bonus is added here only to form the total; MakeStatTexts takes the base off
            // again to get the bonus text.
            const StatTexts texts = MakeStatTexts(stat, base + helper.bonusStats[static_cast<size_t>(stat)], base);
            InvokeRoot("AddHelperStatus",
                       VScaleformValueArg{VScaleformValue(group.group), VScaleformValue(stat),
                                          VScaleformValue(texts.name), VScaleformValue(texts.value),
                                          VScaleformValue(texts.bonus)});
        }
    }
}

// The value text shows the base alone and the bonus stands beside it. A percent stat with base
// 12.5 and total 15.5 gives "12.50%" and "+3.00%"; with total 10 the bonus is "-2.50%".
HelperInfoDialog_cl::StatTexts HelperInfoDialog_cl::MakeStatTexts(int32_t statIndex, float total, float base)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Option_String* row = tables ? tables->FindOptionString(static_cast<uint16_t>(statIndex)) : nullptr;
    // A missing row counts as hidden, so past the next return the row is known to exist.
    const uint8_t display = row ? row->f5_6[0] : kHiddenStatDisplay;
    if (display == kHiddenStatDisplay) return {};
    StatTexts texts;
    texts.name = GetUIString(row->textId);
    const char16_t* suffix = display == kPercentStatDisplay ? u"%" : u"";
    char16_t buffer[64];
    WideFormat64(buffer, u"%.2f%s", static_cast<double>(base), suffix);
    texts.value = buffer;
    const float bonus = total - base;
    // An unchanged stat keeps an empty bonus text instead of "+0.00". Only the plus has to be
    // written by hand, as the format supplies the minus.
    if (bonus != 0.0f)
    {
        WideFormat64(buffer, u"%s%.2f%s", bonus > 0.0f ? u"+" : u"", static_cast<double>(bonus), suffix);
        texts.bonus = buffer;
    }
    return texts;
}

void HelperInfoDialog_cl::ReceiveChangeOrder(const STHelperOrderInfo& order)
{
    // The store has to change first, because the rebuilt list reads the order numbers from it.
    HelperStore().ChangeOrder(order);
    RefreshList();
}

// Only the button follows here; the store's own flag is not written.
void HelperInfoDialog_cl::ReceiveAutoSummon(bool on)
{
    InvokeRoot("SetAutoSummonBtnState", VScaleformValueArg{on});
}

void HelperInfoDialog_cl::SummonNext()
{
    const OwnHelperRecord* next = HelperStore().FindNextSummonable();
    // Ends silently when no companion is available or the next one is still cooling down; unlike
    // Summon, it shows no refusal box.
    if (next && next->cooldownMs <= 0) HelperSocket().send_eSUB_CMD_HELPER_SUMMON(next->info.helperId, true);
}

void HelperInfoDialog_cl::ShowRefusal(uint16_t boxId, const std::u16string& text) const
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string ok = GetUIString(kHelperOkText);
    // The callback does no work, since a refusal only informs. If the button's UI text is empty,
    // "OK" is used so the button still has a label.
    box->OpenMessageBox({.text = text,
                         .boxId = boxId,
                         .callback = [](int32_t) { return true; },
                         .button1 = ok.empty() ? u"OK" : ok});
}

// The store judges whether the companion may come, and only kMaySummon sends a request. The named
// refusals open a box whose id is also the id of its text; other states do nothing.
void HelperInfoDialog_cl::Summon(int32_t helperId)
{
    switch (HelperStore().GetSummonState(helperId))
    {
    case State::kMaySummon:
        HelperSocket().send_eSUB_CMD_HELPER_SUMMON(helperId, true);
        return;
    case State::kZoneForbids:
        ShowRefusal(kZoneForbidsBox, GetUIString(kZoneForbidsBox));
        return;
    case State::kNotInPlay:
        ShowRefusal(kNotInPlayBox, GetUIString(kNotInPlayBox));
        return;
    case State::kPartyFull:
    {
        int32_t companions = 0;
        int32_t limit = 0;
        HelperStore().GetSummonCapacity(companions, limit);
        // The two numbers fill the text in this order: companions present, then the limit.
        ShowRefusal(kPartyFullBox, FormatUIString(kPartyFullBox, {HelperNumber(companions), HelperNumber(limit)}));
        return;
    }
    case State::kCoolingDown:
    {
        const OwnHelperRecord* helper = HelperStore().FindHelper(helperId);
        // Whole seconds, rounded down: 4700 ms shows 4, and anything under 1000 ms shows 0.
        const int32_t seconds = helper ? helper->cooldownMs / 1000 : 0;
        char16_t buffer[64];
        WideFormat64(buffer, u"%d", seconds);
        // The sentence is joined from the refusal text, the prefix, the number and the suffix.
        ShowRefusal(kCoolingDownBox, GetUIString(kCoolingDownBox) + GetUIString(kCoolingSecondsPrefix) + buffer +
                                         GetUIString(kCoolingSecondsSuffix));
        return;
    }
    default:
        return;
    }
}

// Does nothing for a companion that is unknown or not summoned. One with no borrowed friend orb is
// released at once; otherwise the player is asked first.
void HelperInfoDialog_cl::Release(int32_t helperId)
{
    const OwnHelperRecord* helper = HelperStore().FindHelper(helperId);
    if (!helper || !CHelperDatacontroller::IsSummoned(*helper)) return;
    if (CHelperDatacontroller::BorrowedFriendOf(*helper) == 0)
    {
        HelperSocket().send_eSUB_CMD_HELPER_SUMMON(helperId, false);
        return;
    }
    // The callback runs after this method has returned, so it keeps the id and not the record
    // pointer, which the store may have invalidated by then. Only button 0 sends the release.
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kReleaseBorrowedPopup, kReleaseBorrowedPopup,
                       [helperId](int32_t button)
                       {
                           if (button == 0) HelperSocket().send_eSUB_CMD_HELPER_SUMMON(helperId, false);
                           return true;
                       });
}

void HelperInfoDialog_cl::OnClickHelperToggleSummon(const VOnExternalInterfaceCall& call)
{
    const int32_t helperId = call.Arg(0).GetInt();
    // The movie's second argument is the wanted state: true summons, false releases.
    if (call.Arg(1).GetBool())
        Summon(helperId);
    else
        Release(helperId);
}

void HelperInfoDialog_cl::OnHelperListIndexChange(const VOnExternalInterfaceCall& call)
{
    const int32_t helperId = call.Arg(0).GetInt();
    const OwnHelperRecord* helper = HelperStore().FindHelper(helperId);
    // An unknown id leaves both the selection and the detail as they were.
    if (!helper) return;
    m_selectedHelperId = helperId;
    SetHelperDetail(helper);
}

void HelperInfoDialog_cl::OnRolloverHelperList(const VOnExternalInterfaceCall& call)
{
    const int32_t helperId = call.Arg(0).GetInt();
    for (const OwnHelperRecord& helper : HelperStore().GetHelpers())
    {
        if (helper.info.helperId != helperId) continue;
        const tb_Helper* row = HelperTableRow(helper);
        // Without a table row there is no text for the tooltip, so none is shown.
        if (!row) continue;
        ToolTip_cl* toolTip = GetToolTip();
        if (!toolTip) return;
        toolTip->ShowMonsterTooltip({helperId, row->textId});
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
        return;
    }
}

void HelperInfoDialog_cl::OnRolloutHelperList(const VOnExternalInterfaceCall&)
{
    CloseToolTip();
}

void HelperInfoDialog_cl::OnClickHelperFriendEquipRefresh(const VOnExternalInterfaceCall&)
{
    HelperSocket().send_eSUB_CMD_HELPER_SUPPORT_LIST();
}

void HelperInfoDialog_cl::OnClickHelperDlgUseFriendOrb(const VOnExternalInterfaceCall& call)
{
    const int32_t friendId = call.Arg(0).GetInt();
    const CHelperDatacontroller::SupportOrbEntry* orb = HelperStore().FindSupportOrb(friendId);
    // Sent only with a companion selected to receive the orb and a friend's orb that the store
    // knows and marks usable.
    if (m_selectedHelperId == 0 || !orb || !orb->usable) return;
    HelperSocket().send_eSUB_CMD_HELPER_SUPPORT_EQUIP(static_cast<int32_t>(LocalPlayerView::ObjectId()), m_selectedHelperId,
                                                friendId);
}

// Moves the selected companion by the movie's step by trading with the one at the target place.
// Orders count from 1: with four companions, order 3 and step -1 give target 2, and the request
// names the selected companion and the holder of order 2.
void HelperInfoDialog_cl::OnHelperOrderChange(const VOnExternalInterfaceCall& call)
{
    const OwnHelperRecord* selected = m_selectedHelperId != 0 ? HelperStore().FindHelper(m_selectedHelperId) : nullptr;
    if (!selected) return;
    const int32_t step = call.Arg(0).GetInt();
    const int32_t order = CHelperDatacontroller::OrderOf(*selected);
    const auto count = static_cast<int32_t>(HelperStore().GetHelpers().size());
    // At either end a step further out would clamp back to the companion's own place, so nothing
    // is sent.
    if ((step < 0 && order == 1) || (step > 0 && order == count)) return;
    // A larger step stops at the end of the list: order 2 with step 5 among four companions gives
    // 4.
    const int32_t target = std::clamp(order + step, 1, count);
    for (const OwnHelperRecord& helper : HelperStore().GetHelpers())
    {
        if (CHelperDatacontroller::OrderOf(helper) != target) continue;
        HelperSocket().send_eSUB_CMD_HELPER_CHANGE_ORDER(m_selectedHelperId, helper.info.helperId);
        return;
    }
}

void HelperInfoDialog_cl::OnHelperSelectAutoSummon(const VOnExternalInterfaceCall& call)
{
    const bool on = call.Arg(0).GetBool();
    // A click that matches the stored state sends nothing.
    if (on == HelperStore().IsAutoSummon()) return;
    HelperSocket().send_eSUB_CMD_HELPER_AUTO_SUMMON(static_cast<int32_t>(LocalPlayerView::ObjectId()), on);
}

void HelperInfoDialog_cl::OnClickHelperRecallBtn(const VOnExternalInterfaceCall&)
{
    if (!HelperStore().HasOwnSummonedHelper()) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The player object makes the request for all companions together; before it exists the click
    // has no effect.
    if (CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr) me->RequestReleaseAllHelpers();
}
