// The inventory's double click on a filled slot. While a window that takes items is open the item goes to that
// window (the bank first, then the NPC shop, the equipment window and the crafting windows); otherwise the item is
// put on when it is worn, or used as its category says: a use request, a question first, a window that opens with
// it, a pointer mode that aims it at another slot, or a check against a limit.
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterTurn.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/SkillResetDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Chat/ServerRadioDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/Gacha/GachaRules.h"
#include "GameClient/UI/Gacha/GachaUseDialog_cl.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/Inventory/ItemInfoDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/System/NameChangeDialog_cl.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace
{
using ItemSlotFacts::ShowPopup;
constexpr uint8_t kTeleportItemCategory = 112;
constexpr uint8_t kReadableItemCategory = 78;
constexpr uint8_t kSkillResetItemCategory = 63;
constexpr uint8_t kCardItemCategory = 5;
constexpr uint8_t kAskedUseCategory = 80;
constexpr uint8_t kFpItemCategory = 12;
constexpr uint8_t kBuffUseCategory = 11;
constexpr uint8_t kBroochCategory = 52;
constexpr uint8_t kPlainConsumableKey = 200;
constexpr uint8_t kShopLicenceCategory = 79;
// The one classification that a double click never puts on.
constexpr uint32_t kNeverWornClassify = 120100;
constexpr uint8_t kDoubleClickUseCount = 1;

// Targeting modes of the pointer: the cursor type each category starts.
constexpr int32_t kCursorTargetItem = 1;
constexpr int32_t kCursorTargetEquipment = 3;
constexpr std::array<std::pair<uint8_t, int32_t>, 3> kTargetingCursors{{{90, 7}, {91, 9}, {92, 11}}};

// The FP item: its ceiling, its daily limit and its boxes.
constexpr int32_t kFpCeiling = 200;
constexpr uint8_t kFpDailyUses = 2;
constexpr uint16_t kFpBoxTitle = 49600;
constexpr uint16_t kFpExtraHeld = 21035;
constexpr uint16_t kFpDailyLimit = 21036;
constexpr uint16_t kFpFull = 21041;
constexpr uint16_t kFpOverCeiling = 21037;
constexpr uint16_t kCancelText = 2;

// The social item: its refusals and its question while another is placed.
constexpr float kSocialGroundRange = 200.0f;
constexpr uint16_t kPopupSocialNoGround = 23002;
constexpr uint16_t kPopupSocialInEventBox = 23003;
constexpr uint16_t kPopupSocialReplace = 23006;

constexpr uint16_t kPopupSkillPoint = 18073;
// The personal shop licence: already open, outside the shop areas, another stall too near, and the question.
constexpr uint16_t kPopupShopAlreadyOpen = 3071;
constexpr uint16_t kPopupOutsideShopArea = 52438;
constexpr uint16_t kPopupShopNearby = 52439;
constexpr uint16_t kPopupOpenShop = 3063;
// The box items and the tab their result goes to: the costumes, the cash items, the room's cube, else the bag.
constexpr uint8_t kCostumeBoxCategory = 106;
constexpr uint8_t kCashBoxCategory = 93;
constexpr uint8_t kCubeBoxCategory = 94;
constexpr uint16_t kPopupBoxNoRoom = 45301;
constexpr uint16_t kPopupSkillSet = 891;
constexpr int32_t kSkillSetLimit = 4;
constexpr uint16_t kPopupRecordCard = 6026;
constexpr uint16_t kPopupAskedUse = 344;
constexpr uint16_t kPopupBoosterRunning = 45215;
constexpr uint16_t kPopupBoosterGroupRunning = 45216;
constexpr uint16_t kPopupMazeTicketUnused = 18064;
constexpr uint16_t kPopupSharePoints = 18081;
constexpr std::array<int16_t, 4> kSharePointCounters{21011, 21012, 21013, 21014};
constexpr uint16_t kTextBuffBannedInMaze = 52616;
constexpr uint8_t kBuffBanExemption = 2;

void SendItemUse(uint8_t containerKind, const VUserInterfaceItem& slot)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_USE(
        STItemUseInfo{containerKind, slot.GetSlotRef().slot, slot.GetItem().serverId, kDoubleClickUseCount});
}

// A question whose first button does the action; the box keeps what the action needs.
void ConfirmThen(uint16_t popupId, std::function<void()> action, const char16_t* arg0 = nullptr,
                 const char16_t* arg1 = nullptr, const char16_t* arg2 = nullptr, const char16_t* arg3 = nullptr)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    box->OpenPopup(
        popupId, popupId,
        [action = std::move(action)](int32_t button)
        {
            if (button == 0) action();
            return true;
        },
        arg0, arg1, arg2, arg3);
}

std::u16string SlotItemName(const VUserInterfaceItem& slot)
{
    return slot.GetScriptRow() ? std::u16string(slot.GetScriptRow()->itemName) : std::u16string();
}

std::u16string LabelOr(uint16_t textId, const char16_t* fallback)
{
    std::u16string label = GetUIString(textId);
    return label.empty() ? std::u16string(fallback) : label;
}

// The FP boxes: the title 49600, one button, or two when the item would pass the ceiling.
void ShowFpBox(uint16_t textId, MessageBoxCallback callback, bool withCancel, const std::u16string& text)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    MessageBoxRequest request;
    request.title = GetUIString(kFpBoxTitle);
    request.text = text.empty() ? GetUIString(textId) : text;
    request.boxId = -1;
    request.callback = std::move(callback);
    request.button1 = LabelOr(kOkUIText, u"Ok");
    if (withCancel) request.button2 = LabelOr(kCancelText, u"Cancel");
    box->OpenMessageBox(std::move(request));
}

CMyPlayer* DoubleClickPlayer()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayer() : nullptr;
}

const tb_Item_Classify& ClassifyOf(const VUserInterfaceItem& slot)
{
    return *slot.GetClassifyRow();
}

// The windows a double click may hand the item to; every one must be there (the panel has its dialogs).
struct HandOverDialogs
{
    BankDialog_cl* bank = nullptr;
    EquipmentDialog_cl* equipment = nullptr;
    ShopDialog_cl* shop = nullptr;
    AkashicRecordDialog_cl* recordCards = nullptr;
    HelperInfoDialog_cl* helperInfo = nullptr;
    ItemFixingDialog_cl* restore = nullptr;
    ItemSealingDialog_cl* unseal = nullptr;
    UpgradeDialog_cl* upgrade = nullptr;
    LeagueInventoryDialog_cl* leagueInventory = nullptr;
    RandomOptionChangeDlg_cl* optionChange = nullptr;
    BroachComposeDialog_cl* broochCompose = nullptr;
    SoulStoneManagementDialog_cl* soulStones = nullptr;

    bool Find(InGamePanel_cl& panel)
    {
        bank = panel.Find<BankDialog_cl>();
        equipment = panel.Find<EquipmentDialog_cl>();
        shop = panel.Find<ShopDialog_cl>();
        recordCards = panel.Find<AkashicRecordDialog_cl>();
        helperInfo = panel.Find<HelperInfoDialog_cl>();
        restore = panel.Find<ItemFixingDialog_cl>();
        unseal = panel.Find<ItemSealingDialog_cl>();
        upgrade = panel.Find<UpgradeDialog_cl>();
        leagueInventory = panel.Find<LeagueInventoryDialog_cl>();
        optionChange = panel.Find<RandomOptionChangeDlg_cl>();
        broochCompose = panel.Find<BroachComposeDialog_cl>();
        soulStones = panel.Find<SoulStoneManagementDialog_cl>();
        return bank && equipment && shop && recordCards && helperInfo && restore && unseal && upgrade &&
               leagueInventory && optionChange && broochCompose && soulStones;
    }
};

// The first open crafting or helper window takes the item; the double click goes on with the item's own use.
bool HandOverToCraftingWindow(const HandOverDialogs& dialogs, VUserInterfaceItem& slot, const tb_Item_Classify& classify)
{
    if (dialogs.helperInfo->IsOpen())
        dialogs.helperInfo->EquipFromInventory(slot);
    else if (dialogs.restore->IsOpen())
        dialogs.restore->DropItem(&slot, -1);
    else if (dialogs.unseal->IsOpen())
        dialogs.unseal->DropItem(&slot, -1);
    else if (dialogs.upgrade->IsOpen() && dialogs.upgrade->GetTab() == UpgradeDialog_cl::kUpgradeTab)
        dialogs.upgrade->SetUpgradeTarget(&slot);
    else if (dialogs.optionChange->IsOpen())
        dialogs.optionChange->DropItem(&slot, -1);
    else if (dialogs.broochCompose->IsOpen() && classify.useKind == kBroochCategory)
        dialogs.broochCompose->AddMaterial(slot.GetItem().serverId);
    else if (dialogs.leagueInventory->IsOpen())
        dialogs.leagueInventory->DropItem(&slot, -1);
    else if (dialogs.soulStones->IsOpen())
        dialogs.soulStones->DropItem(&slot, -1);
    else
        return false;
    return true;
}

} // namespace

void InventoryDialog_cl::OnDoubleClickSlot(int32_t slotIndex)
{
    DoubleClickItem(slotIndex);
}

bool InventoryDialog_cl::DoubleClickItem(int32_t index)
{
    VUserInterfaceItem* slot = SearchItemFromScaleformIndex(index);
    InGamePanel_cl* panel = GetInGamePanel();
    if (!slot || !slot->GetItemRow() || !slot->GetClassifyRow() || !panel) return false;
    HandOverDialogs dialogs;
    if (!dialogs.Find(*panel)) return false;
    const tb_Item_Classify& classify = ClassifyOf(*slot);
    const bool wearable = classify.useKind != kAskedUseCategory && classify.id != kNeverWornClassify;
    if (dialogs.bank->IsOpen())
    {
        dialogs.bank->DropItem(slot, -1);
        return true;
    }
    if (dialogs.shop->IsOpen())
    {
        dialogs.shop->SellInventoryItem(slot);
        return true;
    }
    if (dialogs.equipment->IsOpen() && wearable)
    {
        const int32_t target = EquipmentDialog_cl::GetEquipSlotIndex(classify.SlotType);
        if (target >= 0) return PutOnByDoubleClick(*slot, *dialogs.equipment, target);
    }
    else if (dialogs.recordCards->IsOpen() && classify.useKind == kCardItemCategory &&
             dialogs.recordCards->GetMode() == 0)
    {
        dialogs.recordCards->DropItem(slot, -1);
        return true;
    }
    else if (!HandOverToCraftingWindow(dialogs, *slot, classify) && classify.SlotType != 0 && wearable)
    {
        const int32_t target = EquipmentDialog_cl::GetEquipSlotIndex(classify.SlotType);
        if (target >= 0) return PutOnByDoubleClick(*slot, *dialogs.equipment, target);
    }
    return UseByCategory(*slot);
}

bool InventoryDialog_cl::PutOnByDoubleClick(VUserInterfaceItem& slot, EquipmentDialog_cl& equipment, int32_t target)
{
    if (!CheckEquipRequirement(&slot, true)) return false;
    PutOnAt(slot, EquipmentDialog_cl::kAbilityContainer, equipment.ChooseFreeAbilitySlot(target));
    return true;
}

void InventoryDialog_cl::PutOnAt(VUserInterfaceItem& slot, int32_t kind, int32_t target)
{
    const int32_t itemId = slot.GetItem().itemId;
    EquipByMove(&slot, {slot.GetSlotPos(),
                        {static_cast<uint8_t>(kind), itemId, static_cast<int16_t>(target)}});
}

// ---- the category dispatch ----

namespace
{
enum class UseCheck
{
    None,
    Use,
    Equip
};

// One row of the dispatch: the categories it takes (0 ends the list), whether the plain consumable key takes it
// too, the check that comes first, and what it does.
struct CategoryUse
{
    std::array<uint8_t, 4> categories;
    bool plainConsumable;
    UseCheck check;
    bool (InventoryDialog_cl::*use)(VUserInterfaceItem& slot);

    bool Takes(const tb_Item_Classify& classify) const
    {
        if (plainConsumable && classify.SlotType == kPlainConsumableKey) return true;
        for (const uint8_t category : categories)
            if (category != 0 && category == classify.useKind) return true;
        return false;
    }
};

using Inv = InventoryDialog_cl;
const CategoryUse kCategoryUses[] = {
    {{kReadableItemCategory}, false, UseCheck::Use, &Inv::UseReadableItem},
    {{58}, false, UseCheck::None, &Inv::AimAtItem},
    {{57}, false, UseCheck::None, &Inv::AimAtEquipment},
    {{84}, false, UseCheck::None, &Inv::PlaceSocialItem},
    {{12, 13}, false, UseCheck::Use, &Inv::UseFpItem},
    {{55, 93, 94, 106}, false, UseCheck::Use, &Inv::OpenBoxItem},
    {{112}, false, UseCheck::Use, &Inv::UseTeleportItem},
    {{kBuffUseCategory}, true, UseCheck::Use, &Inv::UseBuffItem},
    {{111}, false, UseCheck::Use, &Inv::UseAtOnce},
    {{kShopLicenceCategory}, false, UseCheck::Use, &Inv::UsePersonalShopLicence},
    {{53, 54, 56, 86}, false, UseCheck::Use, &Inv::OpenPackageBox},
    {{67}, false, UseCheck::Use, &Inv::OpenRestoreWindow},
    {{82}, false, UseCheck::Use, &Inv::OpenUnsealWindow},
    {{71}, false, UseCheck::Use, &Inv::OpenServerBroadcast},
    {{65, 66}, false, UseCheck::Use, &Inv::OpenNameChange},
    {{kSkillResetItemCategory}, false, UseCheck::Use, &Inv::UseSkillResetItem},
    {{64}, false, UseCheck::Use, &Inv::UseSkillPointItem},
    {{74}, false, UseCheck::Use, &Inv::UseSkillSetItem},
    {{kCardItemCategory}, false, UseCheck::Equip, &Inv::UseRecordCard},
    {{kAskedUseCategory}, false, UseCheck::Use, &Inv::UseAfterQuestion},
    {{68}, false, UseCheck::None, &Inv::OpenBroochComposition},
    {{51}, false, UseCheck::None, &Inv::PlaceSoulStone},
    {{81, 6}, false, UseCheck::Use, &Inv::UseAtOnce},
    {{83}, false, UseCheck::Use, &Inv::UseBooster},
    {{90, 91, 92}, false, UseCheck::Use, &Inv::AimByCategory},
    {{85}, false, UseCheck::Use, &Inv::UseMazeTicket},
    {{97}, false, UseCheck::Use, &Inv::UseSharePointItem},
    {{110}, false, UseCheck::Use, &Inv::UseTravelItem},
};
} // namespace

bool InventoryDialog_cl::UseByCategory(VUserInterfaceItem& slot)
{
    const tb_Item_Classify& classify = ClassifyOf(slot);
    for (const CategoryUse& row : kCategoryUses)
    {
        if (!row.Takes(classify)) continue;
        if (row.check == UseCheck::Use && !CheckUseRequirement(&slot, true)) return false;
        if (row.check == UseCheck::Equip && !CheckEquipRequirement(&slot, true)) return false;
        return (this->*row.use)(slot);
    }
    return false;
}

// The menu's use: the menu has made the checks when it opened, except for the four categories that check again;
// the skill-point item asks at once, and the aiming items remember the item first.
namespace
{
constexpr uint8_t kMenuRecheckedCategories[] = {85, 97, 110, 112};
const std::pair<uint8_t, bool (InventoryDialog_cl::*)(VUserInterfaceItem&)> kMenuUses[] = {
    {64, &Inv::AskSkillPointItem},
    {90, &Inv::AimByCategoryFromMenu},
    {91, &Inv::AimByCategoryFromMenu},
    {92, &Inv::AimByCategoryFromMenu},
};
} // namespace

bool InventoryDialog_cl::UseFromMenu(VUserInterfaceItem& slot)
{
    const tb_Item_Classify& classify = ClassifyOf(slot);
    for (const CategoryUse& row : kCategoryUses)
    {
        if (!row.Takes(classify)) continue;
        const bool rechecked = std::find(std::begin(kMenuRecheckedCategories), std::end(kMenuRecheckedCategories),
                                         classify.useKind) != std::end(kMenuRecheckedCategories);
        if (rechecked && !CheckUseRequirement(&slot, true)) return false;
        for (const auto& [category, use] : kMenuUses)
            if (category == classify.useKind) return (this->*use)(slot);
        return (this->*row.use)(slot);
    }
    return false;
}

// The menu's put on: the ability slot of the key with the free-slot choice, else its shape slot.
bool InventoryDialog_cl::PutOnFromMenu(VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    EquipmentDialog_cl* equipment = panel ? panel->Find<EquipmentDialog_cl>() : nullptr;
    if (!equipment) return false;
    const uint8_t key = ClassifyOf(slot).SlotType;
    int32_t kind = EquipmentDialog_cl::kAbilityContainer;
    int32_t target = EquipmentDialog_cl::GetEquipSlotIndex(key);
    if (target >= 0)
        target = equipment->ChooseFreeAbilitySlot(target);
    else
    {
        kind = EquipmentDialog_cl::kGearContainer;
        target = EquipmentDialog_cl::GetEquipSlotIndexByTab(key, false);
    }
    if (target < 0) return false;
    PutOnAt(slot, kind, target);
    return true;
}

bool InventoryDialog_cl::UseAtOnce(VUserInterfaceItem& slot)
{
    SendItemUse(static_cast<uint8_t>(GetShownKind()), slot);
    return true;
}

// An item without a text of its own is read as nothing at all: done, with nothing shown.
bool InventoryDialog_cl::UseReadableItem(VUserInterfaceItem& slot)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->GetItemInformation(static_cast<uint32_t>(slot.GetItem().itemId))) return true;
    return ShowItemInformation(slot);
}

bool InventoryDialog_cl::UseTeleportItem(VUserInterfaceItem& slot)
{
    return OpenTeleportList(slot);
}

bool InventoryDialog_cl::UseSkillResetItem(VUserInterfaceItem& slot)
{
    return OpenSkillReset(slot);
}

bool InventoryDialog_cl::UseTravelItem(VUserInterfaceItem& slot)
{
    ConfirmTravelItem(&slot);
    return true;
}

// The pointer aims the item at the next slot the player clicks (the panel remembered the item).
bool InventoryDialog_cl::AimAtItem(VUserInterfaceItem& slot)
{
    return StartTargeting(slot, kCursorTargetItem, false);
}

bool InventoryDialog_cl::AimAtEquipment(VUserInterfaceItem& slot)
{
    return StartTargeting(slot, kCursorTargetEquipment, true);
}

bool InventoryDialog_cl::StartTargeting(VUserInterfaceItem& slot, int32_t cursor, bool equipment)
{
    if (UIManager::GetInstance().GetInputHandler().GetCursorType() == cursor) return true;
    if (!CheckUseRequirement(&slot, true)) return false;
    EnterTargetingMode(cursor, equipment);
    return true;
}

// The menu remembers the item itself (the double click leaves that to the panel).
bool InventoryDialog_cl::AimFromMenu(VUserInterfaceItem& slot, int32_t cursor, bool equipment)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || UIManager::GetInstance().GetInputHandler().GetCursorType() == cursor) return false;
    panel->Icons().RememberTargetingItem(cursor, slot.GetSlotRef());
    EnterTargetingMode(cursor, equipment);
    return true;
}

// The pointer aims at items (or at worn items too); the slots that may take it show so.
void InventoryDialog_cl::EnterTargetingMode(int32_t cursor, bool equipment)
{
    UIManager::GetInstance().GetInputHandler().SetCursorType(cursor, true);
    SetRefreshFlag(false);
    InGamePanel_cl* panel = GetInGamePanel();
    if (BankDialog_cl* bank = panel ? panel->Find<BankDialog_cl>() : nullptr) bank->RefreshPageSlots();
    if (!equipment) return;
    m_equipmentTargeting = true;
    if (EquipmentDialog_cl* worn = panel ? panel->Find<EquipmentDialog_cl>() : nullptr) worn->RefreshSlotStates();
}

bool InventoryDialog_cl::AimByCategory(VUserInterfaceItem& slot)
{
    const int32_t cursor = TargetingCursorOf(slot);
    if (cursor < 0) return false;
    UIManager::GetInstance().GetInputHandler().SetCursorType(cursor, true);
    RememberAimedTool(slot);
    return true;
}

// From the menu the item is remembered first; a pointer already in the mode stays as it is.
bool InventoryDialog_cl::AimByCategoryFromMenu(VUserInterfaceItem& slot)
{
    const int32_t cursor = TargetingCursorOf(slot);
    if (cursor < 0) return false;
    RememberAimedTool(slot);
    VUserInterfaceHandler& pointer = UIManager::GetInstance().GetInputHandler();
    if (pointer.GetCursorType() != cursor) pointer.SetCursorType(cursor, true);
    return true;
}

int32_t InventoryDialog_cl::TargetingCursorOf(const VUserInterfaceItem& slot)
{
    for (const auto& [mode, cursor] : kTargetingCursors)
        if (mode == ClassifyOf(slot).useKind) return cursor;
    return -1;
}

// The three modes share one remembered item, which the decomposition and the repair read.
void InventoryDialog_cl::RememberAimedTool(const VUserInterfaceItem& slot)
{
    const STItemSlotRef position = slot.GetSlotRef();
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->CursorActions().SetDecomposeTool(position);
    m_repairTool = position;
    SetRefreshFlag(false);
}

// The spot in front of the player, put on the ground, must be clear of the shop areas' event boxes, stand on
// ground at its four edges and be free of other placed social items.
bool InventoryDialog_cl::PlaceSocialItem(VUserInterfaceItem& slot)
{
    CMyPlayer* player = DoubleClickPlayer();
    const GameTableManager* tables = GameTableManager::GetInstance();
    const auto socialId = static_cast<uint16_t>(slot.GetItemRow()->EffectValue() & 0xFFFF);
    const tb_Social_Item* row = player && tables ? tables->Find<tb_Social_Item>(socialId) : nullptr;
    if (!row) return false;
    const auto half = static_cast<float>(row->Size() / 2);
    const auto distance = static_cast<float>(row->PlacementDistance());
    hkvVec3 spot = player->GetPosition() + CharacterTurn::GetFrontDirection(*player) * distance;
    const float facing = player->GetOrientationYaw();
    player->CheckLandZPos(spot, kSocialGroundRange, 0.0f);
    if (player->IsInEventBox20(spot))
    {
        ShowPopup(kPopupSocialInEventBox);
        return true;
    }
    const hkvVec3 edges[] = {{spot.x + half, spot.y, spot.z},
                             {spot.x - half, spot.y, spot.z},
                             {spot.x, spot.y + half, spot.z},
                             {spot.x, spot.y - half, spot.z}};
    for (hkvVec3 edge : edges)
        if (!CMover::GetHeight(edge, kSocialGroundRange, nullptr, 0))
        {
            ShowPopup(kPopupSocialNoGround);
            return true;
        }
    if (CObjectMng::GetInstance()->IsNearSocialItem(spot, half))
    {
        ShowPopup(kPopupSocialNoGround);
        return true;
    }
    const STItemUseInfo use{static_cast<uint8_t>(GetShownKind()), slot.GetSlotRef().slot,
                            slot.GetItem().serverId, kDoubleClickUseCount};
    const int32_t itemId = static_cast<int32_t>(slot.GetItemRow()->id);
    const auto start = [use, itemId, socialId, spot, facing]
    {
        CPacketParser::ClientSocket().send_eSUB_CMD_SOCIAL_ITEM_START(use, itemId, static_cast<int16_t>(socialId),
                                                                      spot, facing);
    };
    if (CObjectMng::GetInstance()->GetMySocialItemID() != 0)
        ConfirmThen(kPopupSocialReplace, start);
    else
        start();
    return true;
}

bool InventoryDialog_cl::UseFpItem(VUserInterfaceItem& slot)
{
    const CMyPlayer* player = DoubleClickPlayer();
    if (!player) return false;
    const LocalPlayerFpValues& fp = player->Status().Fp();
    const uint8_t category = ClassifyOf(slot).useKind;
    const ItemUseInfo* uses = CGameItemUseInfoManager::GetInstance().GetUseInfo(category);
    const uint8_t usedToday = uses ? uses->useCount : 0;
    if (fp.GetBonus() > 0)
    {
        ShowFpBox(kFpExtraHeld, {}, false, {});
        return true;
    }
    if (category == kFpItemCategory && usedToday > kFpDailyUses)
    {
        const std::u16string hours =
            OS::Utf8ToUtf16(std::to_string(CGameItemUseInfoManager::GetInstance().GetHoursUntilReset()));
        ShowFpBox(kFpDailyLimit, {}, false, FormatUIString(kFpDailyLimit, {hours}));
        return false;
    }
    if (fp.GetBase() >= kFpCeiling)
    {
        ShowFpBox(kFpFull, {}, false, {});
        return true;
    }
    const uint8_t kind = static_cast<uint8_t>(GetShownKind());
    if (fp.GetBase() + slot.GetItemRow()->fpAmount <= kFpCeiling) return UseAtOnce(slot);
    const STItemUseInfo use{kind, slot.GetSlotRef().slot, slot.GetItem().serverId, kDoubleClickUseCount};
    ShowFpBox(kFpOverCeiling,
              [use](int32_t button)
              {
                  if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_USE(use);
                  return true;
              },
              true, {});
    return true;
}

// A buff item waits outside a maze that bans buffs, unless its row lifts the ban.
bool InventoryDialog_cl::UseBuffItem(VUserInterfaceItem& slot)
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const tb_Maze_Info* maze = world.IsInMaze() ? world.GetCurrentMazeRow() : nullptr;
    if (ClassifyOf(slot).useKind == kBuffUseCategory && maze && maze->noItemUse == 1 &&
        slot.GetItemRow()->gaugeCheckExemption != kBuffBanExemption)
    {
        InGamePanel_cl* panel = GetInGamePanel();
        if (ChattingDialog_cl* chat = panel ? panel->Find<ChattingDialog_cl>() : nullptr)
            chat->AddSystemMessage(kTextBuffBannedInMaze);
        return false;
    }
    return UseAtOnce(slot);
}

// A licence opens the player's own shop where shops may stand, after a question; its slot is then held by the
// shop.
bool InventoryDialog_cl::UsePersonalShopLicence(VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    PersonalShopDialog_cl* shop = panel ? panel->Find<PersonalShopDialog_cl>() : nullptr;
    const CMyPlayer* player = DoubleClickPlayer();
    if (!shop || !player) return false;
    if (player->ShopStall().IsPersonalShopOpen())
        ShowPopup(kPopupShopAlreadyOpen);
    else if (player->LocalEventBoxes().GetShopAreaFlag() == 0)
        ShowPopup(kPopupOutsideShopArea);
    else if (CObjectMng::GetInstance()->IsNearPersonalShop())
        ShowPopup(kPopupShopNearby);
    else
    {
        const int32_t kind = GetShownKind();
        const int32_t slotNumber = slot.GetContainerSlot();
        const int64_t serverId = slot.GetItem().serverId;
        ConfirmThen(kPopupOpenShop, [kind, slotNumber, serverId] { SetUpOwnShop(kind, slotNumber, serverId); });
    }
    return true;
}

void InventoryDialog_cl::SetUpOwnShop(int32_t kind, int32_t slotNumber, int64_t serverId)
{
    InGamePanel_cl* panel = GetInGamePanel();
    PersonalShopDialog_cl* shop = panel ? panel->Find<PersonalShopDialog_cl>() : nullptr;
    InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    if (!shop || !inventory) return;
    if (shop->IsOpen()) panel->Toggle(PersonalShopDialog_cl::kDialogType, nullptr);
    if (const CMyPlayer* player = DoubleClickPlayer())
    {
        shop->SetShopOwnerId(static_cast<uint32_t>(player->GetObjectId()));
        shop->Setup(PersonalShopDialog_cl::kOwnerMode, -1, player->GetNameW(), player->ShopStall().GetTitle(), kind,
                    slotNumber, serverId);
    }
    if (VUserInterfaceItem* licence = inventory->GetSlot(kind, slotNumber);
        licence && licence->GetItem().serverId == serverId)
        licence->SetInUseMark(1);
    inventory->SetRefreshFlag(false);
}

// A window whose movie is still on its way opens once it has arrived: the toggle was asked for all the same.
bool InventoryDialog_cl::OpenWithItem(int32_t dialogType)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return false;
    panel->Toggle(dialogType, nullptr);
    return true;
}

bool InventoryDialog_cl::OpenPackageBox(VUserInterfaceItem& slot)
{
    return OpenBoxWindow(slot);
}

// The restore and unseal windows open with the used item as their material.
bool InventoryDialog_cl::OpenRestoreWindow(VUserInterfaceItem& slot)
{
    return ItemFixingDialog_cl::OpenForMaterial(slot);
}

bool InventoryDialog_cl::OpenUnsealWindow(VUserInterfaceItem& slot)
{
    return ItemSealingDialog_cl::OpenForMaterial(slot);
}

// The paid broadcast pop-up opens with the item that pays for it.
bool InventoryDialog_cl::OpenServerBroadcast(VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    ServerRadioDialog_cl* radio = panel ? panel->Find<ServerRadioDialog_cl>() : nullptr;
    if (!radio) return false;
    radio->OfferSourceItem(&slot);
    return OpenWithItem(ServerRadioDialog_cl::kDialogType);
}

// The name change window opens with the item that pays for the change.
bool InventoryDialog_cl::OpenNameChange(VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    NameChangeDialog_cl* names = panel ? panel->Find<NameChangeDialog_cl>() : nullptr;
    if (!names || names->IsOpen()) return false;
    names->SetSourceItem({static_cast<uint8_t>(slot.GetContainerKind()), static_cast<int16_t>(slot.GetContainerSlot())},
                         slot.GetItem().serverId);
    return OpenWithItem(NameChangeDialog_cl::kDialogType);
}

// The skill-point message gives the points first and their limit second; the item adds points below the limit.
bool InventoryDialog_cl::UseSkillPointItem(VUserInterfaceItem& slot)
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    if (skills.m_nTotalSkillPoint >= skills.m_nUsedSkillPoint) return false;
    return AskSkillPointItem(slot);
}

bool InventoryDialog_cl::AskSkillPointItem(VUserInterfaceItem& slot)
{
    const STItemSlotRef position = slot.GetSlotRef();
    ConfirmThen(kPopupSkillPoint, [position] { CPacketParser::ClientSocket().send_eSUB_CMD_BATTLE_SUB114(position); });
    return true;
}

bool InventoryDialog_cl::UseSkillSetItem(VUserInterfaceItem& slot)
{
    if (CMySkillList::GetInstance().m_nOpenDeckCount >= kSkillSetLimit) return true;
    const auto slotNumber = slot.GetSlotRef().slot;
    ConfirmThen(kPopupSkillSet, [slotNumber] { CPacketParser::ClientSocket().send_eSUB_CMD_BATTLE_SUB118(slotNumber); });
    return true;
}

bool InventoryDialog_cl::UseRecordCard(VUserInterfaceItem& slot)
{
    const STItemUseInfo use{static_cast<uint8_t>(slot.GetContainerKind()), slot.GetSlotRef().slot,
                            slot.GetItem().serverId, kDoubleClickUseCount};
    const std::u16string name = SlotItemName(slot);
    ConfirmThen(kPopupRecordCard, [use] { CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_USE(use); }, name.c_str());
    return true;
}

bool InventoryDialog_cl::UseAfterQuestion(VUserInterfaceItem& slot)
{
    const STItemUseInfo use{static_cast<uint8_t>(GetShownKind()), slot.GetSlotRef().slot,
                            slot.GetItem().serverId, kDoubleClickUseCount};
    const std::u16string name = SlotItemName(slot);
    ConfirmThen(kPopupAskedUse, [use] { CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_USE(use); }, name.c_str());
    return true;
}

// A box's result needs a free slot in the inventory it goes to (the room's cube for category 94), and its group
// must still be in its use period; the box then opens in the gacha window.
bool InventoryDialog_cl::OpenBoxItem(VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return false;
    if (!GachaRules::HasPrizeRoom(ClassifyOf(slot), 1))
    {
        ShowPopup(kPopupBoxNoRoom);
        return true;
    }
    const tb_Random_Get_Group* group = slot.GetItemRow() ? GachaRules::FindGroup(*slot.GetItemRow()) : nullptr;
    if (group && GachaRules::IsUsePeriodOver(*group))
    {
        ShowPopup(GachaRules::kPeriodOverPopup);
        return true;
    }
    GachaUseDialog_cl* gacha = panel->Find<GachaUseDialog_cl>();
    if (!gacha || gacha->IsOpen()) return true;
    gacha->SetGachaItem(slot.GetItem().serverId);
    panel->Toggle(GachaUseDialog_cl::kDialogType, nullptr);
    return true;
}

// The composition window opens with the tool; an open window keeps the tool it has.
bool InventoryDialog_cl::OpenBroochComposition(VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    BroachComposeDialog_cl* compose = panel ? panel->Find<BroachComposeDialog_cl>() : nullptr;
    if (!compose || compose->IsOpen()) return false;
    compose->SetToolSlot(slot);
    panel->Toggle(BroachComposeDialog_cl::kDialogType, nullptr);
    return true;
}

bool InventoryDialog_cl::PlaceSoulStone(VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    SocketDialog_cl* sockets = panel ? panel->Find<SocketDialog_cl>() : nullptr;
    if (IsOpenDialog(sockets) && sockets->GetTargetItemId() != 0) sockets->PlaceStone(&slot, 0);
    return true;
}

bool InventoryDialog_cl::UseBooster(VUserInterfaceItem& slot)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Booster* booster =
        tables ? tables->Find<tb_Booster>(static_cast<uint16_t>(slot.GetItemRow()->EffectValue())) : nullptr;
    if (!booster) return false;
    const CBoosterEffectManager& running = CBoosterEffectManager::GetInstance();
    const uint16_t popup = running.FindBooster(booster->id)           ? kPopupBoosterRunning
                           : running.IsGroupActive(booster->group) ? kPopupBoosterGroupRunning
                                                                    : 0;
    if (popup == 0) return UseAtOnce(slot);
    const STItemUseInfo use{static_cast<uint8_t>(GetShownKind()), slot.GetSlotRef().slot,
                            slot.GetItem().serverId, kDoubleClickUseCount};
    ConfirmThen(popup, [use] { CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_USE(use); });
    return true;
}

// A ticket waits while the maze still has entries of its own left.
bool InventoryDialog_cl::UseMazeTicket(VUserInterfaceItem& slot)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const auto mazeId = static_cast<uint16_t>(slot.GetItemRow()->EffectValue());
    const tb_Maze_Info* maze = tables ? tables->Find<tb_Maze_Info>(mazeId) : nullptr;
    if (!maze) return false;
    if (CSharePointManager::GetInstance().GetEnterMazeCount(static_cast<int16_t>(mazeId)) < maze->EntryLimit())
    {
        const std::u16string first = GetUIString(maze->nameTextId);
        const std::u16string second = GetUIString(maze->textId28);
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kPopupMazeTicketUnused, kPopupMazeTicketUnused, {}, first.c_str(), second.c_str());
        return false;
    }
    return UseAtOnce(slot);
}

bool InventoryDialog_cl::UseSharePointItem(VUserInterfaceItem& slot)
{
    std::array<std::u16string, kSharePointCounters.size()> counts;
    bool any = false;
    for (size_t n = 0; n < kSharePointCounters.size(); ++n)
    {
        const int32_t count = CSharePointManager::GetInstance().GetEnterMazeCount(kSharePointCounters[n]);
        any = any || count > 0;
        counts[n] = OS::Utf8ToUtf16(std::to_string(count));
    }
    if (!any) return false;
    const STItemUseInfo use{static_cast<uint8_t>(GetShownKind()), slot.GetSlotRef().slot,
                            slot.GetItem().serverId, kDoubleClickUseCount};
    ConfirmThen(kPopupSharePoints, [use] { CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_USE(use); },
                counts[0].c_str(), counts[1].c_str(), counts[2].c_str(), counts[3].c_str());
    return true;
}

// The pop-up finds the item again by its place and server id when it opens.
bool InventoryDialog_cl::OpenSkillReset(const VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    SkillResetDialog_cl* popup = panel ? panel->Find<SkillResetDialog_cl>() : nullptr;
    if (!popup) return false;
    popup->SetItem(slot.GetContainerKind(), slot.GetContainerSlot(), slot.GetItem().serverId);
    panel->Toggle(SkillResetDialog_cl::kDialogType, nullptr);
    return true;
}

// A letter, a picture or a note is read in the item information window, which holds the item while it shows it.
bool InventoryDialog_cl::ShowItemInformation(VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    ItemInfoDialog_cl* window = panel ? panel->Find<ItemInfoDialog_cl>() : nullptr;
    std::u16string name, picturePath, text;
    if (!window || !ItemInfoDialog_cl::BuildTexts(slot, name, picturePath, text)) return false;
    slot.SetInUseMark(1);
    SetRefreshFlag(false);
    window->SetItem(slot.GetItem().serverId, &name, &picturePath, &text);
    if (!window->IsOpen()) panel->Toggle(ItemInfoDialog_cl::kDialogType, nullptr);
    return true;
}

// The list opens with the item; a list already open stays as it is.
bool InventoryDialog_cl::OpenTeleportList(const VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    TeleportDialog_cl* list = panel ? panel->Find<TeleportDialog_cl>() : nullptr;
    if (!list || list->IsOpen()) return false;
    list->SetTravelItem(slot.GetItem().itemId, slot.GetContainerSlot());
    panel->Toggle(TeleportDialog_cl::kDialogType, nullptr);
    return true;
}

void InventoryDialog_cl::MarkItemInUse(int32_t itemId, bool on)
{
    for (ItemSlotArray& tab : m_tabs)
        for (int32_t slot = 0; slot < tab.GetSize(); ++slot)
            if (VUserInterfaceItem* cell = tab.Filled(slot); cell && cell->GetItem().itemId == itemId)
                cell->SetInUseMark(on ? 1 : 0);
    SetRefreshFlag(false);
}
