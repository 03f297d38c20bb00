// The equipment window's fashion tab: a model of the player's own class, wearing what the player wears, in a scene
// of its own that the player turns and zooms with the mouse and the preview's buttons. The model is kept by the
// object manager under the class's preview id, so a later visit of the tab finds it again instead of making one
// more.
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/CashShop/CashItemCatalogue.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"

namespace
{
constexpr int32_t kFashionPreviewWidth = 429;
constexpr int32_t kFashionPreviewHeight = 532;
constexpr int32_t kFashionPreviewDialogIndex = 1;
constexpr float kFashionRoomY = -10250.0f;
constexpr int32_t kFashionRightButton = 1;

void FashionEnableCameraInput(bool enable)
{
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->EnableCameraInput(enable);
}
} // namespace

void EquipmentDialog_cl::RegisterPreviewBitmap()
{
    if (m_previewBitmapRegistered) return;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    panel->InvokeRoot("RegisterBitmapResToDialog",
                      VScaleformValueArg{VScaleformValue(kFashionPreviewDialogIndex), VScaleformValue("equip_preview"),
                                         VScaleformValue(kFashionPreviewWidth), VScaleformValue(kFashionPreviewHeight)});
    m_previewBitmapRegistered = true;
}

EquipmentDialog_cl::EquipmentDialog_cl() = default;

EquipmentDialog_cl::~EquipmentDialog_cl()
{
    ListenToPreviewInput(false);
}

// The mouse is heard only while the scene lives: a window that is gone is never called.
void EquipmentDialog_cl::ListenToPreviewInput(bool listen)
{
    if (listen == m_previewInputHeard) return;
    m_previewInputHeard = listen;
    for (VisCallback_cl* callback : {&VInputCallbacks::OnMouseButtonDown, &VInputCallbacks::OnMouseButtonUp,
                                     &VInputCallbacks::OnMouseWheel})
    {
        if (listen)
            callback->RegisterCallback(this);
        else
            callback->DeregisterCallback(this);
    }
}

void EquipmentDialog_cl::BuildPreview()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    ListenToPreviewInput(true);
    m_Preview.Build(panel->GetMovieInstance(), {"equip_preview", kFashionPreviewWidth, kFashionPreviewHeight,
                                                hkvVec3(FittingPreview::kFarAway, kFashionRoomY, FittingPreview::kFarAway)});
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    m_previewClass = me ? me->GetClassId() : m_previewClass;
    CPlayer* model = CreatePreviewCharacter(m_previewClass);
    m_previewCharacterId = model ? model->GetID() : 0;
    if (model)
    {
        model->SetOrientationYaw(0.0f);
        m_Preview.SetModel(model, -1.0f);
        if (const tb_Character_Info* row = model->GetCharacterInfo())
            m_Preview.GetComponent()->Setup(static_cast<float>(row->overheadHeight), 0, nullptr, -1.0f);
        model->LoadDefaultItems();
        model->SetVisiblePlayer(true);
        m_Preview.GetComponent()->BeginRender();
        model->ChangeMotion(eMotion_Stand, 1, 1);
    }
    CollectPreviewItems();
    DressPreview();
    panel->ForgetKeyInput();
    if (!m_fashionCatalogue) return;
    m_fashionCatalogue->SetFittingClass(m_previewClass);
    if (model && !m_fashionCatalogue->HasSelection(m_previewClass)) m_fashionCatalogue->InitSelection(m_previewClass);
    BuildFashionList();
    ShowFashionSelection();
}

CPlayer* EquipmentDialog_cl::CreatePreviewCharacter(int32_t classId)
{
    if (classId < 1 || classId > 6) return nullptr;
    return FittingPreview::CreateLookalike(static_cast<uint8_t>(classId),
                                           kPreviewIdBase + static_cast<uint32_t>(classId));
}

void EquipmentDialog_cl::CollectPreviewItems()
{
    m_previewItems = FittingPreview::CollectWornItems();
}

// The dressed model takes the player's base looks again, then its applied ones.
void EquipmentDialog_cl::DressPreview()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    CPlayer* model = PreviewCharacter();
    if (!me || !model || !FittingPreview::DressModel(*model, m_previewItems)) return;
    model->Customize().SetAppearance(me->Customize().GetAppearance(), model->Customize().GetAppearanceOverride());
    FittingPreview::ApplyLooks(*model, *me);
}

// The model is hidden and forgotten, not destroyed: the object manager keeps it for the next visit.
void EquipmentDialog_cl::ReleasePreview()
{
    if (CPlayer* model = PreviewCharacter()) FittingPreview::HideModel(*model);
    m_Preview.Release();
    ListenToPreviewInput(false);
    m_previewItems.clear();
    m_previewCharacterId = 0;
}

void EquipmentDialog_cl::OnClickPreviewTurn(const VOnExternalInterfaceCall& call)
{
    const VScaleformValue& pressed = call.Arg(1);
    m_Preview.HoldTurnButton(call.Arg(0).GetInt(), pressed.IsBool() ? pressed.GetBool() : pressed.GetNumber() != 0.0);
}

void EquipmentDialog_cl::OnOverPreviewArea(const VOnExternalInterfaceCall& call)
{
    if (!m_Preview.HasScene()) return;
    m_Preview.SetPointerOver(call.Arg(0).IsBool() ? call.Arg(0).GetBool() : call.Arg(0).GetNumber() != 0.0);
}

void EquipmentDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || !IsOpen()) return;
    if (data->m_pSender == &VInputCallbacks::OnMouseButtonUp)
        OnPreviewMouseButton(static_cast<VInputMouseButtonDataObject*>(data)->m_iButton, false);
    else if (data->m_pSender == &VInputCallbacks::OnMouseButtonDown)
        OnPreviewMouseButton(static_cast<VInputMouseButtonDataObject*>(data)->m_iButton, true);
    else if (data->m_pSender == &VInputCallbacks::OnMouseWheel)
        m_Preview.Wheel(static_cast<float>(static_cast<VInputMouseWheelDataObject*>(data)->m_iDelta));
}

// The right button moves the camera, so the world's camera takes no input while it is held.
void EquipmentDialog_cl::OnPreviewMouseButton(int32_t button, bool down)
{
    if (!down)
    {
        const bool wasMoving = m_Preview.IsMovingCamera();
        m_Preview.ReleaseButton(button);
        if (wasMoving && !m_Preview.IsMovingCamera()) FashionEnableCameraInput(true);
        return;
    }
    VMousePC& mouse = VInputManagerPC::GetMouse();
    m_Preview.PressButton(button, static_cast<float>(mouse.GetX()), static_cast<float>(mouse.GetY()));
    if (button == kFashionRightButton && m_Preview.IsMovingCamera()) FashionEnableCameraInput(false);
}

void EquipmentDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    // A timed look that ran out leaves the list (the in-game panel stands for the play scene).
    if (IsOpen() && m_fashionCatalogue && GetInGamePanel() && m_fashionCatalogue->RemoveExpiredAppearances())
    {
        BuildFashionList();
        ShowFashionSelection();
    }
    VMousePC& mouse = VInputManagerPC::GetMouse();
    m_Preview.Step(timeDelta, static_cast<float>(mouse.GetX()), static_cast<float>(mouse.GetY()));
}
