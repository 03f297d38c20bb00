#pragma once
// The program's base of every character (least form: what the UI previews use). It extends the plug-in's
// character with the yaw operations, the overhead height, the preview mark and the entities attached to the
// character.
#include "Platform/Engine/hkvVec3.h"
#include "Platform/GamePlugin/CMover.h"

#include <cstdint>
#include <map>

class CMoverEx : public CMover
{
    V_DECLARE_DYNCREATE(CMoverEx)

public:
    float GetYaw() const { return GetOrientationYaw(); }
    // Turns the character to the yaw (degrees), keeping its pitch and roll.
    void SetYaw(float yaw);
    // Mode 1 takes the yaw at once; other modes store it as the destination yaw and, for an instant-turning
    // character and a mode other than 3, take it at once too.
    virtual void SetDestYawMode(float yaw, uint8_t mode);
    float GetDestYaw() const { return m_fDestYaw; }
    void SetInstantTurn(uint8_t instant) { m_bInstantTurn = instant; }
    uint8_t IsInstantTurn() const { return m_bInstantTurn; }

    // The unit vector (0, -1, 0) turned about the vertical axis by the mover's yaw (degrees).
    static hkvVec3 GetYawDirection(const CMover& mover);

    // The height of the character's head: its position's height plus its model's height; 0 without a model.
    virtual float GetOverheadHeight() const;

    // Entities attached to the character (weapons, effects), walked in key order.
    const std::map<int32_t, VisBaseEntity_cl*>& GetAttachedEntities() const { return m_attachedEntities; }
    void AttachEntity(int32_t key, VisBaseEntity_cl* entity) { m_attachedEntities[key] = entity; }
    void DetachEntity(int32_t key) { m_attachedEntities.erase(key); }

    // Entering and leaving the engine's game registers the mover with the interaction manager under its
    // kind, when its class has one.
    void InitFunction() override;
    void DeInitFunction() override;

    // The mouse-over outline. NPCs, stalls and defensive weapons also set the HUD's cross-hair with it.
    virtual void SetHighlightStatus(bool highlight) { m_bHighlight = highlight; }
    bool GetHighlightStatus() const { return m_bHighlight; }

    // Set to 1 while a UI preview shows the character.
    int32_t m_bPreviewModel = 0;

    // The current hit points, as the server last reported them.
    virtual int32_t GetHP() const { return m_nHP; }
    void SetHP(int32_t hp) { m_nHP = hp; }

protected:
    // The interaction manager's kind of the mover's class; -1 (the default) keeps it out of the manager.
    void SetInteractionKind(int32_t kind) { m_interactionKind = kind; }

    bool m_bHighlight = false;
    int32_t m_nHP = 0;

private:
    int32_t m_interactionKind = -1;
    float m_fDestYaw = 0.0f;
    uint8_t m_bInstantTurn = 0;
    std::map<int32_t, VisBaseEntity_cl*> m_attachedEntities;
};
