// The room's placement grid: its cells, their states and effects, and the room frame they are built in.
#include "GameClient/Manager/CBatchLayer.h"

#include "GameClient/Manager/CBatchCell.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/IRoomLayerPanel.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMathConstants.h"

#include <cmath>

namespace
{
// Offsets up to this length count as the origin itself, which keeps TransformAroundOrigin from
// dividing by zero.
constexpr float kCentredOffset = 1e-6f;
// Tilts the cell effects upright for the walls; the floor uses a roll of 0.
constexpr float kWallRoll = 90.0f;
const hkvVec3 kCellEffectOrientation(0.0f, 1.0f, 0.0f);

// Takes degrees and converts them, because the engine call expects radians.
hkvMat3 FaceRotation(float rollDegrees, float yawDegrees)
{
    return hkvEulerUtil::ConvertEulerToMat3_Rad(rollDegrees * hkvMath::kDegreesToRadians, 0.0f,
                                                yawDegrees * hkvMath::kDegreesToRadians);
}

bool IsValidVector(const hkvVec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void ShowEffect(const VSmartPtr<VisParticleEffect_cl>& effect, bool visible)
{
    // Effects may be missing, since AddCell leaves a slot empty when there is no file or no
    // instance could be made.
    if (effect) effect->SetVisible(visible);
}
} // namespace

// Measures the cell effect, derives the scale that makes one particle fill a cell, and then builds
// the cells. The scale must be set first because AddCell applies it to the effects it creates.
void CBatchLayer::SetGridSize(int32_t width, int32_t depth, int32_t height)
{
    m_gridWidth = width;
    m_gridDepth = depth;
    m_gridHeight = height;
    if (m_cellEffectNormal)
    {
        VSmartPtr<VisParticleEffect_cl> probe(
            CreateParticleEffect(m_cellEffectNormal, m_origin, kCellEffectOrientation, 0, false, false));
        if (probe && probe->GetParticleGroupCount() > 0 && probe->GetParticleGroup(0))
        {
            const float size = probe->GetParticleGroup(0)->GetParticleSize();
            const float factor = probe->GetParticleGroup(0)->GetSizeFactor();
            // With cell size 50, particle size 20 and factor 1.25, the effect measures 25 and the
            // scale becomes 2. A product of 0 would divide by zero, so the former scale stays in
            // that case.
            if (size * factor > 0.0f) m_effectScale = static_cast<float>(m_cellSize) / (size * factor);
        }
        if (probe)
        {
            // The probe was created for its measurements alone, so it is hidden and told to finish
            // and remove itself.
            probe->SetVisible(false);
            probe->SetRemoveWhenFinished(true);
            probe->SetFinished();
        }
    }
    BuildGrid();
}

// Lays the five faces around m_origin in the unturned room frame. The yaw enters through the
// effect rotations here and the world positions in AddCell, so local positions stay aligned with
// x, y and z.
void CBatchLayer::BuildGrid()
{
    const float c = static_cast<float>(m_cellSize);
    const float halfWidth = static_cast<float>(m_gridWidth) * c * 0.5f;
    const float halfDepth = static_cast<float>(m_gridDepth) * c * 0.5f;
    const hkvVec3& o = m_origin;
    const hkvMat3 floor = FaceRotation(0.0f, 180.0f - m_roomYaw);
    const hkvMat3 lowHighY = FaceRotation(kWallRoll, 180.0f - m_roomYaw);
    const hkvMat3 lowHighX = FaceRotation(kWallRoll, 270.0f - m_roomYaw);
    // The grid is centred on the origin. With 10 columns of size 50, the half width is 250, the
    // first centre lies at -225 and the last at +225.
    BuildFace(0, hkvVec3(o.x - halfWidth + c / 2, o.y - halfDepth + c / 2, o.z), m_gridDepth, m_gridWidth, floor,
              false);
    // A wall lies on the edge of the floor area, so it gets no half-cell inset across its own
    // plane; its lowest row is centred half a cell above the floor.
    BuildFace(1, hkvVec3(o.x - halfWidth + c / 2, o.y - halfDepth, o.z + c / 2), m_gridHeight, m_gridWidth, lowHighY,
              false);
    BuildFace(2, hkvVec3(o.x - halfWidth + c / 2, o.y + halfDepth, o.z + c / 2), m_gridHeight, m_gridWidth, lowHighY,
              false);
    // Faces 3 and 4 have m_gridDepth columns, and their effects are turned 90 degrees further than
    // those of faces 1 and 2.
    BuildFace(3, hkvVec3(o.x - halfWidth, o.y - halfDepth + c / 2, o.z + c / 2), m_gridHeight, m_gridDepth, lowHighX,
              true);
    BuildFace(4, hkvVec3(o.x + halfWidth, o.y - halfDepth + c / 2, o.z + c / 2), m_gridHeight, m_gridDepth, lowHighX,
              true);
}

// Rows run along y on the floor and upward on the walls; columns along x, or along y on faces 3 and 4.
void CBatchLayer::BuildFace(int32_t face, const hkvVec3& firstCentre, int32_t rows, int32_t columns,
                            const hkvMat3& rotation, bool columnsAlongY)
{
    m_faceOrigins[static_cast<size_t>(face)] = firstCentre;
    const float c = static_cast<float>(m_cellSize);
    for (int32_t r = 0; r < rows; ++r)
    {
        for (int32_t k = 0; k < columns; ++k)
        {
            hkvVec3 at = firstCentre;
            if (columnsAlongY)
                at.y += c * static_cast<float>(k);
            else
                at.x += c * static_cast<float>(k);
            if (face == 0)
                at.y += c * static_cast<float>(r);
            else
                at.z += c * static_cast<float>(r);
            // Row 2, column 5 of a face with 8 columns gets the offset 2 * 8 + 5 = 21 within its
            // face. Rows times columns must not exceed kFaceCellRange, or the ids would run into
            // the next face.
            AddCell(face * kFaceCellRange + r * columns + k, at, rotation);
        }
    }
}

void CBatchLayer::AddCell(int32_t cellId, const hkvVec3& localPosition, const hkvMat3& faceRotation)
{
    // An existing cell keeps its position and effects, so building again with another size or cell
    // size does not change it; ClearGrid has to come first for that.
    if (m_cells.count(cellId)) return;
    auto cell = std::make_unique<CBatchCell>();
    cell->m_cellId = cellId;
    // Placement and heights work with the local position; the world position is for the effects.
    cell->m_localPosition = localPosition;
    cell->m_worldPosition = TransformAroundOrigin(localPosition, false);
    const std::pair<VisParticleEffectFile_cl*, VSmartPtr<VisParticleEffect_cl>*> effects[] = {
        {m_cellEffectNormal, &cell->m_normalEffect},
        {m_cellEffectGreen, &cell->m_greenEffect},
        {m_cellEffectRed, &cell->m_redEffect}};
    for (const auto& [file, slot] : effects)
    {
        if (!file) continue;
        VisParticleEffect_cl* effect =
            file->CreateParticleEffectInstance(cell->m_worldPosition, kCellEffectOrientation, 0, 0);
        if (!effect) continue;
        effect->SetScaling(m_effectScale);
        effect->SetVisible(false);
        effect->SetRotationMatrix(faceRotation);
        // The effects are shown and hidden repeatedly while the cell lives, so they must not
        // remove themselves when they finish.
        effect->SetRemoveWhenFinished(false);
        *slot = effect;
    }
    m_cells.emplace(cellId, std::move(cell));
}

CBatchCell* CBatchLayer::FindCell(int32_t cellId) const
{
    const auto found = m_cells.find(cellId);
    return found == m_cells.end() ? nullptr : found->second.get();
}

void CBatchLayer::RemoveCell(int32_t cellId)
{
    m_cells.erase(cellId);
}

// startCell counts within the face, and the face's base is added here. On face 3 with m_gridDepth
// 8, start 10 with 2 columns and 2 rows removes offsets 10, 11, 18 and 19. Faces outside 1 to 4
// are treated as the floor, and ids without a cell are passed over.
void CBatchLayer::RemoveCells(int32_t face, int32_t startCell, int32_t columns, int32_t rows)
{
    const bool wall = face >= 1 && face <= 4;
    const int32_t base = wall ? face * kFaceCellRange : 0;
    const int32_t stride = face == 3 || face == 4 ? m_gridDepth : m_gridWidth;
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < columns; ++column)
            RemoveCell(startCell + base + row * stride + column);
}

void CBatchLayer::ClearGrid()
{
    // The highlighted cells are forgotten together with the cells themselves.
    m_highlightedCells.clear();
    m_cells.clear();
}

// Returns a copy, so a caller can remove cells while it walks the list.
std::vector<int32_t> CBatchLayer::GetCellIds() const
{
    std::vector<int32_t> ids;
    ids.reserve(m_cells.size());
    for (const auto& [id, cell] : m_cells)
        ids.push_back(id);
    return ids;
}

// Returns the state that was really applied, which is kBlocked when the cell conflicts and force
// is off. An id without a cell also reports kBlocked.
int32_t CBatchLayer::SetCellState(int32_t cellId, int32_t state, bool force)
{
    CBatchCell* cell = FindCell(cellId);
    if (!cell) return CBatchCell::kBlocked;
    const int32_t result = !force && ConflictsOnCell(cellId) ? CBatchCell::kBlocked : state;
    SetCellEffectState(*cell, result);
    return result;
}

// Walks through the other pieces that cover this cell. Overlaps compares whole footprints, so a
// conflict elsewhere between the same two pieces marks this cell too. The player is tested last.
bool CBatchLayer::ConflictsOnCell(int32_t cellId) const
{
    const CBatchObject* pending = m_pendingObject.get();
    for (const CBatchObject* other = FindObjectOnCell(cellId, pending, nullptr); other;
         other = FindObjectOnCell(cellId, pending, other))
    {
        if (Overlaps(pending, other) != 0) return true;
    }
    return CellTouchesPlayer(cellId);
}

void CBatchLayer::SetCellEffectState(CBatchCell& cell, int32_t state)
{
    // An unchanged state returns without touching the effects.
    if (cell.m_state == state) return;
    cell.m_state = state;
    RefreshCellEffect(cell.m_cellId);
}

void CBatchLayer::RefreshCellEffect(int32_t cellId)
{
    const CBatchCell* cell = FindCell(cellId);
    // While the edit visuals are off the state is stored but not drawn. A cell needs its three
    // effects before any of them is switched.
    if (!m_editVisualsOn || !cell || !cell->m_normalEffect || !cell->m_greenEffect || !cell->m_redEffect) return;
    // Hiding the three first means that at most one shows afterwards, and that a cell outside the
    // active range ends up dark.
    ShowEffect(cell->m_normalEffect, false);
    ShowEffect(cell->m_greenEffect, false);
    ShowEffect(cell->m_redEffect, false);
    if (cellId < m_activeCellMin || cellId > m_activeCellMax) return;
    if (cell->m_state == CBatchCell::kNormal) ShowEffect(cell->m_normalEffect, true);
    if (cell->m_state == CBatchCell::kFree) ShowEffect(cell->m_greenEffect, true);
    if (cell->m_state == CBatchCell::kBlocked) ShowEffect(cell->m_redEffect, true);
}

void CBatchLayer::HideAllCells()
{
    for (auto& [id, cell] : m_cells)
    {
        // The state is reset before the effects are hidden, because the change can itself show the
        // normal effect while the edit visuals are on.
        SetCellState(id, CBatchCell::kNormal, true);
        ShowEffect(cell->m_normalEffect, false);
        ShowEffect(cell->m_greenEffect, false);
        ShowEffect(cell->m_redEffect, false);
    }
}

// Categories 2 and 9 activate the wall cells, 1 and 8 the floor cells. Another category is stored
// but leaves the cell range as it was.
void CBatchLayer::SetActiveCategory(int32_t category)
{
    m_activeCategory = category;
    if (category == 2 || category == 9)
    {
        m_activeCellMin = kFaceCellRange;
        m_activeCellMax = 5 * kFaceCellRange;
    }
    else if (category == 1 || category == 8)
    {
        m_activeCellMin = 0;
        m_activeCellMax = kFaceCellRange - 1;
    }
}

void CBatchLayer::SetEditVisuals(bool on)
{
    m_highlightedCells.clear();
    // Resets the cells to normal, so the normal effect shown next agrees with their state.
    HideAllCells();
    for (auto& [id, cell] : m_cells)
        ShowEffect(cell->m_normalEffect, on && id >= m_activeCellMin && id <= m_activeCellMax);
    CMyRoomMgr& room = CMyRoomMgr::GetInstance();
    if (on)
    {
        // Passing the piece's serial as owner makes PositionObject align and move the visual.
        for (auto& [serial, object] : m_placedObjects)
            PositionObject(object.get(), serial);
        if (room.IsInRoom() && room.IsEditMode() && !room.IsPlacing())
        {
            if (IRoomLayerPanel* host = PanelHost()) host->ToggleRoomInventory(m_panel);
            room.SetPlacing(false);
        }
    }
    else
    {
        // Leaving edit mode drops the pending piece and the selection.
        CancelPending();
        Deselect();
        if (room.IsInRoom() && room.IsEditMode() && room.IsPlacing()) room.SetPlacing(false);
    }
    // Set last, so the calls above still see the former value; that is why the normal effects are
    // switched directly and not through RefreshCellEffect.
    m_editVisualsOn = on;
}

// The outer corner of the floor area, half a cell beyond the first cell's centre, in the unturned
// room frame. GetGridMax has the same z, so the two span the floor and not the room's height.
hkvVec3 CBatchLayer::GetGridMin() const
{
    const float c = static_cast<float>(m_cellSize);
    return m_origin - hkvVec3(c * static_cast<float>(m_gridWidth) / 2, c * static_cast<float>(m_gridDepth) / 2, 0.0f);
}

hkvVec3 CBatchLayer::GetGridMax() const
{
    const float c = static_cast<float>(m_cellSize);
    return m_origin + hkvVec3(c * static_cast<float>(m_gridWidth) / 2, c * static_cast<float>(m_gridDepth) / 2, 0.0f);
}

// Turns a point around the vertical axis through the origin: forward goes from the room frame to
// the world, inverse goes back. Points at the origin or with non-finite offsets come back
// unchanged.
hkvVec3 CBatchLayer::TransformAroundOrigin(const hkvVec3& point, bool inverse) const
{
    const hkvVec3 offset = point - m_origin;
    const float length = offset.getLength();
    if (length <= kCentredOffset || !IsValidVector(offset)) return point;
    hkvMat3 yaw;
    yaw.setRotationMatrixZ(inverse ? -m_roomYaw : m_roomYaw);
    // The offset is turned at unit length and then scaled back. Transposing a rotation matrix
    // inverts it, so both directions apply the opposite of the angle set above and undo each
    // other.
    return m_origin + (yaw.getTransposed() * (offset * (1.0f / length))) * length;
}

VisParticleEffect_cl* CBatchLayer::CreateParticleEffect(VisParticleEffectFile_cl* file, const hkvVec3& position,
                                                        const hkvVec3& orientation, uint32_t creationArgument,
                                                        bool distanceCheck, bool countCheck)
{
    EffectFactory factory = EffectFactoryOf();
    // Without a factory the result is null, and SetGridSize then keeps its former scale.
    return factory ? factory(file, position, orientation, creationArgument, distanceCheck, countCheck) : nullptr;
}
