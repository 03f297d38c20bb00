// The preloading of a newly loaded world over real files in a temporary data root, the real background loader,
// the engine's animation-set manager and action files written by the action-data writer: the spawn boxes'
// monsters and NPCs, the broken parts, the maze's drop models, and the summons of summons.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/VLoaderTaskScheduler.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisAnimSequenceSetManager_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisResourceSystem_cl.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Sound/FmodEventLoader.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TempDir.h"
#include "tools/ActionData/ActionDataFileWriter.h"

namespace
{
// An animation path of "0" means that the row names no set of its own, and the set named after the
// model is loaded instead.
tb_Monster_Parts PreloadPartsRow(uint32_t id, const std::u16string& model, const std::u16string& animation = u"0")
{
    tb_Monster_Parts row{};
    row.id = id;
    row.modelPath = model;
    row.animationPath = animation;
    return row;
}

// Up to three part ids, where 0 stands for no part. The kind decides which table the further parts
// are looked up in, and the action name leads to the monster's sound, particle and action files.
tb_Monster PreloadMonsterRow(uint32_t id, std::array<uint32_t, 3> parts, uint8_t kind = 0,
                             const std::u16string& actions = u"")
{
    tb_Monster row = Testing::MonsterRow(id, kind);
    row.defaultPartIds = parts;
    row.actionDataName = actions;
    return row;
}

// Runs the real preloading against files in a temporary directory. The managers involved are
// shared by the whole process, so each test resets them before and after, and a test must write
// its tables and files before it calls PreloadSceneResources.
class ScenePreloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vision::File.AddDataDirectory(root.Path());
        world.Reset();
        plugin.Reset();
        // The preloading needs a live background loader and answers false without one. Its queued
        // jobs are what HasJob and the job counts look at.
        loader = std::make_unique<VLoaderTaskScheduler>();
        FmodEventLoader::GetInstance().Reset();
        // This list is static and is read by the summon step. Monsters left in it by another test
        // would be preloaded here as well.
        AnimationTriggerDetectorComponent::GetPreloadSummonMobList().clear();
        // Effects stay loaded in the global manager, so without the purge an effect of an earlier
        // test could pass for one preloaded by this one.
        VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
    }
    void TearDown() override
    {
        VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
        // The loader goes while the data directory is still registered, before the world and the
        // file system it worked with are taken back.
        loader.reset();
        plugin.Reset();
        world.Reset();
        Vision::File.RemoveDataDirectory(root.Path());
    }
    // A model the background loader can stream (its resource list exists).
    void AddModel(const std::string& model) { root.Write(model + ".model_data/resources.xml", "<resources/>"); }
    // Each pair is an id and its type, 0 for a monster and 1 for an NPC. The box id is the number
    // of boxes so far plus one, so boxes get different ids. A caller must not pass more entries
    // than a box has slots.
    void AddSpawnBox(std::vector<std::pair<uint32_t, int32_t>> entries)
    {
        auto box = std::make_unique<VMonsterSpawnBox>();
        box->m_id = static_cast<int32_t>(plugin.GetSortedMonsterSpawnBoxes().size()) + 1;
        for (size_t i = 0; i < entries.size(); ++i)
            box->m_slots[i] = {entries[i].first, entries[i].second, 10000};
        plugin.AddMonsterSpawnBox(std::move(box));
    }
    // Both the model name and the job's id must match. The id is that of the parts row the model
    // came from, so a model queued through the wrong row fails the check.
    bool HasJob(const std::string& model, int32_t id) const
    {
        const IVLoaderJob* job = loader->FindJob(model.c_str());
        return job && job->GetID() == id;
    }
    // Particle definitions of one key each: key -> the effect file it plays, which exists.
    void AddParticleDefinitions(const std::string& file, std::vector<std::pair<std::string, std::string>> keys)
    {
        std::string text = "<FX>";
        for (const auto& [key, effect] : keys)
        {
            text += "<Key name=\"" + key + "\"><Particle effect=\"" + effect + "\" bone=\"Fx_Middle\"/></Key>";
            // The effect files are written empty, since the tests ask only whether an effect was
            // loaded and not what it shows.
            root.Write(effect, "");
        }
        root.Write(file, text + "</FX>");
    }
    static bool IsEffectPreloaded(const std::string& file)
    {
        return VisParticleGroupManager_cl::GlobalManager().IsFileLoaded(file.c_str());
    }
    static bool HasAnimationSet(const std::string& file)
    {
        return Vision::SequenceSetManager().GetResourceByName(file.c_str()) != nullptr;
    }

    // Declared first and therefore destroyed last, so the directory outlasts the loader even when
    // a test ends early.
    Testing::TempDir root;
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    VGamePlugInSceneManager& plugin = VGamePlugInSceneManager::GetInstance();
    std::unique_ptr<VLoaderTaskScheduler> loader;
};

// The row id is the class number times the row step, which is how a class is found in the table.
// The name is the stem of the class's sound, particle, animation-list and action files.
tb_Character_Info PreloadClassRow(int32_t characterClass, const std::u16string& name, uint8_t open)
{
    tb_Character_Info row{};
    row.id = static_cast<uint16_t>(characterClass * tb_Character_Info::kClassRowStep);
    row.resourceName = name;
    row.classOpen = open;
    return row;
}

// Monster 1 stands in two boxes and its sound file is loaded once. The NPC has an action name but
// no file on disk, and it is passed over without making the preloading fail.
TEST_F(ScenePreloadTest, TheSpawnBoxesActionSoundsLoadOnceEachWhereTheirFileIs)
{
    tb_NPC guide = Testing::NpcRow(2);
    guide.actionDataName = u"Guide";
    Testing::CharacterTables tables{{.monsters = {PreloadMonsterRow(1, {0, 0, 0}, 0, u"Crab")}, .npcs = {guide}}};
    root.Write("Sounds/ActionData/Crab.xml", "<sounds/>");
    AddSpawnBox({{1, 0}, {2, 1}});
    AddSpawnBox({{1, 0}});
    ASSERT_TRUE(world.PreloadSceneResources());
    EXPECT_EQ(FmodEventLoader::GetInstance().GetLoadedFiles(), std::vector<std::string>{"Sounds\\ActionData\\Crab.xml"})
        << "the NPC has no sound file";
}

// In a district any open class may turn up, so the sounds of all of them are loaded. Mage is left
// out by its closed flag, although its file exists.
TEST_F(ScenePreloadTest, ADistrictPreloadsTheSoundsOfTheOpenClassesOnly)
{
    Testing::CharacterTables tables{{.characters = {PreloadClassRow(1, u"Warrior", 1), PreloadClassRow(2, u"Mage", 0),
                                                    PreloadClassRow(3, u"Archer", 1)}}};
    for (const char* name : {"Warrior", "Mage", "Archer"})
        root.Write(std::string("Sounds/ActionData/") + name + ".xml", "<sounds/>");
    world.m_zoneKind = GameWorldManager::kDistrict;
    ASSERT_TRUE(world.PreloadSceneResources());
    EXPECT_EQ(FmodEventLoader::GetInstance().GetLoadedFiles(),
              (std::vector<std::string>{"Sounds\\ActionData\\Warrior.xml", "Sounds\\ActionData\\Archer.xml"}));

    // Empties the list of loaded files so that the second run is judged alone. In a maze the
    // classes are taken from the players, and there are none here.
    FmodEventLoader::GetInstance().Reset();
    world.m_zoneKind = GameWorldManager::kMaze;
    ASSERT_TRUE(world.PreloadSceneResources());
    EXPECT_TRUE(FmodEventLoader::GetInstance().GetLoadedFiles().empty()) << "a maze without a local player";
}

// The local player has class 3 and the match brings classes 2 and 3. Class 3 is loaded once, and
// class 1 is not loaded although it is open and has its file.
TEST_F(ScenePreloadTest, AMazePreloadsTheClassesOfTheLocalPlayerAndOfTheArenaMatchsPlayersEachOnce)
{
    Testing::CharacterTables tables{{.characters = {PreloadClassRow(1, u"Warrior", 1), PreloadClassRow(2, u"Mage", 1),
                                                    PreloadClassRow(3, u"Archer", 1)}}};
    for (const char* name : {"Warrior", "Mage", "Archer"})
        root.Write(std::string("Sounds/ActionData/") + name + ".xml", "<sounds/>");
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7, "me").SetClassId(3);
    ArenaMatchCompleteInfo match;
    for (const auto& [id, characterClass] : {std::pair{51, 2}, std::pair{52, 3}})
    {
        ArenaMemberInfo member;
        member.memberId = id;
        // The member's class is read from the first of its bytes.
        member.bytes[0] = static_cast<uint8_t>(characterClass);
        match.members.push_back(member);
    }
    BattleArenaMatchState::GetInstance().ReceiveMatchComplete(match);
    world.m_zoneKind = GameWorldManager::kMaze;
    ASSERT_TRUE(world.PreloadSceneResources());
    // The match state is shared by the process. Left filled, its members would add their classes
    // to the maze preloading of later tests.
    BattleArenaMatchState::GetInstance().Reset();
    objects.DestroyMyPlayer();
    EXPECT_EQ(FmodEventLoader::GetInstance().GetLoadedFiles(),
              (std::vector<std::string>{"Sounds\\ActionData\\Mage.xml", "Sounds\\ActionData\\Archer.xml"}))
        << "in class order, the class two of them play once";
}

// Follows one summon through two steps: the class's action data puts monster 5 on the summon list,
// and the summon step then turns it into a job for its part 20. The class step has to run first,
// or the list would still be empty.
TEST_F(ScenePreloadTest, APlayersClassNamesTheSummonsOfItsActionDataForTheSummonStep)
{
    VActionResourceManager manager;
    // Action files are loaded through this manager, so it has to be registered before the
    // preloading. It is a local object and must be unregistered before the test returns.
    Vision::ResourceSystem.RegisterResourceManager(&manager, VColorRef());
    Testing::CharacterTables tables{{.monsters = {PreloadMonsterRow(5, {20, 0, 0})},
                                     .characters = {PreloadClassRow(1, u"Warrior", 1)}}};
    tables.ReplaceTable<tb_Monster_Parts>("tb_Monster_Parts", {PreloadPartsRow(20, u"Character/Mob/Imp")});
    AddModel("Character/Mob/Imp");
    VSmartPtr<SummonMonsterTrigger> summon = new SummonMonsterTrigger;
    summon->m_eKind = SummonMonsterTrigger::kKind;
    summon->m_nMonsterId = 5;
    VAnimationInfo action;
    std::strncpy(action.m_szName, "Summon", sizeof action.m_szName - 1);
    action.m_aTriggers = {summon.GetPtr()};
    ActionDataFile data;
    data.actions = {action};
    std::filesystem::create_directories(root.File("Character/ActionData"));
    VChunkFile file;
    file.BeginWriting();
    WriteActionDataFile(file, data);
    ASSERT_TRUE(file.SaveAs(root.File("Character/ActionData/Warrior.adf")));
    // Emptied once more right before the run, so that the 5 found in the list afterwards can only
    // have been put there by the preloading.
    AnimationTriggerDetectorComponent::GetPreloadSummonMobList().clear();
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7, "me").SetClassId(1);
    world.m_zoneKind = GameWorldManager::kMaze;
    ASSERT_TRUE(world.PreloadSceneResources());
    objects.DestroyMyPlayer();
    Vision::ResourceSystem.UnregisterResourceManager(&manager);
    EXPECT_EQ(AnimationTriggerDetectorComponent::GetPreloadSummonMobList(), std::vector<int32_t>{5});
    EXPECT_TRUE(HasJob("Character/Mob/Imp.model", 20)) << "the class's summon is preloaded with its parts";
    AnimationTriggerDetectorComponent::GetPreloadSummonMobList().clear();
}

// Monster 6 is on the list without a table row. It is skipped, and the preloading still succeeds
// with both parts of monster 5 queued under their parts ids.
TEST_F(ScenePreloadTest, TheMonstersTheDetectorsSummonArePreloadedWithTheirParts)
{
    Testing::CharacterTables tables{{.monsters = {PreloadMonsterRow(5, {20, 21, 0})}}};
    tables.ReplaceTable<tb_Monster_Parts>("tb_Monster_Parts",
                                          {PreloadPartsRow(20, u"Character/Mob/Imp"), PreloadPartsRow(21, u"Character/Mob/Horn")});
    AddModel("Character/Mob/Imp");
    AddModel("Character/Mob/Horn");
    AnimationTriggerDetectorComponent::GetPreloadSummonMobList() = {5, 6};
    ASSERT_TRUE(world.PreloadSceneResources());
    EXPECT_TRUE(HasJob("Character/Mob/Imp.model", 20));
    EXPECT_TRUE(HasJob("Character/Mob/Horn.model", 21));
}

// Monsters from a box and summoned ones take the same way: their action name leads to a definition
// file, and the effects of all its keys are loaded. Wisp has a row and a file too, but nothing
// places or summons it.
TEST_F(ScenePreloadTest, ASpawnBoxMonsterAndASummonPreloadTheEffectsOfTheirParticleDefinitions)
{
    Testing::CharacterTables tables{{.monsters = {PreloadMonsterRow(1, {0, 0, 0}, 0, u"Crab"),
                                                  PreloadMonsterRow(5, {0, 0, 0}, 0, u"Imp"),
                                                  PreloadMonsterRow(6, {0, 0, 0}, 0, u"Wisp")}}};
    AddParticleDefinitions("FXs/Crab.XML", {{"Attack", "FXs/Crab/Claw.xfx"}, {"Die", "FXs/Crab/Burst.xfx"}});
    AddParticleDefinitions("FXs/Imp.XML", {{"Summon", "FXs/Imp/Spark.xfx"}});
    AddParticleDefinitions("FXs/Wisp.XML", {{"Idle", "FXs/Wisp/Glow.xfx"}});
    AddSpawnBox({{1, 0}});
    AnimationTriggerDetectorComponent::GetPreloadSummonMobList() = {5};
    ASSERT_TRUE(world.PreloadSceneResources());
    EXPECT_TRUE(IsEffectPreloaded("FXs/Crab/Claw.xfx")) << "every key of the spawn box's monster";
    EXPECT_TRUE(IsEffectPreloaded("FXs/Crab/Burst.xfx"));
    EXPECT_TRUE(IsEffectPreloaded("FXs/Imp/Spark.xfx")) << "the summon's";
    EXPECT_FALSE(IsEffectPreloaded("FXs/Wisp/Glow.xfx")) << "a monster neither in a box nor summoned";
}

// Unlike a monster, a class does not load every key. A key counts when the animation list has an
// entry of that name and the entry gives an ani file, which of the three is true for Attack01
// alone.
TEST_F(ScenePreloadTest, AClassPreloadsTheParticlesOfTheAnimationsItsAnimationListGivesAFile)
{
    Testing::CharacterTables tables{{.characters = {PreloadClassRow(1, u"Warrior", 1)}}};
    AddParticleDefinitions("FXs/Warrior.XML", {{"Attack01", "FXs/Warrior/Slash.xfx"},
                                               {"Run", "FXs/Warrior/Dust.xfx"},
                                               {"Unlisted", "FXs/Warrior/Unused.xfx"}});
    root.Write("Character/Player/Warrior/Warrior.XML",
               "<animations><animation name=\"Attack01\" ani=\"Warrior_Attack01\"/><animation name=\"Run\"/>"
               "</animations>");
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7, "me").SetClassId(1);
    world.m_zoneKind = GameWorldManager::kMaze;
    ASSERT_TRUE(world.PreloadSceneResources());
    objects.DestroyMyPlayer();
    EXPECT_TRUE(IsEffectPreloaded("FXs/Warrior/Slash.xfx")) << "a listed animation with its file";
    EXPECT_FALSE(IsEffectPreloaded("FXs/Warrior/Dust.xfx")) << "an entry without an animation file";
    EXPECT_FALSE(IsEffectPreloaded("FXs/Warrior/Unused.xfx")) << "a key the list does not name";
}

TEST_F(ScenePreloadTest, WithoutTheBackgroundLoaderNothingIsPreloaded)
{
    // Takes away the loader SetUp made. The call has to report false rather than use a missing
    // loader.
    loader.reset();
    EXPECT_FALSE(world.PreloadSceneResources());
}

// Monster 1 is named three times and NPC 2 twice across the boxes, and one slot has id 0 for
// empty. What remains is two parts of the monster and one of the NPC, hence three jobs.
TEST_F(ScenePreloadTest, TheSpawnBoxesMonstersAndNpcsArePreloadedEachOnce)
{
    Testing::CharacterTables tables{{.monsters = {PreloadMonsterRow(1, {10, 11, 0})}, .npcs = {Testing::NpcRow(2)}}};
    tables.ReplaceTable<tb_Monster_Parts>(
        "tb_Monster_Parts",
        {PreloadPartsRow(10, u"Preload/Wolf"), PreloadPartsRow(11, u"Preload/WolfTail", u"Preload/Tails")});
    tb_NPC_Parts npcParts{};
    // The NPC's parts row has id 1, not the NPC's own id 2, and the guide's job below is expected
    // under that parts id.
    npcParts.id = 1;
    npcParts.modelPath = u"Preload/Guide";
    npcParts.animationPath = u"0";
    tables.ReplaceTable<tb_NPC_Parts>("tb_NPC_Parts", {npcParts});
    for (const char* model : {"Preload/Wolf", "Preload/WolfTail", "Preload/Guide"})
        AddModel(model);
    // WolfTail gets no model file and is still queued, so a monster's part needs just its resource
    // list. For an NPC the model file matters, which is why the guide has one.
    root.Write("Preload/Wolf.model", "model");
    root.Write("Preload/Wolf.Anim", "anim");
    root.Write("Preload/Tails.Anim", "anim");
    root.Write("Preload/Guide.model", "model");
    root.Write("Preload/Guide.anim", "anim");
    AddSpawnBox({{1, 0}, {1, 0}, {2, 1}});
    AddSpawnBox({{1, 0}, {0, 0}, {2, 1}});

    ASSERT_TRUE(world.PreloadSceneResources());
    EXPECT_TRUE(HasJob("Preload/Wolf.model", 10));
    EXPECT_TRUE(HasJob("Preload/WolfTail.model", 11));
    EXPECT_TRUE(HasJob("Preload/Guide.model", 1));
    EXPECT_EQ(loader->GetJobCount(), 3u) << "each model once, and no drop models in a district";
    EXPECT_TRUE(HasAnimationSet("Preload/Wolf.Anim")) << "the model's own set when the row names none";
    EXPECT_TRUE(HasAnimationSet("Preload/Tails.Anim")) << "the set the row names";
    EXPECT_TRUE(HasAnimationSet("Preload/Guide.anim")) << "an NPC's set ends in lower case";
}

// For a monster of kind 11 the first part comes from the plain parts table and the others from the
// broken-parts table. Id 21 exists only in the second, id 22 only in the first, so Shell is queued
// and Claw is not.
TEST_F(ScenePreloadTest, ABreakableMonstersFurtherPartsAreItsBrokenPartsModels)
{
    tb_Monster_Broken_Parts broken{};
    broken.id = 21;
    broken.modelPath = u"Preload/Shell";
    Testing::CharacterTables tables{{.monsters = {PreloadMonsterRow(3, {20, 21, 22}, 11)}, .brokenParts = {broken}}};
    tables.ReplaceTable<tb_Monster_Parts>("tb_Monster_Parts",
                                          {PreloadPartsRow(20, u"Preload/Crab"), PreloadPartsRow(22, u"Preload/Claw")});
    for (const char* model : {"Preload/Crab", "Preload/Shell", "Preload/Claw"})
        AddModel(model);
    AddSpawnBox({{3, 0}});

    ASSERT_TRUE(world.PreloadSceneResources());
    EXPECT_TRUE(HasJob("Preload/Crab.model", 20)) << "the first part is a plain parts row";
    EXPECT_TRUE(HasJob("Preload/Shell.model", 21)) << "a further part is the broken-parts row of its id";
    EXPECT_EQ(loader->FindJob("Preload/Claw.model"), nullptr) << "without a broken-parts row nothing";
}

TEST_F(ScenePreloadTest, AnNpcWithoutItsModelFileStillLoadsItsAnimationSet)
{
    Testing::CharacterTables tables{{.npcs = {Testing::NpcRow(2)}}};
    tb_NPC_Parts npcParts{};
    npcParts.id = 1;
    npcParts.modelPath = u"Preload/Ghost";
    npcParts.animationPath = u"Preload/GhostMoves";
    tables.ReplaceTable<tb_NPC_Parts>("tb_NPC_Parts", {npcParts});
    // The resource list exists, so the missing model file is the one thing that keeps the job from
    // being queued. The animation set is loaded independently of that.
    AddModel("Preload/Ghost");
    root.Write("Preload/GhostMoves.anim", "anim");
    AddSpawnBox({{2, 1}});

    ASSERT_TRUE(world.PreloadSceneResources());
    EXPECT_EQ(loader->GetJobCount(), 0u);
    EXPECT_TRUE(HasAnimationSet("Preload/GhostMoves.anim"));
}

// The tables are empty and there is no spawn box, so both jobs follow from the zone being a maze.
// Their ids are fixed numbers and not those of a table row.
TEST_F(ScenePreloadTest, AMazePreloadsTheTwoDropModels)
{
    const std::string money = "Item/DropMesh/Gold/Drop_Gold_01/Drop_Gold_Ani01";
    const std::string common = "Item/DropCommon/DropItem_Test";
    AddModel(money);
    AddModel(common);
    Testing::CharacterTables tables{{}};
    world.m_zoneKind = GameWorldManager::kMaze;
    ASSERT_TRUE(world.PreloadSceneResources());
    EXPECT_TRUE(HasJob(money + ".model", 800000001));
    EXPECT_TRUE(HasJob(common + ".model", 800000002));
}

// Monster 4 summons 5, and 5 summons 4 again, so a walk that did not remember what it has already
// listed would go on forever. Monster 6 hangs off the random summon and brings no action file.
TEST_F(ScenePreloadTest, ASummonThatSummonsItsSummonerEndsTheWalk)
{
    VActionResourceManager manager;
    Vision::ResourceSystem.RegisterResourceManager(&manager, VColorRef());
    Testing::CharacterTables tables{
        {.monsters = {PreloadMonsterRow(4, {30, 0, 0}, 0, u"Caller"), PreloadMonsterRow(5, {31, 0, 0}, 0, u"Summoned"),
                      PreloadMonsterRow(6, {32, 0, 0})}}};
    tables.ReplaceTable<tb_Monster_Parts>("tb_Monster_Parts", {PreloadPartsRow(30, u"Preload/Caller"),
                                                               PreloadPartsRow(31, u"Preload/Summoned"),
                                                               PreloadPartsRow(32, u"Preload/Extra")});
    for (const char* model : {"Preload/Caller", "Preload/Summoned", "Preload/Extra"})
        AddModel(model);
    // Writes an action file with a single action that carries the given triggers. A failed
    // ASSERT_TRUE in here leaves only the lambda, and the test would go on without the file.
    const auto writeActions = [&](const std::string& name, std::vector<VSmartPtr<ActionTrigger>> triggers)
    {
        VAnimationInfo action;
        std::strncpy(action.m_szName, "Summon", sizeof action.m_szName - 1);
        action.m_aTriggers = std::move(triggers);
        ActionDataFile data;
        data.actions = {action};
        std::filesystem::create_directories(root.File("Character/ActionData"));
        VChunkFile file;
        file.BeginWriting();
        WriteActionDataFile(file, data);
        ASSERT_TRUE(file.SaveAs(root.File("Character/ActionData/" + name + ".adf")));
    };
    VSmartPtr<SummonMonsterTrigger> summonsFive = new SummonMonsterTrigger;
    summonsFive->m_eKind = SummonMonsterTrigger::kKind;
    summonsFive->m_nMonsterId = 5;
    VSmartPtr<SummonMonsterTrigger> summonsFour = new SummonMonsterTrigger;
    summonsFour->m_eKind = SummonMonsterTrigger::kKind;
    summonsFour->m_nMonsterId = 4;
    VSmartPtr<RandomSummonTrigger> random = new RandomSummonTrigger;
    random->m_eKind = RandomSummonTrigger::kKind;
    // The 5 repeats a monster already found, the 0 is an unused place and the 6 is new, so this
    // trigger adds exactly one monster to the result.
    random->m_aMonsterId = {5, 0, 6};
    writeActions("Caller", {summonsFive.GetPtr()});
    writeActions("Summoned", {summonsFour.GetPtr(), random.GetPtr()});

    std::vector<int32_t> summons;
    EXPECT_TRUE(world.PreloadActionDataSummons("Caller", summons));
    // Caller's file gives 5. The file of 5 gives 4, then the random summon's 5, which is known,
    // its 0, which is skipped, and 6. Monster 4 is listed although the walk began with its file,
    // because the start is given by name and not by id.
    EXPECT_EQ(summons, (std::vector<int32_t>{5, 4, 6})) << "each monster once, the 0 of the random summon skipped";
    EXPECT_TRUE(HasJob("Preload/Summoned.model", 31));
    EXPECT_TRUE(HasJob("Preload/Caller.model", 30));
    EXPECT_TRUE(HasJob("Preload/Extra.model", 32));
    Vision::ResourceSystem.UnregisterResourceManager(&manager);
}

// SetUp registers no action manager, so the walk has nothing to load files with. It answers false
// and leaves the caller's list as it was.
TEST_F(ScenePreloadTest, WithoutTheActionResourceManagerNoSummonIsWalked)
{
    std::vector<int32_t> summons;
    EXPECT_FALSE(world.PreloadActionDataSummons("Caller", summons));
    EXPECT_TRUE(summons.empty());
}
} // namespace
