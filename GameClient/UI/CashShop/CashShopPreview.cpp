// The cash shop's preview scene: what opening and closing the shop build and tear down (the scene, the fitting
// model, the placed object, the player's input, the in-game UI, the camera), and how the model is dressed from
// the catalogue's fitting state of its class.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
constexpr int32_t kPreviewSystemMenuDialog = 36;
constexpr int32_t kPreviewSocialItemDialog = 74;
constexpr float kPreviewModelScale = 1.4f;
constexpr int32_t kPreviewSoundOpen = 2;
constexpr int32_t kPreviewSoundClose = 3;
// Slot types run from 0 to 16. EquipPreviewItem ignores larger values, among them 255 for an item
// without a slot.
constexpr uint8_t kPreviewSlotTypes = 17;
constexpr uint8_t kPreviewNoSlot = 255;
constexpr uint8_t kPreviewWeaponSlot = 0;
// Slot types that stay on the model with the costume layer off: the weapon, the body type 7 and the slot 14 that
// also puts the model into its battle pose.
constexpr uint8_t kPreviewBodySlot = 7;
constexpr uint8_t kPreviewBattleSlot = 14;
constexpr uint8_t kPreviewCostumePieceType = 22;
// The base parts the body pair names, with the item slots they take.
constexpr int32_t kPreviewUpperBasePart = 3;
constexpr int32_t kPreviewUpperBaseSlot = 8;
constexpr int32_t kPreviewLowerBasePart = 6;
constexpr int32_t kPreviewLowerBaseSlot = 15;
// Items in slots 8 and 15 can have a different form that depends on the item in slot 11;
// EquipPreviewItem picks that form.
constexpr uint8_t kPreviewLinkedUpperSlot = 8;
constexpr uint8_t kPreviewLinkedLowerSlot = 15;
constexpr uint8_t kPreviewLinkedOwnerSlot = 11;

bool PreviewIsPackage(uint8_t useKind)
{
    // Products of these two use kinds are dressed from the pieces of their package row, not from
    // their own item.
    return useKind == 53 || useKind == 54;
}

float PreviewNow()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTime() : 0.0f;
}

void PreviewPlaySound(int32_t kind)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", kind);
}

void PreviewEnableCameraInput(bool enable)
{
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->EnableCameraInput(enable);
}

// The slot that goes back to the local player when the shop closes on a seat of a placed social item: its use
// dialog opens again, unless it is open or busy with an item.
void PreviewReturnToSocialItem(const CMyPlayer& me, InGamePanel_cl* panel)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const uint32_t seat = me.SocialItem().GetObjectId();
    const CSocialItemObject* item = objects && seat != 0 ? objects->GetSocialItemObject(seat) : nullptr;
    SocialItemUseDialog_cl* dialog = FindDialog<SocialItemUseDialog_cl>();
    // Seat 0 or an object no longer found leaves item null, and nothing is reopened.
    if (!item || !panel || !dialog || dialog->IsOpen() || dialog->HasItem()) return;
    if (const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->RemoveDropTarget(seat);
    // The dialog gets its item before the toggle opens it, so it does not open without one.
    dialog->SetSocialItemInfo(item);
    panel->Toggle(kPreviewSocialItemDialog, nullptr);
}
} // namespace

// The model is kept by id and looked up on each use. The id is 0 while the shop is closed or when
// no model could be made, so callers must expect null.
CPlayer* CashShopUI_cl::PreviewPlayer() const
{
    return FittingPreview::FindModel(m_previewPlayerId);
}

// Each class has its own id in the map, so models of different classes stay apart. OpenShop looks
// for the same id to learn whether the model already exists.
CPlayer* CashShopUI_cl::GetPreviewPlayer(int32_t classId)
{
    if (!CObjectMng::FindMyPlayer()) return nullptr;
    const uint32_t id = m_mapPreviewPlayerId[classId];
    CPlayer* model = FittingPreview::CreateModel(static_cast<uint8_t>(classId), id);
    if (!model)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CashShopUI_cl::GetPreviewPlayer no model(%d)", classId);
        return nullptr;
    }
    return model;
}

// With the pad driving the game, its focus moves onto the shop and starts on the shop's first group.
void CashShopUI_cl::FocusShopForPad()
{
    if (COptionManager::GetInstance().GetUseGamePad() != 0) return;
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    pad.ActivatePanel(kRootClip);
    pad.SetCurrentGroupId(0);
}

void CashShopUI_cl::OpenShop()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel)
    {
        if (!panel->IsUIMode()) panel->ToggleUIMode(true);
        panel->HideInGameUI(true);
        const QuillmarshUIBase_cl* menu = panel->GetDialog(kPreviewSystemMenuDialog);
        // Toggle would open a closed menu, so it is called only while the menu is visible.
        if (menu && menu->GetVisible()) panel->Toggle(kPreviewSystemMenuDialog, nullptr);
    }
    m_iBuyCartIndex = -1;
    m_bBuyFromCart = false;
    RefreshCart();
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Without a local player the shop stops here, with the panel already switched and the cart
    // refreshed but no scene or model built.
    if (!me) return;
    const int32_t own = CashItemCatalogue::LocalPlayerClass();
    if (m_iPreviewClass == CashItemCatalogue::kNoClass) SelectClassDropDown(own);
    // The picture lives on the in-game panel's movie, which the shop's movie is loaded into.
    m_Preview.Build(panel ? panel->GetMovieInstance() : nullptr, {"cashshop_preview", 1200, 1080,
                                         hkvVec3(FittingPreview::kFarAway, FittingPreview::kFarAway,
                                                 FittingPreview::kFarAway)});
    // A second test, because the drop-down call above may leave the class unset, and the class is
    // used as a key from here on.
    if (m_iPreviewClass == CashItemCatalogue::kNoClass) m_iPreviewClass = own;
    // Must be asked before GetPreviewPlayer, which creates the model and would make it look like
    // an old one.
    const bool isNew = !FittingPreview::FindModel(m_mapPreviewPlayerId[m_iPreviewClass]);
    CPlayer* model = GetPreviewPlayer(m_iPreviewClass);
    m_previewPlayerId = model ? model->GetID() : 0;
    m_Catalogue.SetFittingClass(m_iPreviewClass);
    if (model)
    {
        model->SetOrientationYaw(0.0f);
        m_Preview.SetModel(model, kPreviewModelScale);
        m_Preview.GetComponent()->BeginRender();
        // The reset runs only while the class's fitting state is not marked as reset, so a state
        // that carries the mark keeps what is tried on in it.
        if (!m_Catalogue.Fitting(m_iPreviewClass).bReset) m_Catalogue.ResetPreview(m_iPreviewClass);
        // Only a model made in this call loads its default items; one that was found again is left
        // as it is.
        if (isNew) model->LoadDefaultItems();
    }
    m_pPreviewObject = std::make_unique<CBatchObject>();
    if (const CashCategory* category = CurrentCategory())
    {
        SetSubCategoryString(m_iMainCategory);
        // An ordinary category is filtered by its id and subcategory, while the "all" category
        // shows the featured list and has no subcategory to pass.
        if (!category->bAll)
            m_Catalogue.BuildItemList(m_iClassFilter, category->nCategoryId, CurrentSubCategoryId(), nullptr);
        else
            m_Catalogue.BuildFeaturedList(m_iClassFilter);
        RedrawList(category->bAll);
    }
    MakeFashionList();
    MakeCostumeList();
    SetItemSelected();
    SetShowCostumeBtn(m_bShowCostume);
    SetPreviewBtnEnable(true, true, true, true);
    m_Preview.GetComponent()->SelectCamera(0);
    MakeGestureBtnList(m_iPreviewClass);
    // The character is stopped after its input is off, and the panel then forgets its keys, so
    // that a movement key held while opening does not linger.
    me->SetEnableInputProcess(false);
    me->StopMoving();
    if (panel) panel->ForgetKeyInput();
    if (panel && panel->IsUIMode()) FocusShopForPad();
    ShowFirstBanner();
    PreviewPlaySound(kPreviewSoundOpen);
    PreviewEnableCameraInput(false);
    // A time of zero or less means that no refresh has been stamped yet. A later opening keeps the
    // running time and the button's state.
    if (m_fCashRefreshTime <= 0.0f)
    {
        m_bCashRefreshPending = false;
        m_fCashRefreshTime = PreviewNow();
        SetEnableBtnRefreshCash(true);
    }
    SetCash();
}

// The pop-ups close with the shop and the purchase list empties, so that a confirmation box still up sends
// nothing the player no longer sees.
void CashShopUI_cl::CloseShop()
{
    m_Preview.SetPointerOver(false);
    OnBuyRefused();
    m_Catalogue.ClearPurchaseList();
    // The model has to be hidden while its id is still set, because PreviewPlayer finds nothing
    // once the id is cleared further down.
    if (CPlayer* model = PreviewPlayer())
    {
        FittingPreview::HideModel(*model);
        FittingPreview::ResetModelMotion(*model);
    }
    if (m_pPreviewObject)
    {
        // The object is hidden and destroyed before the scene that showed it is released.
        m_pPreviewObject->SetVisible(false);
        m_pPreviewObject.reset();
    }
    m_Preview.Release();
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        panel->HideInGameUI(false);
        if (panel->IsUIMode()) panel->ToggleUIMode(false);
    }
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (me)
    {
        me->SetEnableInputProcess(true);
        // The character's own battle pose is applied again from its stance, now that its input is
        // back.
        me->ChangeBattlePose(me->Stance().GetBattlePose(), 0);
    }
    m_previewPlayerId = 0;
    m_Catalogue.ClearPreviews();
    FocusBannerPage(false);
    // Comes after the in-game UI is restored and UI mode is off, so the dialog it may open is not
    // affected by those switches.
    if (me) PreviewReturnToSocialItem(*me, GetInGamePanel());
    PreviewPlaySound(kPreviewSoundClose);
    PreviewEnableCameraInput(true);
}

// Dresses the model from scratch: base parts, empty slots, weapon, owned items, tried products,
// then looks and pose. Rebuilding the whole is what lets callers change the fitting state and
// simply call this, with no need to undo earlier clothes.
void CashShopUI_cl::ApplyPreviewLook()
{
    CPlayer* model = PreviewPlayer();
    if (!model || !m_Preview.HasScene()) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    // Remembered because the weapon put on below can change the stance, and the gesture buttons
    // are rebuilt only if it did.
    const int32_t stance = model->ClassStance().GetStanceValue();
    // Effects are detached before the parts under them are exchanged and are put back at
    // ReattachRenderEffects, once the clothes are final.
    model->DetachRenderEffects();
    if (const tb_Character_Info* row = model->GetCharacterInfo())
    {
        // The alternative body parts are used only with the costume layer off and something worn
        // in slot type 7; otherwise the normal base parts return. A part id of 0 leaves the
        // current part in place.
        const bool bare = !m_bShowCostume && m_Catalogue.IsWearingSlotType(kPreviewBodySlot);
        const uint32_t upper = bare ? row->AlternativeBodyPartId() : row->BasePartId(kPreviewUpperBasePart);
        const uint32_t lower = bare ? row->AlternativeLowerPartId() : row->BasePartId(kPreviewLowerBasePart);
        if (upper != 0) model->ChangePartsBaseEquip(static_cast<int32_t>(upper), kPreviewUpperBasePart, kPreviewUpperBaseSlot);
        if (lower != 0) model->ChangePartsBaseEquip(static_cast<int32_t>(lower), kPreviewLowerBasePart, kPreviewLowerBaseSlot);
    }
    // Slots 0 to 16 are emptied first, so an item taken off in the catalogue also disappears from
    // the model.
    for (uint8_t type = 0; type < kPreviewSlotTypes; ++type)
        EquipPreviewItem(nullptr, type);
    if (const CMyPlayer* me = CObjectMng::FindMyPlayer())
    {
        // A model of the player's own class holds the weapon the character really wears. Another
        // class, or a character without a weapon, gets the default weapon of the class row; id 0
        // leaves the slot empty.
        const CItem* weapon = model->GetClassId() == me->GetClassId() ? FittingPreview::WornItem(*me, kPreviewWeaponSlot) : nullptr;
        const tb_Character_Info* row = model->GetCharacterInfo();
        const uint32_t weaponId = weapon ? weapon->GetID() : row ? row->DefaultWeaponItemId() : 0;
        EquipPreviewItem(weaponId != 0 ? tables.GetItem(weaponId) : nullptr, kPreviewWeaponSlot);
    }
    const FittingState& state = m_Catalogue.Fitting(m_iPreviewClass);
    const auto wear = [this, &tables](const tb_Item* item)
    {
        const tb_Item_Classify* classify = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
        if (!classify) return;
        const uint8_t type = VGamePlugInSceneManager::GenerateCItemType(classify->SlotType);
        // With the costume layer off only types 0, 7 and 14 pass. The others stay in the fitting
        // state, so turning the layer on again brings them back.
        if (m_bShowCostume || type == kPreviewBodySlot || type == kPreviewWeaponSlot || type == kPreviewBattleSlot)
            EquipPreviewItem(item, type);
    };
    for (const VUserInterfaceItem* slot : state.aWornSlots)
        if (slot && !slot->IsEmpty() && (slot->GetItemFlags() & VUserInterfaceItem::kItemDimmed) == 0)
            wear(slot->GetItemRow());
    // Tried products follow the owned items, so where both use the same slot type the product is
    // put on last.
    for (const int32_t productId : state.aWornProducts)
    {
        const CashItemInfo* product = m_Catalogue.GetCashItem(productId);
        if (!product || !product->pItem || !product->pItemClassify) continue;
        if (!PreviewIsPackage(product->pItemClassify->useKind))
        {
            wear(product->pItem);
            continue;
        }
        const tb_Item_Package* package = tables.GetItemPackage(product->pItem->id);
        if (!package) continue;
        // Package places with an id of 0 or less are unused; the test before the cast keeps a
        // negative id from becoming a large unsigned one.
        for (const int32_t id : package->itemIds)
        {
            const tb_Item* inner = id > 0 ? tables.GetItem(static_cast<uint32_t>(id)) : nullptr;
            const tb_Item_Classify* classify = inner ? tables.FindItemClassify(inner->Item_Classify) : nullptr;
            // Only costume pieces of a package are worn; its other contents do not show on the
            // model.
            if (classify && classify->itemType == kPreviewCostumePieceType) wear(inner);
        }
    }
    model->ReattachRenderEffects();
    std::array<int16_t, 4> looks = model->Customize().GetAppearance();
    for (const auto& [group, look] : state.mapChosenLook)
        if (group >= 0 && group < PlayerCustomize::kKinds) looks[static_cast<size_t>(group)] = static_cast<int16_t>(look);
    model->Customize().SetAppearance(looks, model->Customize().GetAppearanceOverride());
    for (int32_t group = 0; group < PlayerCustomize::kKinds; ++group)
    {
        // A tried look wins over the stored one but is only drawn, not saved in the appearance:
        // with 5 stored and 9 tried, ChangeCustomize gets 9 and the appearance keeps 5. A tried
        // look of 0 counts as none.
        const auto tried = state.mapTriedLook.find(group);
        const int32_t look = tried != state.mapTriedLook.end() && tried->second != 0 ? tried->second
                                                                                     : looks[static_cast<size_t>(group)];
        if (look != 0) model->ChangeCustomize(look, group);
    }
    // The pose depends on what slot 14 holds now, so it can be set only after the clothes are on.
    model->ChangeBattlePose(FittingPreview::WornItem(*model, kPreviewBattleSlot) ? 1 : 0, 1);
    model->Summons().DestroySummons();
    if (model->ClassStance().GetStanceValue() != stance) MakeGestureBtnList(m_iPreviewClass);
    // The reset is last because the changes of weapon, pose and stance above can leave a motion
    // that no longer fits.
    FittingPreview::ResetModelMotion(*model);
}

// Puts one item on the model, or empties the slot when the item is null. Slots 8 and 15 depend on
// slot 11, and both orders are handled: a piece looks for an owner already worn, and an owner
// corrects a piece already worn.
void CashShopUI_cl::EquipPreviewItem(const tb_Item* item, uint8_t slotType)
{
    CPlayer* model = PreviewPlayer();
    if (!model || slotType == kPreviewNoSlot || slotType >= kPreviewSlotTypes) return;
    if (!item)
    {
        model->GetDynamicLoadingSet().RemoveEquip(slotType);
        return;
    }
    uint32_t itemId = item->id;
    if (slotType == kPreviewLinkedUpperSlot || slotType == kPreviewLinkedLowerSlot)
        if (const CItem* owner = FittingPreview::WornItem(*model, kPreviewLinkedOwnerSlot))
            if (const uint32_t linked = FittingPreview::LinkedItemId(itemId, owner->GetID()); linked != 0) itemId = linked;
    if (slotType == kPreviewLinkedOwnerSlot)
        for (const uint8_t partner : {kPreviewLinkedUpperSlot, kPreviewLinkedLowerSlot})
        {
            const CItem* worn = FittingPreview::WornItem(*model, partner);
            const uint32_t linked = worn ? FittingPreview::LinkedItemId(worn->GetID(), itemId) : 0;
            // The first partner with a linked form is reloaded with its server id and upgrade
            // kept, and the search ends there. If slot 8 has one, slot 15 is not looked at.
            if (linked == 0) continue;
            model->GetDynamicLoadingSet().LoadEquip(partner, linked, worn->GetServerID(), worn->GetUpgrade());
            break;
        }
    model->EquipChange(slotType, static_cast<int32_t>(itemId));
    // Sub models are chosen by the item's own id, even when a linked id was equipped just above.
    if (item->subModelId != 0) model->EquipSubModels(item->subModelId, item->id);
}
