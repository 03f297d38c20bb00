#pragma once
// The other game objects a character is linked to, by object id (kNoObjectID: none): the carrier that carries it,
// the personal-shop stall it keeps open and the entity it follows or aims at (a summon's owner, a player's weapon
// target) with the mode in which the weapon aims at it. The character owns one; the object manager looks the
// objects up again when they are used.
#include "GameClient/GameObject/ObjectIdentity.h"

#include <cstdint>

class CharacterLinks
{
public:
    uint32_t GetCarrierID() const { return m_carrierId; }
    void SetCarrierID(uint32_t id) { m_carrierId = id; }
    // The carrier of the id lets the character go; another carrier's release leaves the link as it is.
    void ReleaseCarrier(uint32_t carrierId);
    void ClearCarrier() { m_carrierId = kNoObjectID; }

    uint32_t GetPersonalShopID() const { return m_personalShopId; }
    bool HasPersonalShop() const { return m_personalShopId != kNoObjectID; }
    void SetPersonalShopID(uint32_t id) { m_personalShopId = id; }
    // The stall's id, the link to it gone.
    uint32_t TakePersonalShop();
    void ClearPersonalShop() { m_personalShopId = kNoObjectID; }

    uint32_t GetLinkedEntityID() const { return m_linkedEntityId; }
    bool HasLinkedEntity() const { return m_linkedEntityId != kNoObjectID; }
    void SetLinkedEntityID(uint32_t id) { m_linkedEntityId = id; }
    // The weapon-target mode a user command sets; while it is not 0 the weapon in the left hand aims at the linked
    // entity.
    int32_t GetWeaponTargetMode() const { return m_weaponTargetMode; }
    void SetWeaponTargetMode(int32_t mode) { m_weaponTargetMode = mode; }
    bool IsWeaponAiming() const { return m_weaponTargetMode != 0; }

private:
    uint32_t m_carrierId = kNoObjectID;
    uint32_t m_personalShopId = kNoObjectID;
    uint32_t m_linkedEntityId = kNoObjectID;
    int32_t m_weaponTargetMode = 0;
};
