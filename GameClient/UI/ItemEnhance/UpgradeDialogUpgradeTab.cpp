// The upgrade tab of the upgrade window: placing an item, the costs, materials, shield and stat preview, the
// confirmation, the effect under the item-process lock and the request at its end, and the reply.
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeResultUI_cl.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"

namespace
{
constexpr uint16_t kNoReinforceText = 959;
constexpr uint16_t kWornText = 992;
constexpr uint16_t kMaxLevelText = 960;
constexpr uint16_t kLevelGuideText = 52202;
constexpr uint16_t kUpgradeMoneyGuideText = 993;
constexpr uint16_t kUpCountGuideText = 18000;
constexpr uint16_t kNoLimitText = 18700;
constexpr uint16_t kMaterialGuideText = 52208;
constexpr uint16_t kReadyGuideText = 994;
constexpr uint16_t kShieldText = 966;
constexpr uint16_t kNoOptionText = 18193;
constexpr uint16_t kAttackText = 26033;
constexpr uint16_t kDefenceText = 26037;
constexpr uint16_t kShieldConfirmPopup = 18035;
constexpr uint16_t kUpgradeConfirmPopup = 980;
constexpr int32_t kShieldUseKind = 59;
constexpr int32_t kShieldItem = 800001001;
constexpr uint32_t kPlainUpgradeClassify = 120100;
// From level 4 on, an item outside the plain class needs a confirmation and gets the ready
// message; below it the effect starts at once.
constexpr int32_t kWarnedLevel = 4;
// The tab draws levels 0 to 9; RefreshUpgradeTab returns at 10 or above.
constexpr int32_t kTabLevels = 10;
constexpr int32_t kGoldDiscountKind = 4;
constexpr int32_t kResultSoundKind = 4;

// Kinds 0 and 1 hold worn items, which cannot be placed for an upgrade.
bool IsWorn(int32_t containerKind)
{
    return containerKind == 0 || containerKind == 1;
}

void AddUpgradeRefusalLine(uint16_t textId)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(textId);
}

// Returns null for a missing item row, for a reinforce id of 0 and for an id without a row, so
// callers need one test.
const tb_Reinforce* ReinforceOf(const tb_Item* row)
{
    return row && row->reinforceId ? GameTableManager::GetInstance()->Find<tb_Reinforce>(row->reinforceId) : nullptr;
}

// Extended precision, truncated toward zero.
int64_t WithPercent(int64_t value, float percent)
{
    // Adds the percentage to the value itself: 105 with 10 percent is 10.5 + 105 = 115.5, which is
    // cut to 115.
    return static_cast<int64_t>(static_cast<long double>(value) * percent / 100.0L + static_cast<long double>(value));
}
} // namespace

// Compares the three costs with what the player owns. The result has a flag per currency and one
// text for the guide message. Without a local player the owned amounts count as 0, so a cost above
// 0 is short.
UpgradeDialog_cl::MoneyCheck UpgradeDialog_cl::CheckMoney(int64_t gold, int64_t soulPoint, int64_t ether)
{
    MoneyCheck check;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const auto test = [&check](int64_t owned, int64_t cost, bool& enough, uint16_t text)
    {
        // Owning exactly the cost is enough.
        if (owned >= cost) return;
        enough = false;
        // A later shortage overwrites an earlier one. If gold and ether are both short, the text
        // is the one for ether, because ether is tested last.
        check.shortText = text;
    };
    test(me ? static_cast<int64_t>(me->ScriptValues().GetGold()) : 0, gold, check.gold, 3113);
    test(me ? me->Status().Wallet().GetSoulPoint() : 0, soulPoint, check.soulPoint, 3114);
    test(me ? me->Status().Wallet().GetEther() : 0, ether, check.ether, 3115);
    return check;
}

// Checks an item and makes it the target of the upgrade tab. A refusal returns false before
// PlaceTarget, so the previous target stays.
bool UpgradeDialog_cl::SetUpgradeTarget(VUserInterfaceItem* slot)
{
    // The running effect sends the item that was confirmed: no other takes its place until it ends.
    if (m_effectRunning)
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::SetUpgradeTarget: the upgrade of %lld is running",
                                          static_cast<long long>(m_targetServerId));
        return false;
    }
    const tb_Item* row = slot ? slot->GetItemRow() : nullptr;
    if (!FindDialog<InventoryDialog_cl>() || !FindDialog<ChattingDialog_cl>() || !row)
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::SetUpgradeTarget: no item, inventory or chat");
        return false;
    }
    // An id of 0 means the item cannot be upgraded, which the player is told. An id whose row is
    // missing is a data error and goes to the log further down.
    if (row->reinforceId == 0)
    {
        AddUpgradeRefusalLine(kNoReinforceText);
        return false;
    }
    if (IsWorn(slot->GetContainerKind()))
    {
        AddUpgradeRefusalLine(kWornText);
        return false;
    }
    const tb_Reinforce* reinforce = ReinforceOf(row);
    if (!reinforce)
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::SetUpgradeTarget: no reinforce row %d",
                                          static_cast<int32_t>(row->reinforceId));
        return false;
    }
    // The row gives the highest level, and an item that has reached it is refused. With a maximum
    // of 9, level 8 is accepted and level 9 is not.
    if (slot->GetItem().upgradeLevel >= reinforce->MaxLevel())
    {
        AddUpgradeRefusalLine(kMaxLevelText);
        return false;
    }
    // RefreshUpgradeTab reads m_target, so the target has to be placed first.
    PlaceTarget(*slot, kUpgradeTab);
    RefreshUpgradeTab();
    return true;
}

// Brings the tab back to its empty state and drops the shield choice. OnUpgradeResult calls it
// before it places the item again, so a shield has to be chosen anew for the next attempt.
void UpgradeDialog_cl::ResetUpgradeTab()
{
    m_useShield = false;
    for (const int32_t place : {0, 1, 2})
        InvokeRoot("SetSlotClear", VScaleformValueArg{VScaleformValue(place)});
    InvokeRoot("SetSlotdisabled", VScaleformValueArg{VScaleformValue(false), VScaleformValue(GetUIString(kShieldText))});
    InvokeRoot("SetUpgradeGold", VScaleformValueArg{0, true, 0, true, 0, true});
    InvokeRoot("SetUpText", VScaleformValueArg{0, 0, VScaleformValue(std::u16string())});
    InvokeRoot("SetUpgeadeButtonEnabled", VScaleformValueArg{VScaleformValue(false)});
    InvokeRoot("SetUpgradeGuideMessage", VScaleformValueArg{VScaleformValue(std::u16string()), VScaleformValue(true)});
    ClearSlot(m_target);
    ReleaseTargetMark();
}

// Draws the whole tab from m_target and decides whether the button is enabled. The checks do not
// stop at the first failure: the costs, materials and stat line are drawn even when the upgrade is
// not possible.
void UpgradeDialog_cl::RefreshUpgradeTab()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const tb_Item* row = m_target.GetItemRow();
    const tb_item_script* script = m_target.GetScriptRow();
    const tb_Item_Classify* classify = m_target.GetClassifyRow();
    const tb_Reinforce* reinforce = ReinforceOf(row);
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const STItemInfo& item = m_target.GetItem();
    const int32_t level = item.upgradeLevel;
    // The level is tested here because it selects the costs, materials and percentages below.
    // Nothing has been sent to the movie yet, so an early return leaves the tab unchanged.
    if (!inventory || !script || !classify || !reinforce || !me || level >= kTabLevels) return;
    const auto guide = [this](const std::u16string& text, bool normal)
    { InvokeRoot("SetUpgradeGuideMessage", VScaleformValueArg{VScaleformValue(text), VScaleformValue(normal)}); };

    const bool levelOk = level < reinforce->MaxLevel();
    // The checks send their messages in a fixed order: level, money, upgrade count, materials.
    // When several fail, the materials message is the last one sent.
    if (!levelOk) guide(GetUIString(kLevelGuideText), false);

    // The customer grade discount applies to the gold alone. The reduced amount is both checked
    // and shown, so the two cannot disagree.
    const int32_t goldCost =
        CCustomerGradeMgr::GetInstance().ApplyDiscount(kGoldDiscountKind, reinforce->GoldCost(level));
    const MoneyCheck money = CheckMoney(goldCost, reinforce->SoulPointCost(level), reinforce->EtherCost(level));
    InvokeRoot("SetUpgradeGold", VScaleformValueArg{reinforce->EtherCost(level), money.ether, goldCost, money.gold,
                                                    reinforce->SoulPointCost(level), money.soulPoint});
    if (!money.Ok() && money.shortText)
        guide(FormatUIString(kUpgradeMoneyGuideText, {GetUIString(money.shortText)}), false);

    const int32_t limit = reinforce->UpCountLimit();
    // A limit of 0 means no limit. With a limit of 5, a count of 4 still passes and 5 does not.
    const bool upCountOk = item.upgradeCount < limit || limit == 0;
    if (!upCountOk) guide(GetUIString(kUpCountGuideText), false);

    const std::u16string title = GetTitleValueText(item.titleValueId);
    const std::u16string name(script->itemName);
    std::u16string shown;
    // The title goes before the name and the level after it; a missing title or level 0 leaves out
    // its part together with the space.
    if (level > 0)
        shown = title.empty() ? OS::FormatWide(u"%s +%d", name.c_str(), level)
                              : OS::FormatWide(u"%s %s +%d", title.c_str(), name.c_str(), level);
    else
        shown = title.empty() ? name : title + u" " + name;
    InvokeRoot("SetItemName", VScaleformValueArg{VScaleformValue(shown), VScaleformValue(int32_t{row->grade})});

    // Materials are chosen by the present level, so the row's entry for level 3 pays for the step
    // from 3 to 4.
    const int32_t first = reinforce->FirstMaterialId(level);
    const int32_t second = reinforce->SecondMaterialId(level);
    SetMaterialSlot(1, first, inventory->GetItemCount(first), reinforce->FirstMaterialCount(level));
    SetMaterialSlot(2, second, inventory->GetItemCount(second), reinforce->SecondMaterialCount(level));
    InvokeRoot("SetUpText", VScaleformValueArg{VScaleformValue(int32_t{item.upgradeCount}), VScaleformValue(limit),
                                               VScaleformValue(limit == 0 ? GetUIString(kNoLimitText) : u"")});

    // Shields are counted by category, so different shield items add up, while the slot shows the
    // icon and name of one fixed item.
    const int32_t shields = inventory->CountItemsOfCategory(kShieldUseKind);
    SetMaterialSlot(kShieldPlace, kShieldItem, shields, 1);
    const bool plain = classify->id == kPlainUpgradeClassify;
    // The first argument is true from level 4 on if at least one shield is owned. For the plain
    // class the call is left out, and the slot keeps the state it had.
    if (!plain)
        InvokeRoot("SetSlotdisabled", VScaleformValueArg{VScaleformValue(level >= kWarnedLevel && shields > 0),
                                                         VScaleformValue(GetUIString(kShieldText))});

    // Both materials have to suffice. The counts and needs are the ones drawn in the slots above.
    const bool materialsOk = inventory->GetItemCount(first) >= reinforce->FirstMaterialCount(level) &&
                             inventory->GetItemCount(second) >= reinforce->SecondMaterialCount(level);
    if (!materialsOk) guide(GetUIString(kMaterialGuideText), false);

    const bool ready = levelOk && money.Ok() && materialsOk && upCountOk;
    InvokeRoot("SetUpgeadeButtonEnabled", VScaleformValueArg{VScaleformValue(ready)});
    // The normal message is sent only when no check failed, so it never replaces a reason for
    // refusal. Below level 4 and for the plain class it is empty text, which clears an older
    // message.
    if (ready) guide(level >= kWarnedLevel && !plain ? GetUIString(kReadyGuideText) : std::u16string(), true);

    // Slot types 1 and 2 show attack; the others show defence.
    const bool attack = classify->SlotType == 1 || classify->SlotType == 2;
    ShowStatLine(m_target, *reinforce, GetUIString(attack ? kAttackText : kDefenceText), attack);
}

// Shows the stat now and after the next upgrade, and the option the next level brings. The target
// must have an item row, which is read here without a test; RefreshUpgradeTab has made sure of it
// by finding the reinforce row.
void UpgradeDialog_cl::ShowStatLine(const VUserInterfaceItem& target, const tb_Reinforce& reinforce,
                                    const std::u16string& statName, bool attack) const
{
    const STItemInfo& item = target.GetItem();
    const int32_t level = item.upgradeLevel;
    const int32_t stat = attack ? item.attack : item.defence;
    // The title bonus is added before the percentage, so the upgrade raises the bonus as well.
    const int64_t base =
        static_cast<int64_t>(stat) + ItemOptionText::TitleBonus(stat, item.titleValueId, attack ? 77 : 79, attack ? 76 : 78,
                                                                ItemOptionText::TitlePercent::ProductInSingle);
    const int64_t next = WithPercent(base, reinforce.StatPercent(level));
    // Entry level - 1 produced the present value and entry level the next one; level 0 has no
    // earlier entry and shows the base. With a base of 105 and entries of 10 and 20 percent,
    // current is 115, next is 126 and the text reads 126(+11). Both start from the base, so the
    // percentages do not build on each other.
    const int64_t current = level > 0 ? WithPercent(base, reinforce.StatPercent(level - 1)) : base;
    const std::u16string nextText = OS::FormatWide(u"%I64d(+%I64d)", static_cast<long long>(next),
                                                   static_cast<long long>(next - current));
    const tb_Reinforce_Option* options =
        GameTableManager::GetInstance()->FindReinforceOption(target.GetItemRow()->ReinforceOptionId());
    int32_t found = -1;
    // Looks for the entry of the level about to be reached. Without an option row the loop does
    // not run and found stays -1, which also keeps the text below from reading options. If two
    // entries name the same level, the later one counts.
    for (size_t i = 0; options && i < tb_Reinforce_Option::kEntries; ++i)
        if (options->EntryLevel(i) == level + 1) found = static_cast<int32_t>(i);
    const std::u16string optionText =
        found >= 0 ? ItemOptionText::FormatOptionLine(options->f13_17[static_cast<size_t>(found)],
                                                      static_cast<int32_t>(options->f18_22[static_cast<size_t>(found)]))
                   : GetUIString(kNoOptionText);
    InvokeRoot("SetUpgradeInfo",
               VScaleformValueArg{VScaleformValue(level), VScaleformValue(int32_t{reinforce.MaxLevel()}),
                                  VScaleformValue(statName), VScaleformValue(current), VScaleformValue(nextText),
                                  VScaleformValue(found >= 0), VScaleformValue(optionText)});
}

// Draws one material place and notes its item id in m_materials. Owned and needed come from the
// caller, because shields are counted differently from the other materials.
void UpgradeDialog_cl::SetMaterialSlot(int32_t place, int32_t itemId, int32_t owned, int32_t needed)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = itemId ? tables.GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    // A needed count of 0 is treated like a missing item: the script is not looked up and the
    // place is drawn empty.
    const tb_item_script* script = row && needed > 0 ? tables.Find<tb_item_script>(row->Item_Script_ID) : nullptr;
    // The place is used as an index into m_materials in both branches below, so this test has to
    // come before them.
    if (place < 0 || place >= static_cast<int32_t>(kMaterialPlaces)) return;
    if (!script)
    {
        InvokeRoot("SetSlot", VScaleformValueArg{VScaleformValue(place), VScaleformValue(std::string()),
                                                 VScaleformValue(std::u16string()), VScaleformValue(std::u16string()), 0,
                                                 0, true});
        // The id is cleared together with the picture, so the place does not keep the material of
        // the item shown before.
        m_materials[static_cast<size_t>(place)] = 0;
        return;
    }
    InvokeRoot("SetSlot",
               VScaleformValueArg{VScaleformValue(place),
                                  VScaleformValue(WideToStdString(std::u16string(script->iconName).c_str()) + ".png"),
                                  VScaleformValue(GetSlotMaskIconPath(row->grade)),
                                  VScaleformValue(std::u16string(script->itemName)), VScaleformValue(owned),
                                  VScaleformValue(needed), VScaleformValue(owned >= needed)});
    m_materials[static_cast<size_t>(place)] = row->id;
}

// Starts the upgrade at once or asks first. The request is not sent here: SendUpgrade does that
// when the effect ends.
void UpgradeDialog_cl::ClickUpgrade()
{
    // A second click during the effect is ignored, so one effect leads to one request.
    if (m_effectRunning) return;
    const VUserInterfaceItem* slot = FindTargetInInventory();
    if (!slot) return;
    const tb_Reinforce* reinforce = ReinforceOf(slot->GetItemRow());
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!reinforce || !slot->GetClassifyRow()) return;
    const int32_t level = slot->GetItem().upgradeLevel;
    // The level is read from the inventory again, as it may have changed after the item was
    // placed.
    if (level >= reinforce->MaxLevel())
    {
        if (box) box->OpenPopup(kMaxLevelText, kMaxLevelText, [](int32_t) { return true; });
        return;
    }
    // Level 3 starts without a question, level 4 asks, and an item of the plain class starts at
    // every level below its maximum.
    if (level < kWarnedLevel || slot->GetClassifyRow()->id == kPlainUpgradeClassify)
    {
        StartUpgradeEffect();
        return;
    }
    const uint16_t popup = m_useShield ? kShieldConfirmPopup : kUpgradeConfirmPopup;
    // The server id is copied for the handler, which looks the dialog up again instead of keeping
    // a pointer to it. The window may be gone, or hold another item, by the time the player
    // answers.
    const int64_t confirmed = m_targetServerId;
    if (box)
        box->OpenPopup(popup, popup,
                       [confirmed](int32_t button)
                       {
                           if (UpgradeDialog_cl* dialog = FindDialog<UpgradeDialog_cl>())
                               dialog->ConfirmUpgrade(button, confirmed);
                           return true;
                       });
}

void UpgradeDialog_cl::ConfirmUpgrade(int32_t button, int64_t confirmedServerId)
{
    if (button == 0)
    {
        // The box waited for the player: the upgrade starts only for the item it asked about.
        if (confirmedServerId != m_targetServerId || !FindTargetInInventory())
        {
            CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::ConfirmUpgrade: the item %lld is no longer the target",
                                              static_cast<long long>(confirmedServerId));
            return;
        }
        StartUpgradeEffect();
        return;
    }
    // Button 1 in the box takes back a chosen shield, both in the flag and in the movie; it does
    // not start the upgrade. Without a shield there is nothing to undo.
    if (button != 1 || !m_useShield) return;
    m_useShield = false;
    InvokeRoot("SetDefenseMovie", VScaleformValueArg{VScaleformValue(false)});
    InvokeRoot("SetCheckBtnSelect", VScaleformValueArg{VScaleformValue(false)});
}

// Starts the movie effect and takes the item-process lock.
void UpgradeDialog_cl::StartUpgradeEffect()
{
    // Without the movie clip or with the window closed no effect could report its end, and a lock
    // taken here would stay. The test therefore comes before both steps.
    if (GetMovieValue(kRootClip).IsUndefined() || !IsOpen()) return;
    InvokeRoot("StartUpgradeEffect");
    SetEffectRunning(true);
}

// Changes the flag and the panel's lock together, so m_effectRunning tells whether this window
// holds the lock.
void UpgradeDialog_cl::SetEffectRunning(bool running)
{
    // The lock is given back only if this window took it.
    if (!running && !m_effectRunning) return;
    m_effectRunning = running;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(running);
}

// The effect took its time: the request names where the confirmed item lies now. An end the dialog did not start
// (a repeated or late one) asks for nothing and leaves alone a lock another window may hold.
void UpgradeDialog_cl::SendUpgrade()
{
    if (!m_effectRunning)
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::SendUpgrade: no upgrade effect runs");
        return;
    }
    // The lock is released before the target is looked up, so the return for a vanished item does
    // not leave the panel locked.
    SetEffectRunning(false);
    const VUserInterfaceItem* target = FindTargetInInventory();
    if (!target)
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::SendUpgrade: the target %lld is gone",
                                          static_cast<long long>(m_targetServerId));
        return;
    }
    STItemUpgradeRequest request;
    request.npcId = m_npcObjectId;
    request.useShield = m_useShield ? 1 : 0;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // A shield is looked for only if the player chose one, and its position is read now, like that
    // of the target.
    if (const VUserInterfaceItem* shield =
            m_useShield && inventory ? inventory->FindSlotOfCategory(kShieldUseKind, true) : nullptr)
        request.shield = shield->GetSlotRef();
    request.target = target->GetSlotRef();
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_UPGRADE(request);
}

// Applies the reply to the inventory item, places the item again if it can go on, and then plays
// the sound and opens the result window.
void UpgradeDialog_cl::OnUpgradeResult(uint8_t result, const STItemInfo& item)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    InvokeRoot("SetBackGroundAniReset", VScaleformValueArg{VScaleformValue(0)});
    ResetUpgradeTab();
    VUserInterfaceItem* slot = inventory->FindByServerId(item.serverId);
    const tb_item_script* script = m_target.IsEmpty() ? nullptr : m_target.GetScriptRow();
    uint8_t grade = m_target.GetItemRow() && !m_target.IsEmpty() ? m_target.GetItemRow()->grade : 0;
    if (slot)
    {
        const tb_Reinforce* reinforce = ReinforceOf(slot->GetItemRow());
        // The inventory slot gets its new values before it is placed again, so that
        // RefreshUpgradeTab draws the new level and its costs.
        slot->SetUpgrade(item.upgradeLevel, item.upgradeCount, item.condition,
                         reinforce ? static_cast<uint8_t>(reinforce->UpCountLimit()) : 0);
        inventory->SetNewIcons(slot->GetContainerKind(), slot->GetContainerSlot());
        script = slot->GetScriptRow();
        grade = slot->GetItemRow() ? slot->GetItemRow()->grade : 0;
    }
    ClearSlot(m_target);
    // A broken item is not placed again, nor is one that is missing from the inventory or one that
    // arrives while the window is closed.
    if (slot && IsOpen() && result != kResultBroken)
    {
        const tb_Reinforce* reinforce = ReinforceOf(slot->GetItemRow());
        // An item that has just reached its highest level leaves the tab empty, in line with the
        // refusal in SetUpgradeTarget.
        if (reinforce && slot->GetItem().upgradeLevel < reinforce->MaxLevel())
        {
            PlaceTarget(*slot, kUpgradeTab);
            RefreshUpgradeTab();
        }
    }
    inventory->SetRefreshFlag(false);
    static constexpr const char* kSounds[] = {"Upgrade_Success", "Upgrade_Failed", "Upgrade_Break", "Item_Shield_Break"};
    // This test protects the index below: result 1 plays "Upgrade_Success" and result 4
    // "Item_Shield_Break". A result outside the range gets no sound or window, but the inventory
    // and the tab are already up to date.
    if (result < kResultSuccess || result > kResultShieldBroken) return;
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(kSounds[result - 1], kResultSoundKind);
    InGamePanel_cl* panel = GetInGamePanel();
    UpgradeResultUI_cl* widget = panel && !panel->AreDialogsUnloaded() ? panel->Find<UpgradeResultUI_cl>() : nullptr;
    // The window needs a script row for the item, so without one only the sound is played. Its
    // kind starts at 0, one less than the result in the reply.
    if (widget && script)
        widget->ShowUpgradeResult(result - 1, script, item.serverId, item.upgradeLevel, grade, item.titleValueId);
}
