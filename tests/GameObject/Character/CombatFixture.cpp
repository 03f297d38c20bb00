/*
 * Builds the rows, tables and characters that the combat tests work on. A test makes its rows with
 * the two row helpers and hands them to Load, which writes them as table files, reads them in and
 * sets the global mode for the local simulation. Only then are characters built, each with the
 * particle component through which its effects are counted. The tables and the mode are global
 * state, so loading again also affects characters that exist already.
 */
#include "tests/GameObject/Character/CombatFixture.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "tests/Support/TableFiles.h"

namespace Testing
{
tb_Buff BuffRow(uint16_t id, uint16_t effectType, uint16_t group, uint8_t stackMode, uint8_t maxStack,
                uint32_t durationMs, uint8_t level)
{
    tb_Buff row;
    row.id = id;
    row.targetRestriction = 0;
    row.buffKind = 0;
    row.displayKind = 0;
    row.effectType = effectType;
    row.groupId = group;
    row.level = level;
    row.durationMs = durationMs;
    row.stackMode = stackMode;
    row.maxStack = maxStack;
    // The text "0" is how these rows say that there is no name.
    row.startAnimation = u"0";
    row.soundName = u"0";
    return row;
}

tb_ResVFX ParticleRow(uint16_t id, const char16_t* file, bool looping)
{
    tb_ResVFX row;
    row.id = id;
    row.fileName = file;
    row.animationName = u"0";
    row.boneName = u"0";
    row.attachFlag = 1;
    row.rotationUpdate = 0;
    row.loopFlag = looping ? 1 : 0;
    return row;
}

void CombatTest::Load(const std::vector<tb_Buff>& buffs, const std::vector<tb_ResVFX>& effects,
                      const std::vector<tb_Aura>& auras, bool localSimulation)
{
    // Has to come first: it would overwrite the three tables written below.
    WriteEmptyTables(root);
    WriteTable(root, "tb_Buff", buffs);
    WriteTable(root, "tb_ResVFX", effects);
    WriteTable(root, "tb_Aura", auras);
    // A failure here leaves only this function, so the mode below would stay unset while the test
    // goes on.
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(root)));
    CGeneral::GetInstance()->m_iTestClient = localSimulation ? 1 : 0;
}

void CombatTest::TearDown()
{
    objects.DeleteAll();
    objects.DestroyMyPlayer();
    Vision::Game.FreeRemovedEntities();
    // The mode outlives the test and would carry over into the next one.
    CGeneral::GetInstance()->m_iTestClient = 0;
}

std::unique_ptr<RecordingMover> CombatTest::Character(uint8_t type, uint32_t id, float hp)
{
    auto mover = std::make_unique<RecordingMover>();
    mover->InitialObjectInfo(id, 0, "combatant");
    mover->SetType(type);
    mover->SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
    // The maximum and the hit points get the same value, so a character starts at full health.
    mover->Stats().SetMaxHP(hp);
    mover->SetHP(hp);
    mover->AddComponent(new VCharacterParticleComponent("FXs\\test.XML"));
    return mover;
}

size_t CombatTest::ParticleCount(const CMoverEx& mover)
{
    const auto* particles = mover.GetComponentOfType<VCharacterParticleComponent>();
    return particles ? particles->GetExtraParticles().size() : 0;
}
} // namespace Testing
