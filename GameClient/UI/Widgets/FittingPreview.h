#pragma once
// A fitting model in a small scene of its own, drawn into a movie's image: the cash shop, the equipment window's
// fashion tab and the player market each keep one. It owns the mover preview (built on the first show of the
// scene, with the shop's room and backdrop prefabs far outside any map) and names the model by its reserved
// object id, so that the object manager keeps the model while the scene is gone and the next build finds it
// again. It also turns and zooms the model from the mouse: a held left button drags the turn, a held right
// button the camera height, the wheel zooms, each drag step held to 18 a frame.
#include <cstdint>
#include <map>
#include <memory>

#include "Platform/Engine/hkvVec3.h"

class CBatchObject;
class CItem;
class CMyPlayer;
class CPlayer;
struct tb_Item;
class MoverPreviewComponent;
class VScaleformMovieInstance;

class FittingPreview
{
public:
    // Where models and scenes stand: far outside every map.
    static constexpr float kFarAway = -10000.0f;
    static constexpr uint32_t kHiddenStatus = 0x2000;
    static constexpr float kMaxDragStep = 18.0f;
    static constexpr float kWheelZoomFactor = -0.1f;
    static constexpr int32_t kTurnButtons = 6;
    // The equipment slots a model wears; the first two hold the weapons, which a dressed model leaves off.
    static constexpr int32_t kEquipSlots = 17;
    static constexpr int32_t kFirstDressedSlot = 2;

    struct Scene
    {
        const char* textureName = nullptr;
        int32_t width = 0;
        int32_t height = 0;
        // The room prefab's place; the backdrop stands at the far-away point.
        hkvVec3 roomPosition;
    };

    FittingPreview();
    ~FittingPreview();
    FittingPreview(const FittingPreview&) = delete;
    FittingPreview& operator=(const FittingPreview&) = delete;

    // Builds the scene once (a second call keeps the one there): the component on the movie's image with the
    // main render context's fields of view, the two prefabs and camera preset 0. False when it was already there.
    bool Build(VScaleformMovieInstance* movie, const Scene& scene);
    // Ends the rendering, lets go of the mover and deletes the scene; the pointer and drag state go with it.
    void Release();
    MoverPreviewComponent* GetComponent() const { return m_component.get(); }
    // Hands the model (or none) to the scene, which knows it by its id from then on: once the object manager
    // has deleted it, the scene lets it go before it draws or turns it again.
    void SetModel(CPlayer* model, float distanceFactor);
    bool HasScene() const { return m_component != nullptr; }

    // The model of a class under its reserved id: created (or, when the id is known, moved) far away, shown,
    // its hidden status cleared and marked a preview model. Null without a local player or when the object
    // manager refuses.
    static CPlayer* CreateModel(uint8_t classId, uint32_t objectId);
    // The player under the id; null when none.
    static CPlayer* FindModel(uint32_t objectId);
    // Hides the model and gives it the hidden status; ShowModel undoes both.
    static void HideModel(CPlayer& model);
    static void ShowModel(CPlayer& model);
    // Back to idle: the motion state, the loop motion and the motion itself.
    static void ResetModelMotion(CPlayer& model);
    // A model of the class that looks like the local player: both of its appearance records copied, its applied
    // looks put on. Null as CreateModel.
    static CPlayer* CreateLookalike(uint8_t classId, uint32_t objectId);
    // The local player's applied looks (the second record, kinds 0 to 3) put on the model, where one is applied.
    static void ApplyLooks(CPlayer& model, const CMyPlayer& me);
    // What the local player wears in slots 0 to 16 that its class may wear and the tables know (valid, no fake
    // id, not a set part), each at the item type its classification's slot names. Empty without a local player.
    static std::map<int32_t, CItem> CollectWornItems();
    // Takes everything off the model and dresses slots 2 to 16 from the items, the render effects taken off
    // around it. False, with the model bare, when there is nothing to dress.
    static bool DressModel(CPlayer& model, const std::map<int32_t, CItem>& items);
    // The item of a row put on the model at the slot (with its sub-models, the model back to standing), or with
    // no row the slot's item taken off. Nothing for a slot past 16.
    static void DressPart(CPlayer& model, const tb_Item* row, uint8_t slot);
    // The valid item a player wears in the equipment slot; null when none.
    static const CItem* WornItem(const CPlayer& player, uint8_t slot);
    // The item a linked pair of item ids resolves to; 0 when the pair has no link.
    static uint32_t LinkedItemId(uint32_t itemId, uint32_t relatedId);

    // The movie's turn and zoom buttons 1 to 6 hold the component's keys 0, 1, 2, 3, 5 and 4; other buttons do
    // nothing. Nothing without the scene.
    void HoldTurnButton(int32_t button, bool pressed);

    // The mouse: only a press over the preview counts; a release anywhere clears its button. Each answers
    // whether the mouse now holds the preview (turning or moving the camera).
    void SetPointerOver(bool over) { m_pointerOver = over; }
    bool IsPointerOver() const { return m_pointerOver; }
    bool PressButton(int32_t button, float x, float y);
    // A press that holds nothing still marks where the drag goes on from, while over the preview.
    void MarkPointer(float x, float y);
    bool ReleaseButton(int32_t button);
    bool IsTurning() const { return m_turning; }
    bool IsMovingCamera() const { return m_movingCamera; }
    // A wheel turn over the preview zooms by delta × -0.1.
    void Wheel(float delta);
    // The frame's drags (clamped to ±18), then the component's own update.
    void Step(float frameTime, float mouseX, float mouseY);

    // ---- a placed object instead of a model (the room board's item preview) ----
    // The component alone on the movie's image, without the fitting room, its horizontal field of view narrowed
    // by the reduction, without glow. False when a scene was already there.
    bool BuildPlain(VScaleformMovieInstance* movie, const Scene& scene, float fovXReduction);
    // The object (or none) in the scene with its camera mode; the model is let go.
    void SetObject(CBatchObject* object, int32_t cameraMode);
    // A wheel turn over the preview zooms by delta × the factor.
    void WheelBy(float delta, float factor);

private:
    void ForgetGoneModel();

    std::unique_ptr<MoverPreviewComponent> m_component;
    uint32_t m_modelId = 0;
    bool m_pointerOver = false;
    bool m_turning = false;
    bool m_movingCamera = false;
    float m_lastX = 0.0f;
    float m_lastY = 0.0f;
};
