#pragma once
// An overhead plate: a small textured quad that floats above one entity in the world (a name plate, a speech
// bubble, a portal's name or a monster's marker). It owns the records its texture shows; when they change it asks
// the overhead renderer to redraw the texture. Every frame it only moves its quad to the entity and hides it when
// it should not show. The plate's key is the entity's object id (a portal's event box id).
#include <cstdint>

#include "GameClient/UI/InGame/OverheadDisplayRecords.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisMeshBufferObject_cl.h"
#include "Platform/Engine/VisMeshBuffer_cl.h"

class CMoverEx;
class VisBaseEntity_cl;
class VisObject3D_cl;

class EntityHeadUpDisplay
{
public:
    // Which list entry the plate is in the HUD's list.
    enum ListKind : int32_t
    {
        kCharacterList = 0,
        kSpeechBubbleList = 1,
        kLinkedCharacterList = 2,
        kPortalList = 4,
        kMonsterList = 5
    };
    // Squared distance from the camera beyond which plates hide (4000 units).
    static constexpr float kShowDistanceSquared = 16000000.0f;

    EntityHeadUpDisplay(int32_t key, VisObject3D_cl* entity, float height);
    virtual ~EntityHeadUpDisplay();
    EntityHeadUpDisplay(const EntityHeadUpDisplay&) = delete;
    EntityHeadUpDisplay& operator=(const EntityHeadUpDisplay&) = delete;

    // The frame step; true.
    virtual bool Update() { return true; }
    // Hiding takes the quad out of every context at once.
    virtual void SetVisible(bool visible);
    virtual void SetShowFlag(bool show) { m_bShowFlag = show; }
    virtual void OnReserved() {}

    // Asks the renderer to draw the name plate again (the renderer drops it for plates it serves otherwise).
    void RequestRedraw();

    int32_t GetKey() const { return m_iKey; }
    int32_t GetListKind() const { return m_iListKind; }
    void SetListKind(int32_t kind) { m_iListKind = kind; }
    uint8_t GetKind() const { return m_byKind; }
    void SetKind(uint8_t kind) { m_byKind = kind; }
    bool IsVisible() const { return m_bVisible; }
    float GetHeight() const { return m_fHeight; }
    VisMeshBufferObject_cl* GetMeshObject() const { return m_spMeshObject.GetPtr(); }
    const HeadUpStatRecord& GetStat() const { return m_Stat; }
    const HeadUpSpeechRecord& GetSpeech() const { return m_Speech; }
    const HeadUpMarkerRecord& GetMarker() const { return m_Marker; }

protected:
    // The eye of the logic camera; false while there is none.
    static bool CameraPosition(hkvVec3& eye);
    void Show(const hkvVec3& position);
    void Hide();
    // The entity as a character and as a base entity, or null: found at the first frame step (the entity is
    // whole by then) and kept, since a plate's entity never changes.
    const CMoverEx* EntityAsCharacter();
    const VisBaseEntity_cl* EntityAsBaseEntity();

    HeadUpStatRecord m_Stat;
    HeadUpSpeechRecord m_Speech;
    HeadUpMarkerRecord m_Marker;
    int32_t m_iKey;
    int32_t m_iListKind = kCharacterList;
    uint8_t m_byKind = 0;
    VisObject3D_cl* m_pEntity;
    VSmartPtr<VisMeshBuffer_cl> m_spMeshBuffer;
    VSmartPtr<VisMeshBufferObject_cl> m_spMeshObject;
    bool m_bVisible = true;
    bool m_bShowFlag = true;
    float m_fHeight;

private:
    void FindEntityKinds();

    bool m_entityKindsFound = false;
    const CMoverEx* m_entityAsCharacter = nullptr;
    const VisBaseEntity_cl* m_entityAsBaseEntity = nullptr;
};
