// The room's interior (floor, wallpaper and ceiling textures, windows and doors applied to the room scene), its front doors with their animations,
// sounds and blockers, and the flowerpots' plants and growth markers.
#include "GameClient/Manager/CBatchLayer.h"

#include "GameClient/GameObject/EntityAnimation.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/FurnitureCategory.h"
#include "GameClient/Manager/IRoomLayerPanel.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/VisTextureManager_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Physics/vHavokRigidBody.h"

#include <string>
#include <string_view>

namespace
{
constexpr const char* kRoomMesh = "MR_Room_IN";
constexpr const char* kFloorSurface = "MT_Floor";
constexpr const char* kWallpaperSurface = "MT_Wallpaper";
constexpr const char* kCeilingSurface = "MT_Ceiling";
constexpr const char* kFrontDoorPrefix = "FrontDoor_";
constexpr const char* kWindowPrefix = "Normal_Window_";
constexpr const char* kTerraceDoorPrefix = "Normal_TerraceDoor_";
constexpr const char* kNormalPotPrefix = "Flowerpot_Normal_";
constexpr const char* kSpecialPotPrefix = "Flowerpot_Special_";
// Entities are named by letters, so ten means A to J.
constexpr int32_t kEntityLetters = 10;
// Each kind of pot uses the letters A to C. Pot indices 0 to 2 are the normal ones and 3 to 5 the
// special ones.
constexpr int32_t kPotsPerKind = 3;
// Keeps the timer above zero for a door without a matching sequence, so that UpdateDoors still
// finishes its change.
constexpr float kDoorTimerWithoutSequence = 1.0f;
constexpr float kPlantLift = 50.0f;
constexpr uint32_t kHiddenPlantMask = 0;
// The categories that ApplyDefaultInterior fills, in this order.
constexpr uint32_t kInteriorOrder[] = {FurnitureCategory::kFloorMaterial, FurnitureCategory::kWallpaper,
                                       FurnitureCategory::kCeiling,       FurnitureCategory::kWindow,
                                       FurnitureCategory::kFrontDoor,     FurnitureCategory::kTerraceDoor};
constexpr int32_t kNoMarker = -1;

// Both hooks are shared by all layers and start out null. Without a sound player doors change
// silently; without the loaded test the pot displays are not updated.
CBatchLayer::SoundPlayer s_soundPlayer = nullptr;
CBatchLayer::WorldLoadedTest s_worldLoadedTest = nullptr;

VisBaseEntity_cl* NamedEntity(const char* prefix, int32_t letter)
{
    // Letter 0 is A, so "FrontDoor_" with 2 looks for FrontDoor_C.
    const std::string name = std::string(prefix) + static_cast<char>('A' + letter);
    return Vision::Game.SearchEntity(name.c_str());
}

std::string Narrow(const WText<2047>& text)
{
    return OS::Utf16ToUtf8(text.c_str());
}

// Null tells ApplyInterior that the category has no scene entities, and it then does nothing.
const char* EntityPrefixOf(uint32_t category)
{
    switch (category)
    {
    case FurnitureCategory::kWindow: return kWindowPrefix;
    case FurnitureCategory::kFrontDoor: return kFrontDoorPrefix;
    case FurnitureCategory::kTerraceDoor: return kTerraceDoorPrefix;
    default: return nullptr;
    }
}

// The surface of the room mesh that an interior texture goes on; null for the other categories.
const char* SurfaceNameOf(uint32_t category)
{
    switch (category)
    {
    case FurnitureCategory::kFloorMaterial: return kFloorSurface;
    case FurnitureCategory::kWallpaper: return kWallpaperSurface;
    case FurnitureCategory::kCeiling: return kCeilingSurface;
    default: return nullptr;
    }
}

// The texture "<model>.dds" becomes the base texture of the first surface of the room mesh with that name; a
// texture that does not load changes nothing.
void ApplyRoomTexture(const char* surfaceName, const std::string& model)
{
    VisStaticMeshInstance_cl* room = Vision::Game.SearchStaticMeshInstance(kRoomMesh);
    if (!room) return;
    for (int32_t submesh = 0; submesh < room->GetSubmeshCount(); ++submesh)
    {
        VisSurface_cl* surface = room->GetSurface(submesh);
        if (surface->name != surfaceName) continue;
        VSmartPtr<VTextureObject> texture(
            Vision::TextureManager().Load2DTexture(OS::Format("%s.dds", model.c_str()).c_str(), 0));
        if (texture) surface->baseTexture = texture;
        return;
    }
}

// The length of the named sequence of the entity's model, skeletal first, then vertex; 0 without one.
float SequenceLength(const VisBaseEntity_cl& entity, const std::string& name)
{
    const VDynamicMesh* mesh = entity.GetMesh();
    if (!mesh || !entity.GetAnimConfig()) return 0.0f;
    // The kind is the outer loop, so a skeletal sequence in a later set wins over a vertex
    // sequence of the same name in an earlier one.
    for (const VisAnimSequence_cl::Kind kind : {VisAnimSequence_cl::Kind::Skeletal, VisAnimSequence_cl::Kind::Vertex})
        for (int set = 0; set < mesh->GetSequenceSetCount(); ++set)
            for (int index = 0; index < mesh->GetSequenceSet(set)->GetSequenceCount(); ++index)
            {
                const VisAnimSequence_cl* sequence = mesh->GetSequenceSet(set)->GetSequenceAt(index);
                if (sequence->GetKind() == kind && name == sequence->GetName()) return sequence->GetLength();
            }
    return 0.0f;
}

struct PotMarker
{
    // kNoMarker, or the state handed to the head-up display.
    int32_t state;
    float lift;
};

// The marker's state over the pot and how high above the plant it stands, by the growth.
PotMarker MarkerOf(float growth, bool helped)
{
    // The upper bounds are inclusive: growth 30 gives state 0 at lift 30, while 31 gives state 0
    // at lift 75.
    PotMarker marker{kNoMarker, 30.0f};
    if (growth <= 0.0f) return marker;
    if (growth <= 30.0f)
        marker = {0, 30.0f};
    else if (growth <= 100.0f)
        marker = {0, 75.0f};
    else if (growth <= 200.0f)
        marker = {1, 75.0f};
    else if (growth <= 300.0f)
        marker = {2, 75.0f};
    else
        marker = {3, 30.0f};
    // Help lowers states 2 and 3 to 1. Growth 350 gives state 3 at lift 30, or state 1 at lift 75
    // when helped.
    if (marker.state > 1 && helped) marker = {1, 75.0f};
    return marker;
}

// The plant model (1 to 5) the growth passing from the last value asks for; 0 for none, -1 to hide the plant.
int32_t PlantStepOf(float last, float growth, bool helped)
{
    // The highest threshold is tested first, so a jump over several of them gives one step: from 0
    // to 250 the result is 4, or 3 when helped, and not 1.
    if (last <= 300.0f && growth > 300.0f) return helped ? 3 : 5;
    if (last <= 200.0f && growth > 200.0f) return helped ? 3 : 4;
    if (last <= 60.0f && growth > 60.0f) return 3;
    if (last <= 30.0f && growth > 30.0f) return 2;
    if (last <= 0.0f && growth > 0.0f) return 1;
    if (last > 0.0f && growth <= 0.0f) return -1;
    // No threshold was crossed, so the plant on show stays. From 70 to 150 nothing changes.
    return 0;
}
} // namespace

void CBatchLayer::SetSoundPlayer(SoundPlayer player)
{
    s_soundPlayer = player;
}

void CBatchLayer::SetWorldLoadedTest(WorldLoadedTest test)
{
    s_worldLoadedTest = test;
}

// --- Interior ---

void CBatchLayer::ApplyInterior(const tb_Myroom_Furniture* row)
{
    if (!row) return;
    const std::string model = Narrow(row->modelName);
    // Floor, wallpaper and ceiling rows change a texture of the room mesh; window and door rows
    // swap the mesh of named entities. Rows of other categories fall through both and are ignored.
    if (const char* surface = SurfaceNameOf(row->category))
    {
        ApplyRoomTexture(surface, model);
        return;
    }
    const char* prefix = EntityPrefixOf(row->category);
    if (!prefix) return;
    // The entities share the one model; it goes when none of them took it.
    const VSmartPtr<VDynamicMesh> mesh(VDynamicMesh::LoadDynamicMesh(OS::Format("%s.model", model.c_str()).c_str()));
    for (int32_t letter = 0; letter < kEntityLetters; ++letter)
    {
        VisBaseEntity_cl* entity = NamedEntity(prefix, letter);
        // Letters must run without gaps, since the first missing entity ends the search.
        if (!entity) break;
        // An entity that already uses this model is left alone, and so is its current animation.
        if (!mesh || entity->GetMesh() == mesh.GetPtr()) continue;
        entity->SetMesh(mesh.GetPtr());
        // A door that is open needs its open pose started again on the new mesh. SetDoorState
        // would not do it, because it returns early when the state is unchanged.
        if (row->category == FurnitureCategory::kFrontDoor && m_openDoors[static_cast<size_t>(letter)])
            PlayEntityAnimation(entity, Narrow(row->openAnimation).c_str(), false);
    }
}

// Returns the item the room's table row names for this part of the interior. The result is -1
// without a row, for categories placed on the grid and for unknown ones.
int32_t CBatchLayer::GetDefaultItem(uint32_t category) const
{
    if (!m_roomRow || IsGridCategory(category)) return -1;
    switch (category)
    {
    case FurnitureCategory::kFloorMaterial: return static_cast<int32_t>(m_roomRow->defaultFloor);
    case FurnitureCategory::kWallpaper: return static_cast<int32_t>(m_roomRow->defaultWallpaper);
    case FurnitureCategory::kCeiling: return static_cast<int32_t>(m_roomRow->defaultCeiling);
    case FurnitureCategory::kWindow: return static_cast<int32_t>(m_roomRow->defaultWindow);
    case FurnitureCategory::kFrontDoor: return static_cast<int32_t>(m_roomRow->defaultFrontDoor);
    case FurnitureCategory::kTerraceDoor: return static_cast<int32_t>(m_roomRow->defaultTerraceDoor);
    default: return -1;
    }
}

void CBatchLayer::ApplyDefaultInterior()
{
    for (uint32_t category : kInteriorOrder)
    {
        // A placed object of the category takes precedence over the room's default.
        if (FindNextOfCategory(category, nullptr)) continue;
        const int32_t item = GetDefaultItem(category);
        if (item < 0) continue;
        if (const tb_Myroom_Furniture* row = FurnitureOfItem(static_cast<uint32_t>(item))) ApplyInterior(row);
    }
}

// --- Doors ---

void CBatchLayer::SetDoorState(int32_t door, bool open)
{
    if (door < 0 || door >= kDoorCount)
    {
        CDebugLog::GetInstance()->ShowLog(1, "CBatchLayer::SetDoorState invalid door %d", door);
        return;
    }
    // The change runs in two stages. This method starts the moving animation, the sound and the
    // timer; when the time is up, UpdateDoors calls FinishDoorAnimation for the resting pose and
    // the blocker.
    const size_t at = static_cast<size_t>(door);
    const tb_Myroom_Furniture* row = GetFrontDoorRow();
    VisBaseEntity_cl* entity = GetDoorEntity(door);
    // When the row or entity is missing the stored state stays unchanged, so a later call with the
    // same value can still take effect.
    if (m_openDoors[at] == open || !row || !entity) return;
    const std::string animation = Narrow(open ? row->openingAnimation : row->closingAnimation);
    const std::string sound = Narrow(open ? row->doorOpenSound : row->doorCloseSound);
    PlayEntityAnimation(entity, animation.c_str(), false);
    // Sound names of one character or none count as no sound.
    if (sound.size() > 1 && s_soundPlayer) s_soundPlayer(sound.c_str(), entity->GetPosition());
    const float length = SequenceLength(*entity, animation);
    // The timer lasts as long as the animation, so the resting pose follows directly after it. It
    // must be above zero, because UpdateDoors treats zero as idle.
    m_doorTimers[at] = length > 0.0f ? length : kDoorTimerWithoutSequence;
    // The state changes at the start of the movement, so IsDoorOpen reports the new state while
    // the door is still moving and its blocker has not switched yet.
    m_openDoors[at] = open;
}

// Counts the running timers down. A timer of 0.5 with steps of 0.2 goes to 0.3 and 0.1 and
// finishes on the third call.
void CBatchLayer::UpdateDoors(float elapsed)
{
    for (int32_t door = 0; door < kDoorCount; ++door)
    {
        float& timer = m_doorTimers[static_cast<size_t>(door)];
        if (timer <= 0.0f) continue;
        timer -= elapsed;
        if (timer <= 0.0f) FinishDoorAnimation(door);
    }
}

// The door shows its open or closed pose; its blocker stops blocking the open door and blocks the closed one.
void CBatchLayer::FinishDoorAnimation(int32_t door)
{
    const tb_Myroom_Furniture* row = GetFrontDoorRow();
    VisBaseEntity_cl* entity = GetDoorEntity(door);
    if (!row || !entity) return;
    const bool open = m_openDoors[static_cast<size_t>(door)];
    const std::string blockerName = Narrow(row->doorBlockerName);
    // A blocker name that is empty or begins with '0' means the door has none. The test for empty
    // comes first because the second one reads the first character.
    VisBaseEntity_cl* blocker =
        !blockerName.empty() && blockerName[0] != '0' ? Vision::Game.SearchEntity(blockerName.c_str()) : nullptr;
    // The pose below is still played when there is no blocker or it has no rigid body.
    if (vHavokRigidBody* body = blocker ? blocker->GetComponentOfType<vHavokRigidBody>() : nullptr)
        body->SetActive(!open);
    PlayEntityAnimation(entity, Narrow(open ? row->openAnimation : row->closedAnimation).c_str(), false);
    // Clears the remainder below zero and marks the door as idle.
    m_doorTimers[static_cast<size_t>(door)] = 0.0f;
}

// Door numbers out of range count as closed.
bool CBatchLayer::IsDoorOpen(int32_t door) const
{
    return door >= 0 && door < kDoorCount && m_openDoors[static_cast<size_t>(door)];
}

float CBatchLayer::GetDoorTimer(int32_t door) const
{
    // A door number out of range gets this non-zero value, so it does not look like a door at
    // rest.
    if (door < 0 || door >= kDoorCount) return kDoorTimerWithoutSequence;
    return m_doorTimers[static_cast<size_t>(door)];
}

// Returns the door's letter index, or -1 when none is nearer than maximum. A door at exactly that
// distance does not count, and of two equally near doors the lower letter wins. Height is part of
// the distance.
int32_t CBatchLayer::FindNearestDoor(const hkvVec3& position, float maximum) const
{
    int32_t nearest = -1;
    float best = maximum;
    for (int32_t letter = 0; letter < kEntityLetters; ++letter)
    {
        const VisBaseEntity_cl* entity = NamedEntity(kFrontDoorPrefix, letter);
        if (!entity) break;
        const float distance = (entity->GetPosition() - position).getLength();
        if (distance >= best) continue;
        best = distance;
        nearest = letter;
    }
    return nearest;
}

// Looks the entity up by name on each call, so no pointer has to outlive a change of the scene.
VisBaseEntity_cl* CBatchLayer::GetDoorEntity(int32_t door) const
{
    return door >= 0 && door < kDoorCount ? NamedEntity(kFrontDoorPrefix, door) : nullptr;
}

hkvVec3 CBatchLayer::GetDoorPosition(int32_t door) const
{
    const VisBaseEntity_cl* entity = GetDoorEntity(door);
    // The result alone does not tell a missing door from a real position; use GetDoorEntity where
    // that matters.
    return entity ? entity->GetPosition() : hkvVec3();
}

// The placed front door with the lowest serial supplies the animations, sounds and blocker name.
// Without a placed one the room's default is used, and null remains when neither exists.
const tb_Myroom_Furniture* CBatchLayer::GetFrontDoorRow() const
{
    if (const CBatchObject* placed = FindNextOfCategory(FurnitureCategory::kFrontDoor, nullptr))
        if (placed->m_furniture) return placed->m_furniture;
    const int32_t item = GetDefaultItem(FurnitureCategory::kFrontDoor);
    return item < 0 ? nullptr : FurnitureOfItem(static_cast<uint32_t>(item));
}

// --- Flowerpots ---

int32_t CBatchLayer::FindNearestFlowerpot(const hkvVec3& position, float maximum) const
{
    int32_t nearest = -1;
    float best = maximum;
    for (int32_t letter = 0; letter < kPotsPerKind; ++letter)
    {
        const VisBaseEntity_cl* pot = NamedEntity(kNormalPotPrefix, letter);
        if (!pot) break;
        // Normal pots count by the floor distance alone.
        const hkvVec3 at(pot->GetPosition().x, pot->GetPosition().y, position.z);
        const float distance = (at - position).getLength();
        if (distance >= best) continue;
        best = distance;
        nearest = letter;
    }
    // A normal pot in reach wins even if a special one is closer: with maximum 200, a normal pot
    // at 90 is chosen over a special one at 10.
    if (nearest >= 0) return nearest;
    for (int32_t letter = 0; letter < kPotsPerKind; ++letter)
    {
        const VisBaseEntity_cl* pot = NamedEntity(kSpecialPotPrefix, letter);
        if (!pot) break;
        // Special pots are measured with their height included.
        const float distance = (pot->GetPosition() - position).getLength();
        if (distance >= best) continue;
        best = distance;
        nearest = kPotsPerKind + letter;
    }
    return nearest;
}

// Reverses the numbering of FindNearestFlowerpot: index 4 is letter 1 of the special pots,
// Flowerpot_Special_B. Indices below 0 or above 5 give null.
VisBaseEntity_cl* CBatchLayer::GetFlowerpotEntity(int32_t index) const
{
    if (index < 0) return nullptr;
    if (index >= kPotsPerKind) return index < 2 * kPotsPerKind ? NamedEntity(kSpecialPotPrefix, index - kPotsPerKind) : nullptr;
    return NamedEntity(kNormalPotPrefix, index);
}

hkvVec3 CBatchLayer::GetFlowerpotPosition(int32_t index) const
{
    const VisBaseEntity_cl* pot = GetFlowerpotEntity(index);
    return pot ? pot->GetPosition() : hkvVec3();
}

void CBatchLayer::UpdatePotDisplays()
{
    // The displays need the pot entities of the scene, so nothing happens until the world is
    // reported as loaded.
    if (!s_worldLoadedTest || !s_worldLoadedTest()) return;
    const CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    for (size_t n = 0; n < rooms.GetPollenCount(); ++n)
    {
        const STPollenInfo* record = rooms.GetPollenAt(n);
        if (record) UpdatePotDisplay(record->index, rooms.GetPollenGrowth(record->index), record);
    }
}

// Brings one pot's plant model and marker in line with its growth. number counts from 1, while the
// entity index counts from 0.
void CBatchLayer::UpdatePotDisplay(int32_t number, float growth, const STPollenInfo* record)
{
    if (!record) return;
    // Creates the entry on first use, before the checks below, so FindPotDisplay can find a pot
    // whose head-up display was not there yet.
    PotDisplay& display = m_potDisplays[number];
    display.number = number;
    // Returns before lastGrowth is updated, so a threshold crossed without a head-up display still
    // takes effect on a later call.
    if (!PanelHost() || !PanelHost()->HasHeadUpDisplay(m_panel)) return;
    IRoomLayerPanel& hud = *PanelHost();
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Cultivation* cultivation =
        tables ? tables->GetCultivation(static_cast<uint32_t>(record->cultivationItem)) : nullptr;
    if (!cultivation)
    {
        HidePlant(display, number);
        return;
    }
    const bool helped = record->values[1] != 0;
    // Must be worked out before lastGrowth is overwritten, since it depends on the passage from
    // the old value to the new one.
    const int32_t step = PlantStepOf(display.lastGrowth, growth, helped);
    if (step < 0) HidePlant(display, number);
    display.lastGrowth = growth;
    const PotMarker marker = MarkerOf(growth, helped);
    VisBaseEntity_cl* pot = GetFlowerpotEntity(number - 1);
    const hkvVec3 plantAt = pot ? pot->GetPosition() + hkvVec3(0.0f, 0.0f, kPlantLift) : hkvVec3();
    if (pot)
    {
        float x = 0.0f;
        float y = 0.0f;
        float depth = 0.0f;
        const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        // A pot that was out of view in the last frame loses its marker. One that was in view gets
        // it at the screen position of a point above the plant, provided that point can be
        // projected.
        if (!VGamePlugInSceneManager::GetInstance().WasVisibleLastFrame(pot))
            hud.RemoveCultivationTarget(m_panel, number);
        else if (marker.state != kNoMarker && context &&
                 context->Project2D(plantAt + hkvVec3(0.0f, 0.0f, marker.lift), x, y, depth))
        {
            hud.SetCultivationTarget(m_panel, number, x, y, marker.state, record->values[0] != 0, helped);
            display.shown = 1;
        }
    }
    // Steps 1 to 5 pick entries 0 to 4 of the model names. With step 0 the existing plant stays,
    // which avoids creating the entity again on each update.
    if (step > 0) ShowPlant(display, Narrow(cultivation->f11_15[static_cast<size_t>(step - 1)]).c_str(), plantAt);
}

// The former plant is removed first, even a hidden one, so a display has at most one plant entity.
void CBatchLayer::ShowPlant(PotDisplay& display, const char* model, const hkvVec3& at)
{
    if (display.plant) Vision::Game.RemoveEntity(display.plant);
    display.plant =
        Vision::Game.CreateEntity("VisBaseEntity_cl", at, OS::Format("%s.model", model).c_str());
}

void CBatchLayer::HidePlant(PotDisplay& display, int32_t number)
{
    // The plant is hidden but its entity stays with the display, until ShowPlant replaces it or
    // ClearPotDisplays removes it.
    if (display.plant) display.plant->SetVisibleBitmask(kHiddenPlantMask);
    if (PanelHost()) PanelHost()->RemoveCultivationTarget(m_panel, number);
}

// The pointer leads into the map, so it must not be used after ClearPotDisplays.
const CBatchLayer::PotDisplay* CBatchLayer::FindPotDisplay(int32_t number) const
{
    const auto found = m_potDisplays.find(number);
    return found == m_potDisplays.end() ? nullptr : &found->second;
}

// UpdatePotDisplay sets the flag again when it next places a marker; the plants and their growth
// values are kept.
void CBatchLayer::ResetPotDisplayFlags()
{
    for (auto& [number, display] : m_potDisplays)
        display.shown = 0;
}

void CBatchLayer::ClearPotDisplays()
{
    // The entities go before the entries, because the entries hold the pointers needed to remove
    // them.
    for (auto& [number, display] : m_potDisplays)
        if (display.plant) Vision::Game.RemoveEntity(display.plant);
    m_potDisplays.clear();
}
