/*
 * Writes action files with the tools' writer into a temporary data directory and loads them back,
 * either into a lump directly by full path or through the resource manager by name. The tests
 * cover version limits, optional lists, the numbering of attack judgments, unknown trigger kinds,
 * damaged files, sharing and unloading of lumps, and jump curves. Message boxes are collected
 * instead of echoed, because a refused version reports itself through one.
 */
#include "GameClient/Action/VActionResourceLump.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/Testing.h"
#include "tests/Action/TriggerTestSupport.h"
#include "tests/Support/TempDir.h"
#include "tools/ActionData/ActionDataFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// A kind that no reader knows, as a newer writer could put into a file.
class UnknownKindTrigger : public ActionTriggerKind<UnknownKindTrigger, eTRIGGER_KIND_COUNT>
{
public:
    // Gives the unknown trigger a body, so the reader has bytes to pass over before the next
    // trigger.
    int32_t m_nValue = 77;
    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io) { io("m_nValue", t.m_nValue); };
};

// The values set here are markers that later tests look for: a parameter E of 9 shows that the
// field was read, and a trigger index of 7 shows whether loading replaced it.
VAnimationInfo Action(const char* name, std::vector<int32_t> kinds)
{
    VAnimationInfo action;
    std::strncpy(action.m_szName, name, sizeof action.m_szName - 1);
    action.m_nActionId = 4;
    action.m_nParamE = 9;
    action.m_fDuration = 1.5f;
    for (int32_t kind : kinds)
    {
        // This kind lies one past the known ones, so the trigger is built directly instead of
        // through MakeTrigger.
        if (kind == eTRIGGER_KIND_COUNT)
        {
            VSmartPtr<ActionTrigger> unknown(new UnknownKindTrigger);
            unknown->m_eKind = eTRIGGER_KIND_COUNT;
            action.m_aTriggers.push_back(unknown);
            continue;
        }
        VSmartPtr<ActionTrigger> trigger = Testing::MakeTrigger(kind);
        trigger->m_nIndex = 7;
        action.m_aTriggers.push_back(trigger);
    }
    return action;
}

class VActionResourceLumpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OS::Testing::SetMessageBoxEcho(false);
        // Drops messages left by earlier tests, so that a test counts just its own.
        OS::Testing::TakeShownMessages();
        Vision::File.AddDataDirectory(dir.Path());
    }
    void TearDown() override
    {
        // The directory list belongs to the global file system object and outlives the fixture, so
        // what SetUp added has to be taken out again.
        Vision::File.RemoveDataDirectory(dir.Path());
        OS::Testing::SetMessageBoxEcho(true);
    }

    std::string Save(ActionDataFile& data, const char* name = "Test.adf")
    {
        VChunkFile file;
        file.BeginWriting();
        WriteActionDataFile(file, data);
        const std::string path = dir.File(name);
        EXPECT_TRUE(file.SaveAs(path));
        return path;
    }

    // Through the manager, by a name in the data directories as the characters ask ("\\Test.adf").
    VSmartPtr<VActionResourceLump> Load(const std::string& name)
    {
        VSmartPtr<VActionResourceLump> lump(manager.CreateActionLump(name.c_str()));
        return lump;
    }

    Testing::TempDir dir;
    VActionResourceManager manager;
};

TEST_F(VActionResourceLumpTest, OldVersionsAreRefusedWithAWarningAndVersion201Loads)
{
    // 200 is the last refused version and 201 the first accepted one, so the pair pins the limit
    // from both sides.
    for (int16_t version : {int16_t{200}, int16_t{201}})
    {
        SCOPED_TRACE(version);
        ActionDataFile data;
        data.version = version;
        data.actions.push_back(Action("Attack01", {eTRIGGER_SOUND_PLAY, eTRIGGER_ATTACK_JUDGMENT}));
        const std::string path = Save(data, version == 200 ? "Old.adf" : "First.adf");
        VActionResourceLump lump;
        const bool loaded = lump.LoadFromFile(path.c_str());
        // Taking the messages also empties the list, so the warning of version 200 is not counted
        // again in the pass for 201.
        const std::vector<OS::Testing::ShownMessage> shown = OS::Testing::TakeShownMessages();
        if (version == 200)
        {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(lump.GetActionCount(), 0);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, "VActionResourceLump::LoadFromFile>> Wrong version file : " + path + "(200)");
        }
        else
        {
            EXPECT_TRUE(loaded);
            ASSERT_EQ(lump.GetActionCount(), 1);
            EXPECT_STREQ(lump.GetFirstAction()->m_szName, "Attack01");
            EXPECT_EQ(lump.GetFirstAction()->m_aKindCount[eTRIGGER_ATTACK_JUDGMENT], 1);
            EXPECT_TRUE(shown.empty());
        }
    }
}

TEST_F(VActionResourceLumpTest, ParamEIsReadFromVersion235)
{
    // The field exists in the file from 235 on. At 234 the writer leaves it out and the loaded
    // action keeps 0 instead of the 9 set by Action().
    for (int16_t version : {int16_t{234}, int16_t{235}})
    {
        ActionDataFile data;
        data.version = version;
        data.values = {5, 6};
        data.actions.push_back(Action("Idle", {}));
        data.actions.push_back(Action("Walk", {eTRIGGER_SOUND_PLAY}));
        VActionResourceLump lump;
        ASSERT_TRUE(lump.LoadFromFile(Save(data).c_str()));
        ASSERT_EQ(lump.GetActionCount(), 2);
        EXPECT_EQ(lump.GetActions()[0].m_nParamE, version == 235 ? 9 : 0) << version;
        // The second action is checked because it shows that the reader was still at the right
        // place after the first: one field too many or too few would shift all that follows.
        EXPECT_EQ(lump.GetActions()[1].m_nActionId, 4);
        EXPECT_FLOAT_EQ(lump.GetActions()[1].m_fDuration, 1.5f);
        EXPECT_EQ(lump.GetValues(), (std::vector<uint32_t>{5, 6}));
    }
}

TEST_F(VActionResourceLumpTest, ExtraListsAreReadOnlyWhenAskedForAndTheNextActionFollows)
{
    ActionDataFile data;
    VAnimationInfo first = Action("Attack01", {eTRIGGER_ATTACK_JUDGMENT});
    // The lists have different shapes and sizes, so a reader that mixes them up or stops early
    // cannot match them.
    first.m_aExtraA = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    first.m_aExtraB = {{{1, 1, 1}, {2, 2, 2}}, {{3, 3, 3}, {4, 4, 4}}};
    first.m_aExtraC = {{10, 11}, {12, 13}};
    data.actions.push_back(std::move(first));
    data.actions.push_back(Action("Attack02", {eTRIGGER_SOUND_PLAY}));
    const std::string path = Save(data);
    // With the flag at 0 the lists are still in the file and must be stepped over. Otherwise the
    // name and triggers of Attack02 would be read from their bytes.
    for (int32_t flag : {0, 1})
    {
        SCOPED_TRACE(flag);
        VActionResourceLump lump;
        lump.m_bLoadExtraLists = flag;
        ASSERT_TRUE(lump.LoadFromFile(path.c_str()));
        ASSERT_EQ(lump.GetActionCount(), 2);
        const VAnimationInfo& read = lump.GetActions()[0];
        EXPECT_EQ(read.m_aExtraA.size(), flag ? 2u : 0u);
        EXPECT_EQ(read.m_aExtraB.size(), flag ? 2u : 0u);
        if (flag)
        {
            EXPECT_EQ(read.m_aExtraA[1], (std::array<uint32_t, 4>{5, 6, 7, 8}));
            EXPECT_EQ(read.m_aExtraB[1][0], (std::array<uint32_t, 3>{3, 3, 3}));
            EXPECT_EQ(read.m_aExtraC, (std::vector<std::vector<uint32_t>>{{10, 11}, {12, 13}}));
        }
        EXPECT_STREQ(lump.GetActions()[1].m_szName, "Attack02");
        EXPECT_EQ(lump.GetActions()[1].m_aKindCount[eTRIGGER_SOUND_PLAY], 1);
    }
}

TEST_F(VActionResourceLumpTest, AttackJudgmentsAreNumberedPerActionFromTheNextFifty)
{
    ActionDataFile data;
    // The first action takes 1, 2 and 3, and its sound trigger takes no number. The next action
    // with judgments starts at 51. The one between them has none and uses up no block, or the last
    // action would start at 101.
    data.actions.push_back(Action("Three", {eTRIGGER_ATTACK_JUDGMENT, eTRIGGER_SOUND_PLAY, eTRIGGER_ATTACK_JUDGMENT,
                                            eTRIGGER_ATTACK_JUDGMENT}));
    data.actions.push_back(Action("None", {eTRIGGER_SOUND_PLAY}));
    data.actions.push_back(Action("Two", {eTRIGGER_ATTACK_JUDGMENT, eTRIGGER_ATTACK_JUDGMENT}));
    Save(data);
    VSmartPtr<VActionResourceLump> lump = Load("\\Test.adf");
    std::vector<int16_t> numbers;
    for (const auto& [number, trigger] : lump->GetAttackJudgments())
    {
        numbers.push_back(number);
        EXPECT_EQ(trigger->m_nIndex, number) << "the file's index 7 is replaced";
    }
    EXPECT_EQ(numbers, (std::vector<int16_t>{1, 2, 3, 51, 52}));
    // The index holds the same trigger object as the action's list, not a copy.
    EXPECT_EQ(lump->FindAttackJudgment(51), lump->GetActions()[2].m_aTriggers[0].GetPtr());
    EXPECT_EQ(lump->FindAttackJudgment(4), nullptr);
}

TEST_F(VActionResourceLumpTest, AnUnknownKindIsSkippedWithItsChunkAndTheNextTriggerRead)
{
    ActionDataFile data;
    // The unknown trigger stands between two known ones, so the last is read correctly only if the
    // whole unknown chunk is skipped.
    data.actions.push_back(Action("Attack01", {eTRIGGER_SOUND_PLAY, eTRIGGER_KIND_COUNT, eTRIGGER_ATTACK_JUDGMENT}));
    Save(data);
    VSmartPtr<VActionResourceLump> lump = Load("Test.adf");
    ASSERT_EQ(lump->GetActionCount(), 1);
    const VAnimationInfo& action = lump->GetActions()[0];
    ASSERT_EQ(action.m_aTriggers.size(), 3u);
    EXPECT_TRUE(action.m_aTriggers[0]);
    // The skipped trigger keeps its place as a null pointer, so positions still match the file.
    // Code that walks the list has to test each entry.
    EXPECT_FALSE(action.m_aTriggers[1]);
    ASSERT_TRUE(action.m_aTriggers[2]);
    EXPECT_EQ(action.m_aTriggers[2]->m_eKind, eTRIGGER_ATTACK_JUDGMENT);
    EXPECT_EQ(lump->GetAttackJudgments().size(), 1u);
}

TEST_F(VActionResourceLumpTest, EveryTruncationOfAFileFailsWithoutHarm)
{
    ActionDataFile data;
    VAnimationInfo first = Action("Attack01", {eTRIGGER_ATTACK_JUDGMENT, eTRIGGER_SUMMON_MONSTER});
    first.m_aExtraA = {{1, 2, 3, 4}};
    data.actions.push_back(std::move(first));
    VChunkFile file;
    file.BeginWriting();
    WriteActionDataFile(file, data);
    const std::vector<uint8_t> whole = file.GetBytes();
    // Runs from an empty file to one byte short of the whole. The full length is left out because
    // that file loads.
    for (size_t length = 0; length < whole.size(); ++length)
    {
        const std::string path = dir.Write("Cut.adf", std::string(whole.begin(), whole.begin() + length));
        VActionResourceLump lump;
        EXPECT_FALSE(lump.LoadFromFile(path.c_str())) << length;
    }
}

TEST_F(VActionResourceLumpTest, DamagedCountsAreRefusedInsteadOfAllocated)
{
    VChunkFile file;
    file.BeginWriting();
    // Built by hand, since the tools' writer writes counts that match its lists. The first inner
    // chunk claims 2147483647 entries and ends right after the count, so a reader that reserved
    // memory before comparing it with the bytes left would ask for gigabytes.
    file.StartChunk(0);
    file.WriteShort(244);
    file.StartChunk(0);
    file.WriteInt(0x7FFFFFFF);
    file.EndChunk();
    file.StartChunk(0);
    file.WriteInt(0);
    file.EndChunk();
    file.StartChunk(0);
    file.EndChunk();
    file.EndChunk();
    ASSERT_TRUE(file.SaveAs(dir.File("Huge.adf")));
    VActionResourceLump lump;
    EXPECT_FALSE(lump.LoadFromFile(dir.File("Huge.adf").c_str()));
    EXPECT_EQ(lump.GetActionCount(), 0);
}

TEST_F(VActionResourceLumpTest, TheManagerSharesALumpByNameAndPurgesTheUnused)
{
    ActionDataFile data;
    data.actions.push_back(Action("Attack01", {eTRIGGER_ATTACK_JUDGMENT}));
    Save(data, "Shared.adf");
    // A missing file still yields a lump, empty but registered with the manager. It is the second
    // resource counted below.
    VSmartPtr<VActionResourceLump> first = Load("Character/Shared.adf");
    ASSERT_EQ(first->GetActionCount(), 0) << "no such file: an empty lump";
    VSmartPtr<VActionResourceLump> shared = Load("Shared.adf");
    ASSERT_EQ(shared->GetActionCount(), 1);
    // The name is compared without regard to case, separator kind or one leading separator: the held lump answers.
    VSmartPtr<VActionResourceLump> second = Load("\\SHARED.adf");
    // Drops the last outside reference to the empty lump and adds one to the shared lump.
    first = shared;
    EXPECT_EQ(shared.GetPtr(), second.GetPtr());
    EXPECT_EQ(manager.GetResourceCount(), 2);
    // Three smart pointers here and the manager's own reference.
    EXPECT_EQ(shared->GetRefCount(), 4);
    EXPECT_EQ(shared->GetResourceFlags() & 0x1100u, 0x1100u);

    // A lump goes when the manager is its last holder. The shared one survives this call because
    // the test still holds it, and goes in the second call after the three pointers are cleared.
    EXPECT_EQ(manager.PurgeUnusedResources(), 1) << "the empty lump nobody holds";
    second = nullptr;
    first = nullptr;
    shared = nullptr;
    EXPECT_EQ(manager.PurgeUnusedResources(), 1);
    EXPECT_EQ(manager.GetResourceCount(), 0);
}

TEST_F(VActionResourceLumpTest, UnloadAllEmptiesTheLumpsThatUsersStillHold)
{
    ActionDataFile data;
    data.actions.push_back(Action("Attack01", {eTRIGGER_ATTACK_JUDGMENT}));
    Save(data);
    VSmartPtr<VActionResourceLump> held = Load("Test.adf");
    ASSERT_EQ(held->GetActionCount(), 1);
    // The manager gives up its lumps and empties them even while others hold them. The held
    // pointer stays valid, but it shows no actions, and the judgment index answers null instead of
    // a trigger that was unloaded.
    manager.UnloadAll();
    EXPECT_EQ(manager.GetResourceCount(), 0);
    EXPECT_EQ(held->GetActionCount(), 0);
    EXPECT_FALSE(held->IsLoaded());
    EXPECT_EQ(held->FindAttackJudgment(1), nullptr);
}

TEST_F(VActionResourceLumpTest, JumpCurvesAreFoundWithoutRegardToCase)
{
    JumpDataCurve curve;
    std::strcpy(curve.m_szName, "JumpLine");
    curve.m_aKeys = {{0.0f, 0.0f}, {0.5f, 120.0f}};
    VChunkFile file;
    file.BeginWriting();
    WriteJumpDataFile(file, curve);
    ASSERT_TRUE(file.SaveAs(dir.File("PC_Jump.jdf")));

    VActionResourceLump lump;
    // A failed load leaves the lump usable: the same object loads the existing file next.
    EXPECT_FALSE(lump.LoadJumpData(dir.File("Missing.jdf").c_str()));
    ASSERT_TRUE(lump.LoadJumpData(dir.File("PC_Jump.jdf").c_str()));
    const JumpDataCurve* found = lump.FindJumpCurve("jumpline");
    ASSERT_NE(found, nullptr);
    // The lookup ignores case, but the curve keeps the spelling stored in the file.
    EXPECT_STREQ(found->m_szName, "JumpLine");
    ASSERT_EQ(found->m_aKeys.size(), 2u);
    EXPECT_FLOAT_EQ(found->m_aKeys[1].y, 120.0f);
    EXPECT_EQ(lump.FindJumpCurve("FallLine"), nullptr);
}
} // namespace
