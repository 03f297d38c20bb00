/*
 * Keeps a dressed player model, or a placed object, in a scene that a mover preview component
 * draws into a movie's image. Build or BuildPlain makes the component, SetModel or SetObject fills
 * it, and Step applies the mouse drags and updates it; without a component these last three do
 * nothing. Pressing and releasing mouse buttons only records flags and the last position, which
 * Step later turns into rotation and camera height. The static helpers create, find, hide and
 * dress models through the object manager and the tables, and need no scene.
 */
#include "GameClient/UI/Widgets/FittingPreview.h"

#include <algorithm>
#include <array>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
constexpr const char* kFittingRoomPrefab = "World/Prefabs/Rorevuvir/Cashshop/Cashshop.vprefab";
constexpr const char* kFittingBackdropPrefab = "World/Prefabs/Rorevuvir/Cashshop/CashShop_BG2.vprefab";
// The component's keys that the movie's buttons 1 to 6 hold.
constexpr std::array<int32_t, FittingPreview::kTurnButtons> kFittingButtonKeys = {0, 1, 2, 3, 5, 4};
constexpr int32_t kFittingLeftButton = 0;
constexpr int32_t kFittingRightButton = 1;

hkvVec3 FittingFarAway()
{
    return hkvVec3(FittingPreview::kFarAway, FittingPreview::kFarAway, FittingPreview::kFarAway);
}

float FittingDragStep(float delta)
{
    // A move of 30 in one frame gives 18, while a move of -5 stays -5.
    return std::clamp(delta, -FittingPreview::kMaxDragStep, FittingPreview::kMaxDragStep);
}
} // namespace

FittingPreview::FittingPreview() = default;

FittingPreview::~FittingPreview()
{
    Release();
}

bool FittingPreview::Build(VScaleformMovieInstance* movie, const Scene& scene)
{
    if (m_component) return false;
    m_component = std::make_unique<MoverPreviewComponent>(0, 0);
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const float fovX = context ? context->GetFOVX() : 0.0f;
    const float fovY = context ? context->GetFOVY() : 0.0f;
    m_component->Initialize(movie, scene.textureName, scene.width, scene.height, fovX, fovY, true);
    m_component->LoadPrefab(kFittingRoomPrefab, scene.roomPosition);
    m_component->LoadPrefab(kFittingBackdropPrefab, FittingFarAway());
    // Backgrounds are numbered in the order they load, so 0 is the room once its prefab has
    // loaded.
    m_component->SelectCamera(0);
    return true;
}

void FittingPreview::Release()
{
    // These fields are reset even without a component, so the next build starts with no drag and
    // no model id.
    m_pointerOver = false;
    m_turning = false;
    m_movingCamera = false;
    m_modelId = 0;
    if (!m_component) return;
    // Rendering ends first because EndRender sets back the light grid the component saved; its
    // destructor only drops the reference to that grid.
    m_component->EndRender();
    m_component->SetMover(nullptr, 0, -1.0f);
    m_component.reset();
}

void FittingPreview::SetModel(CPlayer* model, float distanceFactor)
{
    if (!m_component) return;
    m_modelId = model ? model->GetID() : 0;
    m_component->SetMover(model, 0, distanceFactor);
}

// Only the pointer's value is compared: the model it named may be gone.
void FittingPreview::ForgetGoneModel()
{
    // A deleted model makes FindModel return null, and one created anew under the same id has
    // another address; either way the scene drops its pointer. The caller must have checked that
    // the component exists.
    if (m_modelId == 0 || FindModel(m_modelId) == m_component->GetMover()) return;
    m_modelId = 0;
    m_component->SetMover(nullptr, 0, -1.0f);
}

CPlayer* FittingPreview::CreateModel(uint8_t classId, uint32_t objectId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !CObjectMng::FindMyPlayer()) return nullptr;
    CPlayer* model = objects->CreatePlayer(FittingFarAway(), "", classId, objectId, false, 1).GetPtr();
    if (!model) return nullptr;
    // An id that is already known can bring back a model that HideModel hid, so it is shown again
    // here.
    ShowModel(*model);
    model->Display().SetPreviewModel(1);
    model->AddMoverStateFlags(CPlayer::kPreviewStateFlag);
    return model;
}

CPlayer* FittingPreview::FindModel(uint32_t objectId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objectId != 0 ? objects->GetPlayer(objectId) : nullptr;
}

void FittingPreview::HideModel(CPlayer& model)
{
    model.SetVisiblePlayer(false);
    model.SetStatus(kHiddenStatus);
}

// The hidden status goes first: a character that has it stays hidden.
void FittingPreview::ShowModel(CPlayer& model)
{
    model.ClearStatus(kHiddenStatus);
    model.SetVisiblePlayer(true);
}

void FittingPreview::ResetModelMotion(CPlayer& model)
{
    model.ResetMotionState();
    model.StopLoopMotion();
    model.ClearMotion();
}

void FittingPreview::HoldTurnButton(int32_t button, bool pressed)
{
    if (!m_component || button < 1 || button > kTurnButtons) return;
    // Buttons count from 1 and the array from 0: button 5 reads index 4 and holds key 5, which
    // lowers the camera, and button 6 holds key 4, which raises it.
    m_component->SetKeyHeld(kFittingButtonKeys[static_cast<size_t>(button - 1)], pressed);
}

bool FittingPreview::PressButton(int32_t button, float x, float y)
{
    // A press outside the preview changes nothing and answers false, even while the other button
    // is still dragging.
    if (!m_pointerOver) return false;
    if (button == kFittingLeftButton) m_turning = true;
    if (button == kFittingRightButton) m_movingCamera = true;
    // The drag starts from the point of the press, so the first Step does not measure from an
    // older position.
    m_lastX = x;
    m_lastY = y;
    return m_turning || m_movingCamera;
}

void FittingPreview::MarkPointer(float x, float y)
{
    if (!m_pointerOver) return;
    m_lastX = x;
    m_lastY = y;
}

bool FittingPreview::ReleaseButton(int32_t button)
{
    // The pointer is not asked for here, so a drag that ends outside the preview still stops.
    if (button == kFittingLeftButton) m_turning = false;
    if (button == kFittingRightButton) m_movingCamera = false;
    return m_turning || m_movingCamera;
}

void FittingPreview::Wheel(float delta)
{
    // The second argument of Zoom is the distance: a wheel delta of 1 lowers the distance factor
    // by 0.1 and brings the camera nearer.
    if (m_pointerOver && m_component) m_component->Zoom(0.0f, delta * kWheelZoomFactor);
}

void FittingPreview::Step(float frameTime, float mouseX, float mouseY)
{
    if (!m_component) return;
    // This has to come before the drags and the update, since they reach through the component's
    // mover pointer.
    ForgetGoneModel();
    if (m_turning)
    {
        // With a last position of 100 and the mouse at 130, the model turns by 18. The position
        // then becomes 130, so the 12 that were cut off are not made up in the next frame.
        const float step = FittingDragStep(mouseX - m_lastX);
        m_lastX = mouseX;
        m_component->Rotate(step);
    }
    if (m_movingCamera)
    {
        // A full step of 18 changes the camera's height factor by 18 × 0.002 = 0.036.
        const float step = FittingDragStep(mouseY - m_lastY);
        m_lastY = mouseY;
        m_component->Zoom(step, 0.0f);
    }
    m_component->Update(frameTime);
}

const CItem* FittingPreview::WornItem(const CPlayer& player, uint8_t slot)
{
    const CEquipItem* equip = player.GetEquip();
    const CItem* item = equip ? equip->GetEquipItem(slot) : nullptr;
    return item && item->IsValid() ? item : nullptr;
}

uint32_t FittingPreview::LinkedItemId(uint32_t itemId, uint32_t relatedId)
{
    uint32_t resolved = 0;
    return GameTableManager::GetInstance()->ResolveLinkedItemId(itemId, relatedId, resolved) ? resolved : 0;
}

CPlayer* FittingPreview::CreateLookalike(uint8_t classId, uint32_t objectId)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    CPlayer* model = me ? CreateModel(classId, objectId) : nullptr;
    if (!model) return nullptr;
    model->Customize().SetAppearance(me->Customize().GetAppearance(), me->Customize().GetAppearanceOverride());
    ApplyLooks(*model, *me);
    return model;
}

void FittingPreview::ApplyLooks(CPlayer& model, const CMyPlayer& me)
{
    const std::array<int16_t, PlayerCustomize::kKinds>& applied = me.Customize().GetAppearanceOverride();
    // A zero entry means that no look is applied for that kind, and the model keeps what it has.
    for (int32_t kind = 0; kind < PlayerCustomize::kKinds; ++kind)
        if (applied[static_cast<size_t>(kind)] != 0) model.ChangeCustomize(applied[static_cast<size_t>(kind)], kind);
}

std::map<int32_t, CItem> FittingPreview::CollectWornItems()
{
    std::map<int32_t, CItem> items;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const CEquipItem* equip = me ? me->GetEquip() : nullptr;
    if (!equip) return items;
    GameTableManager& tables = *GameTableManager::GetInstance();
    for (int32_t slot = 0; slot < kEquipSlots; ++slot)
    {
        const CItem* item = equip->GetEquipItem(static_cast<uint8_t>(slot));
        if (!item || !item->IsValid() || item->GetHasFakeID() || item->IsSetItem()) continue;
        const tb_Item* row = tables.GetItem(item->GetID());
        const tb_Item_Classify* classify = row ? tables.FindItemClassify(row->Item_Classify) : nullptr;
        // A classification is only looked up once a row was found, so testing it first also covers
        // the read of the row's class.
        if (!classify || row->classId != me->GetClassId()) continue;
        // The map key is the slot the item is worn in, while the item's own type comes from the
        // classification and may differ from it.
        items.emplace(slot, CItem(VGamePlugInSceneManager::GenerateCItemType(classify->SlotType), item->GetID()));
    }
    return items;
}

bool FittingPreview::DressModel(CPlayer& model, const std::map<int32_t, CItem>& items)
{
    model.DetachRenderEffects();
    // All 17 slots are emptied first, weapons included, so nothing from an earlier outfit stays on
    // in a slot the new items leave out.
    for (int32_t slot = 0; slot < kEquipSlots; ++slot)
        DressPart(model, nullptr, static_cast<uint8_t>(slot));
    // Both ways out reattach the render effects, which pairs with the detach at the top.
    if (items.empty())
    {
        model.ReattachRenderEffects();
        return false;
    }
    GameTableManager& tables = *GameTableManager::GetInstance();
    for (int32_t slot = kFirstDressedSlot; slot < kEquipSlots; ++slot)
    {
        const auto found = items.find(slot);
        if (found == items.end()) continue;
        // An item whose id has no table row leaves its slot bare.
        if (const tb_Item* row = tables.GetItem(found->second.GetID()))
            DressPart(model, row, static_cast<uint8_t>(slot));
    }
    model.ReattachRenderEffects();
    return true;
}

void FittingPreview::DressPart(CPlayer& model, const tb_Item* row, uint8_t slot)
{
    if (slot >= kEquipSlots) return;
    if (!row)
    {
        // Taking an item off returns here, so the standing motion is only set when something is
        // put on.
        model.GetDynamicLoadingSet().RemoveEquip(slot);
        return;
    }
    const CItem item(slot, row->id);
    model.EquipChange(&item, 0, slot);
    if (row->subModelId != 0) model.EquipSubModels(row->subModelId, row->id);
    model.ChangeMotion(eMotion_Stand, 1, 1);
}

bool FittingPreview::BuildPlain(VScaleformMovieInstance* movie, const Scene& scene, float fovXReduction)
{
    if (m_component) return false;
    m_component = std::make_unique<MoverPreviewComponent>(0, 0);
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    // The reduction applies only to a real context: 60 degrees less 10 gives 50, but a missing
    // context gives 0 and not -10.
    const float fovX = context ? context->GetFOVX() - fovXReduction : 0.0f;
    const float fovY = context ? context->GetFOVY() : 0.0f;
    m_component->Initialize(movie, scene.textureName, scene.width, scene.height, fovX, fovY, false);
    return true;
}

void FittingPreview::SetObject(CBatchObject* object, int32_t cameraMode)
{
    if (!m_component) return;
    m_modelId = 0;
    // The mover goes first because the component prefers it to a batch object when it looks for
    // its target; one left behind would keep the camera and the turns.
    m_component->SetMover(nullptr, 0, -1.0f);
    m_component->SetBatchObject(object, cameraMode);
}

void FittingPreview::WheelBy(float delta, float factor)
{
    if (m_pointerOver && m_component) m_component->Zoom(0.0f, delta * factor);
}
