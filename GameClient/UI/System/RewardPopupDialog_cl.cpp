/*
 * Gathers what the player is given, turns it into list rows for the movie, and runs the window
 * until the player confirms. The add methods only collect amounts, title pairs and entries;
 * nothing reaches the movie before ShowReward, which sends the texts and the rows from BuildRows
 * and then opens the dialog through the panel's toggle. Button, space, enter and escape all end in
 * OnConfirm, which drops the content and closes through that same toggle. Because one toggle
 * serves both directions, the open state is put right before each use. Open stamps the time
 * against which enter and escape are held back.
 */
#include "GameClient/UI/System/RewardPopupDialog_cl.h"

#include <algorithm>

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kRewardButtonText = 1;
// Title and body are found by adding the kind to these bases. Kinds 0 to 5 take 3100 to 3105 and
// 3106 to 3111, so the ranges adjoin each other and the row labels from 3112; a further kind would
// run into its neighbour.
constexpr uint16_t kRewardFirstTitleText = 3100;
constexpr uint16_t kRewardFirstBodyText = 3106;
// The one kind whose body text takes the value as a second argument.
constexpr int32_t kRewardValueKind = 4;
constexpr int32_t kRewardLastKind = 5;
constexpr uint16_t kRewardExpText = 3112;
constexpr uint16_t kRewardGoldText = 3113;
constexpr uint16_t kRewardBPText = 3114;
constexpr uint16_t kRewardEtherText = 3115;
constexpr uint16_t kRewardTitleRowText = 3116;
constexpr uint16_t kRewardHelperRowText = 3117;
constexpr const char* kRewardPadPanel = "RewardPopup";
constexpr float kRewardPadHalfWidth = 100.0f;
constexpr float kRewardPadHalfHeight = 16.0f;

float RewardNow()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTime() : 0.0f;
}

std::u16string RewardAmountText(int64_t amount)
{
    char16_t text[64];
    WideFormat64(text, u"%I64d", amount);
    return text;
}

// An unknown id gives an empty string, which the pair text then shows as "[]".
std::u16string RewardTitleText(int32_t id)
{
    const tb_Title_String* row = GameTableManager::GetInstance()->FindTitleString(static_cast<uint32_t>(id));
    return row ? std::u16string(row->texts[0]) : std::u16string{};
}

// "[first]", "[second]" or "[first] [second]", by which of the two is set.
std::u16string RewardTitlePairText(const RewardPopupDialog_cl::RewardTitlePair& pair)
{
    // Expects at least one positive id, which BuildRows checks before calling; this branch does
    // not look at the first id again.
    if (pair.second <= 0) return u"[" + RewardTitleText(pair.first) + u"]";
    if (pair.first <= 0) return u"[" + RewardTitleText(pair.second) + u"]";
    return u"[" + RewardTitleText(pair.first) + u"] [" + RewardTitleText(pair.second) + u"]";
}

std::string RewardIconPath(const std::u16string& iconName)
{
    return WideToStdString(iconName.c_str()) + ".png";
}

// Fills the row only on success. An item without a table record or script gives false and gets no
// row.
bool RewardItemRow(const RewardPopupDialog_cl::RewardItemEntry& entry, RewardPopupDialog_cl::Row& row)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* item = tables.GetItem(static_cast<uint32_t>(entry.nId));
    const tb_item_script* script = item ? tables.FindItemScript(item->Item_Script_ID) : nullptr;
    if (!script) return false;
    char16_t count[64];
    WideFormat64(count, u"X %d", entry.nCount);
    row = {std::u16string(script->itemName), count, RewardIconPath(script->iconName)};
    return true;
}

// The label goes into the name column and the companion's own name into the value column. Unlike
// an item, a companion whose name can't be found still gets its row, with an empty value.
bool RewardHelperRow(const RewardPopupDialog_cl::RewardItemEntry& entry, RewardPopupDialog_cl::Row& row)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Helper* helper = tables.GetHelper(static_cast<uint32_t>(entry.nId));
    if (!helper) return false;
    // A companion's id is its monster's id.
    const tb_Monster* monster = tables.FindMonster(helper->id);
    const tb_Monster_script* name = monster ? tables.FindMonsterScript(monster->nameScriptId) : nullptr;
    row = {GetUIString(kRewardHelperRowText), name ? std::u16string(name->name) : std::u16string{}, RewardIconPath(helper->listIcon)};
    return true;
}
} // namespace

const MovieCallbackRows<RewardPopupDialog_cl> RewardPopupDialog_cl::kCallbacks = {
    {"onClickConfirmbtn", MovieCallback<RewardPopupDialog_cl>::kAnyArgs, &RewardPopupDialog_cl::OnClickConfirmbtn},
    {"RewardPopupMousePoint", 2,
     &RewardPopupDialog_cl::OnRewardPopupMousePoint},
};

// The package item id is left alone on purpose: OnConfirm calls this first and reads that id
// afterwards. Kind -1 stands for no kind, for which SetTexts sends an empty title and body.
void RewardPopupDialog_cl::ResetReward()
{
    m_title.clear();
    m_value = 0;
    m_kind = -1;
    m_goods = {};
    m_titlePairs.clear();
    m_entries.clear();
}

// A null name leaves the value unchanged too, not just the title.
void RewardPopupDialog_cl::SetRewardTitle(const char16_t* name, int32_t value)
{
    if (!name) return;
    m_title = u"[" + std::u16string(name) + u"]";
    m_value = value;
}

// Repeated calls add up: 500 gold and then 200 gold make one row of 700. Title pairs are not
// merged.
void RewardPopupDialog_cl::AddGoods(int64_t exp, int64_t gold, int64_t bp, int64_t ether, int32_t titleFirst,
                                    int32_t titleSecond)
{
    m_goods.exp += exp;
    m_goods.gold += gold;
    m_goods.bp += bp;
    m_goods.ether += ether;
    if (titleFirst != 0 || titleSecond != 0) m_titlePairs.push_back({titleFirst, titleSecond});
}

void RewardPopupDialog_cl::AddItem(int32_t itemId, int32_t count)
{
    if (itemId == 0 || count <= 0) return;
    // The kind is compared as well, since a companion's entry may carry the same number as an item
    // id.
    const auto same = [itemId](const RewardItemEntry& entry) { return entry.nKind == kItemEntry && entry.nId == itemId; };
    if (const auto found = std::find_if(m_entries.begin(), m_entries.end(), same); found != m_entries.end())
        found->nCount += count;
    else
        m_entries.push_back({kItemEntry, itemId, count});
}

// Companions are not merged: the same id added twice makes two entries.
void RewardPopupDialog_cl::AddHelper(int32_t helperId)
{
    m_entries.push_back({kHelperEntry, helperId, 1});
}

bool RewardPopupDialog_cl::HasReward() const
{
    return m_goods != Goods{} || !m_titlePairs.empty() || !m_entries.empty();
}

std::vector<RewardPopupDialog_cl::Row> RewardPopupDialog_cl::BuildRows() const
{
    std::vector<Row> rows;
    const struct
    {
        int64_t amount;
        uint16_t text;
        const char* icon;
    } goods[] = {{m_goods.exp, kRewardExpText, "Icon/Item/Goods/Goods_Exp.png"},
                 {m_goods.gold, kRewardGoldText, "Icon/Item/Goods/Goods_Gold.png"},
                 {m_goods.bp, kRewardBPText, "Icon/Item/Goods/Goods_BP.png"},
                 {m_goods.ether, kRewardEtherText, "Icon/Item/Goods/Goods_Ether.png"}};
    for (const auto& amount : goods)
        if (amount.amount > 0) rows.push_back({GetUIString(amount.text), RewardAmountText(amount.amount), amount.icon});
    for (const RewardTitlePair& pair : m_titlePairs)
        if (pair.first > 0 || pair.second > 0)
            rows.push_back({GetUIString(kRewardTitleRowText), RewardTitlePairText(pair), "Icon/Item/Goods/Goods_Title.png"});
    for (const RewardItemEntry& entry : m_entries)
        if (Row row; entry.nKind == kItemEntry ? RewardItemRow(entry, row) : false) rows.push_back(std::move(row));
    // A second pass puts companions after the items whatever the order of adding: companion, item
    // is listed as item, companion.
    for (const RewardItemEntry& entry : m_entries)
        if (Row row; entry.nKind != kItemEntry && RewardHelperRow(entry, row)) rows.push_back(std::move(row));
    return rows;
}

void RewardPopupDialog_cl::SetTexts(int32_t kind) const
{
    std::u16string title;
    std::u16string body;
    if (kind >= 0 && kind <= kRewardLastKind)
    {
        title = GetUIString(static_cast<uint16_t>(kRewardFirstTitleText + kind));
        const std::u16string text = GetUIString(static_cast<uint16_t>(kRewardFirstBodyText + kind));
        // The amount's temporary string lives until the end of this full expression, so its
        // pointer holds for the call but must not be kept. Kind 4, for example, formats text 3110
        // with title and value.
        body = kind == kRewardValueKind ? FormatText(std::u16string_view(text), {m_title.c_str(), RewardAmountText(m_value).c_str()})
                                  : FormatText(std::u16string_view(text), {m_title.c_str()});
    }
    InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(title), VScaleformValue(body),
                                             VScaleformValue(GetUIString(kRewardButtonText))});
}

bool RewardPopupDialog_cl::ShowReward(int32_t kind)
{
    if (!HasReward()) return false;
    InvokeRoot("setListClear");
    InGamePanel_cl* panel = GetInGamePanel();
    // The call is a toggle, so the mode is checked first; without the check, a panel already in UI
    // mode would leave it.
    if (panel && !panel->IsUIMode()) panel->ToggleUIMode(false);
    m_kind = kind;
    SetTexts(kind);
    for (const Row& row : BuildRows())
        InvokeRoot("SetList", VScaleformValueArg{VScaleformValue(row.name), VScaleformValue(row.value),
                                                 VScaleformValue(row.icon)});
    if (panel)
    {
        // Shown again while up: the toggle below must open it anew, not close it.
        if (IsOpen()) QuillmarshDialogBase_cl::Close();
        // The base Close above is named explicitly, which skips this class's closing sound and
        // animation when the window is merely shown anew.
        panel->Toggle(kDialogType, nullptr);
    }
    return true;
}

// Shows the held content under the last kind. If it was confirmed in the meantime, HasReward is
// false and nothing opens.
void RewardPopupDialog_cl::ProcessToggleReservation()
{
    ShowReward(m_kind);
}

void RewardPopupDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    InvokeRoot("SetAniOnOff", VScaleformValueArg{VScaleformValue(true)});
    m_openTime = RewardNow();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound("Compensation", 4);
}

void RewardPopupDialog_cl::Close()
{
    UIObjectOf::Close();
    InvokeRoot("SetAniOnOff", VScaleformValueArg{VScaleformValue(false)});
    m_openTime = 0.0f;
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", 3);
}

// The two comparisons differ only at the exact limit: opened at 12.0, at 13.0 escape confirms and
// enter does not yet.
bool RewardPopupDialog_cl::GuardPassed(bool inclusive) const
{
    const float shown = RewardNow() - m_openTime;
    return inclusive ? shown >= kConfirmGuardSeconds : shown > kConfirmGuardSeconds;
}

bool RewardPopupDialog_cl::OnEscapeEvent()
{
    if (!IsOpen()) return false;
    // During the guard time escape is still reported as handled but confirms nothing, whereas
    // enter returns false then.
    if (GuardPassed(true)) OnConfirm();
    return true;
}

bool RewardPopupDialog_cl::OnEnterEvent()
{
    if (!IsOpen() || !GuardPassed(false)) return false;
    OnConfirm();
    return true;
}

bool RewardPopupDialog_cl::OnKeyUp(int32_t keyValue)
{
    if (!IsOpen()) return false;
    // The space bar skips the guard and confirms at once.
    if (keyValue == kSpaceKey) OnConfirm();
    return true;
}

void RewardPopupDialog_cl::OnClickConfirmbtn(const VOnExternalInterfaceCall&)
{
    OnConfirm();
}

void RewardPopupDialog_cl::OnConfirm()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsUIMode() && !panel->IsCursorDialogOpen()) panel->ToggleUIMode(false);
    // The content goes before the panel is checked, so it is forgotten even when there is no panel
    // to close the window.
    ResetReward();
    InvokeRoot("setListClear");
    if (!panel) return;
    // Confirmed while not up: the toggle below must close it, not open it.
    if (!IsOpen()) QuillmarshDialogBase_cl::Open(nullptr);
    panel->Toggle(kDialogType, nullptr);
    if (m_packageItemId == 0) return;
    InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>();
    if (!inventory) return;
    // The box keeps the slot by its place and server id, not by pointer.
    if (const VUserInterfaceItem* slot = inventory->FindSlotByItemId(m_packageItemId)) inventory->OpenBoxWindow(*slot);
    // One confirmation uses up the id, even if no slot holds the item any more. The return above,
    // for a missing inventory dialog, keeps it for the next confirmation.
    m_packageItemId = 0;
}

void RewardPopupDialog_cl::OnRewardPopupMousePoint(const VOnExternalInterfaceCall& call)
{
    if (!COptionManager::GetInstance().IsPadConnected()) return;
    const float x = static_cast<float>(static_cast<int32_t>(call.Arg(0).GetNumber()));
    const float y = static_cast<float>(static_cast<int32_t>(call.Arg(1).GetNumber()));
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    // The old group is removed first, so a repeated report replaces the button area rather than
    // adding a second one.
    pad.RemoveButtonGroup(kRewardPadPanel, 0);
    // The reported point is the centre: 300, 200 gives a left edge of 200, a top of 184 and a size
    // of 200 by 32.
    pad.AddButtonGroup(kRewardPadPanel, 0, 0, x - kRewardPadHalfWidth, y - kRewardPadHalfHeight, 2 * kRewardPadHalfWidth, 2 * kRewardPadHalfHeight);
    pad.ActivatePanel(kRewardPadPanel);
}
