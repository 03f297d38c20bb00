#pragma once
// The furnishing layer of a personal room. The play scene creates it for the room and deletes it with the
// scene. It owns every placed piece (by server serial, in signed serial order), the piece that follows the
// mouse while one is being placed and its put-down copy, and the placement grid: square cells on the floor
// (face 0) and on the four walls (faces 1 and 2 at the low and high y side, 3 and 4 at the low and high x side),
// built in the room's own frame around its origin and turned into the world by the room's yaw. A cell id is
// face x 1,000,000 + row x stride + column; the stride is the grid width on faces 0 to 2 and the grid depth on
// faces 3 and 4. Every cell carries three effects (normal, green, red) that show while an item is placed.
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CBatchCell;
class CBatchObject;
class IRoomLayerPanel;
class InGamePanel_cl;
class VisBaseEntity_cl;
class VisObject3D_cl;
class VisParticleEffect_cl;
class VisParticleEffectFile_cl;
struct STMyRoomItemInfo;
struct STPollenInfo;
struct tb_Myroom_Furniture;
struct tb_Myroom_Greed;

class CBatchLayer : public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kFaceCellRange = 1000000;
    static constexpr int32_t kLastWallCell = 5 * kFaceCellRange - 1;
    static constexpr int32_t kNoFace = -1;
    // The item category of an item without an item or furniture row.
    static constexpr uint32_t kNoCategory = 255;
    // Input codes: mouse buttons are 100 (left), 102 (right), 101, 106, 107; a released key is its code + 127.
    static constexpr int32_t kInputLeftButton = 100;
    static constexpr int32_t kInputRightButton = 102;
    static constexpr int32_t kKeyInputBase = 127;
    static constexpr int32_t kInputEscape = kKeyInputBase + 27;
    static constexpr float kHoverInterval = 0.05f;
    static constexpr uint32_t kRoomBoxType = 6;
    static constexpr int32_t kRoomBoxId = 9001;
    static constexpr int32_t kArrangeBoxId = 9002;

    explicit CBatchLayer(InGamePanel_cl* panel);
    ~CBatchLayer() override;
    CBatchLayer(const CBatchLayer&) = delete;
    CBatchLayer& operator=(const CBatchLayer&) = delete;

    // What the layer asks of the in-game panel; start-up installs it, null leaves those steps out.
    static void SetPanelHost(IRoomLayerPanel* host);
    // The program's checked effect creation (detail, refusals, fading), which start-up installs.
    using EffectFactory = VisParticleEffect_cl* (*)(VisParticleEffectFile_cl* file, const hkvVec3& position,
                                                    const hkvVec3& orientation, uint32_t creationArgument,
                                                    bool distanceCheck, bool countCheck);
    static void SetEffectFactory(EffectFactory factory);
    // The program's 3D sound of the room (its doors), its UI sound (the goods), and its world-loaded test, which start-up installs; without
    // them the doors are silent and the flowerpots show nothing.
    using SoundPlayer = void (*)(const char* eventName, const hkvVec3& position);
    static void SetSoundPlayer(SoundPlayer player);
    using UiSoundPlayer = void (*)(const char* name, int32_t mode);
    static void SetUiSoundPlayer(UiSoundPlayer player);
    using WorldLoadedTest = bool (*)();
    static void SetWorldLoadedTest(WorldLoadedTest test);

    // --- Room set-up and frame ---
    // The room centre, raised by 1 so that the floor cells lie just above the floor.
    void SetOrigin(const hkvVec3& point);
    // The room type's origin, yaw and boxes from the scene's room event boxes (type 6), then its grid with the
    // cut-outs; a room type without a row leaves the room without grid and boxes.
    void SetupRoom(int32_t roomId);
    // Once per frame from the play scene: the arrange button test, the doors and flowerpots, and while the edit
    // visuals are on the arrange menu beside the selection and, every 0.05 s, the hover and the stacking height
    // of the piece in hand.
    void Update(float elapsed);
    // The input callbacks (key and mouse button up and down); nothing unless input is enabled.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    // Acts on released inputs (state 1): 100 puts the piece in hand down, 154 (escape) cancels the editing.
    // Always reports the input handled.
    bool HandleInput(int32_t code, int32_t state);
    void SetInputEnabled(bool enabled) { m_inputEnabled = enabled; }
    bool IsInputEnabled() const { return m_inputEnabled; }

    // --- The grid ---
    // Stores the counts, sizes the cell effects to one cell and builds the grid.
    void SetGridSize(int32_t width, int32_t depth, int32_t height);
    void BuildGrid();
    // A new cell at the grid-space position (kept when the id is already there) with its three effects turned
    // by the face's rotation.
    void AddCell(int32_t cellId, const hkvVec3& localPosition, const hkvMat3& faceRotation);
    CBatchCell* FindCell(int32_t cellId) const;
    void RemoveCell(int32_t cellId);
    // Removes rows x columns cells from the start cell of the face (any face but 1 to 4 counts as the floor).
    void RemoveCells(int32_t face, int32_t startCell, int32_t columns, int32_t rows);
    void ClearGrid();
    // The state the cell ends with: forced, the state asked; else blocked (2) when a placed piece conflicts with
    // the one in hand or the cell touches the local player; 2 when there is no such cell.
    int32_t SetCellState(int32_t cellId, int32_t state, bool force);
    // Shows the cell's effect of its state while the edit visuals are on and the cell is of the active range.
    void RefreshCellEffect(int32_t cellId);
    void HideAllCells();
    // The category of the piece in hand; wall categories use the wall cells, floor categories the floor's.
    void SetActiveCategory(int32_t category);
    void SetEditVisuals(bool on);
    bool AreEditVisualsOn() const { return m_editVisualsOn; }
    // The floor grid's corners in grid space.
    hkvVec3 GetGridMin() const;
    hkvVec3 GetGridMax() const;
    // Turns the point about the vertical axis through the origin by the room yaw (inverse: back).
    hkvVec3 TransformAroundOrigin(const hkvVec3& point, bool inverse) const;
    bool CellTouchesPlayer(int32_t cellId) const;
    // Whether the local player stands in the room's arrange box (event box 9002); false without one.
    bool IsPlayerInArrangeBox() const;
    // The room menu's arrange button is on exactly while the local player stands in the arrange box.
    void UpdatePlayerInRoomBox() const;
    // Whether the object stands over the floor grid.
    bool IsInsideGrid(const VisObject3D_cl* object) const;
    // The layer's one road to an effect instance: detail by camera distance, optional refusal beyond the
    // visibility distance or past 1,000 particle groups, fading tuned to the visibility distance.
    static VisParticleEffect_cl* CreateParticleEffect(VisParticleEffectFile_cl* file, const hkvVec3& position,
                                                      const hkvVec3& orientation, uint32_t creationArgument,
                                                      bool distanceCheck, bool countCheck);

    // --- Fitting rules ---
    static bool IsGridCategory(uint32_t category);
    static uint32_t GetItemCategory(uint32_t itemId);
    // The cells the object covers, lowest first for a footprint at rotation 0; none above the wall range.
    std::vector<int32_t> GetFootprint(const CBatchObject& object) const;
    // The first placed piece of the category after the previous one (from the start when null).
    CBatchObject* FindNextOfCategory(uint32_t category, const CBatchObject* previous) const;
    // Stands the object on its anchor cell, pushed toward the walls it touches; an owner of kNoOwner only hides
    // the model of a piece being moved.
    static constexpr int64_t kNoOwner = -1;
    void PositionObject(CBatchObject* object, int64_t owner);
    void RebuildOccupancy(const CBatchObject* object);
    void MarkCells(const CBatchObject& object, int64_t serial);
    // Lifts a piece that stands on supporting furniture to the highest top it fits on.
    void UpdateObjectHeight(CBatchObject* object);
    void RelayoutHeights();
    // 1 when the two pieces conflict, 0 when they may share their cells.
    int32_t Overlaps(const CBatchObject* object, const CBatchObject* other) const;
    // The next placed piece after the previous result that covers the cell, skipping the excluded piece and any
    // piece of its serial.
    CBatchObject* FindObjectOnCell(int32_t cellId, const CBatchObject* excluded, const CBatchObject* previous) const;
    bool CanPlace(const CBatchObject* object);

    // --- The piece in hand ---
    // Starts placing a grid item: it follows the mouse with its model and the grid shows. An interior item
    // replaces the room's item of its kind: the placed ones are removed on the server and the new one is added
    // once they are gone. Items without their rows start nothing.
    void BeginPlaceItem(int64_t serial, uint32_t itemId, int32_t rotation);
    // BeginPlaceItem, and for a grid item one hover at once.
    void PreviewItem(int64_t serial, uint32_t itemId, int32_t rotation);
    // Moves the piece in hand to where the mouse points on the floor (or the walls for wall pieces) and lights
    // the cells under it: green when its whole footprint is there and free, red otherwise.
    void UpdateHover();
    // The hover along a world segment (the camera's through the mouse); the face hit, kNoFace for none.
    int32_t HoverAlong(const hkvVec3& worldStart, const hkvVec3& worldEnd);
    // Half the footprint's size on the face's plane, 10 across it.
    hkvVec3 GetHalfExtents(const CBatchObject& object, int32_t face) const;
    // Right click: the placed piece under the mouse is selected for its arrange menu.
    void PickPlacedObject();
    // The arrange menu's buttons: 0 turn clockwise, 1 move again, 2 confirm, 3 remove, 4 turn counter-clockwise.
    void OnArrangeMenu(int32_t action);
    // A floor piece turns a quarter about its footprint's centre, kept inside the grid.
    void RotateSelected(bool counterClockwise);
    // Whether at least width x depth cells are highlighted and every one of them is free.
    bool AreHighlightedCellsFree(int32_t width, int32_t depth) const;
    void CancelPending();
    void BeginEditCopy();
    void SelectObject(CBatchObject* object);
    void Deselect();
    void CancelEdit();
    // Whether an item is in hand (the pending object carries a serial).
    bool HasPending() const;
    CBatchObject& GetPendingObject() { return *m_pendingObject; }
    const CBatchObject& GetPendingObject() const { return *m_pendingObject; }
    CBatchObject& GetEditObject() { return *m_editObject; }
    CBatchObject* GetSelectedObject() const { return m_selectedObject; }
    // The cells under the piece in hand, as the hover found them.
    void SetHighlightedCells(std::vector<int32_t> cells) { m_highlightedCells = std::move(cells); }
    const std::vector<int32_t>& GetHighlightedCells() const { return m_highlightedCells; }

    // --- Placed pieces ---
    // Shows a placed item: the object of the serial takes the item, its cell, its rotation, its footprint and
    // its furniture row (a new one is added), and a piece that stands on the room grid gets its model and body
    // when it has none and is laid out. An item without its item or furniture row places nothing.
    void PlaceItem(int64_t serial, uint32_t itemId, uint32_t cellId, int32_t rotation);
    // The placed object of the serial; null when none.
    CBatchObject* GetBatchObject(int64_t serial) const;
    size_t GetPlacedObjectCount() const { return m_placedObjects.size(); }
    // The placed piece with a model and a furniture row nearest the point, measured to its box (the distance less
    // half its longest edge), when that is below the reach; pieces at no finite place are passed over; null when
    // none.
    const CBatchObject* FindNearestFurniture(const hkvVec3& point, float reach) const;
    // Deletes every placed object with its model.
    void ClearPlacedObjects();
    // Whether the entity belongs to a placed piece whose furniture row asks the camera to fade it: the first
    // placed object (in serial order) that owns the entity and has a furniture row decides; false when none.
    bool IsCameraFadeObject(const VisBaseEntity_cl* entity) const;

    // --- The saved and the placed view ---
    // A piece as the server holds it: saved, and placed the same.
    void SetPlacement(int64_t serial, uint32_t itemId, uint32_t cellId, int32_t rotation);
    // An add record of this edit: a placed piece takes it (marked moved when its cell or rotation changed), a new
    // one is placed; either is shown and laid out.
    void ApplyItemAdd(const STMyRoomItemInfo& record);
    // The piece of the serial leaves the room with its model; nothing for an unknown serial.
    void RemoveItem(int64_t serial);
    // The edit's end was accepted: the saved view becomes the placed one.
    void CommitPlacement();
    CBatchObject* FindSavedObject(int64_t serial) const;
    size_t GetSavedObjectCount() const { return m_savedObjects.size(); }
    // The serials of the saved view (or the placed one), in serial order.
    std::vector<int64_t> GetPlacedSerials(bool saved) const;
    void ClearSavedObjects();
    // The entities the mouse can pick: the main entities of the placed pieces.
    const std::vector<VisBaseEntity_cl*>& GetPickEntities() const { return m_pickEntities; }

    // ---- what the room messages ask of the layer ----
    // The room camera of furnishing as the room set-up gives it: it keeps within the room box (its low and its
    // high corner), turns about the room's centre and starts at the room's yaw.
    struct EditCamera
    {
        hkvVec3 eye;
        hkvVec3 lookAt;
        hkvVec3 centre;
        float value = 0.0f;
    };
    EditCamera GetEditCamera() const { return {m_roomBox.m_vMin, m_roomBox.m_vMax, m_origin, m_roomYaw}; }
    // The end of furnishing goes to the server with the pieces that moved: saved pieces at another cell or
    // rotation, and pieces of this edit that moved after they were added.
    void SendEditEnd();

    // --- Interior, doors and flowerpots ---
    // Puts an interior item on the room: a floor, wallpaper or ceiling texture on the room mesh's surface, or
    // the model of its windows, front doors or terrace doors.
    void ApplyInterior(const tb_Myroom_Furniture* row);
    // The room type's default item of an interior category; -1 for a grid category, another one or no room row.
    int32_t GetDefaultItem(uint32_t category) const;
    // Every interior kind without a placed item gets the room's default one.
    void ApplyDefaultInterior();
    // Doors 0 to 9 of the room ("FrontDoor_A" to "FrontDoor_J"): the door plays its opening or closing
    // animation and sound; when the animation ends its blocker follows (UpdateDoors).
    static constexpr int32_t kDoorCount = 10;
    void SetDoorState(int32_t door, bool open);
    void UpdateDoors(float elapsed);
    bool IsDoorOpen(int32_t door) const;
    // The seconds left of the door's running animation; 1 for a number outside 0 to 9.
    float GetDoorTimer(int32_t door) const;
    int32_t FindNearestDoor(const hkvVec3& position, float maximum) const;
    VisBaseEntity_cl* GetDoorEntity(int32_t door) const;
    hkvVec3 GetDoorPosition(int32_t door) const;
    // The furniture row of the placed front door, else of the room's default one; null without either.
    const tb_Myroom_Furniture* GetFrontDoorRow() const;
    // Flowerpots 0 to 2 are "Flowerpot_Normal_A" to "_C", 3 to 5 "Flowerpot_Special_A" to "_C".
    int32_t FindNearestFlowerpot(const hkvVec3& position, float maximum) const;
    VisBaseEntity_cl* GetFlowerpotEntity(int32_t index) const;
    hkvVec3 GetFlowerpotPosition(int32_t index) const;
    // The plant and growth marker of every flowerpot of the visited room, once the world has loaded.
    void UpdatePotDisplays();
    // Flowerpot number (1-based), its growth, its record: the plant model follows the growth steps and the
    // marker its state above the pot.
    void UpdatePotDisplay(int32_t number, float growth, const STPollenInfo* record);
    struct PotDisplay
    {
        int32_t number = 0;
        float lastGrowth = 0.0f;
        int32_t shown = 0;
        VisBaseEntity_cl* plant = nullptr;
    };
    const PotDisplay* FindPotDisplay(int32_t number) const;
    void ResetPotDisplayFlags();
    void ClearPotDisplays();
    // --- What the room set-up gave ---
    const hkvVec3& GetOrigin() const { return m_origin; }
    float GetRoomYaw() const { return m_roomYaw; }
    int32_t GetGridWidth() const { return m_gridWidth; }
    int32_t GetGridDepth() const { return m_gridDepth; }
    int32_t GetGridHeight() const { return m_gridHeight; }
    uint8_t GetCellSize() const { return m_cellSize; }
    float GetEffectScale() const { return m_effectScale; }
    int32_t GetActiveCategory() const { return m_activeCategory; }
    size_t GetCellCount() const { return m_cells.size(); }
    // Cell ids in ascending order.
    std::vector<int32_t> GetCellIds() const;
    const hkvAlignedBBox& GetRoomBox() const { return m_roomBox; }
    const hkvAlignedBBox& GetGridBox() const { return m_gridBox; }
    const hkvAlignedBBox& GetArrangeBox() const { return m_arrangeBox; }
    const tb_Myroom_Greed* GetRoomRow() const { return m_roomRow; }
    const hkvVec3& GetFaceOrigin(int32_t face) const { return m_faceOrigins[static_cast<size_t>(face)]; }

private:
    static EffectFactory EffectFactoryOf();
    static IRoomLayerPanel* PanelHost();
    using ObjectMap = std::map<int64_t, std::unique_ptr<CBatchObject>>;

    void LoadCellEffects();
    void RegisterInput(bool on);
    void ReadRoomBoxes(const tb_Myroom_Greed& row);
    void BuildFace(int32_t face, const hkvVec3& firstCentre, int32_t rows, int32_t columns, const hkvMat3& rotation,
                   bool columnsAlongY);
    int32_t StrideOf(int32_t cellId) const;
    bool Covers(const CBatchObject& object, int32_t cellId) const;
    void SetCellEffectState(CBatchCell& cell, int32_t state);
    bool ConflictsOnCell(int32_t cellId) const;
    void LayOutNewModel(CBatchObject& object);
    void ComputeOffsets(CBatchObject& object) const;
    void TrackSelection();
    const tb_Myroom_Furniture* FurnitureOfItem(uint32_t itemId) const;
    void AddPickEntity(const CBatchObject& object);
    void RemovePickEntity(const CBatchObject& object);
    void BeginPlaceInterior(int64_t serial, uint32_t itemId, uint32_t category);
    void ForceHighlightsOff();
    bool CameraSegment(hkvVec3& start, hkvVec3& end) const;
    void FinishDoorAnimation(int32_t door);
    void ShowPlant(PotDisplay& display, const char* model, const hkvVec3& at);
    void HidePlant(PotDisplay& display, int32_t number);

    bool m_inputEnabled = false;
    bool m_editVisualsOn = false;
    int32_t m_activeCategory = 1;
    hkvVec3 m_origin;
    int32_t m_gridWidth = 0;
    int32_t m_gridDepth = 0;
    int32_t m_gridHeight = 0;
    int32_t m_activeCellMin = 0;
    int32_t m_activeCellMax = kFaceCellRange - 1;
    uint8_t m_cellSize = 50;
    float m_effectScale = 1.0f;
    float m_hoverTimer = 0.0f;
    float m_roomYaw = 57.0f;
    ObjectMap m_savedObjects;
    ObjectMap m_placedObjects;
    std::unique_ptr<CBatchObject> m_pendingObject;
    std::unique_ptr<CBatchObject> m_editObject;
    CBatchObject* m_selectedObject = nullptr;
    std::map<int32_t, std::unique_ptr<CBatchCell>> m_cells;
    std::vector<int32_t> m_highlightedCells;
    VisParticleEffectFile_cl* m_cellEffectNormal = nullptr;
    VisParticleEffectFile_cl* m_cellEffectGreen = nullptr;
    VisParticleEffectFile_cl* m_cellEffectRed = nullptr;
    std::array<hkvVec3, 5> m_faceOrigins{};
    InGamePanel_cl* m_panel = nullptr;
    std::array<bool, kDoorCount> m_openDoors{};
    std::array<float, kDoorCount> m_doorTimers{};
    std::map<int32_t, PotDisplay> m_potDisplays;
    std::vector<VisBaseEntity_cl*> m_pickEntities;
    hkvAlignedBBox m_roomBox{hkvVec3(), hkvVec3()};
    hkvAlignedBBox m_gridBox{hkvVec3(), hkvVec3()};
    hkvAlignedBBox m_arrangeBox{hkvVec3(), hkvVec3()};
    const tb_Myroom_Greed* m_roomRow = nullptr;
};
