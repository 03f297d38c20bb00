// The player's hands on the fitting model: trying products on and off (a furniture product shown in place of
// the model), the turn and zoom buttons, the reset, the costume layer, owned looks and items, and gestures.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <algorithm>
#include <charconv>

#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr uint8_t kControlFurnitureUse = 4;
constexpr float kControlModelScale = 1.4f;
constexpr float kControlFurnitureFraming = 1.5f;
constexpr int32_t kControlFurnitureCameraMode = 2;
constexpr int32_t kControlModelCamera = 0;
constexpr int32_t kControlFurnitureCamera = 1;
// Look groups run from 0 to this value and go to SelectFashionLook; kinds 11 to 23 below are owned
// items. A kind from 4 to 10 belongs to neither range and selects nothing.
constexpr int32_t kControlLastLookGroup = 3;
constexpr int32_t kControlFirstItemKind = 11;
constexpr int32_t kControlLastItemKind = 23;
constexpr int32_t kControlSingleAnimation = 1;
constexpr int16_t kControlNoMotion = -1;

// A null product or one without a classify row counts as no furniture, so callers can pass a
// failed lookup straight in.
bool ControlIsFurniture(const CashItemInfo* product)
{
    return product && product->pItemClassify && product->pItemClassify->useKind == kControlFurnitureUse;
}

// A decimal text of the movie; false for one that is not a whole number of 64 bits.
bool ControlReadDecimal(const std::string& text, int64_t& value)
{
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, and stop == end turns down trailing text.
    // "-12" reads as -12, while "12a" returns false although value already holds 12, so value
    // means something only after a true result.
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    return !text.empty() && error == std::errc() && stop == end;
}
} // namespace

// Packs the four looks into one 64-bit number, 16 bits a group with group 0 lowest. Looks {1, 2,
// 0, 0} give 1 + 2 * 65536 = 131073.
int64_t CashShopUI_cl::AppearanceEquipValue(const std::array<int16_t, 4>& looks)
{
    uint64_t value = 0;
    // The step through uint16_t stops sign extension: a look of -1 widened directly would set the
    // bits of the groups above it as well.
    for (size_t group = 0; group < looks.size(); ++group)
        value |= static_cast<uint64_t>(static_cast<uint16_t>(looks[group])) << (16 * group);
    return static_cast<int64_t>(value);
}

void CashShopUI_cl::OnClickPreviewItem(const VOnExternalInterfaceCall& call)
{
    const int32_t productId = call.Arg(0).GetInt();
    // The fitting state is held by reference, so whether the product is worn has to be read before
    // the toggle below changes it.
    const FittingState& state = m_Catalogue.Fitting(m_iPreviewClass);
    const bool worn = std::find(state.aWornProducts.begin(), state.aWornProducts.end(), productId) != state.aWornProducts.end();
    const CashItemInfo* product = m_Catalogue.GetCashItem(productId);
    if (worn)
        m_Catalogue.TakeOffCashItem(m_iPreviewClass, productId);
    else
        m_Catalogue.TryOnCashItem(m_iPreviewClass, productId);
    int32_t camera = kControlModelCamera;
    if (ControlIsFurniture(product))
    {
        ShowFurniture(*product);
        SetPreviewBtnEnable(false, true, false, false);
        camera = kControlFurnitureCamera;
    }
    else
    {
        // A product worn by the model cannot share the picture with a furniture piece, so the
        // model comes back and the shown piece is taken off too. The fitting state is read again
        // here because the toggle above may have changed it.
        ShowModelAgain();
        if (const int32_t furniture = m_Catalogue.Fitting(m_iPreviewClass).nFurnitureProduct; furniture != 0)
            m_Catalogue.TakeOffCashItem(m_iPreviewClass, furniture);
        SetPreviewBtnEnable(true, true, true, true);
    }
    if (MoverPreviewComponent* component = m_Preview.GetComponent()) component->SelectCamera(camera);
    // Dressing comes after the catalogue changes, since ApplyPreviewLook rebuilds the model from
    // the fitting state and knows nothing of the click itself.
    ApplyPreviewLook();
    SetItemSelected();
    MakeGestureBtnList(m_iPreviewClass);
}

// The placed object takes the furniture's model, framed at one and a half times its largest extent, and the model
// steps out of the picture.
void CashShopUI_cl::ShowFurniture(const CashItemInfo& product)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Myroom_Furniture* furniture = product.pItem ? tables.GetMyroomFurniture(product.pItem->furnitureId) : nullptr;
    MoverPreviewComponent* component = m_Preview.GetComponent();
    // The object, the table row and the component are all needed to show the piece. If one is
    // missing the picture is not set up, yet the model is still hidden at the end.
    if (m_pPreviewObject && furniture && component)
    {
        // One placed object serves furniture after furniture, so what it held is released before
        // the next model is created in it.
        m_pPreviewObject->Release();
        m_pPreviewObject->Create(static_cast<int32_t>(furniture->visualKind), OS::Utf16ToUtf8(furniture->modelName).c_str());
        m_pPreviewObject->SetPosition(
            hkvVec3(FittingPreview::kFarAway, FittingPreview::kFarAway, FittingPreview::kFarAway));
        m_pPreviewObject->SetVisible(true);
        // The model leaves the picture before the object enters it; ShowModelAgain does the same
        // exchange in the opposite order.
        m_Preview.SetModel(nullptr, -1.0f);
        component->SetBatchObject(m_pPreviewObject.get(), 0);
        m_pPreviewObject->SetRequiresDepthTexture(false);
        // The edge is measured after Create, so it belongs to the new piece: a largest edge of 200
        // gives a framing of 300.
        component->Setup(kControlFurnitureFraming * m_pPreviewObject->GetLargestEdge(), kControlFurnitureCameraMode,
                         furniture, -1.0f);
        component->BeginRender();
    }
    if (CPlayer* model = PreviewPlayer()) FittingPreview::HideModel(*model);
}

void CashShopUI_cl::ShowModelAgain()
{
    if (m_pPreviewObject) m_pPreviewObject->SetVisible(false);
    CPlayer* model = PreviewPlayer();
    if (model) FittingPreview::ShowModel(*model);
    if (MoverPreviewComponent* component = m_Preview.GetComponent())
    {
        // The object is taken out before the model is set. Without a model, SetModel receives null
        // and the picture stays empty.
        component->SetBatchObject(nullptr, 0);
        m_Preview.SetModel(model, kControlModelScale);
    }
}

void CashShopUI_cl::OnClickPreviewTurn(const VOnExternalInterfaceCall& call)
{
    const VScaleformValue& pressed = call.Arg(1);
    // The movie may send the pressed state as a boolean or as a number; for a number, anything but
    // 0 counts as pressed.
    m_Preview.HoldTurnButton(call.Arg(0).GetInt(), pressed.IsBool() ? pressed.GetBool() : pressed.GetNumber() != 0.0);
}

void CashShopUI_cl::OnClickPreviewReset(const VOnExternalInterfaceCall&)
{
    m_Catalogue.ResetPreview(m_iPreviewClass);
    SetItemSelected();
    ApplyPreviewLook();
    // The stand motion is started last because ApplyPreviewLook ends with a motion reset of its
    // own.
    if (CPlayer* model = PreviewPlayer()) model->ChangeMotion(eMotion_Stand, 1, 1);
}

void CashShopUI_cl::OnClickShowCostume(const VOnExternalInterfaceCall&)
{
    // A click on the state already shown returns early and spares a full redressing of the model.
    if (m_bShowCostume) return;
    m_bShowCostume = true;
    ApplyPreviewLook();
}

void CashShopUI_cl::OnClickHideCostume(const VOnExternalInterfaceCall&)
{
    if (!m_bShowCostume) return;
    m_bShowCostume = false;
    ApplyPreviewLook();
}

void CashShopUI_cl::OnClickFashionItemSelect(const VOnExternalInterfaceCall& call)
{
    // This check also covers SelectFashionLook, which uses the local player without testing it
    // again.
    if (!m_Preview.HasScene() || !PreviewPlayer() || !CObjectMng::FindMyPlayer()) return;
    const int32_t kind = call.Arg(0).GetInt();
    int64_t id = 0;
    if (!ControlReadDecimal(call.Arg(1).GetString(), id))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CashShopUI_cl::OnClickFashionItemSelect bad id(%d)", kind);
        return;
    }
    if (kind >= 0 && kind <= kControlLastLookGroup)
        SelectFashionLook(kind, static_cast<int32_t>(id));
    else if (kind >= kControlFirstItemKind && kind <= kControlLastItemKind)
        SelectOwnedItem(id);
    // The refresh runs for a kind outside both ranges too; it then redraws the unchanged fitting
    // state.
    ApplyPreviewLook();
    SetItemSelected();
    MakeGestureBtnList(m_iPreviewClass);
}

// On the player's own class the real character changes (the server answers with the looks it put on); on
// another class only the model does.
void CashShopUI_cl::SelectFashionLook(int32_t group, int32_t lookId)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (CashItemCatalogue::LocalPlayerClass() != m_iPreviewClass)
    {
        m_Catalogue.TryOnAppearance(m_iPreviewClass, group, lookId);
        return;
    }
    // The request starts from the character's override looks and carries all four groups in one
    // value, not just the clicked one. Nothing is tried on in the catalogue on this path.
    const std::array<int16_t, 4> looks = m_Catalogue.AppearanceRequest(me->Customize().GetAppearanceOverride(), group, lookId);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_APPEARANCE_EQUIP(AppearanceEquipValue(looks));
}

void CashShopUI_cl::SelectOwnedItem(int64_t serverId)
{
    const VUserInterfaceItem* slot = nullptr;
    // The bag is searched first and the worn equipment only when the bag has no such serial. An
    // item found in neither leaves the fitting state as it was.
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) slot = inventory->FindByServerId(serverId);
    if (!slot)
        if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) slot = equipment->FindItemSlotBySerial(serverId);
    if (!slot || !PreviewPlayer()) return;
    m_Catalogue.ToggleOwnedItem(m_iPreviewClass, slot);
}

void CashShopUI_cl::OnClickGestureBtn(const VOnExternalInterfaceCall& call)
{
    const int32_t index = call.Arg(0).GetInt();
    CPlayer* model = PreviewPlayer();
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= m_aGestureList.size() || !model) return;
    const GestureEntry& entry = m_aGestureList[static_cast<size_t>(index)];
    // The running gesture is ended before the next one starts, so an entry whose motion is not
    // found leaves the model in its reset state.
    FittingPreview::ResetModelMotion(*model);
    if (entry.kind == kControlSingleAnimation)
    {
        // This kind uses only the first text: its name gives an animation index, and the index
        // gives the motion to play and hold.
        const int16_t motion = model->AnimKeyToMotion(model->GetAnimIndex(OS::Utf16ToUtf8(entry.texts[0])));
        if (motion == kControlNoMotion) return;
        model->ChangeMotion(motion, 1, 1);
        model->HoldMotion();
        return;
    }
    // For other kinds the first text that is not empty is played and the rest are ignored; {"",
    // "a", "b"} plays "a".
    for (const std::u16string& name : entry.texts)
        if (!name.empty())
        {
            model->PlayAnimationByName(OS::Utf16ToUtf8(name), 1, 1);
            return;
        }
}
