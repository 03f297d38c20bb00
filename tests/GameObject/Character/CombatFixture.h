#pragma once
// A small world for the combat tests: the buff, visual-effect, aura and hit-effect rows they name, loaded as
// table files from a temporary folder, and a character that records the motions it is asked to play and the
// delayed actions it runs.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/Table/TableRecords.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Testing
{
class RecordingMover : public CMoverEx
{
public:
    void ChangeMotion(MotionType motion, int32_t, int32_t) override
    {
        motions.push_back(motion);
        m_sMotion = motion;
    }
    int32_t ActionBufferProcess(tagACTION_BUFFER& entry) override
    {
        processedKinds.push_back(entry.nKind);
        return 1;
    }
    bool IgnoresReactionImmunity(uint8_t) const override { return ignoresImmunity; }
    void ReceiveHit(const HitResult& hit, bool react) override
    {
        received.push_back(hit);
        reacted.push_back(react);
        CMoverEx::ReceiveHit(hit, react);
    }
    void OnDeath() override { ++deathHooks; }
    bool IsMyPlayer() const override { return mine; }

    std::vector<MotionType> motions;
    std::vector<uint8_t> processedKinds;
    std::vector<HitResult> received;
    std::vector<bool> reacted;
    bool ignoresImmunity = false;
    // Stands for the local player.
    bool mine = false;
    int32_t deathHooks = 0;
};

// A buff row: the effect type, group, stack mode and maximum, duration and level the tests vary.
tb_Buff BuffRow(uint16_t id, uint16_t effectType, uint16_t group, uint8_t stackMode = 0, uint8_t maxStack = 1,
                uint32_t durationMs = 10000, uint8_t level = 1);
// A particle row of tb_ResVFX; looping rows persist and are tracked by handle.
tb_ResVFX ParticleRow(uint16_t id, const char16_t* file, bool looping);

class CombatTest : public ::testing::Test
{
protected:
    // Writes every table empty except the given rows, loads them, and switches the local simulation.
    void Load(const std::vector<tb_Buff>& buffs, const std::vector<tb_ResVFX>& effects = {},
              const std::vector<tb_Aura>& auras = {}, bool localSimulation = true);
    void TearDown() override;
    // A character of the type with hit points, a capsule and a particle component, filed nowhere.
    std::unique_ptr<RecordingMover> Character(uint8_t type, uint32_t id = 7, float hp = 1000.0f);
    static size_t ParticleCount(const CMoverEx& mover);

    TempDir root;
    CObjectMng objects;
};
} // namespace Testing
