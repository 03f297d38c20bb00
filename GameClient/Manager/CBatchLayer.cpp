/*
 * Runs furniture placement in a room: it sets up the grid from the room's table row and event
 * boxes, and keeps the placed pieces by serial. BeginPlaceItem fills the pending object, the piece
 * in hand; a left-button release over free cells copies it into the edit object, which becomes the
 * selection, and Escape drops both. PlaceItem puts a piece on the grid under its serial. Update
 * refreshes the room checks every frame, but hover and height only at intervals while the edit
 * visuals are on. The panel host, effect factory and sound player are shared by all layers and may
 * be null.
 */
#include "GameClient/Manager/CBatchLayer.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CBatchCell.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/IRoomLayerPanel.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisObject3D_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"

#include <cmath>

namespace
{
constexpr const char* kCellEffectNormalFile = "FXs\\Common\\EF_Greed_Nomal.vpfx";
constexpr const char* kCellEffectGreenFile = "FXs\\Common\\EF_Greed_Green.vpfx";
constexpr const char* kCellEffectRedFile = "FXs\\Common\\EF_Greed_Red.vpfx";
constexpr float kZeroBoxTolerance = 1e-5f;
constexpr int32_t kReleasedState = 1;

IRoomLayerPanel* s_panelHost = nullptr;
CBatchLayer::EffectFactory s_effectFactory = nullptr;
CBatchLayer::UiSoundPlayer s_uiSoundPlayer = nullptr;
constexpr const char* kGoodsPlacedSound = "Goods_Placed";
constexpr int32_t kPlaceSoundMode = 2;
constexpr int32_t kSelectSoundMode = 3;

void PlayGoodsSound(int32_t mode)
{
    if (s_uiSoundPlayer) s_uiSoundPlayer(kGoodsPlacedSound, mode);
}

// One list serves registering and deregistering, so the two stay paired. Button and key presses
// arrive too, but OnHandleCallback acts on releases alone.
VisCallback_cl* const kInputCallbacks[] = {&VInputCallbacks::OnKeyDown, &VInputCallbacks::OnKeyUp,
                                           &VInputCallbacks::OnMouseButtonUp, &VInputCallbacks::OnMouseButtonDown};

// The event box's position is its centre: at x 100 with a width of 40, the result spans 80 to 120.
// The box's rotation is not applied.
hkvAlignedBBox BoxAround(const VEventBox& box)
{
    const hkvVec3 half = box.GetBox().getSizes() * 0.5f;
    return hkvAlignedBBox(box.GetPosition() - half, box.GetPosition() + half);
}

bool IsZeroPoint(const hkvVec3& point)
{
    return std::fabs(point.x) <= kZeroBoxTolerance && std::fabs(point.y) <= kZeroBoxTolerance &&
           std::fabs(point.z) <= kZeroBoxTolerance;
}

// The input code of a mouse button; 0 for a button without one.
int32_t MouseButtonCode(int32_t button)
{
    if (button < 0 || button >= VMouseButton::kCount) return 0;
    return VMouseButton::kKeyCodes[static_cast<size_t>(button)];
}
} // namespace

// Both working objects are created once here and reused through Release and Reset, so the other
// methods use them without a null check.
CBatchLayer::CBatchLayer(InGamePanel_cl* panel)
    : m_pendingObject(std::make_unique<CBatchObject>()), m_editObject(std::make_unique<CBatchObject>()),
      m_panel(panel)
{
    LoadCellEffects();
    RegisterInput(true);
    m_pendingObject->Reset();
    m_editObject->Reset();
}

CBatchLayer::~CBatchLayer()
{
    // The selection may point at a placed piece, so it is dropped before the pieces are destroyed.
    m_selectedObject = nullptr;
    ClearGrid();
    ClearPotDisplays();
    m_savedObjects.clear();
    m_pickEntities.clear();
    m_placedObjects.clear();
    // The callbacks hold a plain pointer to this layer, which must be gone from them before the
    // layer is.
    RegisterInput(false);
}

void CBatchLayer::SetPanelHost(IRoomLayerPanel* host)
{
    s_panelHost = host;
}

void CBatchLayer::SetEffectFactory(EffectFactory factory)
{
    s_effectFactory = factory;
}

CBatchLayer::EffectFactory CBatchLayer::EffectFactoryOf()
{
    return s_effectFactory;
}

IRoomLayerPanel* CBatchLayer::PanelHost()
{
    return s_panelHost;
}

void CBatchLayer::SetUiSoundPlayer(UiSoundPlayer player)
{
    s_uiSoundPlayer = player;
}

void CBatchLayer::LoadCellEffects()
{
    VisParticleGroupManager_cl& particles = VisParticleGroupManager_cl::GlobalManager();
    m_cellEffectNormal = particles.LoadFromFile(kCellEffectNormalFile);
    m_cellEffectGreen = particles.LoadFromFile(kCellEffectGreenFile);
    m_cellEffectRed = particles.LoadFromFile(kCellEffectRedFile);
}

void CBatchLayer::RegisterInput(bool on)
{
    for (VisCallback_cl* callback : kInputCallbacks)
    {
        if (on)
            callback->RegisterCallback(this);
        else
            callback->DeregisterCallback(this);
    }
}

void CBatchLayer::SetOrigin(const hkvVec3& point)
{
    // The origin lies one unit above the point. Its height also serves as the test height in
    // IsPlayerInArrangeBox and IsInsideGrid.
    m_origin = point + hkvVec3(0.0f, 0.0f, 1.0f);
}

void CBatchLayer::SetupRoom(int32_t roomId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Myroom_Greed* row = tables ? tables->GetMyroomGreed(static_cast<uint32_t>(roomId)) : nullptr;
    // An unknown room returns before anything is changed, so the previous setup stays.
    if (!row) return;
    // Zeroed first, so that a box the scene does not have is recognisable as zero afterwards.
    m_roomBox = m_gridBox = m_arrangeBox = hkvAlignedBBox(hkvVec3(), hkvVec3());
    ReadRoomBoxes(*row);
    SetGridSize(static_cast<int32_t>(row->gridWidth), static_cast<int32_t>(row->gridDepth),
                static_cast<int32_t>(row->gridHeight));
    for (size_t i = 0; i < tb_Myroom_Greed::kCutOutCount; ++i)
    {
        const tb_Myroom_Greed::CutOut cut = row->GetCutOut(i);
        RemoveCells(cut.face, cut.startCell, cut.columns, cut.rows);
    }
    m_gridBox = hkvAlignedBBox(GetGridMin(), GetGridMax());
    // Without a room box in the scene, the grid's own extent stands in. The arrange box has no
    // such fallback and stays at zero.
    if (IsZeroPoint(m_roomBox.m_vMin) && IsZeroPoint(m_roomBox.m_vMax)) m_roomBox = m_gridBox;
    m_roomRow = row;
}

void CBatchLayer::ReadRoomBoxes(const tb_Myroom_Greed& row)
{
    for (VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(kRoomBoxType))
    {
        // Tested apart from the two fixed ids below, so one event box can give the origin and also
        // be the room or arrange box.
        if (static_cast<uint32_t>(box->GetID()) == row.eventBoxId)
        {
            SetOrigin(box->GetPosition());
            m_roomYaw = box->GetRotation().x;
        }
        if (box->GetID() == kRoomBoxId)
            m_roomBox = BoxAround(*box);
        else if (box->GetID() == kArrangeBoxId)
            m_arrangeBox = BoxAround(*box);
    }
}

void CBatchLayer::Update(float elapsed)
{
    // These three run whether or not the player is arranging the room; everything after the check
    // below is for editing.
    UpdatePlayerInRoomBox();
    UpdateDoors(elapsed);
    UpdatePotDisplays();
    if (!m_editVisualsOn) return;
    // Runs every frame, ahead of the hover timer, so the arrange buttons follow the piece
    // smoothly.
    TrackSelection();
    m_hoverTimer -= elapsed;
    if (m_hoverTimer > 0.0f) return;
    UpdateHover();
    // The piece in hand takes precedence over the selection.
    if (HasPending())
        UpdateObjectHeight(m_pendingObject.get());
    else if (m_selectedObject)
        UpdateObjectHeight(m_selectedObject);
    // Set afresh instead of added to, so a long frame leads to one hover pass and not to several
    // in a row.
    m_hoverTimer = kHoverInterval;
}

void CBatchLayer::TrackSelection()
{
    if (!m_selectedObject || !m_selectedObject->HasVisual()) return;
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    // When the position cannot be projected, the panel keeps its last place on the screen, though
    // it is still shown below.
    if (s_panelHost && context && context->Project2D(m_selectedObject->GetPosition(), x, y, depth))
        s_panelHost->SetArrangePosition(m_panel, x, y);
    if (s_panelHost) s_panelHost->SetArrangeVisible(m_panel, true);
}

void CBatchLayer::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!m_inputEnabled || !data) return;
    // The sender decides which type the data is cast to, so each cast has to stay under its own
    // sender check. Key codes are shifted by kKeyInputBase before they reach HandleInput, which
    // takes mouse and key codes through the same parameter.
    if (data->m_pSender == &VInputCallbacks::OnMouseButtonUp)
    {
        // A release over the room inventory belongs to that window and must not also place the
        // piece in hand.
        if (s_panelHost && s_panelHost->IsCursorOnRoomInventory(m_panel)) return;
        const int32_t code = MouseButtonCode(static_cast<VInputMouseButtonDataObject*>(data)->m_iButton);
        if (code != 0) HandleInput(code, kReleasedState);
    }
    else if (data->m_pSender == &VInputCallbacks::OnKeyUp)
        HandleInput(static_cast<VInputKeyDataObject*>(data)->m_iKey + kKeyInputBase, kReleasedState);
}

bool CBatchLayer::HandleInput(int32_t code, int32_t state)
{
    if (state != kReleasedState) return true;
    CBatchObject& pending = *m_pendingObject;
    // If a highlighted cell is not free, nothing happens and the piece stays in hand.
    if (code == kInputLeftButton && HasPending() && AreHighlightedCellsFree(pending.m_width, pending.m_depth) &&
        pending.m_furniture)
    {
        // The order matters: the copy reads the pending object, so that is emptied last.
        BeginEditCopy();
        SelectObject(m_editObject.get());
        CancelPending();
    }
    else if (code == kInputRightButton && !HasPending() && !m_selectedObject)
        PickPlacedObject();
    else if (code == kInputEscape)
        CancelEdit();
    return true;
}

bool CBatchLayer::IsPlayerInArrangeBox() const
{
    hkvVec3 at;
    if (!LocalPlayerView::Position(at)) return false;
    // The player's own height is replaced by the origin's, so jumping or standing on something
    // does not change the result.
    return m_arrangeBox.contains(hkvVec3(at.x, at.y, m_origin.z));
}

void CBatchLayer::UpdatePlayerInRoomBox() const
{
    if (LocalPlayerView::Exists()) CMyRoomMgr::GetInstance().SetArrangeButtonEnabled(IsPlayerInArrangeBox());
}

bool CBatchLayer::IsInsideGrid(const VisObject3D_cl* object) const
{
    if (!object) return false;
    const hkvVec3& at = object->GetPosition();
    // Flattened to the origin's height as well, so only the position in plan decides.
    return m_gridBox.contains(hkvVec3(at.x, at.y, m_origin.z));
}

bool CBatchLayer::CellTouchesPlayer(int32_t cellId) const
{
    const CBatchCell* cell = FindCell(cellId);
    hkvVec3 at;
    if (!cell || !LocalPlayerView::Position(at)) return false;
    const float r = LocalPlayerView::CapsuleRadius();
    const float h = static_cast<float>(m_cellSize) * 0.5f;
    const float z = cell->m_worldPosition.z;
    // The capsule counts as a square in plan, and both boxes share one height so that only x and y
    // matter. With radius 20 and cell size 50, a player at x 0 covers -20 to 20; a cell centred at
    // 40 covers 15 to 65 and touches, one centred at 50 starts at 25 and does not.
    const hkvAlignedBBox playerSquare(hkvVec3(at.x - r, at.y - r, z), hkvVec3(at.x + r, at.y + r, z));
    const hkvVec3& centre = cell->m_worldPosition;
    const hkvAlignedBBox cellSquare(hkvVec3(centre.x - h, centre.y - h, z), hkvVec3(centre.x + h, centre.y + h, z));
    return playerSquare.overlaps(cellSquare);
}

// --- The piece in hand ---

void CBatchLayer::BeginPlaceItem(int64_t serial, uint32_t itemId, int32_t rotation)
{
    const tb_Myroom_Furniture* furniture = FurnitureOfItem(itemId);
    if (!furniture) return;
    // Pieces that do not stand on the grid take their own path, and the pending object is left as
    // it was.
    if (!IsGridCategory(furniture->category))
    {
        BeginPlaceInterior(serial, itemId, furniture->category);
        return;
    }
    CBatchObject& pending = *m_pendingObject;
    // The pending object is reused, so the model of the previous piece goes before a new one is
    // created.
    if (pending.HasVisual()) pending.Release();
    pending.DropRigidBody();
    pending.m_serial = serial;
    pending.m_itemId = itemId;
    pending.m_cellId = 0;
    pending.m_rotation = rotation;
    pending.m_width = static_cast<int32_t>(furniture->footprintWidth);
    pending.m_depth = static_cast<int32_t>(furniture->footprintDepth);
    pending.m_furniture = furniture;
    pending.Create(static_cast<int32_t>(furniture->visualKind), OS::Utf16ToUtf8(furniture->modelName).c_str());
    SetActiveCategory(static_cast<int32_t>(furniture->category));
    // Needs the model's bounding box, so it has to follow Create.
    ComputeOffsets(pending);
    // The serial is already placed when a piece is being moved. Its standing model is positioned
    // with no owner and hidden, so that only the one in hand is seen; CancelEdit shows it again.
    if (CBatchObject* placed = GetBatchObject(serial); placed && placed->HasVisual())
    {
        PositionObject(placed, kNoOwner);
        placed->SetVisible(false);
    }
    SetEditVisuals(true);
    RebuildOccupancy(&pending);
    if (s_panelHost) s_panelHost->ShowMouseCursor(true);
    PlayGoodsSound(kPlaceSoundMode);
}

bool CBatchLayer::AreHighlightedCellsFree(int32_t width, int32_t depth) const
{
    // Fewer highlighted cells than the footprint needs means the piece does not fit: 2 by 3 needs
    // 6, so 5 fail. The product is taken in 64 bits so it cannot overflow.
    if (static_cast<int64_t>(m_highlightedCells.size()) < static_cast<int64_t>(width) * depth) return false;
    for (int32_t id : m_highlightedCells)
    {
        // A cell must be marked free; normal is not enough, and an id without a cell fails too.
        const CBatchCell* cell = FindCell(id);
        if (!cell || cell->m_state != CBatchCell::kFree) return false;
    }
    return true;
}

void CBatchLayer::CancelPending()
{
    // Only the contents go; the object itself stays for the next piece.
    m_pendingObject->Release();
    m_pendingObject->Reset();
}

void CBatchLayer::BeginEditCopy()
{
    const CBatchObject& pending = *m_pendingObject;
    if (!pending.m_furniture) return;
    CBatchObject& copy = *m_editObject;
    copy.Release();
    // Has to carry m_furniture over, as the lines below use it without a check; the test above
    // makes sure the source has one.
    copy.CopyPlacementFrom(pending);
    copy.Create(static_cast<int32_t>(copy.m_furniture->visualKind),
                OS::Utf16ToUtf8(copy.m_furniture->modelName).c_str());
    copy.CreateRigidBody();
    ComputeOffsets(copy);
    PositionObject(&copy, copy.m_serial);
}

void CBatchLayer::SelectObject(CBatchObject* object)
{
    // A non-owning pointer to the edit object or a placed piece. With null or a piece without a
    // model, only this and the cursor change.
    m_selectedObject = object;
    if (object && object->HasVisual())
    {
        if (object->m_furniture) SetActiveCategory(static_cast<int32_t>(object->m_furniture->category));
        SetEditVisuals(true);
        PositionObject(object, object->m_serial);
        TrackSelection();
        CMyRoomMgr::GetInstance().SetPlacing(true);
        PlayGoodsSound(kSelectSoundMode);
    }
    if (s_panelHost) s_panelHost->ShowMouseCursor(true);
}

void CBatchLayer::Deselect()
{
    if (!m_selectedObject) return;
    // The edit object is emptied whatever was selected; the pointer is then cleared so that
    // nothing goes on using an emptied piece.
    m_editObject->Release();
    m_editObject->Reset();
    m_selectedObject = nullptr;
    if (s_panelHost) s_panelHost->SetArrangeVisible(m_panel, false);
}

void CBatchLayer::CancelEdit()
{
    CancelPending();
    Deselect();
    SetEditVisuals(false);
    // Shows every placed piece that has a model, which brings back the one BeginPlaceItem hid
    // without having to remember its serial.
    for (auto& [serial, object] : m_placedObjects)
        if (object->HasVisual()) object->SetVisible(true);
}

// --- Placed pieces ---

void CBatchLayer::PlaceItem(int64_t serial, uint32_t itemId, uint32_t cellId, int32_t rotation)
{
    // Looked up before the map is touched, because the indexing below inserts an entry for a new
    // serial.
    const tb_Myroom_Furniture* furniture = FurnitureOfItem(itemId);
    if (!furniture) return;
    std::unique_ptr<CBatchObject>& slot = m_placedObjects[serial];
    const bool inserted = !slot;
    if (inserted) slot = std::make_unique<CBatchObject>();
    CBatchObject& object = *slot;
    // Another item under the same serial shows its own model.
    if (object.m_itemId != itemId && object.HasVisual())
    {
        // Done while the object still has its model, which Release then takes away.
        RemovePickEntity(object);
        object.Release();
    }
    object.m_serial = serial;
    object.m_itemId = itemId;
    object.m_cellId = cellId;
    object.m_rotation = rotation;
    object.m_width = static_cast<int32_t>(furniture->footprintWidth);
    object.m_depth = static_cast<int32_t>(furniture->footprintDepth);
    object.m_furniture = furniture;
    // Interior pieces keep their entry in the map but get no model here, so the loops that ask for
    // HasVisual pass over them.
    if (!IsGridCategory(furniture->category))
    {
        ApplyInterior(furniture);
        return;
    }
    // The same item sent again for a known serial keeps its model and is only shown and moved.
    const bool madeModel = !object.HasVisual();
    if (madeModel) LayOutNewModel(object);
    if (inserted || madeModel) AddPickEntity(object);
    object.SetVisible(true);
    // Comes last, since a new model gets its offsets in LayOutNewModel first.
    PositionObject(&object, serial);
}

void CBatchLayer::LayOutNewModel(CBatchObject& object)
{
    object.Create(static_cast<int32_t>(object.m_furniture->visualKind),
                  OS::Utf16ToUtf8(object.m_furniture->modelName).c_str());
    object.CreateRigidBody();
    ComputeOffsets(object);
}

void CBatchLayer::ComputeOffsets(CBatchObject& object) const
{
    const hkvAlignedBBox box = object.GetBoundingBox();
    // Without a valid box, the offsets keep their earlier values.
    if (!box.isValid()) return;
    const float c = static_cast<float>(m_cellSize);
    // Half the footprint less half the model, which is the margin that centres it: cell size 50
    // and width 2 give 50, a model 80 wide takes 40, leaving 10 on each side. A model larger than
    // its footprint gives a negative offset.
    object.m_offsetX = c * static_cast<float>(object.m_width) * 0.5f - (box.m_vMax.x - box.m_vMin.x) * 0.5f;
    object.m_offsetY = c * static_cast<float>(object.m_depth) * 0.5f - (box.m_vMax.y - box.m_vMin.y) * 0.5f;
}

CBatchObject* CBatchLayer::GetBatchObject(int64_t serial) const
{
    // The map keeps ownership; the pointer is good only until the piece is removed, as by
    // ClearPlacedObjects.
    const auto found = m_placedObjects.find(serial);
    return found == m_placedObjects.end() ? nullptr : found->second.get();
}

const CBatchObject* CBatchLayer::FindNearestFurniture(const hkvVec3& point, float reach) const
{
    const CBatchObject* nearest = nullptr;
    // Starting from the reach makes it an exclusive limit: a piece exactly that far away is not
    // found.
    float best = reach;
    for (const auto& [serial, object] : m_placedObjects)
    {
        if (!object->m_furniture || !object->HasVisual()) continue;
        const hkvVec3 at = object->GetPosition();
        // A NaN distance would fail the comparison below and be taken as the nearest, so such
        // positions are skipped.
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) continue;
        // Measured roughly to the edge, so large pieces count as nearer: 150 away with a largest
        // edge of 120 gives 90 and beats a piece 100 away with an edge of 10, which gives 95.
        const float distance = (point - at).getLength() - 0.5f * object->GetLargestEdge();
        if (distance >= best) continue;
        best = distance;
        nearest = object.get();
    }
    return nearest;
}

void CBatchLayer::ClearPlacedObjects()
{
    // A selected placed piece is about to be destroyed, so the pointer must go; the edit object is
    // owned separately and can stay selected.
    if (m_selectedObject != m_editObject.get()) m_selectedObject = nullptr;
    m_pickEntities.clear();
    m_placedObjects.clear();
}

bool CBatchLayer::IsCameraFadeObject(const VisBaseEntity_cl* entity) const
{
    // The first piece that owns the entity decides by its table row; an entity that belongs to no
    // placed piece does not fade.
    for (const auto& [serial, object] : m_placedObjects)
        if (object->m_furniture && object->OwnsEntity(entity)) return object->m_furniture->cameraFade != 0;
    return false;
}
