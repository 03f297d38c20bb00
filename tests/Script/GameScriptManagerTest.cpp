// The script manager on the script host: the main script and its "InitScript", the scene script and its
// start, the handler globals set when the module opens, and the module classes of characters.
#include "tests/Script/ScriptTestFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "tests/Support/TableFiles.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Testing::LogCapture;

// Each test writes its Lua files into a temporary data directory, runs them through the fixture's
// script manager, and then reads the outcome from the log, the shown messages or a function of the
// script itself. A value that a hook receives is kept in a Lua global and fetched by a second
// call, because the test does not see what the hook returns.
class GameScriptManagerTest : public Testing::ScriptTestFixture
{
protected:
    void SetUp() override
    {
        ScriptTestFixture::SetUp();
        // Registering the temporary directory lets the tests name scripts by relative paths such
        // as "Scripts/Scene/Good.lua".
        Vision::File.AddDataDirectory(root.Path());
        CDebugLog::GetInstance()->SetNormalLogLv(2);
        // Taking the messages here drops those left by the setup, so Shown() sees only what the
        // test body causes.
        OS::Testing::TakeShownMessages();
    }

    void TearDown() override
    {
        ScriptTestFixture::TearDown();
        Vision::File.RemoveAllDataDirectories();
        // The manager is a process-wide global that one test fills. Resetting it here rather than
        // in that test clears it even when an assertion ends the test early; for the other tests
        // it is already empty.
        g_Process.cutSceneManager.reset();
    }

    // The call empties the message queue, matching or not, so a second call for the same event
    // gives false. The text must be equal as a whole, not just contained.
    bool Shown(const std::string& text)
    {
        const auto shown = OS::Testing::TakeShownMessages();
        return std::any_of(shown.begin(), shown.end(), [&text](const auto& m) { return m.text == text; });
    }

    // As a member it is destroyed after TearDown, so the directory exists for as long as it is
    // registered.
    Testing::TempDir root;
};

TEST_F(GameScriptManagerTest, TheMainScriptGetsTheDataRootAndAFalseAnswerIsWarnedAbout)
{
    struct Case
    {
        const char* name;
        const char* script;
        bool warned;
    };
    // Only an InitScript that returns true stays quiet. A false answer, a missing function and a
    // raised error all give the same message, so the message alone does not tell which one
    // happened.
    const Case kCases[] = {
        {"ready", "function InitScript(root) seen = root return true end", false},
        {"not ready", "function InitScript(root) return false end", true},
        {"no InitScript", "x = 1", true},
        {"raises", "function InitScript(root) error('no') end", true},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Each round overwrites the same file, so RunMainScript has to read it again instead of
        // keeping the first script.
        root.Write(GameScriptManager::kMainScriptPath, c.script);
        scripts.RunMainScript();
        // The main script counts as present even when its InitScript failed or does not exist.
        EXPECT_TRUE(scripts.HasMainScript());
        EXPECT_EQ(Shown("GameScript : InitScript function is failed."), c.warned);
    }
    // This version keeps its argument in the global "seen" and gives it back through Seen(), which
    // shows which root InitScript was called with.
    root.Write(GameScriptManager::kMainScriptPath, "function InitScript(root) seen = root return true end\n"
                                                   "function Seen() return seen end\n");
    scripts.RunMainScript();
    std::string seen;
    // In the format, letters before '>' are arguments and letters after it are results. ">s"
    // passes nothing and writes one text through the pointer in the list.
    ASSERT_TRUE(Vision::GetScriptManager()->GetMainScript()->ExecuteFunctionArg("Seen", ">s", {&seen}));
    EXPECT_EQ(seen, CGeneral::GetInstance()->m_szDataRoot);
}

TEST_F(GameScriptManagerTest, ASceneScriptThatFailsIsLoggedAndTheOneBeforeStays)
{
    // The start hook stores the type name of its party argument, so Started() can show later both
    // that the hook ran and that this script is still the one installed.
    root.Write("Scripts/Scene/Good.lua", "function OnStartSceneScript(player, party) started = swig_type(party) end\n"
                                         "function Started() return started end\n");
    // The open parameter list is a syntax error, so this file fails while loading, before any
    // function could be called. Missing.lua is not written at all and has to fail in the same way.
    root.Write("Scripts/Scene/Bad.lua", "function OnStartSceneScript(\n");
    scripts.RunSceneScript("Scripts/Scene/Good.lua");
    LogCapture log;
    scripts.RunSceneScript("Scripts/Scene/Bad.lua");
    scripts.RunSceneScript("Scripts/Scene/Missing.lua");
    EXPECT_TRUE(log.Contains("Lua Error : Scene Script has failed... (Scripts/Scene/Bad.lua)"));
    EXPECT_TRUE(log.Contains("Lua Error : Scene Script has failed... (Scripts/Scene/Missing.lua)"));
    EXPECT_EQ(scripts.GetSceneScriptPath(), "Scripts/Scene/Good.lua");
    std::string started;
    // Asking the live instance as well as the path shows that the two did not drift apart:
    // Good.lua still answers with the value from its own start.
    ASSERT_TRUE(Vision::GetScriptManager()->GetSceneScript()->ExecuteFunctionArg("Started", ">s", {&started}));
    EXPECT_EQ(started, "CParty *");
}

TEST_F(GameScriptManagerTest, AFailingSceneStartIsLoggedAndTheNewSceneScriptStays)
{
    // This script parses, and fails only when its start hook runs. That is the difference from a
    // script that does not load: the instance is already in place and is kept, so Other() can be
    // found afterwards.
    root.Write("Scripts/Scene/Start.lua", "function OnStartSceneScript() error('start') end\nfunction Other() end\n");
    LogCapture log;
    scripts.RunSceneScript("Scripts/Scene/Start.lua");
    // Two lines are expected: Lua's own error with its position, then the name of the hook that
    // failed.
    EXPECT_TRUE(log.Contains("Lua Error : Scripts/Scene/Start.lua:1: start"));
    EXPECT_TRUE(log.Contains("Lua Error : 'OnStartSceneScript' Function failed... (Scripts/Scene/Start.lua) "));
    EXPECT_TRUE(scripts.HasSceneFunction("Other"));
}

TEST_F(GameScriptManagerTest, WithoutAnInGamePanelTheOtherThreeHandlerGlobalsAreStillSet)
{
    // CinematicHandler needs an object behind it, so the manager is created before the script asks
    // for its type.
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    // InGamePanel goes through tostring because joining nil to a text would raise an error in Lua.
    EXPECT_EQ(Eval("return tostring(InGamePanel) .. ',' .. swig_type(PartyHandler) .. ',' .. "
                   "swig_type(CinematicHandler) .. ',' .. swig_type(QuestHandler)"),
              "nil,CParty *,CutSceneManager_cl *,CQuestMgr *");
}

TEST_F(GameScriptManagerTest, TheLocalPlayerIsACMyPlayerAndOtherCharactersTheirOwnClass)
{
    // The player has to exist before the scene script runs, since the start hook is handed the
    // player at that moment.
    objects->CreateStandAlonePlayer(hkvVec3(), "Me");
    root.Write("Scripts/Scene/Types.lua", "function OnStartSceneScript(player, party) "
                                          "kinds = swig_type(player) .. ',' .. swig_type(party) end\n"
                                          "function Kinds() return kinds end\n"
                                          "function TypeOf(o) return swig_type(o) end\n");
    scripts.RunSceneScript("Scripts/Scene/Types.lua");
    VScriptInstance* scene = Vision::GetScriptManager()->GetSceneScript();
    ASSERT_NE(scene, nullptr);
    std::string kinds;
    ASSERT_TRUE(scene->ExecuteFunctionArg("Kinds", ">s", {&kinds}));
    EXPECT_EQ(kinds, "CMyPlayer *,CParty *");

    // The NPC and the plain entity are held by the smart pointers here, while the weapon comes
    // from the object manager and is held as a raw pointer.
    VSmartPtr<CNpc> npc = new CNpc();
    CDefensiveWeaponObject* weapon = objects->CreateDefensiveWeapon(hkvVec3(), 3, 1);
    VSmartPtr<VisBaseEntity_cl> entity = new VisBaseEntity_cl();
    const struct
    {
        VTypedObject* object;
        // The weapon shows that the script type need not carry the C++ class name: a
        // CDefensiveWeaponObject reaches the script as "CMonster *".
        const char* type;
    } kCases[] = {{npc.GetPtr(), "CNpc *"}, {weapon, "CMonster *"}, {entity.GetPtr(), "VisBaseEntity_cl *"}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.type);
        std::string type;
        // "o>s" passes an object and receives a text. No class is named in the call, so the script
        // type has to be found from the object.
        ASSERT_TRUE(scene->ExecuteFunctionArg("TypeOf", "o>s", {c.object, &type}));
        EXPECT_EQ(type, c.type);
    }
}

TEST_F(GameScriptManagerTest, TheLocalPlayersCharacterIsTypedCMyPlayerAndAnotherPlayersCPlayer)
{
    CGeneral general{root.Path()};
    // The local instance, rooted in the temporary directory, stands in for the usual one until the
    // end of the test.
    GeneralTesting::UseInstance(&general);
    tb_Character_Info classRow;
    classRow.id = 1000;
    // The empty tables come first and the one with a row second; the other way round, the
    // character row would be overwritten.
    Testing::WriteEmptyTables(root);
    Testing::WriteTable(root, "tb_Character_Info", std::vector<tb_Character_Info>{classRow});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    // The two calls differ in name, id and the flag. The ids 5 and 6 come back in the texts below,
    // so each answer is tied to its own player.
    CPlayer* mine = objects->CreatePlayer(hkvVec3(), "Me", 1, 5, true, 0).GetPtr();
    CPlayer* other = objects->CreatePlayer(hkvVec3(), "Ria", 1, 6, false, 0).GetPtr();
    ASSERT_TRUE(mine && other);
    VSmartPtr<VScriptInstance> script = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Players.lua", "function TypeOf(o) return swig_type(o) .. ':' .. o:GetID() end\n");
    ASSERT_TRUE(script);
    std::string mineType, otherType;
    // Both pointers go in as VTypedObject*, so the static type CPlayer* cannot decide the answer.
    EXPECT_TRUE(script->ExecuteFunctionArg("TypeOf", "o>s", {static_cast<VTypedObject*>(mine), &mineType}));
    EXPECT_TRUE(script->ExecuteFunctionArg("TypeOf", "o>s", {static_cast<VTypedObject*>(other), &otherType}));
    EXPECT_EQ(mineType, "CMyPlayer *:5");
    EXPECT_EQ(otherType, "CPlayer *:6");
    // The objects are released while "general" is still the instance in use; the instance is then
    // cleared before the local variable goes out of scope.
    objects.reset();
    GeneralTesting::UseInstance(nullptr);
}

TEST_F(GameScriptManagerTest, AnEventBoxTriggerWithoutItsFunctionIsAnError)
{
    LogCapture log;
    // With no scene script the call is reported but is not an error. The error line appears only
    // once a script is loaded that lacks the function.
    scripts.ExecuteEventBoxTrigger(0, 0, 7, 1);
    EXPECT_TRUE(log.Contains("Lua Reporting : ExecuteEventBoxTrigger( 0, 0, 7, 1 )"));
    EXPECT_FALSE(log.Contains("Lua Error : ExecuteEventBoxTrigger( 0, 0, 7, 1 )")) << "no scene script, no call";
    root.Write("Scripts/Scene/Boxes.lua", "function Other() end\n");
    ASSERT_TRUE(scripts.LoadSceneScript("Scripts/Scene/Boxes.lua"));
    scripts.ExecuteEventBoxTrigger(0, 0, 7, 1);
    EXPECT_TRUE(log.Contains("Lua Error : ExecuteEventBoxTrigger( 0, 0, 7, 1 )"));
}

TEST_F(GameScriptManagerTest, ASceneHookTheScriptDoesNotDefineIsSkippedWithoutAWord)
{
    LogCapture log;
    // False covers both a missing scene script and a missing hook, so a caller cannot tell them
    // apart by the result.
    EXPECT_FALSE(scripts.CallSceneHook("OnGateOpenFromServer", {7})) << "no scene script";
    // The hook checks its own arguments and raises on a mismatch, so a true result proves that all
    // three arrived. Comparing with true also tells a real boolean from the number 1, which is not
    // equal to true in Lua.
    root.Write("Scripts/Scene/Hooks.lua", "function OnInteractionEnable(id, enabled, key)\n"
                                          "  if id ~= 7 or enabled ~= true or key ~= 'Boss' then error('arguments') end\n"
                                          "end\n");
    ASSERT_TRUE(scripts.LoadSceneScript("Scripts/Scene/Hooks.lua"));
    // Clearing after the load leaves only lines from the hook call to be judged.
    log.Clear();
    EXPECT_FALSE(scripts.CallSceneHook("OnGateOpenFromServer", {7}));
    EXPECT_TRUE(log.Lines().empty()) << "a missing hook leaves no line";
    EXPECT_TRUE(scripts.CallSceneHook("OnInteractionEnable", {7, true, std::string("Boss")}))
        << "an integer, a flag and a text, as the hook takes them";
}

TEST_F(GameScriptManagerTest, AScriptInstanceOfItsOwnSwitchesOnTheEnginesUniqueIdMap)
{
    // The switch is static and may already be on, so it is turned off first; otherwise the check
    // below would prove nothing about CreateScriptInstance.
    VisTypedEngineObject_cl::SetUseUniqueIDMap(false);
    root.Write("Scripts/AI/Goblin.lua", "function Initial_Normal(monster) return 1 end\n");
    VSmartPtr<VScriptInstance> ai = scripts.CreateScriptInstance("Scripts/AI/Goblin.lua");
    ASSERT_TRUE(ai);
    EXPECT_TRUE(VisTypedEngineObject_cl::IsUsingUniqueIDMap());
    // The id is kept outside the block so it can still be looked up after the entity is gone.
    uint64_t id = 0;
    {
        VSmartPtr<VisBaseEntity_cl> entity = new VisBaseEntity_cl();
        VSmartPtr<VisBaseEntity_cl> other = new VisBaseEntity_cl();
        id = entity->GetUniqueID();
        EXPECT_NE(other->GetUniqueID(), id);
        EXPECT_EQ(VisTypedEngineObject_cl::FindByUniqueID(id), entity.GetPtr());
    }
    // Leaving the block released the smart pointer, and the map must then give null rather than
    // the old address.
    EXPECT_EQ(VisTypedEngineObject_cl::FindByUniqueID(id), nullptr) << "gone with its object";
}
} // namespace
