// The object manager's script class on the manager's registry: look-ups by id, kind and exact name, creation,
// destruction now and through the next frame; the characters' methods on the character operations, and the
// NPC switch that reports to the scene script.
#include "tests/Script/ScriptTestFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/SpawnMotion.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/VLocationSnapshot_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/GamePlugin/VObjectManagerBase_cl.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <gtest/gtest.h>

namespace
{
// Id of the one tb_NPC row that SetUp writes; the NPCs in these tests are created from it.
constexpr uint32_t kScriptedNpcTable = 300;

class ScriptObjectClassesTest : public Testing::ScriptTestFixture
{
protected:
    // The empty tables are written first and the rows with content after them, so that the later
    // files stand. A failed LoadAll is a fatal failure, and Google Test then skips the test body,
    // so no test runs on half-loaded tables.
    void SetUp() override
    {
        ScriptTestFixture::SetUp();
        GeneralTesting::UseInstance(&general);
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_NPC", std::vector<tb_NPC>{Testing::NpcRow(kScriptedNpcTable)});
        Testing::WriteTable(root, "tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(1)});
        Testing::WriteCharacterParts(root);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    }
    // The base class is torn down while general is still the installed instance. After that the
    // pointer is withdrawn, because general is a member of this fixture and dies with it.
    void TearDown() override
    {
        ScriptTestFixture::TearDown();
        GeneralTesting::UseInstance(nullptr);
    }

    // root must stay declared before general: members are initialised in declaration order, and
    // general takes root.Path(). In reverse order of destruction the directory also outlives it.
    Testing::TempDir root;
    CGeneral general{root.Path()};
};

TEST_F(ScriptObjectClassesTest, TheManagersLookUpsFindByIdKindAndExactName)
{
    ASSERT_NE(objects->CreateMonster(hkvVec3(), 11, 1, 0, 0), nullptr);
    objects->GetMonster(11)->SetName("Gob");
    // The kind sits above bit 29 and the number below it: 2 << 29 is 1073741824, plus 12 gives
    // 1073741836. The script's GetMonster(2, 12) has to put together the same id, and it finds a
    // defensive weapon by it.
    ASSERT_NE(objects->CreateDefensiveWeapon(hkvVec3(), (2u << 29) | 12u, 1), nullptr);
    ASSERT_NE(objects->CreateNpc(hkvVec3(), 21, kScriptedNpcTable, "Guide"), nullptr);
    // A text that reads as a number counts as an id: '11' finds the monster named Gob. Other texts
    // are compared as names with their case, so 'gob' finds nothing. GetPlayer does not find the
    // NPC under its id or its name, while GetMoverObject does.
    const struct
    {
        const char* call;
        const char* found;
    } kCases[] = {
        {"GetMonster(11)", "11"},
        {"GetMonster('Gob')", "11"},
        {"GetMonster('gob')", "nil"},
        {"GetMonster(nil)", "nil"},
        {"GetMonster(2, 12)", "1073741836"},
        {"GetMonster('11')", "11"},
        {"GetNpc(21)", "21"},
        {"GetNpc('Guide')", "21"},
        {"GetNpc('Nobody')", "nil"},
        {"GetMoverObject(21)", "21"},
        {"GetPlayer('Guide')", "nil"},
        {"GetPlayer(21)", "nil"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(
            Eval(std::string("local o = Quillmarsh.ObjectManager():") + c.call + " return o and o:GetID() or 'nil'"),
            c.found);
    }
}

TEST_F(ScriptObjectClassesTest, CreatingAMonsterTwiceMovesTheFirstAndKeepsItsName)
{
    // The second call uses id 77 again with x = 20 and another name. It hands back the object of
    // the first call, moved to 20 and still called Gob, so a repeated creation makes no second
    // monster and renames nothing.
    EXPECT_EQ(
        Eval("local om = Quillmarsh.ObjectManager() local v = Vision.hkvVec3() v.x = 10 "
             "local first = om:CreateMonster(v, 77, 1, 'Gob') v.x = 20 "
             "local again = om:CreateMonster(v, 77, 1, 'Other') "
             "return first:GetName() .. ',' .. again:GetPosition().x .. ',' .. tostring(swig_equals(first, again))"),
        "Gob,20,true");
    ASSERT_NE(objects->GetMonster(77), nullptr);
    EXPECT_EQ(objects->GetMonster(77)->GetName(), "Gob");
    objects->AddDespawnMonster(5);
    EXPECT_EQ(Eval("return tostring(Quillmarsh.ObjectManager():CreateMonster(Vision.hkvVec3(), 78, 5))"), "nil")
        << "a despawned kind is not created";
    // nil is no vector, so neither overload fits, and the script gets an error that lists both
    // prototypes. The closing newline belongs to the message and is compared too.
    EXPECT_EQ(Eval("return Quillmarsh.ObjectManager():CreateMonster(nil, 79, 1)"),
              "Wrong arguments for overloaded function 'CObjectMng_CreateMonster'\n"
              "  Possible C/C++ prototypes are:\n"
              "    CreateMonster(CObjectMng *,hkvVec3,DWORD,DWORD,TCHAR *)\n"
              "    CreateMonster(CObjectMng *,hkvVec3,DWORD,DWORD)\n");
}

TEST_F(ScriptObjectClassesTest, AScriptsDestroyWaitsForTheNextFrameAndTheDestroyCallsAnswerAtOnce)
{
    ASSERT_NE(objects->CreateMonster(hkvVec3(), 11, 1, 0, 0), nullptr);
    ASSERT_NE(objects->CreateMonster(hkvVec3(), 12, 1, 0, 0), nullptr);
    ASSERT_NE(objects->CreateNpc(hkvVec3(), 21, kScriptedNpcTable, nullptr), nullptr);
    // Destroy on a character puts it on a list and leaves it in the registry, so later statements
    // of the same script can still use it.
    EXPECT_EQ(Eval("local om = Quillmarsh.ObjectManager() om:GetMonster(11):Destroy() om:GetNpc(21):Destroy() "
                   "return tostring(om:GetMonster(11) ~= nil) .. ',' .. tostring(om:GetNpc(21) ~= nil)"),
              "true,true")
        << "the script and its frame still find them";
    // No time has to pass: an update of zero seconds already carries out the waiting destructions.
    objects->Update(0.0f);
    EXPECT_EQ(objects->GetMonster(11), nullptr);
    EXPECT_EQ(objects->GetNpc(21), nullptr);

    // DestroyMonster works at once, so the second call for 12 already answers 0. NPC 21 went with
    // the update above, hence the last 0.
    EXPECT_EQ(Eval("local om = Quillmarsh.ObjectManager() return om:DestroyMonster(12) .. ',' .. "
                   "om:DestroyMonster(12) .. ',' .. om:DestroyNpc(21)"),
              "1,0,0");
    EXPECT_EQ(Eval("return Quillmarsh.ObjectManager():DestroyMonster(-1)"), "number must not be negative");
    // An id that no mover has is accepted without an error but is not put on the list.
    EXPECT_EQ(Eval("Quillmarsh.ObjectManager():AddDestoryObject(999) return 'queued'"), "queued");
    EXPECT_TRUE(objects->GetDestroyList().empty()) << "no mover has the id";
}

TEST_F(ScriptObjectClassesTest, AManagerAScriptBuildsIsTheInstanceUntilItIsCollected)
{
    // Building a manager in a script makes it the instance straight away, so ObjectManager()
    // returns the same object as own. It starts without a local player.
    EXPECT_EQ(Eval("own = Quillmarsh.CObjectMng() "
                   "local made = own:CreateMonster(Vision.hkvVec3(), 41, 1) "
                   "return tostring(swig_equals(own, Quillmarsh.ObjectManager())) .. ',' .. "
                   "tostring(made ~= nil) .. ',' .. tostring(own:GetMyPlayer())"),
              "true,true,nil");
    // The script owns this object, so the pointer is good only until the collection below; the
    // checks after that compare with objects instead.
    CObjectMng* const own = CObjectMng::GetInstance();
    ASSERT_NE(own, objects.get());
    // The instance is also reachable through the base class, and both ways must lead to the same
    // manager, here and again after the collection.
    EXPECT_EQ(VObjectManagerBase_cl::GetInstance(), own);
    EXPECT_NE(own->GetMonster(41), nullptr);
    EXPECT_EQ(objects->GetMonster(41), nullptr) << "the program's manager keeps its own objects";

    // Lua runs the finalizer of an unreachable userdata in one full collection and frees its
    // memory in a following one. The manager's destructor has to run here for the earlier instance
    // to come back.
    EXPECT_EQ(Eval("own = nil collectgarbage() collectgarbage() return 'collected'"), "collected");
    EXPECT_EQ(CObjectMng::GetInstance(), objects.get()) << "the program's manager is the instance again";
    EXPECT_EQ(VObjectManagerBase_cl::GetInstance(), objects.get());
    // The snapshot manager is one object for the whole program, so the end of the script's manager
    // could take away a registration that the program's manager still needs.
    EXPECT_TRUE(Vision::Callbacks.OnWorldDeInit.IsRegistered(&VLocationSnapshotManager_cl::GetInstance()))
        << "the program's manager still hears the world's end";
    EXPECT_EQ(Eval("return tostring(swig_equals(Quillmarsh.ObjectManager(), Quillmarsh.ObjectManager()))"), "true");
}

TEST_F(ScriptObjectClassesTest, TheMoversMethodsReachTheCharacterOperations)
{
    // A defensive weapon serves as the mover under test; the script reaches it through
    // GetMonster(31).
    CDefensiveWeaponObject* weapon = objects->CreateDefensiveWeapon(hkvVec3(), 31, 1);
    ASSERT_NE(weapon, nullptr);
    weapon->Stats().SetMaxHP(900);
    weapon->SetFlying(true);
    // The cases run in order on the same weapon, and what they set stays. SetSlowTime(2.5) is
    // overwritten by the pair 1.5 and 0.25, which the checks after the loop read. CheckMoveTick(0)
    // answers 0 before there is a destination and 1 after (30, 40) is set. CreateLinkEffect gets
    // eight arguments where its longest prototype takes seven besides the object, so no overload
    // fits.
    const struct
    {
        const char* body;
        const char* result;
    } kCases[] = {
        {"m:SetSlowTime(2.5) return m:IsFlying() .. ',' .. m:IsMoving() .. ',' .. m:GetMaxHP() .. ',' .. m:IsBoss()",
         "1,0,900,0"},
        {"m:SetSlowTime(1.5, 0.25) m:SetDieFadeTime(3) return 'set'", "set"},
        {"return m:GetChatPosX() .. ',' .. m:GetChatPosY() .. ',' .. m:GetNamePosX() .. ',' .. m:GetNamePosY()",
         "0,0,0,0"},
        {"local before = m:CheckMoveTick(0) m:SetMovePosition(30, 40) return before .. ',' .. m:CheckMoveTick(0)",
         "0,1"},
        {"m:SetExtraMoving(-20, 60, 300, 1) return 'pushed'", "pushed"},
        {"return m:SetSlowTime(1, 2, 3)", "Wrong arguments for overloaded function 'CMover_SetSlowTime'\n"
                                          "  Possible C/C++ prototypes are:\n"
                                          "    SetSlowTime(CMover *,FLOAT,FLOAT)\n"
                                          "    SetSlowTime(CMover *,FLOAT)\n"},
        {"return m:GetDamageCalc(150, 0, 1.0) .. ',' .. m:DamageProcessHP(1, -5, 0, 0)", "150,1"},
        {"m:RemoveLinkEffect(5) return 'removed'", "removed"},
        {"return m:IsDamageMotionDisplay(1) .. ',' .. m:IsDamageMotionDisplay(0) .. ',' .. "
         "type(m:MoveTick()) .. ',' .. type(m:GetNextMotion()) .. ',' .. type(m:IsCanHit(0, 0))",
         "1,0,boolean,number,number"},
        {"return m:CreateLinkEffect('a', 'b', 1, 7, 0, 0, Quillmarsh.hkvVec3(), 1)",
         "Wrong arguments for overloaded function 'CMover_CreateLinkEffect'\n"
         "  Possible C/C++ prototypes are:\n"
         "    CreateLinkEffect(CMover *,TCHAR *,TCHAR *,BOOL,int,FLOAT,FLOAT,hkvVec3)\n"
         "    CreateLinkEffect(CMover *,TCHAR *,TCHAR *,BOOL,int,FLOAT,FLOAT)\n"
         "    CreateLinkEffect(CMover *,TCHAR *,TCHAR *,BOOL,int,FLOAT)\n"
         "    CreateLinkEffect(CMover *,TCHAR *,TCHAR *,BOOL,int)\n"
         "    CreateLinkEffect(CMover *,TCHAR *,TCHAR *,BOOL)\n"
         "    CreateLinkEffect(CMover *,TCHAR *,TCHAR *)\n"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Eval(std::string("local m = Quillmarsh.ObjectManager():GetMonster(31) ") + c.body), c.result);
    }
    // Read from C++ to show that the script's values arrived in the weapon itself. The move
    // destination (30, 40) and the extra move to (-20, 60) are kept apart: the later one did not
    // replace the earlier.
    EXPECT_EQ(weapon->GetSlowTime(), 1.5f);
    EXPECT_EQ(weapon->GetSlowRate(), 0.25f);
    EXPECT_EQ(weapon->m_fDieFadeTime, 3.0f);
    EXPECT_EQ(weapon->GetMovePosition(), (CMover::MovePoint{30.0f, 40.0f}));
    EXPECT_TRUE(weapon->IsExtraMoving());
    EXPECT_EQ(weapon->GetExtraMoveDest(), (CMover::MovePoint{-20.0f, 60.0f}));
    EXPECT_EQ(weapon->GetExtraMoveSpeed(), 300.0f);
    Eval("Quillmarsh.ObjectManager():GetMonster(31):StopMoving()");
    EXPECT_EQ(weapon->GetMovePosition(), CMover::MovePoint{}) << "the stop drops the destination";
}

// A script's set-up of an NPC is the NPC's own: among its steps the wide name, cut to 31 characters.
TEST_F(ScriptObjectClassesTest, AScriptsInitialObjectInfoOnAnNpcRunsTheNpcsOwnSetUp)
{
    CNpc* npc = objects->CreateNpc(hkvVec3(), 21, kScriptedNpcTable, "Guide");
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(Eval("local n = Quillmarsh.ObjectManager():GetNpc(21) "
                   "n:InitialObjectInfo(21, 1, 'AGuideWhoseNameRunsOnPastThirtyOneLetters') return n:GetID()"),
              "21");
    // The name passed has 41 characters; the first 31 remain and "OneLetters" is lost.
    EXPECT_EQ(npc->GetName(), "AGuideWhoseNameRunsOnPastThirty");
}

// The next ground snap reads the character controller, so a script's placement must move it too.
TEST_F(ScriptObjectClassesTest, AScriptsPlacementMovesTheCharacterAndItsController)
{
    CDefensiveWeaponObject* weapon = objects->CreateDefensiveWeapon(hkvVec3(), 31, 1);
    ASSERT_NE(weapon, nullptr);
    // This gives the weapon its character controller. Without one there would be nothing for the
    // placement to move, which the next check rules out.
    weapon->SetupPhysicsAndBound(30.0f, 180.0f, 0.0f);
    ASSERT_NE(weapon->GetPhysicsControl(), nullptr);
    EXPECT_EQ(Eval("local m = Quillmarsh.ObjectManager():GetMonster(31) m:SetPosition(500, 290, 110) "
                   "local p = m:GetPosition() return p.x .. ',' .. p.y"),
              "500,290");
    // The script's answer covers x and y of the character; here all three coordinates of the
    // controller are compared, including the height of 110.
    EXPECT_EQ(weapon->GetPhysicsControl()->GetPosition(), hkvVec3(500.0f, 290.0f, 110.0f));
}

TEST_F(ScriptObjectClassesTest, AnNpcsSwitchReportsEveryStatusToTheSceneScript)
{
    CNpc* npc = objects->CreateNpc(hkvVec3(), 21, kScriptedNpcTable, nullptr);
    ASSERT_NE(npc, nullptr);
    // With no scene script set there is nobody to report to, and the call must still finish
    // without raising.
    EXPECT_EQ(Eval("Quillmarsh.ObjectManager():GetNpc(21):SetSwitchStatus(true) return 'no scene script'"),
              "no scene script");
    EXPECT_EQ(npc->GetSwitchStatus(), 1) << "the status is stored all the same";

    // The hook writes down all four of its arguments, so the order of the calls and the types that
    // arrive can be read back as one text.
    VSmartPtr<VScriptInstance> scene = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Scene/Switch.lua", "events = ''\n"
                                    "function OnTriggerSectorEvent(id, kind, object, on) events = events .. id .. ':' "
                                    ".. kind .. ':' .. swig_type(object) .. ':' .. tostring(on) .. ';' end\n"
                                    "function Events() return events end\n");
    ASSERT_TRUE(scene);
    Vision::GetScriptManager()->SetSceneScript(scene.GetPtr());
    // The status is already true from the call above, so neither of the first two calls changes it
    // and both still report; false is the one real change. Three calls therefore give three
    // entries.
    EXPECT_EQ(Eval("local npc = Quillmarsh.ObjectManager():GetNpc(21) npc:SetSwitchEnable(true) "
                   "npc:SetSwitchStatus(true) npc:SetSwitchStatus(true) npc:SetSwitchStatus(false) "
                   "return tostring(npc:GetSwitchStatus())"),
              "false");
    std::string events;
    ASSERT_TRUE(scene->ExecuteFunctionArg("Events", ">s", {&events}));
    EXPECT_EQ(events, "21:1:CNpc *:true;21:1:CNpc *:true;21:1:CNpc *:false;") << "also when it did not change";
    // A bool parameter takes a Lua boolean and nothing else: the number 1 is refused, not
    // converted. The argument count includes the object before the colon, which makes the status
    // argument 2.
    EXPECT_EQ(Eval("return Quillmarsh.ObjectManager():GetNpc(21):SetSwitchStatus(1)"),
              "Error in SetSwitchStatus (arg 2), expected 'bool' got 'number'");
    // The manager outlives this test's scene script, so the script is withdrawn before its smart
    // pointer goes.
    Vision::GetScriptManager()->SetSceneScript(nullptr);
}

// The switch's and the notifying monster's hooks are called without asking first, so a scene script that lacks
// them is told so.
TEST_F(ScriptObjectClassesTest, ASceneScriptWithoutTheSwitchOrStatusHookHearsOfTheMissingFunction)
{
    CNpc* npc = objects->CreateNpc(hkvVec3(), 21, kScriptedNpcTable, nullptr);
    ASSERT_NE(npc, nullptr);
    VSmartPtr<VScriptInstance> scene =
        Vision::GetScriptManager()->CreateScriptInstanceFromText("Scripts/Scene/Bare.lua", "function Other() end\n");
    ASSERT_TRUE(scene);
    Vision::GetScriptManager()->SetSceneScript(scene.GetPtr());
    Testing::LogCapture log;
    // Called from C++ this time. The missing hook shows up as a line in the log, and the switch
    // call itself returns normally.
    npc->SetSwitchStatus(true);
    EXPECT_TRUE(log.Contains("Lua Error : function 'OnTriggerSectorEvent' does not exist (Scripts/Scene/Bare.lua)"));
    Vision::GetScriptManager()->SetSceneScript(nullptr);
}

TEST_F(ScriptObjectClassesTest, ADirectedDeathTellsTheSceneScriptOnceAndAnUndirectedOneNever)
{
    CMonster* directed = objects->CreateMonster(hkvVec3(), 41, 1, 0, 0);
    CMonster* plain = objects->CreateMonster(hkvVec3(), 42, 1, 0, 0);
    CMonster* withDirecting = objects->CreateMonster(hkvVec3(), 43, 1, 0, 0);
    ASSERT_TRUE(directed && plain && withDirecting);
    // Either this flag or a directing component makes a death one that the scene script hears of;
    // plain has neither and stays silent.
    directed->SetObjectFlag(0x200000);
    withDirecting->AddComponent(new VDirectingOfEntityComponent);
    VSmartPtr<VScriptInstance> scene = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Scene/Deaths.lua", "deaths = ''\n"
                                    "function OnRealDie(m) deaths = deaths .. m:GetObjectID() .. ';' end\n"
                                    "function Deaths() return deaths end\n");
    ASSERT_TRUE(scene);
    Vision::GetScriptManager()->SetSceneScript(scene.GetPtr());
    // directed dies twice, with its death status cleared in between. The list still holds 41 once,
    // so what prevents a second report is not the death status.
    for (CMonster* monster : {directed, plain, directed, withDirecting})
    {
        monster->RealDie(eMotion_DeathStand);
        monster->ClearStatus(OBJ_STATUS_DEATH);
    }
    std::string deaths;
    ASSERT_TRUE(scene->ExecuteFunctionArg("Deaths", ">s", {&deaths}));
    EXPECT_EQ(deaths, "41;43;") << "a flagged character and one with a directing component";
    Vision::GetScriptManager()->SetSceneScript(nullptr);
}
TEST_F(ScriptObjectClassesTest, AMonstersActionBufferEntryIsRefusedAsNilOrANumber)
{
    ASSERT_NE(objects->CreateMonster(hkvVec3(), 51, 1, 0, 0), nullptr);
    // Neither value can stand for a buffer entry. nil is refused as well, so the method is not
    // entered with a null pointer from a script.
    for (const char* given : {"nil", "number"})
    {
        SCOPED_TRACE(given);
        EXPECT_EQ(Eval(std::string("return Quillmarsh.ObjectManager():GetMonster(51):ActionBufferProcess(") +
                       (std::string(given) == "nil" ? "nil" : "5") + ")"),
                  std::string("Error in ActionBufferProcess (arg 2), expected 'LPACTION_BUFFER' got '") + given + "'");
    }
}

TEST_F(ScriptObjectClassesTest, AMonsterWithNotifyOnTellsTheSceneScriptOfEachHitAndAnswersItsCapabilities)
{
    CMonster* monster = objects->CreateMonster(hkvVec3(), 51, 1, 0, 0);
    ASSERT_NE(monster, nullptr);
    // The spawn motion is ended first, so the hits and the capability answers below are those of a
    // monster that is past its arrival.
    Testing::EndSpawnMotion(*monster);
    VSmartPtr<VScriptInstance> scene = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Scene/Status.lua", "heard = 0\n"
                                    "function OnObjectStatus(m) heard = heard + 1 end\n"
                                    "function Heard() return heard end\n");
    ASSERT_TRUE(scene);
    Vision::GetScriptManager()->SetSceneScript(scene.GetPtr());
    // Both hits are the same apart from the notify switch: the first is made with it on and the
    // second with it off, so the hook must count exactly 1.
    EXPECT_EQ(Eval("local m = Quillmarsh.ObjectManager():GetMonster(51) m:SetNotifyToLua(true) "
                   "m:DamageProcessHP(7, 1, 0, 0) m:SetNotifyToLua(false) m:DamageProcessHP(7, 1, 0, 0) "
                   "return m:IsCanAI() .. ',' .. m:IsCanAttack()"),
              "0,1");
    std::string heardText;
    ASSERT_TRUE(scene->ExecuteFunctionArg("Heard", ">s", {&heardText}));
    EXPECT_EQ(heardText, "1");
    EXPECT_FALSE(monster->IsNotifyToLua());
    Vision::GetScriptManager()->SetSceneScript(nullptr);
}

TEST_F(ScriptObjectClassesTest, TheLocalPlayersActionMethodsReachItsInputAndItsChecks)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(*objects, 77, "me");
    // The last two answers are compared with what the player says in C++, so the test holds
    // whatever state the player is in and checks that the script gets the same answer as a number.
    EXPECT_EQ(Eval("local me = Quillmarsh.ObjectManager():GetMyPlayer() "
                   "return me:InputProcess(250, 0) .. ',' .. me:InputProcess(250, 1) .. ',' .. "
                   "me:IsCanMove() .. ',' .. me:IsCanJump()"),
              std::string("0,1,") + (me.IsCanMove() ? "1" : "0") + "," + (me.IsCanJump() ? "1" : "0"))
        << "a key without a binding is refused on press and taken on release";
    EXPECT_EQ(Eval("Quillmarsh.ObjectManager():GetMyPlayer():SetTutorialLock(true) return 'locked'"), "locked");
    // select('#', ...) counts the values a call returns, which tells a method that returns nothing
    // from one that returns nil.
    EXPECT_EQ(Eval("local me = Quillmarsh.ObjectManager():GetMyPlayer() "
                   "return select('#', me:LearnSkill('abc')) .. ',' .. select('#', me:WarpToPortal(3))"),
              "0,0")
        << "the learn and warp requests answer nothing";
}
} // namespace

namespace
{
TEST_F(ScriptObjectClassesTest, APlayersValuesAreTheClientsCopyAndItsMethodsReachThePlayer)
{
    VSmartPtr<CPlayer> player = objects->CreatePlayer(hkvVec3(), "Wren", 1, 77, false, 0);
    ASSERT_NE(player, nullptr);
    // The gold has 64 bits and the script sees the low 32: 0x100000007 reads as 7. When the script
    // sets 5, the whole value becomes 5; replacing the low half alone would leave 0x100000005.
    player->ScriptValues().SetGold(0x100000007ull);
    // Later cases build on earlier ones. The attack speed of 1.5 is undone by CalcAbility in the
    // reset case, and the class goes from 5 to 1 there. Gold refuses a negative number, while the
    // experience takes -3.
    const struct
    {
        const char* body;
        const char* result;
    } kCases[] = {
        {"return p:GetGold()", "7"},
        {"p:SetGold(5) return p:GetGold()", "5"},
        {"p:SetAttackSpeed(1.5) return p:GetAttackSpeed()", "1.5"},
        {"p:SetExp(-3) p:SetTeam(4) p:SetReady(1) p:SetGender(2) p:SetClass(5) "
         "return p:GetExp() .. ',' .. p:GetTeam() .. ',' .. p:GetReady() .. ',' .. p:GetGender() .. ',' .. p:GetClass()",
         "-3,4,1,2,5"},
        {"return p:IsDamageMotionDisplay(2) .. ',' .. p:IsDamageMotionDisplay(0)", "1,0"},
        {"return p:GetDamageCalc(150, 0, 1.0) .. ',' .. p:IsCanHit(0, 0)", "150,1"},
        {"p:StopMoving() p:EventStartedClearValue() p:ClearMotion() p:SetClass(1) p:CalcAbility() return 'reset'",
         "reset"},
        {"return p:SetGold(-1)", "number must not be negative"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Eval(std::string("local p = Quillmarsh.ObjectManager():GetPlayer(77) ") + c.body), c.result);
    }
    EXPECT_EQ(player->ScriptValues().GetGold(), 5u) << "the high half is cleared";
    EXPECT_FLOAT_EQ(player->Stats().GetAttackSpeedRate(), 1.0f) << "the ability reset after the attack speed of 1.5";
    // The experience is kept unsigned, so -3 is stored as 2 to the power of 32 minus 3, and the
    // script's getter turns it back into -3.
    EXPECT_EQ(player->ScriptValues().GetExp(), 0xFFFFFFFDu);
    EXPECT_EQ(player->GetClassId(), 1);
}

TEST_F(ScriptObjectClassesTest, AnItemTheClientHandsOverIsPutOnOrRefusedByItsTypeAndNoItemClearsTheSlot)
{
    tb_Item coatRow;
    coatRow.id = 131000001;
    // SetUp has already loaded the tables without this row, so the file is replaced and everything
    // is loaded again before the player is made.
    Testing::WriteTable(root, "tb_Item", std::vector<tb_Item>{coatRow});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    VSmartPtr<CPlayer> player = objects->CreatePlayer(hkvVec3(), "Wren", 1, 77, false, 0);
    ASSERT_NE(player, nullptr);
    VSmartPtr<VScriptInstance> script = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Equip.lua", "function Equip(item, type) local p = Quillmarsh.ObjectManager():GetPlayer(77) "
                             "p:LoadItem(item) return tostring(p:EquipChange(item, 0, type)) end\n");
    ASSERT_TRUE(script);
    CItem coat(3, 131000001);
    CItem pastTheSlots(17, 131000002);
    // The coat goes to slot 3 although the type passed is 0: with an item, the item's own first
    // number decides. The item with 17 is refused and leaves the coat on. Without an item the type
    // passed names the slot, so 3 clears it and GetEquippedItem gives -1.
    const struct
    {
        const void* item;
        int32_t type;
        const char* result;
        int32_t worn;
    } kCases[] = {
        {&coat, 0, "1", 131000001},
        {&pastTheSlots, 0, "0", 131000001},
        {nullptr, 3, "1", -1},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.result);
        std::string result;
        // The item travels as a plain const void pointer, so the class name between the T and the
        // semicolon is all that tells Lua its type. For the null pointer the script gets nil.
        ASSERT_TRUE(script->ExecuteFunctionArg("Equip", "TQuillmarsh:CItem;i>s", {c.item, c.type, &result}));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(player->GetEquippedItem(3), c.worn);
    }
    // A player the script builds itself takes a class without being registered with the manager,
    // and it has the type of the local player, not of its base.
    EXPECT_EQ(Eval("local me = Quillmarsh.CMyPlayer() me:SetClass(4) return me:GetUserClass() .. ',' .. "
                   "swig_type(me)"),
              "4,CMyPlayer *");
}

TEST_F(ScriptObjectClassesTest, TheLocalPlayersAlphaObjectsActionStepAndDestroyAndTheDamageFramesReachThem)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(*objects, 42);
    CMonster* monster = objects->CreateMonster(hkvVec3(), 51, 1, 0, 0);
    ASSERT_NE(monster, nullptr);
    // The argument counts in the errors include the object before the colon. ApplySkillDamageFrame
    // without its last boolean therefore has 7 of 8, and ActionProcess() without a value has 1 of
    // 2.
    const struct
    {
        const char* body;
        const char* result;
    } kCases[] = {
        {"me:AddAlphaObject(m) me:AddAlphaObject(m) return 'added'", "added"},
        {"return me:ActionProcess(0)", "0"},
        {"me:CheckPreAttackKey() return 'nothing waits'", "nothing waits"},
        {"me:ApplySkillDamageFrame(9999, 0, 1, me:GetPosition(), 0.0, 0, true) "
         "m:ApplySkillDamageFrame(9999, 0, 1, me:GetPosition(), 0.0, 0, false) return 'applied'",
         "applied"},
        {"me:ApplySkillDamageFrame(9999, 0, 1, me:GetPosition(), 0.0, 0)",
         "Error in ApplySkillDamageFrame expected 8..8 args, got 7"},
        {"m:SetHide(true) return 'hidden'", "hidden"},
        {"m:CalcAbility() m:LoadDefaultItems() return m:ActionProcess(0)", "0"},
        {"return m:ActionProcess()", "Error in ActionProcess expected 2..2 args, got 1"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Eval(std::string("local om = Quillmarsh.ObjectManager() local me = om:GetMyPlayer() "
                                   "local m = om:GetMonster(51) ") +
                       c.body),
                  c.result);
    }
    EXPECT_EQ(me.AlphaObjects().GetCount(), 1u) << "listed once";
    // The removal from the alpha list takes effect at once, while Destroy only queues the player:
    // it is still found in the same script, and the destroy list is not empty afterwards.
    EXPECT_EQ(Eval("local om = Quillmarsh.ObjectManager() om:GetMyPlayer():RemoveAlphaObject(om:GetMonster(51)) "
                   "om:GetMyPlayer():Destroy() return tostring(om:GetMyPlayer() ~= nil)"),
              "true")
        << "the local player goes with the next frame's deferred destruction";
    EXPECT_EQ(me.AlphaObjects().GetCount(), 0u);
    EXPECT_FALSE(objects->GetDestroyList().empty());
}

TEST_F(ScriptObjectClassesTest, TheLocalPlayersPoseWeaponAndAnimationMethodsReachIt)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(*objects, 42);
    // The animations are registered before the script plays B_Stand by its name, so that the name
    // can be found.
    me.RegisterAnimations();
    // A weapon must be in its slot before the script hides it, since the check after the loop
    // reads the visibility of that very item.
    me.CreateEquip().SetEquipItem(CharacterEquipmentModels::kWeaponSlot, CItem(0, 111000002));
    // The states set here are read after the loop. PlayAnimation with the number 1 in place of a
    // boolean is refused before it reaches the player, so B_Stand stays the current animation from
    // the case before.
    const struct
    {
        const char* body;
        const char* result;
    } kCases[] = {
        {"me:ChangeBattlePose(true, false) return 'battle'", "battle"},
        {"me:SetVisibleEquipedWeapon(false) return me:IsCanMove() .. ',' .. me:IsCanAttack()", "1,1"},
        {"me:PlayAnimation('B_Stand', false) return 'played'", "played"},
        {"me:PlayAnimation('B_Stand', 1)", "Error in PlayAnimation (arg 3), expected 'bool' got 'number'"},
        {"me:MoveKeyCheck() me:CheckSendMovePacket() return 'checked'", "checked"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Eval(std::string("local me = Quillmarsh.ObjectManager():GetMyPlayer() ") + c.body), c.result);
    }
    EXPECT_TRUE(me.Stance().GetBattlePose() != 0);
    EXPECT_FALSE(me.GetEquip()->GetEquipItem(CharacterEquipmentModels::kWeaponSlot)->GetVisible());
    EXPECT_EQ(me.GetAnimName(me.GetCurrentAnimKey()), "B_Stand");
}
} // namespace
