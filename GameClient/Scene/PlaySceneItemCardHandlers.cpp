// The play scene's handlers of the record-card lists (main 8): the cards of the skill window and the owned-card
// collection of the record-card window; and of the item-side changes of the character: the fashion slots and a
// changed name.
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/System/NameChangeDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kNameChangedPopup = 18070;

// The skill window redraws its record-card tab while it is open on it.
void RefreshOpenCardTab(SkillDialog_cl& skills)
{
    if (skills.GetVisible() && skills.GetCurrentTab() == SkillDialog_cl::kTabRecordCards) skills.RefreshAkashicList(false);
}

bool IsLocalPlayerId(int32_t characterId)
{
    return LocalPlayerView::HasId(static_cast<uint32_t>(characterId));
}
} // namespace

void PlayScene::receive_eSUB_CMD_ITEM_AKASHIC_CARD_LIST(XPacket& packet)
{
    STIntPairListInfo list;
    if (!ReadRecord(packet, list)) return;
    SkillDialog_cl* skills = FindDialog<SkillDialog_cl>();
    if (!skills) return;
    skills->ClearCardInventory();
    for (const STTwoIntInfo& card : list.pairs)
        skills->AddCard(card.valueB, card.valueA);
    m_recordCardsReceived = true;
    RefreshOpenCardTab(*skills);
}

void PlayScene::receive_eSUB_CMD_ITEM_AKASHIC_CARD_UPDATE(XPacket& packet)
{
    STTwoIntInfo card;
    if (!ReadRecord(packet, card)) return;
    SkillDialog_cl* skills = FindDialog<SkillDialog_cl>();
    if (!skills) return;
    skills->AddCard(card.valueB, card.valueA);
    AkashicRecordDialog_cl* cards = FindDialog<AkashicRecordDialog_cl>();
    if (cards && cards->GetVisible())
    {
        cards->RefreshReleaseList();
        cards->RefreshPage();
    }
    RefreshOpenCardTab(*skills);
}

void PlayScene::receive_eSUB_CMD_ITEM_AKASHIC_COLLECTION_LIST(XPacket& packet)
{
    STIntListInfo list;
    if (!ReadRecord(packet, list)) return;
    AkashicRecordDialog_cl* cards = FindDialog<AkashicRecordDialog_cl>();
    if (!cards) return;
    cards->ClearRecipes();
    for (const int32_t group : list.values)
        if (group > 0) cards->AddRecipeGroup(static_cast<uint32_t>(group), false);
    m_recordCardCollectionReceived = true;
}

void PlayScene::receive_eSUB_CMD_ITEM_AKASHIC_COLLECTION_ADD(XPacket& packet)
{
    STIntResult card;
    if (!ReadRecord(packet, card)) return;
    AkashicRecordDialog_cl* cards = FindDialog<AkashicRecordDialog_cl>();
    if (cards && card.value > 0) cards->AddRecipeGroup(static_cast<uint32_t>(card.value), true);
}

void PlayScene::receive_eSUB_CMD_ITEM_APPEARANCE_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_APPEARANCE_LOAD");
    STItemAppearanceInfo list;
    if (!ReadRecord(packet, list)) return;
    if (CashShopUI_cl* cashShop = FindDialog<CashShopUI_cl>()) cashShop->OnAppearanceLoaded(list);
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) equipment->OnAppearanceLoad(list);
}

// The name plates change through the character messages; here the local player's own rename ends. The new name
// is the server's only after the character enters again: the rename pop-up's answer is the relog (the play scene's
// confirmation answers give it to this pop-up, though the item messages' own account of it opens it bare).
void PlayScene::receive_eSUB_CMD_ITEM_NAME_CHANGE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_NAME_CHANGE");
    STNameResult renamed;
    if (!ReadRecord(packet, renamed)) return;
    if (!IsLocalPlayerId(renamed.value)) return;
    NameChangeDialog_cl* dialog = FindDialog<NameChangeDialog_cl>();
    InGamePanel_cl* panel = ::GetInGamePanel();
    if (dialog && dialog->GetVisible() && panel) panel->Toggle(NameChangeDialog_cl::kDialogType, nullptr);
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kNameChangedPopup, kNameChangedPopup, MakeRelogAfterRenameAnswer());
}
