// The record-card window's synthesis page: one card of the inventory as the base, record cards clicked under
// the material cursor as its materials (they stay marked in their inventory slots), the gauge of the base's EXP
// and of what the materials add, a confirmation (a second one for valuable materials), the effect, and at its
// end the request (24,23) with the base and every marked material.
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace
{
constexpr uint16_t kSynthesisConfirmPopup = 6047;
constexpr uint16_t kValuableSynthesisPopup = 6060;
constexpr uint16_t kRefusedSynthesisPopup = 6062;
constexpr int32_t kValuableSynthesisGrade = 3;
constexpr int32_t kCombineSoundVariant = 4;
constexpr float kFullSynthesisPercent = 100.0f;
// The bonus is counted in ten-thousandths, so 2500 stands for 25 %.
constexpr double kBonusScale = 10000.0;
// Has to be larger than the highest container slot, or slots of two container kinds would share a
// key in the movie.
constexpr int32_t kMaterialKeyScale = 10000;

// Holds the one bonus query shared by the whole client. As a static inside the function it is
// constructed at first use, so it is ready however early SetMaterialBonusQuery is called, and it
// is empty until then.
std::function<int32_t()>& MaterialBonusQuery()
{
    static std::function<int32_t()> query;
    return query;
}

const tb_Akashic_Records* SynthesisCardOf(const VUserInterfaceItem& slot)
{
    // The sign is tested before the cast, because a negative id would become a large unsigned one.
    const int32_t id = slot.GetItem().itemId;
    return id > 0 ? GameTableManager::GetInstance()->FindAkashicRecords(static_cast<uint32_t>(id)) : nullptr;
}

// Turns a place in the inventory into one number the movie can keep: container kind 2, slot 15
// gives 20015. Adding and removing a material must build the same key, so the card may not have
// moved in between.
int32_t MaterialKey(const VUserInterfaceItem& slot)
{
    return slot.GetContainerKind() * kMaterialKeyScale + slot.GetContainerSlot();
}

void SetSynthesisCursor(int32_t type)
{
    UIManager::GetInstance().GetInputHandler().SetCursorType(type, true);
}
} // namespace

// Replaces the earlier query; an empty function switches the bonus off.
void AkashicRecordDialog_cl::SetMaterialBonusQuery(std::function<int32_t()> query)
{
    MaterialBonusQuery() = std::move(query);
}

// Adds the bonus share to the card's own EXP. With 200 EXP a bonus of 2500 adds 50 and gives 250,
// while -15000 takes away 300 and the result is held at 0. Fractions of the bonus are cut off, so
// 3 EXP at 2500 stays 3. Without a query the plain value is returned.
uint32_t AkashicRecordDialog_cl::EffectiveMaterialExp(const tb_Akashic_Records& card)
{
    const uint32_t exp = card.MaterialExp();
    const std::function<int32_t()>& query = MaterialBonusQuery();
    if (exp == 0 || !query) return exp;
    // The bonus is the server's: a share below -100 % gives nothing, and no material gives more than 32 bits hold.
    const int64_t effective = exp + static_cast<int64_t>(query() / kBonusScale * exp);
    return static_cast<uint32_t>(std::clamp<int64_t>(effective, 0, std::numeric_limits<uint32_t>::max()));
}

// Searched at each call and not stored, so callers have to expect null when there is no inventory
// dialog.
InventoryDialog_cl* AkashicRecordDialog_cl::Inventory() const
{
    return FindDialog<InventoryDialog_cl>();
}

// 0 says that no base is set.
int64_t AkashicRecordDialog_cl::GetComposeServerId() const
{
    return m_synthesisBase.IsEmpty() ? 0 : m_synthesisBase.GetItem().serverId;
}

// Takes a card as the new base, shows it and turns the cursor into the material cursor, so the
// next clicks in the inventory choose materials. An item that is no record card leaves the present
// base alone.
void AkashicRecordDialog_cl::SetSynthesisBase(const VUserInterfaceItem& slot)
{
    const tb_Akashic_Records* card = SynthesisCardOf(slot);
    if (!card) return;
    // The old base and its materials are given back before the new card is copied in. Later, the
    // old server id would be overwritten and its slot would stay marked.
    if (!m_synthesisBase.IsEmpty()) ResetSynthesis();
    // Set here as well because ResetSynthesis returns early without an inventory, and the old
    // materials must not count for the new base.
    m_pendingMaterialExp = 0;
    const int32_t cardClass = VUserInterfaceCard::CardClassOf(*card);
    if (cardClass == -1) return;
    InvokeRoot("SetSynthesisSlotContents",
               VScaleformValueArg{true, card->IsCashCard(), static_cast<int32_t>(card->Rank()),
                                  static_cast<int32_t>(card->Rarity()), card->IsHidden(), GetUIString(card->nameTextId),
                                  OS::Utf8ToUtf16(VUserInterfaceCard::LargeIconFileOf(*card))});
    InvokeRoot("SetSynthesisSlotDeleteBtnVisible", VScaleformValueArg{true});
    InvokeRoot("SetSynthesisSlotProperties", VScaleformValueArg{cardClass, GetSkillOrBuffName(card->Kind(), card->skillId),
                                                                GetSkillOrBuffDescription(card->Kind(), card->skillId)});
    m_synthesisBase.CopyFrom(slot);
    // The copy belongs to this dialog at position 0 but keeps the inventory's slot and container
    // kind, which the request needs to point at the real card.
    m_synthesisBase.Init(kDialogType, 0, slot.GetContainerSlot(), slot.GetItem(), slot.GetContainerKind(), true);
    InventoryDialog_cl* inventory = Inventory();
    if (!inventory) return;
    if (VUserInterfaceItem* held = inventory->FindByServerId(slot.GetItem().serverId)) held->SetInUseMark(1);
    SetSynthesisCursor(kMaterialCursor);
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel) panel->CursorActions().SetCursorSelectionCount(0);
    // Toggle would close an inventory that is already open, so it is called only for a closed one.
    if (panel && !inventory->IsOpen()) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    inventory->SetRefreshFlag(false);
    UpdateSynthesisGauge(GaugeMode::Update);
}

// Decides whether a clicked card may become a material and adds its EXP to the pending sum. It
// does not mark the inventory slot itself; true tells the caller that the card was taken.
bool AkashicRecordDialog_cl::AddSynthesisMaterialCard(const VUserInterfaceItem& slot)
{
    const tb_Akashic_Records* card = SynthesisCardOf(slot);
    if (!card) return false;
    if (card->CardFlags() & tb_Akashic_Records::kNoSynthesisMaterial)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kRefusedSynthesisPopup, kRefusedSynthesisPopup, nullptr);
        return false;
    }
    // The base never feeds itself.
    if (!m_synthesisBase.IsEmpty() && slot.GetItem().serverId == m_synthesisBase.GetItem().serverId) return false;
    // The check looks at the sum before this card is added, so the last card may overshoot. With a
    // base at 800 of 1000 and 150 pending, a card worth 500 is still taken, and the one after it
    // is refused. Without a base the check fails too.
    if (!UpdateSynthesisGauge(GaugeMode::Check)) return false;
    // The sum is built in 64 bits and held at the 32-bit maximum, so many large materials cannot
    // wrap it round to a small gain.
    m_pendingMaterialExp = static_cast<uint32_t>(std::min<uint64_t>(
        uint64_t{m_pendingMaterialExp} + EffectiveMaterialExp(*card), std::numeric_limits<uint32_t>::max()));
    const tb_item_script* script = slot.GetScriptRow();
    // A slot without an item row counts as grade 0; the movie is given the grade plus one.
    const int32_t grade = slot.GetItemRow() ? slot.GetItemRow()->grade : 0;
    InvokeRoot("AddSynthesisMaterial",
               VScaleformValueArg{script ? std::u16string(script->iconName) + u".png" : std::u16string{}, grade + 1,
                                  MaterialKey(slot)});
    UpdateSynthesisGauge(GaugeMode::Update);
    return true;
}

// Undoes AddSynthesisMaterialCard for one card. The EXP is worked out again with the present
// bonus, not remembered from the time it was added.
void AkashicRecordDialog_cl::RemoveSynthesisMaterialCard(const VUserInterfaceItem& slot)
{
    const tb_Akashic_Records* card = SynthesisCardOf(slot);
    if (!card) return;
    const uint32_t exp = EffectiveMaterialExp(*card);
    // If the bonus has risen since, more may be taken away than was added: 250 pending less 300
    // gives 0 here instead of wrapping to a huge number.
    m_pendingMaterialExp = m_pendingMaterialExp > exp ? m_pendingMaterialExp - exp : 0;
    InvokeRoot("DeleteSynthesisMaterial", VScaleformValueArg{MaterialKey(slot)});
    UpdateSynthesisGauge(GaugeMode::Update);
}

// The gain is what the marked materials add, cut where the base would be full; the check refuses a further
// material once it is.
bool AkashicRecordDialog_cl::UpdateSynthesisGauge(GaugeMode mode)
{
    // Works out the gauge from the base's EXP and the pending sum. Update draws it, while Check
    // answers whether another material fits and leaves the movie alone if it does not. Both store
    // m_gainPercent, which the request later copies.
    const CGeneral& general = *CGeneral::GetInstance();
    if (m_synthesisBase.IsEmpty())
    {
        InvokeRoot("SetSynthesisGauge", VScaleformValueArg{0, 0, general.FormatNumber(0.0, 1, true, false)});
        InvokeRoot("SetSynthesisButtonDisabled", VScaleformValueArg{false});
        return false;
    }
    const tb_Akashic_Records* card = SynthesisCardOf(m_synthesisBase);
    if (!card) return false;
    m_gainPercent = 0.0f;
    // A card with no maximum keeps this value and counts as full, so the check refuses materials
    // and the gain stays 0.
    float current = kFullSynthesisPercent;
    if (const uint32_t maxExp = card->MaxExp(); maxExp > 0)
    {
        m_gainPercent = static_cast<float>(m_pendingMaterialExp) / maxExp * kFullSynthesisPercent;
        current = static_cast<float>(m_synthesisBase.GetItem().exp) / maxExp * kFullSynthesisPercent;
        // The gain is cut to the room that is left: 800 of 1000 with 500 pending is 80 plus 50, so
        // the gain becomes 20 and the text shows 100.
        if (current + m_gainPercent >= kFullSynthesisPercent) m_gainPercent = kFullSynthesisPercent - current;
    }
    if (mode == GaugeMode::Check && current + m_gainPercent >= kFullSynthesisPercent) return false;
    InvokeRoot("SetSynthesisGauge",
               VScaleformValueArg{current, m_gainPercent, general.FormatNumber(current + m_gainPercent, 1, true, false)});
    // True goes out when there is something to gain, false when no material adds EXP or the base
    // is full.
    InvokeRoot("SetSynthesisButtonDisabled", VScaleformValueArg{m_gainPercent > 0.0f});
    return true;
}

// Returns the page to its empty state and gives back the base and its materials. Without an
// inventory nothing changes, because the marks there could not be removed.
void AkashicRecordDialog_cl::ResetSynthesis()
{
    InventoryDialog_cl* inventory = Inventory();
    if (!inventory) return;
    m_pendingMaterialExp = 0;
    InvokeRoot("SetSynthesisSlotContents",
               VScaleformValueArg{false, false, 0, 0, false, std::u16string{}, std::u16string{}});
    InvokeRoot("SetSynthesisSlotDeleteBtnVisible", VScaleformValueArg{false});
    // The base's server id is needed to find its inventory slot, so the mark is taken off before
    // the base is emptied.
    if (!m_synthesisBase.IsEmpty())
        if (VUserInterfaceItem* held = inventory->FindByServerId(m_synthesisBase.GetItem().serverId)) held->SetInUseMark(0);
    m_synthesisBase.MarkEmpty();
    m_synthesisBase.UpdateSlotInfo(false, 0);
    SetSynthesisCursor(0);
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->CursorActions().SetCursorSelectionCount(0);
    // The materials exist only as marks in the inventory, so clearing those marks removes them
    // from the synthesis.
    inventory->ClearMaterialMarks();
    inventory->SetRefreshFlag(false);
    // Comes last, when the base is already empty, so it draws the zero gauge and passes false for
    // the button.
    UpdateSynthesisGauge(GaugeMode::Update);
}

void AkashicRecordDialog_cl::OnSynthesisResetCall(const VOnExternalInterfaceCall&)
{
    ResetSynthesis();
}

void AkashicRecordDialog_cl::OnClickAkashicrecordSynthesisBtn(const VOnExternalInterfaceCall&)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    const InventoryDialog_cl* inventory = Inventory();
    if (!box) return;
    // Taken from the inventory's marks at the moment of the click and handed to the callback by
    // value.
    const bool valuable = inventory && inventory->HasMarkedMaterialOfGrade(kValuableSynthesisGrade);
    box->OpenPopup(kSynthesisConfirmPopup, kSynthesisConfirmPopup,
                   [valuable](int32_t button)
                   {
                       AkashicRecordDialog_cl* dialog = FindDialog<AkashicRecordDialog_cl>();
                       if (!dialog) return true;
                       // Button 1 is the refusal. It sends true to the synthesis button again, so
                       // the player can try once more with the same cards; StartSynthesis does the
                       // same for a refusal of the second question.
                       if (button == 1) dialog->InvokeRoot("SetSynthesisButtonDisabled", VScaleformValueArg{true});
                       if (button != 0) return true;
                       MessageBoxDialog_cl* next = ::GetMessageBox();
                       // With valuable materials the effect starts only from the second answer; if
                       // there is no message box to ask it, nothing starts.
                       if (valuable && next)
                           next->ReservePopupEx(PopupRequest{kValuableSynthesisPopup, {},
                                                             [](int32_t answer)
                                                             {
                                                                 if (auto* cards = FindDialog<AkashicRecordDialog_cl>())
                                                                     cards->StartSynthesis(answer);
                                                                 return true;
                                                             }});
                       else if (!valuable)
                           dialog->StartSynthesis(button);
                       return true;
                   });
}

void AkashicRecordDialog_cl::StartSynthesis(int32_t button)
{
    if (button == 1) InvokeRoot("SetSynthesisButtonDisabled", VScaleformValueArg{true});
    // Without a movie the end of the effect would not be reported, so the lock below must not be
    // set.
    if (button != 0 || !HasFlashRoot()) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(true);
    InvokeRoot("SetSynthesisEffectAni");
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound("Akashic_Combine", kCombineSoundVariant);
}

void AkashicRecordDialog_cl::OnSynthesisEffectAniEnd(const VOnExternalInterfaceCall&)
{
    // Released before the checks, so the early return does not leave item handling locked.
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(false);
    const InventoryDialog_cl* inventory = Inventory();
    if (m_synthesisBase.IsEmpty() || !inventory)
    {
        CDebugLog::GetInstance()->ShowLog(1, "AkashicRecordDialog_cl::OnSynthesisEffectAniEnd: no base card");
        return;
    }
    // Keeps the gain that belongs to this request, since m_gainPercent is worked out anew whenever
    // the gauge is updated.
    m_requestedGainPercent = m_gainPercent;
    STItemSlotRefList materials;
    // The materials are read from the inventory's marks now, not from the time of the click, so
    // the request matches what is marked when the effect ends.
    inventory->CollectMaterialPositions(materials);
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_AKASHIC_COMPOSE(static_cast<int32_t>(m_npcObjectId),
                                                                    m_synthesisBase.GetSlotRef(), materials);
}
