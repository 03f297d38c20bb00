// The play scene's handlers of the crafting results (main 24): what a production, an upgrade, an exchange, a
// dismantling, a record card's making, release and composing, a restore, an unseal and the option and rank changes
// came to. A player in sight shows the craft's effect, the chat announces notable results of any player, and the
// local player's dialogs take their own results.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/ItemEnhance/DisAssembleRewardDlg_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <optional>
#include <string>

namespace
{
constexpr int32_t kAnnouncementChannel = 7;
constexpr int32_t kAnnouncementColour = 4;
constexpr uint16_t kMadeText = 1453;
constexpr uint16_t kUpgradedText = 1450;
constexpr uint16_t kDestroyedText = 1451;
constexpr uint16_t kCardMadeText = 1452;
constexpr uint16_t kDismantledText = 881;
constexpr uint16_t kNothingDismantledText = 882;
// An item above this grade is announced when it is made.
constexpr uint8_t kAnnouncedGrade = 3;
// An upgrade is announced above these levels: a success above 6, a destruction above 5.
constexpr uint8_t kAnnouncedUpgrade = 6;
constexpr uint8_t kAnnouncedDestruction = 5;
// The dismantling tool keeps the cursor while the slot still holds tools of this classify kind.
constexpr uint8_t kDismantleToolKind = 58;
constexpr int32_t kDismantleCursor = 1;
constexpr int32_t kNormalCursor = 0;

// The values are those of the result byte in the record. They also fix the order of
// kUpgradeResultTexts, which is indexed by the value less one, so a new result needs an entry
// there and a case in UpgradeEffect.
enum class UpgradeResult : uint8_t
{
    Success = 1,
    Fail = 2,
    Destroyed = 3,
    ProtectedFail = 4
};

// Both pointers refer to string literals, which live as long as the program, so the struct can be
// copied and returned by value freely.
struct CraftEffect
{
    const char* effectFile;
    const char* soundEvent;
};
constexpr CraftEffect kMadeEffect{"FXs/Common/FX_Make_Complete", "UI/Act/Item_Produce"};
constexpr CraftEffect kUpgradeSuccessEffect{"FXs/Common/FX_ReinForce_Success", "UI/Act/Item_Upgrade_Success"};
constexpr CraftEffect kUpgradeDestroyedEffect{"FXs/Common/FX_ReinForce_Distroy", "UI/Act/Item_Upgrade_Destruction"};
constexpr CraftEffect kUpgradeFailEffect{"FXs/Common/FX_ReinForce_Fail", "UI/Act/Item_Upgrade_fail"};
constexpr CraftEffect kCardMadeEffect{"FXs/Common/FX_Akashic_Seal", "UI/Act/Item_Akashic_Incuse"};

// The chat line of each upgrade result.
constexpr uint16_t kUpgradeResultTexts[] = {976, 977, 978, 979};

void PlayCraftEffect(CPlayer& player, const CraftEffect& effect)
{
    player.PlayCraftEffect(effect.effectFile, effect.soundEvent);
}

// Null means that the object manager is missing or has no player with this id. Callers then skip
// the effect, and some skip the whole result.
CPlayer* CraftingPlayer(uint32_t playerId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetPlayer(playerId) : nullptr;
}

// Compares addresses, so it is false while there is no local player. ShowsLocally answers true in
// that case, so the two cannot be swapped for each other.
bool IsLocalPlayer(const CPlayer& player)
{
    return &player == CObjectMng::FindMyPlayer();
}

// Whether a player's result is the local player's to show: without a local player, any result is.
bool ShowsLocally(uint32_t playerId)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return !me || static_cast<uint32_t>(me->GetObjectId()) == playerId;
}

// Where script or classify is set, item is set too, because RowsOf looks them up through the
// item's row. Callers rely on this when they test script and then read item->grade without testing
// item.
struct ItemTableRows
{
    const tb_Item* item = nullptr;
    const tb_item_script* script = nullptr;
    const tb_Item_Classify* classify = nullptr;
};

ItemTableRows RowsOf(int32_t itemId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    ItemTableRows rows;
    rows.item = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    // The two lookups below read the item's row. They do not depend on each other, so an item can
    // have a script row and no classify row, or the reverse.
    if (!rows.item) return rows;
    rows.script = tables->Find<tb_item_script>(rows.item->Item_Script_ID);
    rows.classify = tables->Find<tb_Item_Classify>(rows.item->Item_Classify);
    return rows;
}

void Announce(const std::u16string& text)
{
    // Without a chat window the announcement is lost; nothing queues it.
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(text, 0, nullptr, kAnnouncementChannel, kAnnouncementColour, nullptr);
}

// A notable upgrade: the player, the item's name and the level; nothing without the item's rows.
void AnnounceUpgrade(uint16_t textId, const CPlayer& player, const STItemInfo& item, int32_t level)
{
    const ItemTableRows rows = RowsOf(item.itemId);
    if (!rows.script) return;
    Announce(FormatUIString(textId, {player.GetNameW(), rows.script->itemName, DecimalText(level)}));
}

std::optional<CraftEffect> UpgradeEffect(UpgradeResult result)
{
    // Both kinds of failure share one effect here, while their chat lines differ: 977 for Fail and
    // 979 for ProtectedFail.
    switch (result)
    {
    case UpgradeResult::Success:
        return kUpgradeSuccessEffect;
    case UpgradeResult::Destroyed:
        return kUpgradeDestroyedEffect;
    case UpgradeResult::Fail:
    case UpgradeResult::ProtectedFail:
        return kUpgradeFailEffect;
    }
    // Reached when the byte from the record is none of the four values, for example 0 or 9. The
    // empty result makes ShowUpgradeEffect play nothing.
    return std::nullopt;
}

void ShowUpgradeEffect(CPlayer& player, const STItemUpgradeResult& upgrade)
{
    const auto result = static_cast<UpgradeResult>(upgrade.result);
    // Level 7 is the first success announced, as 6 is not above the limit.
    if (result == UpgradeResult::Success && upgrade.item.upgradeLevel > kAnnouncedUpgrade)
        AnnounceUpgrade(kUpgradedText, player, upgrade.item, upgrade.item.upgradeLevel);
    // The destroyed item's level is raised by one for the text: an item recorded at level 6 is
    // announced with 7, and one at level 5 is not announced. Through the added one, both kinds of
    // announcement start at 7, although their limits differ.
    if (result == UpgradeResult::Destroyed && upgrade.item.upgradeLevel > kAnnouncedDestruction)
        AnnounceUpgrade(kDestroyedText, player, upgrade.item, upgrade.item.upgradeLevel + 1);
    if (const std::optional<CraftEffect> effect = UpgradeEffect(result)) PlayCraftEffect(player, *effect);
}

void ShowLocalUpgradeResult(const STItemUpgradeResult& upgrade)
{
    UpgradeDialog_cl* dialog = FindDialog<UpgradeDialog_cl>();
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    // Both windows are needed before anything is shown, so the dialog's result and the chat line
    // come together or not at all.
    if (!dialog || !chat) return;
    dialog->OnUpgradeResult(upgrade.result, upgrade.item);
    // Result 1 gives index 0 and text 976, result 4 gives index 3 and text 979. Result 0 gives -1
    // and result 5 gives 4; the range test drops both, so an unknown result reaches the dialog but
    // writes no line.
    const int32_t index = upgrade.result - 1;
    if (index >= 0 && index < static_cast<int32_t>(std::size(kUpgradeResultTexts)))
        chat->AddSystemMessageArgs(kUpgradeResultTexts[index], 0, nullptr);
}

// Each dismantled item whose two gains have names: the names and the counts.
void AnnounceDismantling(const STDisassembleResultInfo& list)
{
    // An empty list still answers the player with one system line, so a dismantling that gave
    // nothing does not pass in silence.
    if (list.entries.empty())
    {
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            chat->AddSystemMessageArgs(kNothingDismantledText, 0, nullptr);
        return;
    }
    for (const STDisassembleEntry& entry : list.entries)
    {
        const ItemTableRows first = RowsOf(entry.firstItemId);
        const ItemTableRows second = RowsOf(entry.secondItemId);
        // An entry with a nameless gain is left out, and the loop goes on with the next one.
        if (!first.script || !second.script) continue;
        // Names come first and counts after them: 3 of A and 1 of B are passed as A, B, 3, 1. The
        // text's placeholders depend on this order.
        Announce(FormatUIString(kDismantledText, {first.script->itemName, second.script->itemName,
                                                  DecimalText(entry.firstCount), DecimalText(entry.secondCount)}));
    }
}

// The dismantling cursor stays while the tool's slot still holds tools; otherwise the normal cursor comes back.
void KeepOrEndDismantleCursor(InventoryDialog_cl& inventory)
{
    const InGamePanel_cl* panel = ::GetInGamePanel();
    // Without an in-game panel a default slot reference is used. If that leads to no cell, the
    // cursor falls back to normal.
    const STItemSlotRef tool = panel ? panel->CursorActions().GetDecomposeTool() : STItemSlotRef{};
    const VUserInterfaceItem* cell = inventory.GetSlot(tool.containerKind, tool.slot);
    // A count above zero is not enough, since the slot may now hold some other item; the kind must
    // still be 58. The classify row is tested before it is read, as an item may have none.
    const bool toolsLeft = cell && cell->GetItem().count > 0 && cell->GetClassifyRow() &&
                           cell->GetClassifyRow()->useKind == kDismantleToolKind;
    UIManager::GetInstance().GetInputHandler().SetCursorType(toolsLeft ? kDismantleCursor : kNormalCursor, true);
    inventory.SetRefreshFlag(false);
}
} // namespace

void PlayScene::receive_eSUB_CMD_ITEM_MAKE(XPacket& packet)
{
    STCraftMadeInfo made;
    if (!ReadRecord(packet, made)) return;
    if (CPlayer* player = CraftingPlayer(made.playerId))
    {
        // The effect plays for any player in sight, whatever the item; the grade and kind below
        // decide only about the announcement.
        PlayCraftEffect(*player, kMadeEffect);
        const ItemTableRows rows = RowsOf(made.itemId);
        // Grade 4 is the first announced, and only for classify kinds 1 and 2. Reading the item's
        // grade is covered by the script test before it.
        if (rows.script && rows.classify && rows.item->grade > kAnnouncedGrade &&
            (rows.classify->useKind == 1 || rows.classify->useKind == 2))
            Announce(FormatUIString(kMadeText, {player->GetNameW(), rows.script->itemName}));
        ProductionDialog_cl* production = FindDialog<ProductionDialog_cl>();
        // Another player's production must not refresh this player's window, and a hidden window
        // is left alone.
        if (IsLocalPlayer(*player) && production && production->GetVisible()) production->RefreshAfterProduction();
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_MAKE");
}

void PlayScene::receive_eSUB_CMD_ITEM_UPGRADE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_UPGRADE");
    STItemUpgradeResult upgrade;
    if (!ReadRecord(packet, upgrade)) return;
    CPlayer* player = CraftingPlayer(upgrade.playerId);
    // The effect needs the player's object, and the local result depends on it as well: if the
    // object is not found, the upgrade dialog is not told and no chat line is written.
    if (!player) return;
    ShowUpgradeEffect(*player, upgrade);
    // Other players' upgrades end with the effect and the announcement; the dialog and the result
    // line are for the local player's own.
    if (ShowsLocally(upgrade.playerId)) ShowLocalUpgradeResult(upgrade);
}

void PlayScene::receive_eSUB_CMD_ITEM_EXCHANGE(XPacket&)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_EXCHANGE");
    // The message itself is not read; the handler refreshes whichever window is open. The upgrade
    // dialog comes first, and while it is visible the card dialog is not touched.
    UpgradeDialog_cl* upgrade = FindDialog<UpgradeDialog_cl>();
    if (upgrade && upgrade->GetVisible())
    {
        // The list is built again with the new counts; the row the player traded stays selected.
        const int32_t selected = upgrade->GetSelectedTradeRow();
        upgrade->ResetTab(UpgradeDialog_cl::kTradeTab);
        upgrade->SetSelectedTradeRow(selected);
        upgrade->RefreshTradeSelection();
        upgrade->SelectTradeRow(selected);
        return;
    }
    AkashicRecordDialog_cl* cards = FindDialog<AkashicRecordDialog_cl>();
    if (cards && cards->GetVisible()) cards->RefreshAfterExchange();
}

void PlayScene::receive_eSUB_CMD_ITEM_DISASSEMBLE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_DISASSEMBLE");
    STDisassembleResultInfo list;
    if (!ReadRecord(packet, list)) return;
    AnnounceDismantling(list);
    // Runs for an empty list too, so a tool that is used up gives the normal cursor back even when
    // nothing was gained.
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) KeepOrEndDismantleCursor(*inventory);
    if (BankDialog_cl* bank = FindDialog<BankDialog_cl>()) bank->RefreshPageSlots();
}

void PlayScene::receive_eSUB_CMD_ITEM_DISASSEMBLE_EX(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_DISASSEMBLE_EX");
    STDisassembleResultInfo list;
    if (!ReadRecord(packet, list)) return;
    DisAssembleRewardDlg_cl* reward = FindDialog<DisAssembleRewardDlg_cl>();
    // The reward window opens only when there is something to put in it. The chat lines below are
    // written in either case, including the line for an empty list.
    if (!list.entries.empty() && reward)
    {
        if (InGamePanel_cl* panel = ::GetInGamePanel()) panel->Toggle(DisAssembleRewardDlg_cl::kDialogType, nullptr);
        // The result is set after the panel's Toggle call, so whatever opening the window does to
        // its content comes before the new entries.
        reward->SetResult(list.entries);
    }
    AnnounceDismantling(list);
}

void PlayScene::receive_eSUB_CMD_ITEM_AKASHIC_MAKE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_AKASHIC_MAKE");
    STCraftMadeInfo made;
    if (!ReadRecord(packet, made)) return;
    CPlayer* player = CraftingPlayer(made.playerId);
    if (!player) return;
    PlayCraftEffect(*player, kCardMadeEffect);
    const ItemTableRows rows = RowsOf(made.itemId);
    // Cards are announced by grade alone, without the classify kinds that
    // receive_eSUB_CMD_ITEM_MAKE asks for.
    if (rows.script && rows.item->grade > kAnnouncedGrade)
        Announce(FormatUIString(kCardMadeText, {player->GetNameW(), rows.script->itemName}));
    AkashicRecordDialog_cl* cards = FindDialog<AkashicRecordDialog_cl>();
    // The effect and the announcement above are for any player in sight; from here on the card
    // page belongs to the local player.
    if (!IsLocalPlayer(*player) || !cards) return;
    cards->ShowResult(AkashicRecordDialog_cl::kResultMade);
    cards->RefreshPage();
}

void PlayScene::receive_eSUB_CMD_ITEM_AKASHIC_DISASSEMBLE(XPacket& packet)
{
    STAkashicDisassembleResult released;
    if (!ReadRecord(packet, released)) return;
    if (SkillDialog_cl* skills = FindDialog<SkillDialog_cl>()) skills->RemoveCard(released.cardIndex, true);
    if (AkashicRecordDialog_cl* cards = FindDialog<AkashicRecordDialog_cl>())
    {
        // Only result 1 brings up the result display, but the page is refreshed for any result
        // that was read.
        if (released.result == 1) cards->ShowResult(AkashicRecordDialog_cl::kResultDismantled);
        cards->RefreshPage();
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_AKASHIC_DISASSEMBLE");
}

void PlayScene::receive_eSUB_CMD_ITEM_AKASHIC_COMPOSE(XPacket& packet)
{
    STAkashicComposeResult composed;
    if (!ReadRecord(packet, composed)) return;
    AkashicRecordDialog_cl* cards = FindDialog<AkashicRecordDialog_cl>();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // A card can be found only when both dialogs exist, so the single test of card below also
    // covers the use of cards further down. The item is matched by its server id, not by its slot.
    VUserInterfaceItem* card = cards && inventory ? inventory->FindByServerId(composed.serverId) : nullptr;
    if (!card) return;
    // The new value is set before the card is dropped into the page, so that the page takes it
    // with the value after composing.
    card->SetItemValue(composed.cardValue);
    // The fed card goes back into the page as its base, and the widget shows its EXP against its maximum.
    cards->ResetSynthesis();
    cards->DropItem(card, 0);
    cards->ShowResult(AkashicRecordDialog_cl::kResultComposed);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_AKASHIC_COMPOSE");
}

void PlayScene::receive_eSUB_CMD_ITEM_RESTORE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_RESTORE");
    STItemServerIdResult restored;
    if (!ReadRecord(packet, restored)) return;
    // The result goes to the dialog alone; without one it is dropped, and no chat line stands in
    // for it. The unseal handler follows the same pattern.
    if (ItemFixingDialog_cl* dialog = FindDialog<ItemFixingDialog_cl>())
        dialog->ResultItemRestore(restored.serverId, restored.value);
}

void PlayScene::receive_eSUB_CMD_ITEM_UNSEAL(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_UNSEAL");
    STItemServerIdResult unsealed;
    if (!ReadRecord(packet, unsealed)) return;
    if (ItemSealingDialog_cl* dialog = FindDialog<ItemSealingDialog_cl>())
        dialog->ResultItemUnseal(unsealed.serverId, unsealed.value);
}

void PlayScene::receive_eSUB_CMD_ITEM_RENOVATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_RENOVATE");
    STItemInfo item;
    if (!ReadRecord(packet, item)) return;
    // This dialog serves two messages: an option change hands over the item alone, while a rank
    // change also passes a result and a value.
    if (RandomOptionChangeDlg_cl* dialog = FindDialog<RandomOptionChangeDlg_cl>()) dialog->ResultItemOptionChange(item);
}

void PlayScene::receive_eSUB_CMD_ITEM_REFINE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_REFINE");
    STItemRefineResult refined;
    if (!ReadRecord(packet, refined)) return;
    if (RandomOptionChangeDlg_cl* dialog = FindDialog<RandomOptionChangeDlg_cl>())
        dialog->ResultItemRankChange(refined.result, refined.value, refined.item);
}

void PlayScene::receive_eSUB_CMD_ITEM_EVOLUTION(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_EVOLUTION");
    STItemEvolutionResult evolution;
    if (!ReadRecord(packet, evolution)) return;
    // The same dialog also takes upgrade and exchange results. Here it gets the item's server id
    // and not a full item record, so it has to find the item by that id.
    if (UpgradeDialog_cl* dialog = FindDialog<UpgradeDialog_cl>())
        dialog->OnEvolutionResult(evolution.result, evolution.serverId);
}
