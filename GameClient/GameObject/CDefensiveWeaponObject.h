#pragma once
// A mounted weapon of the world that a player can take a seat on. The local player clicks it to ask the
// server for the seat; the server's answer names the rider, and while somebody rides it nobody else can
// pick it.
#include <cstdint>

#include "GameClient/GameObject/CMonster.h"

class CDefensiveWeaponObject : public CMonster
{
    V_DECLARE_DYNCREATE(CDefensiveWeaponObject)

public:
    static constexpr float kRideRange = 300.0f;

    CDefensiveWeaponObject();

    // While highlighted the HUD shows the interaction cross-hair.
    void SetHighlightStatus(bool highlight) override;
    // A left click from within reach on a free weapon asks for the seat (in the offline test client the
    // local player takes it at once).
    void OnPicked(int32_t kind) override;

    // The rider's object id; -1 while nobody rides.
    int32_t GetRiderID() const { return m_riderId; }
    void SetRiderID(int32_t riderId) { m_riderId = riderId; }
    // Not 0 while the weapon cannot be picked: somebody rides it.
    int32_t GetDisabledValue() const { return m_riderId >= 0 ? 1 : 0; }

private:
    int32_t m_riderId = -1;
};
