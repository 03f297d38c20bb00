// The record-card window's release page: the cards of the skill window's card inventory, the pop-up of one card
// with the reward and the gold its release costs, and the release request (24,21) once confirmed and paid.
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kActiveCardText = 7012;
constexpr uint16_t kLockedCardText = 6063;
constexpr uint16_t kReleaseConfirmPopup = 6030;
constexpr uint16_t kShortOfGoldPopup = 52437;
constexpr uint8_t kHighestCardKind = 6;

// A missing card or record row gives kind 0 and so fails the range test. A card that passes has a
// record row, which FillReleaseList and ReleaseEntry rely on when they dereference it without a
// check.
bool IsListedCard(const VUserInterfaceCard* card)
{
    const tb_Akashic_Records* record = card ? card->GetRecordRow() : nullptr;
    const uint8_t kind = record ? record->Kind() : 0;
    return kind >= 1 && kind <= kHighestCardKind;
}

// A locked card stays in the list with its own label unless the free-cards filter is on.
bool IsLocked(const tb_Akashic_Records& record)
{
    return (record.CardFlags() & tb_Akashic_Records::kLockedCard) != 0;
}

// A missing text row gives an empty label, so the entry is still listed.
std::u16string ReleaseText(uint16_t id)
{
    const tb_UI_String* text = GameTableManager::GetInstance()->FindUIString(id);
    return text ? std::u16string(text->text) : std::u16string{};
}

// A card's line of the list, as the movie's list reads it.
VScaleformValue ReleaseEntry(VScaleformMovieInstance& movie, const VUserInterfaceCard& card)
{
    // The card must have passed IsListedCard, since the record row is not tested here.
    const tb_Akashic_Records& record = *card.GetRecordRow();
    VScaleformValue entry;
    // The movie has to create the object before members can be set on it.
    movie.CreateObject(entry);
    const bool active = card.IsMounted();
    entry.SetMember("IconPath", VScaleformValue(VUserInterfaceCard::IconFileOf(record)));
    entry.SetMember("CardName", VScaleformValue(card.GetCardName()));
    entry.SetMember("bCashAkashic", VScaleformValue(record.IsCashCard()));
    entry.SetMember("CardRank", VScaleformValue(static_cast<int32_t>(record.Rank())));
    entry.SetMember("CardRare", VScaleformValue(static_cast<int32_t>(record.Rarity())));
    entry.SetMember("bHidden", VScaleformValue(record.IsHidden()));
    // One flag covers both reasons a card is not free, mounted or locked. The label below tells
    // them apart and looks at mounted first, so a card that is both shows the active text.
    entry.SetMember("bEquip", VScaleformValue(active || IsLocked(record)));
    entry.SetMember("strEquip", VScaleformValue(active            ? ReleaseText(kActiveCardText)
                                                : IsLocked(record) ? ReleaseText(kLockedCardText)
                                                                   : std::u16string{}));
    entry.SetMember("ID", VScaleformValue(record.id));
    const int32_t place = card.GetQuickSlotPosition();
    // A place above 0 goes out as a number; for 0 or less the movie gets an empty string, so the
    // member exists in each entry.
    entry.SetMember("Key", place > 0 ? VScaleformValue(place) : VScaleformValue(""));
    return entry;
}
} // namespace

// Writes the entries straight into the data array of the movie's page and then has the page redraw
// itself. It walks the skill window's slots in order, so the list follows their places and not the
// card ids.
void AkashicRecordDialog_cl::FillReleaseList()
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformValue page;
    VScaleformValue entries;
    VScaleformMovieInstance* movie = root.GetMovie();
    // If the page, its array or the movie is missing, the function leaves before anything is
    // cleared, and the remembered reward stays as it was.
    if (!root.GetMember("liberationPage", page) || !page.GetMember("dataArray", entries) || !entries.IsArray() ||
        !movie)
        return;
    // Old entries go first, since the loop only appends. Without a skill window the list therefore
    // ends up empty, and the page is still updated.
    entries.ClearElements();
    if (const SkillDialog_cl* skills = FindDialog<SkillDialog_cl>())
        for (int32_t place = 0; place < SkillDialog_cl::kRecordCardSlotCount; ++place)
        {
            const VUserInterfaceCard* card = skills->GetCard(place);
            if (!IsListedCard(card)) continue;
            // With the filter on, a mounted or locked card is left out, the same two cases that
            // set bEquip in ReleaseEntry.
            if (m_freeCardsOnly && (card->IsMounted() || IsLocked(*card->GetRecordRow()))) continue;
            entries.PushBack(ReleaseEntry(*movie, *card));
        }
    // Called once after the last entry, so the page reads the finished array.
    page.Apply("UpdateCardContents");
    // Forgets the reward of the last popup, so OnOverLiberationMaterial shows no tooltip until
    // another card's popup has been filled.
    m_releaseRewardItem = 0;
}

// Follows a chain from the card to its release row, the reward item and that item's script. The
// checks come before the first change, so a broken link leaves both the popup's contents and the
// remembered reward untouched.
void AkashicRecordDialog_cl::ShowReleasePopup(uint32_t recordId)
{
    const SkillDialog_cl* skills = FindDialog<SkillDialog_cl>();
    const VUserInterfaceCard* card = skills ? skills->FindCardByRecordID(static_cast<int32_t>(recordId)) : nullptr;
    if (!card || !card->GetRecordRow()) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Akashic_Disassemble* release = tables->FindAkashicDisassemble(recordId);
    const tb_Item* reward = release ? tables->GetItem(release->itemId) : nullptr;
    const tb_item_script* script = reward ? tables->FindItemScript(reward->Item_Script_ID) : nullptr;
    if (!script) return;
    // Kept for the tooltip, because the hover call uses no argument that names the item.
    m_releaseRewardItem = release->itemId;
    const tb_Akashic_Records& record = *card->GetRecordRow();
    InvokeRoot("SetCardPopup",
               VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(VUserInterfaceCard::IconFileOf(record))),
                                  VScaleformValue(card->GetCardName()), VScaleformValue(record.IsCashCard()),
                                  VScaleformValue(static_cast<int32_t>(record.Rank())),
                                  VScaleformValue(static_cast<int32_t>(record.Rarity())), VScaleformValue(record.IsHidden()),
                                  VScaleformValue(std::u16string(script->iconName) + u".png"),
                                  VScaleformValue(GetSlotMaskIconPath(reward->grade)),
                                  VScaleformValue(std::u16string(script->itemName)),
                                  VScaleformValue(static_cast<int32_t>(reward->grade)), VScaleformValue(release->f5)});
}

// Paid with the inventory's gold in full: gold equal to the cost is enough.
void AkashicRecordDialog_cl::ConfirmRelease()
{
    // The card and its release row are looked up again from the selected id, as the card may have
    // left the skill window while the question was open. If either is gone, nothing is sent and no
    // message appears.
    const SkillDialog_cl* skills = FindDialog<SkillDialog_cl>();
    const VUserInterfaceCard* card =
        skills ? skills->FindCardByRecordID(static_cast<int32_t>(m_selectedReleaseCard)) : nullptr;
    const tb_Akashic_Disassemble* release = GameTableManager::GetInstance()->FindAkashicDisassemble(m_selectedReleaseCard);
    if (!card || !release) return;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // The comparison is made in 64 bits. A missing inventory takes the same path as too little
    // gold and ends in the popup below.
    if (inventory && inventory->GetMoney() >= static_cast<int64_t>(release->f5))
    {
        // The request carries the low 32 bits of the card's unique id: 0x100000005 would go out as
        // 5. It names this one card, whereas the selection works with the record id.
        CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_AKASHIC_DISASSEMBLE(
            static_cast<int32_t>(m_npcObjectId), static_cast<int32_t>(card->GetUniqueID() & 0xffffffffu));
        // The popup closes as soon as the request is sent, without waiting for an answer. When
        // gold is short it stays open behind the message.
        InvokeRoot("SetCardPopupVisible", VScaleformValueArg{VScaleformValue(false)});
        return;
    }
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kShortOfGoldPopup, kShortOfGoldPopup, [](int32_t) { return true; });
}

// Stores the filter before the refresh, since FillReleaseList reads it while it builds the list.
void AkashicRecordDialog_cl::OnLiberationCheckToggle(const VOnExternalInterfaceCall& call)
{
    m_freeCardsOnly = call.Arg(0).GetBool();
    RefreshPage();
}

void AkashicRecordDialog_cl::OnLiberationListClick(const VOnExternalInterfaceCall& call)
{
    // The record id is stored because the later confirmation gets no id of its own; ConfirmRelease
    // reads it from here.
    m_selectedReleaseCard = call.Arg(0).GetUInt();
    InvokeRoot("SetCardPopupVisible", VScaleformValueArg{VScaleformValue(true)});
    ShowReleasePopup(m_selectedReleaseCard);
}

void AkashicRecordDialog_cl::OnClickLiberationPopupConfirm(const VOnExternalInterfaceCall&)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    // The callback holds no pointer to the dialog but finds it again, so closing the window before
    // answering is harmless to it. Only button 0 goes on to ConfirmRelease, where the gold is
    // checked after the answer and not before.
    box->OpenPopup(kReleaseConfirmPopup, kReleaseConfirmPopup,
                   [](int32_t button)
                   {
                       AkashicRecordDialog_cl* dialog = FindDialog<AkashicRecordDialog_cl>();
                       if (button == 0 && dialog) dialog->ConfirmRelease();
                       return true;
                   });
}

void AkashicRecordDialog_cl::OnClickLiberationPopupCancel(const VOnExternalInterfaceCall&)
{
    // Cancelling only hides the popup; the selected card and the remembered reward keep their
    // values.
    InvokeRoot("SetCardPopupVisible", VScaleformValueArg{VScaleformValue(false)});
}

void AkashicRecordDialog_cl::OnOverLiberationMaterial(const VOnExternalInterfaceCall&)
{
    ShowItemTooltip(m_releaseRewardItem);
}

void AkashicRecordDialog_cl::ShowItemTooltip(uint32_t itemId)
{
    // Item id 0 means there is no reward to show, so it ends here without a table lookup.
    const tb_Item* row = itemId ? GameTableManager::GetInstance()->GetItem(itemId) : nullptr;
    if (!row) return;
    // The flags are added to those already set. Pointer-over is set once the item row is found,
    // while tooltip-open follows only if there was a tooltip to show.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemRecordTooltip(*row, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
}
