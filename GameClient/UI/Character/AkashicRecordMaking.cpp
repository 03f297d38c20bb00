// The record-card window's making page: the recipes the server unlocked, the card a recipe makes with the item
// it needs, the base item it takes, up to four material cards and its gold; a confirmation (a second one for
// valuable materials), the making motion, and at its end the request (24,20), or (24,37) with material cards.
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
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <string>

namespace
{
// Card kinds count from 1 up to this value, and FillMakeList leaves out a card whose kind is 0 or
// lies above it.
constexpr uint8_t kHighestMadeCardKind = 6;
constexpr uint8_t kMakingCardUse = 5;
constexpr uint16_t kMakeConfirmPopup = 6044;
constexpr uint16_t kValuableMakingPopup = 6059;
constexpr uint16_t kRefusedMakingPopup = 6061;
constexpr int32_t kMakeHelpPopup = 502;
constexpr uint8_t kValuableMakingGrade = 3;
constexpr int32_t kMakeSoundVariant = 4;
constexpr double kFullMakingPercent = 100.0;

// An id of 0 means no card and gives null without a table lookup, so callers test the returned row
// and not the id. Recipe follows the same rule, which lets m_selectedRecipe be 0 when nothing is
// selected.
const tb_Akashic_Records* MakingCardRecord(uint32_t id)
{
    return id ? GameTableManager::GetInstance()->FindAkashicRecords(id) : nullptr;
}

const tb_Akashic_Make* Recipe(uint32_t id)
{
    return id ? GameTableManager::GetInstance()->FindAkashicMake(id) : nullptr;
}

// Decides whether the EXP rules apply to a base item: a record card has to be full, while another
// item only has to be held. A missing classify row counts as no card.
bool IsCard(const tb_Item_Classify* classify)
{
    return classify && classify->useKind == kMakingCardUse;
}

std::u16string PercentText(double percent)
{
    return CGeneral::GetInstance()->FormatNumber(percent, 1, true, false);
}

// The cast makes the division run in double, so 250 of 1000 gives 25.0 where whole numbers would
// give 0. A card with no maximum counts as full. The result is not capped at 100, so the caller
// has to deal with EXP above the maximum.
double ExpPercent(int32_t exp, uint32_t maxExp)
{
    return maxExp ? static_cast<double>(exp) / maxExp * kFullMakingPercent : kFullMakingPercent;
}

// The first material slots the recipe asks for: its card count, but never more than the four slots.
size_t UsedMaterialSlots(const tb_Akashic_Make& recipe)
{
    return std::min<size_t>(recipe.MaterialCardCount(), AkashicRecordDialog_cl::kMakeMaterialSlots);
}

// OnAkashicrecordMakeMotionEnd stops the sound by this same name, so the two strings have to stay
// equal.
void PlayMakeSound()
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound("Akashic_Create", kMakeSoundVariant);
}
} // namespace

// A recipe id is group * 100 + level, so level 3 of group 12 is 1203. As entries go in at the
// front, a group added later stands before the earlier ones. Ids already in the list are not
// looked for, so the caller has to add a group once.
void AkashicRecordDialog_cl::AddRecipeGroup(uint32_t group, bool isNew)
{
    // Each level goes in at the front: rising levels put the highest first, falling ones the lowest first.
    for (uint32_t step = 1; step <= kRecipeLevels; ++step)
    {
        const uint32_t level = isNew ? kRecipeLevels + 1 - step : step;
        const uint32_t id = group * 100 + level;
        // A group may lack some levels; an id without a recipe row is passed over.
        if (Recipe(id)) m_recipes.push_front({id, isNew});
    }
}

// Rebuilds the movie's list from m_recipes. The recipe id is also the id of the card it makes, so
// one number finds both the record row here and the recipe row in CanMakeRecipe. Entries with a
// missing row or text are left out of the movie but stay in m_recipes.
void AkashicRecordDialog_cl::FillMakeList()
{
    InvokeRoot("SetAkashicrecordMakeListClear");
    bool selectedListed = false;
    for (RecipeEntry& entry : m_recipes)
    {
        const bool isNew = entry.isNew;
        // The new mark lasts for one fill: it is read into a local and cleared before the filters
        // below can skip the entry.
        entry.isNew = false;
        const tb_Akashic_Records* card = MakingCardRecord(entry.recipeId);
        if (!card || card->Kind() < 1 || card->Kind() > kHighestMadeCardKind) continue;
        const tb_UI_String* listText = GameTableManager::GetInstance()->FindUIString(card->ListTextId());
        const tb_UI_String* name = GameTableManager::GetInstance()->FindUIString(card->nameTextId);
        if (!listText || !name) continue;
        // Listing mode ignores gold and the filled material slots, because at this point the list
        // asks about recipes that are not selected.
        const bool makeable = CanMakeRecipe(entry.recipeId, MakeCheck::Listing);
        if (m_makeableOnly && !makeable) continue;
        InvokeRoot("AddAkashicrecordMake",
                   VScaleformValueArg{std::u16string(listText->text), std::u16string(name->text), entry.recipeId,
                                      !makeable, isNew, card->IsCashCard()});
        // The selection survives a refill only if its recipe was really sent to the movie, so one
        // hidden by the makeable filter is dropped below. With the selection at 0, Recipe gives
        // null and no request can be sent.
        selectedListed = selectedListed || entry.recipeId == m_selectedRecipe;
    }
    if (!selectedListed) m_selectedRecipe = 0;
}

// Makes a recipe the current one and fills the detail side of the page. The movie is told whether
// both rows exist before the early return, so an unknown id still updates its status while the old
// selection stays.
void AkashicRecordDialog_cl::SelectRecipe(uint32_t recipeId)
{
    const tb_Akashic_Records* card = MakingCardRecord(recipeId);
    const tb_Akashic_Make* recipe = Recipe(recipeId);
    InvokeRoot("SetImprintStatus", VScaleformValueArg{card && recipe});
    if (!card || !recipe) return;
    // This has to run before ShowRecipeMaterials, which picks and marks the new base: run
    // afterwards, it would unmark that base and set its server id back to 0.
    ClearMakeMaterials(-1);
    InvokeRoot("SelectContents", VScaleformValueArg{recipeId});
    m_selectedRecipe = recipeId;
    if (const tb_UI_String* name = GameTableManager::GetInstance()->FindUIString(card->nameTextId))
        InvokeRoot("SetCardContents",
                   VScaleformValueArg{std::u16string(name->text), card->IsCashCard(), static_cast<int32_t>(card->Rank()),
                                      static_cast<int32_t>(card->Rarity()), OS::Utf8ToUtf16(VUserInterfaceCard::IconFileOf(*card)),
                                      static_cast<int32_t>(recipe->MaterialCardCount())});
    ShowRecipeMaterials(recipe->BaseItemId(), recipe->RequiredItemId());
    if (const int32_t cardClass = VUserInterfaceCard::CardClassOf(*card); cardClass != -1)
        InvokeRoot("SetCardAccount", VScaleformValueArg{cardClass, GetSkillOrBuffName(card->Kind(), card->skillId),
                                                        GetSkillOrBuffDescription(card->Kind(), card->skillId)});
    const InventoryDialog_cl* inventory = Inventory();
    // The inventory's gold is compared as a 64-bit number, and gold equal to the cost is enough.
    // Without an inventory the player counts as having 0.
    const int64_t gold = inventory ? inventory->GetMoney() : 0;
    InvokeRoot("SetGold", VScaleformValueArg{recipe->GoldCost(), gold >= static_cast<int64_t>(recipe->GoldCost())});
    // Despite the call's name, the value passed is true when the recipe can be made. For a recipe
    // with material cards it is false right after selection, since the slots were just emptied;
    // SetMakeMaterial and OpenRightMenu send it again as they change.
    InvokeRoot("SetButtonDisabled", VScaleformValueArg{CanMakeRecipe(recipeId, MakeCheck::Detailed)});
}

// Material 0 is the item the player must hold, material 1 the base item the request puts in; a base card must
// be full before it is taken.
void AkashicRecordDialog_cl::ShowRecipeMaterials(uint32_t baseItemId, uint32_t requiredItemId)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    InventoryDialog_cl* inventory = Inventory();
    const uint32_t itemIds[] = {requiredItemId, baseItemId};
    for (int32_t index = 0; index < 2; ++index)
    {
        const tb_Item* item = tables.GetItem(itemIds[index]);
        const tb_Item_Classify* classify = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
        const tb_item_script* script = item ? tables.FindItemScript(itemIds[index]) : nullptr;
        // The movie is not told about a material whose rows are incomplete, and the other material
        // is still handled.
        if (!classify || !script) continue;
        m_makeItemIds[index] = itemIds[index];
        const int32_t itemId = static_cast<int32_t>(itemIds[index]);
        bool held = false;
        if (index == 0)
            held = inventory && inventory->FindSlotByItemId(itemId);
        else
        {
            const bool card = IsCard(classify);
            InvokeRoot("ShowAkashicRecordMakeEXPGauge", VScaleformValueArg{card});
            // The gauge starts at 0 so that a base card the player does not hold shows an empty
            // one; the real value follows below once a slot is found.
            if (card) InvokeRoot("SetAkashicRecordMakeEXPGauge", VScaleformValueArg{0, PercentText(0.0)});
            // CanMakeRecipe asks the inventory for the base card through the same call, so the
            // card shown here and the card tested there come from one choice.
            const VUserInterfaceItem* slot = inventory ? inventory->FindBestSlotByItemId(itemId) : nullptr;
            const tb_Akashic_Records* baseCard = card ? MakingCardRecord(itemIds[index]) : nullptr;
            const uint32_t maxExp = baseCard ? baseCard->MaxExp() : 0;
            // Negative EXP is raised to 0 before the unsigned cast, since -1 would turn into
            // 4294967295 and pass as full. A card item without a record row is not accepted, while
            // a base that is no card needs only a slot.
            held = slot && (!card || (baseCard && static_cast<uint32_t>(std::max(slot->GetItem().exp, 0)) >= maxExp));
            if (slot && baseCard)
            {
                // A full card is shown as exactly 100, even when its EXP exceeds the maximum: 1200
                // of 1000 would otherwise read 120. A card at 400 of 1000 shows 40.
                const double percent = held ? kFullMakingPercent : ExpPercent(slot->GetItem().exp, maxExp);
                InvokeRoot("SetAkashicRecordMakeEXPGauge", VScaleformValueArg{percent, PercentText(percent)});
            }
            // The base is remembered by server id and only when it may be used. The id is 0
            // otherwise, which makes MakingBaseSlot return null and stops the request at the end
            // of the motion.
            m_makingBaseServerId = held ? slot->GetItem().serverId : 0;
            if (VUserInterfaceItem* base = MakingBaseSlot()) base->SetInUseMark(1);
        }
        InvokeRoot("SetCardMaterial",
                   VScaleformValueArg{index, std::u16string(script->itemName), std::u16string(script->iconName) + u".png",
                                      GetSlotMaskIconPath(item->grade), static_cast<int32_t>(item->grade), held});
    }
}

// Answers for two callers. Listing judges a recipe by what the inventory holds and leaves gold
// out; the detailed check also wants the gold and looks at the material slots actually filled.
// Without a recipe row or an inventory the answer is no in both modes.
bool AkashicRecordDialog_cl::CanMakeRecipe(uint32_t recipeId, MakeCheck mode) const
{
    const tb_Akashic_Make* recipe = Recipe(recipeId);
    const InventoryDialog_cl* inventory = Inventory();
    if (!recipe || !inventory) return false;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    // The lookup is not const, hence the cast; its result is only compared with null.
    const auto held = [inventory](uint32_t id)
    { return const_cast<InventoryDialog_cl*>(inventory)->FindSlotByItemId(static_cast<int32_t>(id)) != nullptr; };
    // The base: held, and full when it is a record card; a full base card counts the cards of its rarity.
    const tb_Item* baseItem = tables.GetItem(recipe->BaseItemId());
    const tb_Item_Classify* baseClassify = baseItem ? tables.FindItemClassify(baseItem->Item_Classify) : nullptr;
    bool baseHeld = held(recipe->BaseItemId());
    int32_t sameRarity = 0;
    if (baseHeld && IsCard(baseClassify))
    {
        const VUserInterfaceItem* slot = inventory->FindBestSlotByItemId(static_cast<int32_t>(recipe->BaseItemId()));
        const tb_Akashic_Records* baseCard = MakingCardRecord(recipe->BaseItemId());
        // The same fullness test as in ShowRecipeMaterials, with the same guard against negative
        // EXP. The two have to stay alike, or the button could be offered while no base has been
        // picked for the request.
        baseHeld = slot && baseCard && static_cast<uint32_t>(std::max(slot->GetItem().exp, 0)) >= baseCard->MaxExp();
        if (baseHeld && mode == MakeCheck::Listing) sameRarity = inventory->CountCardsOfRarity(baseCard->Rarity());
    }
    const bool goldHeld =
        mode == MakeCheck::Listing || inventory->GetMoney() >= static_cast<int64_t>(recipe->GoldCost());
    bool itemHeld = held(recipe->RequiredItemId());
    // For a recipe with material cards the answer about the required item is replaced by the
    // answer about the cards, not combined with it.
    if (const int32_t count = recipe->MaterialCardCount(); count > 0)
    {
        if (mode == MakeCheck::Listing)
            itemHeld = sameRarity > count;
        else
            itemHeld = std::all_of(m_makeMaterials.begin(), m_makeMaterials.begin() + UsedMaterialSlots(*recipe),
                                   [](const VUserInterfaceItem& slot) { return !slot.IsEmpty(); });
    }
    return itemHeld && baseHeld && goldHeld;
}

// Puts an inventory card into one of the four material slots. The card must be allowed as a
// material, share the rarity of the card being made and not be in use for this making already.
// Only the first of these refusals opens a popup.
void AkashicRecordDialog_cl::SetMakeMaterial(const VUserInterfaceItem& slot, int32_t movieIndex)
{
    InventoryDialog_cl* inventory = Inventory();
    const tb_Akashic_Records* dropped = MakingCardRecord(static_cast<uint32_t>(slot.GetItem().itemId));
    const tb_Akashic_Records* made = MakingCardRecord(m_selectedRecipe);
    if (!inventory || !dropped || !made) return;
    if (dropped->CardFlags() & tb_Akashic_Records::kNoMakingMaterial)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kRefusedMakingPopup, kRefusedMakingPopup, nullptr);
        return;
    }
    // The movie numbers its slots across the page, and the material slots begin at
    // kFirstMaterialIndex; k is the index into m_makeMaterials and is checked before use.
    const int32_t k = movieIndex - kFirstMaterialIndex;
    if (dropped->Rarity() != made->Rarity() || k < 0 || k >= static_cast<int32_t>(kMakeMaterialSlots)) return;
    if (HoldsForMaking(slot.GetItem().serverId))
    {
        CDebugLog::GetInstance()->ShowLog(1, "AkashicRecordDialog_cl::SetMakeMaterial: item %lld is held already",
                                          static_cast<long long>(slot.GetItem().serverId));
        return;
    }
    // A card already in the slot is given back first. Overwriting it would lose its server id and
    // leave its inventory slot marked as in use.
    if (!m_makeMaterials[k].IsEmpty()) ClearMakeMaterials(k);
    VUserInterfaceItem& material = m_makeMaterials[k];
    material.CopyFrom(slot);
    // The copy takes this dialog's type and movie index but keeps the inventory's slot and
    // container kind, so it still tells where the card lies.
    material.Init(kDialogType, movieIndex, slot.GetContainerSlot(), slot.GetItem(), slot.GetContainerKind(), true);
    material.UpdateSlotInfo(true, 0);
    if (VUserInterfaceItem* held = inventory->FindByServerId(slot.GetItem().serverId)) held->SetInUseMark(1);
    inventory->SetRefreshFlag(false);
    InvokeRoot("SetButtonDisabled", VScaleformValueArg{CanMakeRecipe(m_selectedRecipe, MakeCheck::Detailed)});
}

// One card goes into the making once: as its base or in one material slot.
bool AkashicRecordDialog_cl::HoldsForMaking(int64_t serverId) const
{
    // 0 means no base was picked, so it must not match an item whose server id is 0.
    if (m_makingBaseServerId != 0 && serverId == m_makingBaseServerId) return true;
    return std::any_of(m_makeMaterials.begin(), m_makeMaterials.end(),
                       [serverId](const VUserInterfaceItem& material)
                       { return !material.IsEmpty() && material.GetItem().serverId == serverId; });
}

// -1 empties all four slots; the making base is given back with them.
void AkashicRecordDialog_cl::ClearMakeMaterials(int32_t index)
{
    // Without the inventory nothing is emptied, because the in-use marks could not be taken back.
    InventoryDialog_cl* inventory = Inventory();
    if (!inventory) return;
    for (int32_t k = 0; k < static_cast<int32_t>(kMakeMaterialSlots); ++k)
    {
        if (index != -1 && k != index) continue;
        VUserInterfaceItem& material = m_makeMaterials[k];
        if (material.IsEmpty()) continue;
        // The server id is read from the material, so the mark has to go before the slot is
        // emptied.
        if (VUserInterfaceItem* held = inventory->FindByServerId(material.GetItem().serverId)) held->SetInUseMark(0);
        material.MarkEmpty();
        material.UpdateSlotInfo(false, 0);
    }
    if (index == -1)
    {
        // MakingBaseSlot searches by m_makingBaseServerId, so the mark is removed before the id is
        // reset. Emptying a single slot leaves the base in place.
        if (VUserInterfaceItem* base = MakingBaseSlot()) base->SetInUseMark(0);
        m_makingBaseServerId = 0;
    }
    inventory->SetRefreshFlag(false);
}

// Looks the base up afresh at each call, so no slot pointer is kept while the inventory changes.
// Null means that no base was picked, or that the inventory no longer finds it.
VUserInterfaceItem* AkashicRecordDialog_cl::MakingBaseSlot() const
{
    InventoryDialog_cl* inventory = Inventory();
    return inventory && m_makingBaseServerId ? inventory->FindByServerId(m_makingBaseServerId) : nullptr;
}

// Takes a card out of a material slot and sends the button state again. Indices outside the
// material slots change nothing, and the call returns true either way.
bool AkashicRecordDialog_cl::OpenRightMenu(int32_t index)
{
    const int32_t k = index - kFirstMaterialIndex;
    if (k >= 0 && k < static_cast<int32_t>(kMakeMaterialSlots))
    {
        ClearMakeMaterials(k);
        InvokeRoot("SetButtonDisabled", VScaleformValueArg{CanMakeRecipe(m_selectedRecipe, MakeCheck::Detailed)});
    }
    return true;
}

void AkashicRecordDialog_cl::OnAkashicrecordMakeCheckToggle(const VOnExternalInterfaceCall& call)
{
    m_makeableOnly = call.Arg(0).GetBool();
    RefreshPage();
}

void AkashicRecordDialog_cl::OnClickAkashicrecordMakeContents(const VOnExternalInterfaceCall& call)
{
    SelectRecipe(call.Arg(0).GetUInt());
}

// A valuable material (grade 3 or more, in the slots up to the first empty one) asks a second time.
void AkashicRecordDialog_cl::OnClickAkashicrecordMake(const VOnExternalInterfaceCall&)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    bool valuable = false;
    for (const VUserInterfaceItem& material : m_makeMaterials)
    {
        if (material.IsEmpty()) break;
        valuable = valuable || (material.GetItemRow() && material.GetItemRow()->grade >= kValuableMakingGrade);
    }
    // The callback captures only the flag and finds the dialog again, since the window may be gone
    // by the time the player answers. Button 0 means yes. With valuable materials, making starts
    // from the second answer alone.
    box->OpenPopup(kMakeConfirmPopup, kMakeConfirmPopup,
                   [valuable](int32_t button)
                   {
                       AkashicRecordDialog_cl* dialog = FindDialog<AkashicRecordDialog_cl>();
                       if (button != 0 || !dialog) return true;
                       MessageBoxDialog_cl* next = ::GetMessageBox();
                       if (valuable && next)
                           next->ReservePopupEx(PopupRequest{kValuableMakingPopup, {},
                                                             [](int32_t answer)
                                                             {
                                                                 if (auto* cards = FindDialog<AkashicRecordDialog_cl>())
                                                                     cards->StartMaking(answer);
                                                                 return true;
                                                             }});
                       else if (!valuable)
                           dialog->StartMaking(button);
                       return true;
                   });
}

// Starts the motion, not the request: that is sent from OnAkashicrecordMakeMotionEnd when the
// movie reports the end.
void AkashicRecordDialog_cl::StartMaking(int32_t button)
{
    if (button != 0) return;
    PlayMakeSound();
    // Without a movie no motion end would be reported, so this return must come before the lock is
    // set, or nothing here would release it.
    if (!HasFlashRoot()) return;
    InvokeRoot("motionStart");
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(true);
}

void AkashicRecordDialog_cl::OnAkashicrecordMakeMotionEnd(const VOnExternalInterfaceCall&)
{
    // The lock is released before the checks below, so a making that ends without a request does
    // not leave item handling locked.
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(false);
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->StopActSound("Akashic_Create");
    const tb_Akashic_Make* recipe = Recipe(m_selectedRecipe);
    // The base is looked up again because the inventory may have changed during the motion.
    const VUserInterfaceItem* base = MakingBaseSlot();
    if (!recipe || !base)
    {
        CDebugLog::GetInstance()->ShowLog(1, "AkashicRecordDialog_cl::OnAkashicrecordMakeMotionEnd: recipe %u not ready",
                                          m_selectedRecipe);
        return;
    }
    CQMSocket& socket = CPacketParser::ClientSocket();
    const int32_t npcId = static_cast<int32_t>(m_npcObjectId);
    const int32_t recipeId = static_cast<int32_t>(m_selectedRecipe);
    if (recipe->MaterialCardCount() > 0)
    {
        STItemSlotRefList materials;
        // Only the slots the recipe uses are sent, up to the first empty one. A count of 2 sends
        // slots 0 and 1 even if slot 2 is filled as well.
        for (size_t k = 0; k < UsedMaterialSlots(*recipe) && !m_makeMaterials[k].IsEmpty(); ++k)
            materials.refs.push_back(m_makeMaterials[k].GetSlotRef());
        socket.send_eSUB_CMD_ITEM_AKASHIC_MAKE_EX(recipeId, npcId, base->GetSlotRef(), materials);
    }
    else
        socket.send_eSUB_CMD_ITEM_AKASHIC_MAKE(npcId, recipeId, base->GetSlotRef());
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kMakeHelpPopup);
}
