// A character's timed interaction with a world object, the recomputation of its defence type, its hit-effect
// row and the debugging drawing of its movement.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Manager/InterActionManager.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/VEventObject.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{

// The world event object of the interaction, looked up by its id each time; null when it is gone.
VEventObject* FindEventObject(uint32_t id)
{
    // Id 0 stands for no object and is answered without asking the scene manager.
    return id == 0 ? nullptr : VGamePlugInSceneManager::GetInstance().FindEventBox(static_cast<int32_t>(id));
}
} // namespace

// Only the object's id is kept, not the pointer, so the object may vanish while the interaction
// runs; cancelling and finishing look it up again.
void CMoverEx::StartInteraction(float time, VEventObject* object, int32_t playMotion)
{
    if (time <= 0.0f || !object) return;
    m_interaction.Start(time, static_cast<uint32_t>(object->GetID()));
    InterActionManager::GetInstance().StartInteraction(object);
    if (playMotion) ChangeMotion(eMotion_InteractionStart, 1, 1);
}

// The stored interaction is cleared even when the object can no longer be found. The end motion
// follows only from the start or loop motion, so a character that has since changed to another
// motion is not pulled out of it.
void CMoverEx::CancelInteraction()
{
    if (!m_interaction.HasObject()) return;
    if (VEventObject* object = FindEventObject(m_interaction.GetInteractionObjectID()))
        InterActionManager::GetInstance().CancelInteraction(object);
    m_interaction.Clear();
    if (m_sMotion == eMotion_InteractionStart || m_sMotion == eMotion_InteractionLoop)
        ChangeMotion(eMotion_InteractionEnd, 1, 1);
}

// Ends the interaction where it stands, at the server's word; only the local player can also tell the server.
void CMoverEx::StopInteraction(bool)
{
    // The qualified name runs this class's CancelInteraction even where a subclass overrides it.
    CMoverEx::CancelInteraction();
}

// Takes the same steps as CancelInteraction, but reports the object to the manager as ended
// instead of cancelled.
void CMoverEx::FinishInteraction()
{
    if (!m_interaction.HasObject()) return;
    if (VEventObject* object = FindEventObject(m_interaction.GetInteractionObjectID()))
        InterActionManager::GetInstance().EndInteraction(object);
    m_interaction.Clear();
    if (m_sMotion == eMotion_InteractionStart || m_sMotion == eMotion_InteractionLoop)
        ChangeMotion(eMotion_InteractionEnd, 1, 1);
}

void CMoverEx::UpdateDefenseType()
{
    if (m_iForcedImmunity != 0)
    {
        SetDefenseType(kDefenceTypeInvincible);
        return;
    }
    // While the defence time is not zero, the type set earlier stays and only the checks further
    // down can change it.
    if (m_bHasActionDesc && m_fDefenseTime == 0.0f)
    {
        uint8_t type = static_cast<uint8_t>(m_iActionDescDefenseType);
        // The first match wins: with effect types 5 and 4 both active the result is invincible,
        // and death sets type 0 only when no buff, override or saved type applies.
        if (FindBuffByEffectType(5) != -1)
            type = kDefenceTypeInvincible;
        else if (FindBuffByEffectType(4) != -1)
            type = kDefenceTypeSuperArmour;
        else if (m_byOverrideDefenseType != 0)
            type = m_byOverrideDefenseType;
        else if (m_iActionDescDefenseType == kDefenceTypeSaved)
            type = m_bySavedDefenseType;
        else if (IsStatus(OBJ_STATUS_DEATH) || IsStatus(OBJ_STATUS_DIE))
            type = 0;
        SetDefenseType(type);
    }
    const uint8_t type = GetDefenseType();
    if (type == kDefenceTypeInvincible) return;
    // The mask bit is the type less one: 0x12 exempts types 2 and 5.
    const bool exempt = ((m_byDefenseExemptMask & 0x1) && type == 1) || ((m_byDefenseExemptMask & 0x2) && type == 2) ||
                        ((m_byDefenseExemptMask & 0x10) && type == 5);
    if (exempt)
        SetDefenseType(0);
    else if (m_fDefenseTime <= 0.0f && m_byDefenseTypeState != kDefenceStateUnbroken)
    {
        // Setting the state here keeps the gauge from being refilled on each call.
        m_byDefenseTypeState = kDefenceStateUnbroken;
        if (GetType() == TYPE_OBJ_MONSTER) SetCurSuperArmorGage(GetMaxSuperArmorGage());
    }
    // The type is read again because the steps above may have changed it. This check comes after
    // the refill, so a monster whose gauge was just restored keeps its super armour. A maximum of
    // 0 means there is no gauge to break.
    if (GetDefenseType() == kDefenceTypeSuperArmour && GetMaxSuperArmorGage() > 0.0f && GetCurSuperArmorGage() <= 0.0f)
        SetDefenseType(0);
}

void CMoverEx::DebugDrawMovePath()
{
    const hkvVec3 p = GetPosition();
    const VColorRef yellow(255, 255, 0, 255);
    const VColorRef cyan(0, 255, 255, 255);
    const VColorRef blue(0, 0, 255, 255);
    const auto line = [](const hkvVec3& from, const hkvVec3& to, VColorRef colour)
    { Vision::Game.DrawSingleLine(from, to, colour, 3.0f); };
    const MovePoint& destination = GetMovePosition();
    if (destination.IsSet())
    {
        // The whole path is drawn flat, 50 above the character's own height, whatever the height
        // of its points.
        const float z = p.z + 50.0f;
        hkvVec3 from(destination.x, destination.y, z);
        line(hkvVec3(p.x, p.y, z), from, yellow);
        for (const MovePoint& point : GetPathList())
        {
            const hkvVec3 to(point.x, point.y, z);
            line(from, to, yellow);
            from = to;
        }
    }
    // Blue is the direction being turned to, cyan the present one; the heights of 20 and 10 keep
    // both visible when they coincide.
    line(p + hkvVec3(0.0f, 0.0f, 20.0f), p + m_turn.GetDestFrontDirection() * 300.0f + hkvVec3(0.0f, 0.0f, 20.0f),
         blue);
    const hkvVec3 ahead = p + CharacterTurn::GetFrontDirection(*this) * 300.0f;
    line(p + hkvVec3(0.0f, 0.0f, 10.0f), ahead + hkvVec3(0.0f, 0.0f, 10.0f), cyan);
}
