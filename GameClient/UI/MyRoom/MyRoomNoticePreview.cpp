// The notice board's 3D preview of a post's item: the room furniture the item stands for, a placed object far
// outside the world drawn into the movie's "myroomboard_preview" image. The left button drags the turn, the
// right button and the wheel move the camera, the movie's buttons hold the preview's keys.
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"

#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <string>

namespace
{
constexpr size_t kBoardModelNameCapacity = 2047;
// The movie's preview buttons 1 to 4 hold the preview's keys 0 to 3.
constexpr int32_t kBoardFirstPreviewButton = 1;
constexpr int32_t kBoardLastPreviewButton = 4;
} // namespace

// One routine serves both directions, so that the callbacks registered and deregistered stay the
// same three.
void MyRoomNoticeDialog_cl::ListenToMouse(bool listen)
{
    for (VisCallback_cl* callback :
         {&VInputCallbacks::OnMouseButtonUp, &VInputCallbacks::OnMouseButtonDown, &VInputCallbacks::OnMouseWheel})
    {
        if (listen)
            callback->RegisterCallback(this);
        else
            callback->DeregisterCallback(this);
    }
}

// Does nothing until the panel's root clip exists in the movie. The name and size are the
// constants CreatePreview builds the scene with, so the movie's image and the scene match.
void MyRoomNoticeDialog_cl::RegisterPreviewBitmap() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->HasMovieValue(panel->GetRootClipName())) return;
    panel->InvokeRoot("RegisterBitmapResToDialog",
                      VScaleformValueArg{kDialogType, kPreviewTexture, kPreviewWidth, kPreviewHeight});
}

void MyRoomNoticeDialog_cl::CreatePreview()
{
    // Drops a scene left by an opening that had no Close, and does so before the object it may
    // still refer to is replaced below.
    m_preview.Release();
    InGamePanel_cl* panel = GetInGamePanel();
    m_preview.BuildPlain(panel ? panel->GetMovieInstance() : nullptr,
                         {kPreviewTexture, kPreviewWidth, kPreviewHeight, {}}, kPreviewFovXReduction);
    // The object has no model yet; ShowPreviewItem creates one in it for each item.
    m_previewObject = std::make_unique<CBatchObject>();
    m_previewItemId = 0;
}

void MyRoomNoticeDialog_cl::ReleasePreview()
{
    if (m_preview.HasScene())
    {
        // The preview holds a plain pointer to the object, so it is taken away before the object
        // is destroyed.
        m_preview.SetObject(nullptr, 0);
        m_preview.Release();
    }
    if (m_previewObject)
    {
        m_previewObject->SetVisible(false);
        m_previewObject.reset();
    }
    m_previewItemId = 0;
}

// Hiding empties the object but keeps it for the next item. Showing goes from the item to its
// furniture record and from there to the model.
void MyRoomNoticeDialog_cl::ShowPreviewItem(bool show, int32_t itemId)
{
    MoverPreviewComponent* component = m_preview.GetComponent();
    if (!component || !m_previewObject) return;
    if (!show)
    {
        // ShowPost and ChangeTab hide without asking whether anything is shown, so a repeated hide
        // ends here.
        if (m_previewItemId <= 0) return;
        m_previewObject->SetRequiresDepthTexture(true);
        m_previewObject->SetVisible(false);
        m_previewObject->Release();
        m_previewItemId = 0;
        return;
    }
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables && itemId > 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_Myroom_Furniture* furniture = item ? tables->GetMyroomFurniture(item->furnitureId) : nullptr;
    // Every failed lookup ends here, before the object is touched, so the shown model and
    // m_previewItemId still belong together.
    if (!furniture) return;
    char modelName[kBoardModelNameCapacity + 1] = {};
    WideToMultiByte(modelName, furniture->modelName.c_str());
    // A click on another item of the same post comes here without a hide, so the old model has to
    // be released before the new one is created.
    m_previewObject->Release();
    m_previewObject->Create(static_cast<int32_t>(furniture->visualKind), modelName);
    const float far = FittingPreview::kFarAway;
    m_previewObject->SetPosition(hkvVec3(far, far, far));
    m_previewObject->SetVisible(true);
    m_previewObject->SetRequiresDepthTexture(false);
    m_preview.SetObject(m_previewObject.get(), kPreviewCameraMode);
    // The height can be read only now, after Create has loaded the new model. It is passed on one
    // and a half times: a height of 200 gives 300.
    component->Setup(m_previewObject->GetHeight() * kPreviewHeightFactor, kPreviewCameraMode, furniture, -1.0f);
    component->BeginRender();
    // Set last, so the id names an item whose model has been set up.
    m_previewItemId = itemId;
}

void MyRoomNoticeDialog_cl::OnClickMyroomBoardPostItem(const VOnExternalInterfaceCall& call)
{
    ShowPreviewItem(true, call.Arg(0).GetInt());
}

void MyRoomNoticeDialog_cl::OnOverMyroomBoardPreviewArea(const VOnExternalInterfaceCall& call)
{
    if (m_preview.HasScene()) m_preview.SetPointerOver(call.Arg(0).GetBool());
}

void MyRoomNoticeDialog_cl::OnChangeMyroomBoardPreview(const VOnExternalInterfaceCall& call)
{
    const MoverPreviewComponent* component = m_preview.GetComponent();
    if (!component || !component->GetBatchObject()) return;
    const double control = call.Arg(0).GetNumber();
    // NaN and everything outside 1 to 4 is refused, so 3.7 counts as button 3 but 4.5 does
    // nothing. The button number is passed on as it is, not turned into a key number here.
    if (!(control >= kBoardFirstPreviewButton && control <= kBoardLastPreviewButton)) return;
    m_preview.HoldTurnButton(static_cast<int32_t>(control), call.Arg(1).GetBool());
}

void MyRoomNoticeDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || !IsOpen()) return;
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    const float x = static_cast<float>(mouse.GetX());
    const float y = static_cast<float>(mouse.GetY());
    // The sender decides which type the data object has. The static_casts check nothing, so each
    // has to stay under the comparison with its own sender.
    if (data->m_pSender == &VInputCallbacks::OnMouseButtonUp)
        OnMouseButton(static_cast<VInputMouseButtonDataObject*>(data)->m_iButton, false, x, y);
    else if (data->m_pSender == &VInputCallbacks::OnMouseButtonDown)
        OnMouseButton(static_cast<VInputMouseButtonDataObject*>(data)->m_iButton, true, x, y);
    else if (data->m_pSender == &VInputCallbacks::OnMouseWheel)
        OnMouseWheel(static_cast<float>(static_cast<VInputMouseWheelDataObject*>(data)->m_iDelta));
}

void MyRoomNoticeDialog_cl::OnMouseButton(int32_t button, bool down, float x, float y)
{
    // Asked again although OnHandleCallback has done so, because this method is public and can be
    // called directly.
    if (!IsOpen()) return;
    if (down)
        m_preview.PressButton(button, x, y);
    else
        m_preview.ReleaseButton(button);
}

void MyRoomNoticeDialog_cl::OnMouseWheel(float delta)
{
    if (IsOpen()) m_preview.WheelBy(delta, kPreviewWheelFactor);
}

void MyRoomNoticeDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    if (!m_preview.HasScene()) return;
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    // Only presses, releases and the wheel are listened to, not movement, so the pointer's
    // position has to be handed over at every update for a drag to follow it.
    m_preview.Step(timeDelta, static_cast<float>(mouse.GetX()), static_cast<float>(mouse.GetY()));
}
