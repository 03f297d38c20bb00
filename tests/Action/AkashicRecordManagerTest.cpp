/*
 * Saves small action data and effect files into a temporary directory, loads them through the
 * record manager or straight into a lump, and checks what lookups by slot and key return. The
 * fixture writes the tables first, then adds the directory to the engine's file search and
 * registers the resource manager, because loading a slot needs the character row, the file path
 * and the manager together. The record manager is a process-wide singleton, so records left in it
 * would reach later tests.
 */
#include "GameClient/Action/AkashicRecordManager.h"

#include "GameClient/Action/VAkashicResourceLump.h"
#include "GameClient/Action/VAkashicResourceManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisResourceSystem_cl.h"
#include "tests/Action/TriggerTestSupport.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tools/ActionData/ActionDataFileWriter.h"

#include <gtest/gtest.h>

namespace
{
// The path has forward slashes here and is expected back with backslashes, so loading converts it.
constexpr char kEffects[] = R"(<AkashicFX>
    <Key name="Attack01"><Particle effect="FXs\Card\Glow01.xfx" bone="Bip01 R Hand" start="0.1"/></Key>
</AkashicFX>)";

VAkashicResourceLump::Entry Entry(const char* key, std::vector<int32_t> kinds)
{
    VAkashicResourceLump::Entry entry{key, {}};
    // An empty list of kinds gives an entry that has a key and no triggers, which the lookup test
    // needs for "Idle".
    for (int32_t kind : kinds)
        entry.triggers.push_back(Testing::MakeTrigger(kind));
    return entry;
}

class AkashicRecordManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tables start empty and tb_Character_Info is then rewritten with one row, so slot 1
        // finds "Warrior" while slots 2 and 3 find nothing.
        Testing::WriteEmptyTables(root);
        tb_Character_Info warrior{};
        warrior.id = 1000;
        warrior.resourceName = u"Warrior";
        Testing::WriteTable<tb_Character_Info>(root, "tb_Character_Info", {warrior});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Vision::File.AddDataDirectory(root.Path());
        Vision::ResourceSystem.RegisterResourceManager(&manager, VColorRef::FromARGB(0xFF808080));
    }
    void TearDown() override
    {
        // The records go before the manager that loaded them, and the manager is unregistered
        // while it still exists, since it is a member of this fixture.
        AkashicRecordManager::GetInstance().Clear();
        manager.UnloadAll();
        Vision::ResourceSystem.UnregisterResourceManager(&manager);
        Vision::File.RemoveDataDirectory(root.Path());
    }

    std::string Save(AkashicDataFile& data, const std::string& relative)
    {
        VChunkFile file;
        file.BeginWriting();
        WriteAkashicDataFile(file, data);
        root.Write(relative, "");
        EXPECT_TRUE(file.SaveAs(root.File(relative)));
        return root.File(relative);
    }

    Testing::TempDir root;
    VAkashicResourceManager manager;
};

TEST_F(AkashicRecordManagerTest, LoadsTheClassSlotsAndAnswersByKey)
{
    AkashicDataFile data;
    data.entries.push_back(Entry("Attack01", {eTRIGGER_CREATE_EFFECT, eTRIGGER_AKASHIC}));
    data.entries.push_back(Entry("Idle", {}));
    Save(data, "Character/ActionData/Warrior_Akashic.adf");
    root.Write("Character/ActionData/Warrior_AkashicFX.XML", kEffects);

    Testing::LogCapture log;
    AkashicRecordManager& records = AkashicRecordManager::GetInstance();
    // LoadAll reports false when a slot fails but goes on with the others: slot 1 answers the
    // lookups below.
    EXPECT_FALSE(records.LoadAll()) << "the classes 2 and 3 have no rows";
    EXPECT_TRUE(log.Contains("AkashicRecordManager::Load>> No character info. Slot:2"));
    EXPECT_TRUE(log.Contains("AkashicRecordManager::Load>> No character info. Slot:3"));

    const auto* triggers = records.GetTriggers(1, "attack01");
    ASSERT_NE(triggers, nullptr);
    ASSERT_EQ(triggers->size(), 2u);
    EXPECT_EQ((*triggers)[1]->m_eKind, eTRIGGER_AKASHIC);
    EXPECT_EQ(records.GetTriggers(1, "Idle"), nullptr) << "an entry without triggers adds nothing";
    EXPECT_EQ(records.GetTriggers(0, "Attack01"), nullptr) << "slot 0 is never loaded";
    // Slot numbers outside the loaded range, negative ones included, give null, so callers may
    // pass them unchecked.
    EXPECT_EQ(records.GetTriggers(7, "Attack01"), nullptr);
    EXPECT_EQ(records.GetTriggers(-1, "Attack01"), nullptr);

    const auto* effects = records.GetParticleData(1, "Attack01");
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(*effects, (std::vector<VCharacterParticleDataInfo_t>{{"FXs\\Card\\Glow01.xfx", "Bip01 R Hand", 0.1f}}));
    EXPECT_EQ(records.GetParticleData(9, "Attack01"), nullptr);

    records.Clear();
    EXPECT_EQ(records.GetTriggers(1, "Attack01"), nullptr);
    EXPECT_EQ(records.GetParticleData(1, "Attack01"), nullptr);
}

TEST_F(AkashicRecordManagerTest, AMissingActionFileLeavesAnEmptySlotAndAMissingManagerFails)
{
    root.Write("Character/ActionData/Warrior_AkashicFX.XML", kEffects);
    AkashicRecordManager& records = AkashicRecordManager::GetInstance();
    EXPECT_TRUE(records.Load(1)) << "the result is the effect file's";
    EXPECT_EQ(records.GetTriggers(1, "Attack01"), nullptr);

    // TearDown unregisters the same manager again, so a repeated call has to be tolerated.
    Vision::ResourceSystem.UnregisterResourceManager(&manager);
    EXPECT_FALSE(records.Load(1));
}

TEST_F(AkashicRecordManagerTest, AKeyGivenAgainReplacesTheEntryAndReleasesItsTriggers)
{
    AkashicDataFile first;
    first.entries.push_back(Entry("Attack01", {eTRIGGER_CREATE_EFFECT, eTRIGGER_AKASHIC}));
    const std::string firstPath = Save(first, "First_Akashic.adf");
    AkashicDataFile second;
    second.entries.push_back(Entry("ATTACK01", {eTRIGGER_SOUND_PLAY}));
    const std::string secondPath = Save(second, "Second_Akashic.adf");

    VAkashicResourceLump lump;
    ASSERT_TRUE(lump.LoadFromFile(firstPath.c_str()));
    // This pointer adds one reference to the one held by the lump's list, which makes the count 2.
    // Keeping it lets the trigger outlive its replacement, so the count can be read afterwards.
    VSmartPtr<ActionTrigger> old = (*lump.FindTriggers("Attack01"))[0];
    EXPECT_EQ(old->GetRefCount(), 2);
    ASSERT_TRUE(lump.LoadFromFile(secondPath.c_str()));
    EXPECT_EQ(lump.GetEntryCount(), 1);
    ASSERT_EQ(lump.FindTriggers("attack01")->size(), 1u);
    EXPECT_EQ((*lump.FindTriggers("attack01"))[0]->m_eKind, eTRIGGER_SOUND_PLAY);
    EXPECT_EQ(old->GetRefCount(), 1) << "the replaced list let go of its triggers";
}
} // namespace
