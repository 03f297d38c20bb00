// The in-game panel as scripts see it: the global "InGamePanel" with its dialog getters, toggling and timers,
// a panel that is gone, and a timer that a script adds while the panel's timers are counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Script/VGameHelper.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameVideo.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/Help/LargeHelpPopupDialog_cl.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VHashString.h"
#include "Platform/Engine/VScriptBinding.h"
#include "Platform/Engine/VScriptEngineModule.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VScriptRuntime.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VGroupTalkObject.h"
#include "Platform/Physics/vHavokRigidBody.h"
#include "Platform/Sound/VFmodEvent.h"
#include "tests/Script/ScriptEval.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <lua.hpp>

namespace
{
// Runs Lua against the live panel and checks two sides: the text a script returns, and the state
// left in the panel, the movie's call log, the chat or the connected peer. Eval hands back a
// script's result or its error message as text, so refusals are compared as strings. The derived
// fixtures add pop-up movies with a clip, a local player with talk files, a peer with a main
// script, and a table of spoken lines; their teardowns undo these before calling the base. World
// kind, key options and scripts are shared state, which has to be put back.
class InGamePanelScriptTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // A state of its own, set up now that the panel exists, so that the module sets the global.
        Vision::GetScriptManager()->DeInit();
        // Has to come after the old script state is dropped, since the module's callbacks take
        // part in building the new state in which the panel's global is set.
        scripts.RegisterCallbacks();
        // Makes one UpdateTimers pass count as one second, so in the timer tests the number of
        // passes equals the seconds gone by.
        Vision::GetTimer()->SetTimeDifference(1.0f);
    }
    void TearDown() override
    {
        // Undone in reverse: the time step, the script module, the script state, and last the
        // panel that the scripts referred to.
        Vision::GetTimer()->SetTimeDifference(0.0f);
        scripts.Deinit();
        Vision::GetScriptManager()->DeInit();
        InGamePanelFixture::TearDown();
    }

    // A raised error does not fail the test; its message becomes the returned text, which the
    // refusal tests compare.
    static std::string Eval(const std::string& body) { return Testing::EvalScript(body); }

    GameScriptManager& scripts = GameScriptManager::GetInstance();
};

TEST_F(InGamePanelScriptTest, ThePanelsGettersAnswerByItsSlotsAndNilWhileItsDialogsAreReleased)
{
    EXPECT_EQ(Eval("return InGamePanel:GetClassName()"), "InGamePanel_cl");
    const struct
    {
        const char* call;
        const char* type;
        // The answer once the dialogs are released. Widgets such as 97 still answer, and so does
        // SearchDialog(2), while GetDialog(0) and the named getters turn to nil.
        const char* whileReleased;
    } kCases[] = {
        {"GetDialog(0)", "QuillmarshDialogBase_cl *", "nil"},
        {"GetDialog(97)", "QuillmarshUIBase_cl *", "QuillmarshUIBase_cl *"},
        {"GetDialog(122)", "nil", "nil"},
        {"GetDialog(-1)", "nil", "nil"},
        {"GetTutorialDialog()", "TutorialDialog_cl *", "nil"},
        {"GetQuestAlramDialog()", "QuestAlramDialog_cl *", "nil"},
        {"GetTutorialLargePopupDialog()", "LargeHelpPopupDialog_cl *", "nil"},
        {"GetQuickSlotDialog_cl()", "QuickSlotDialog_cl *", "nil"},
        {"GetChattingDialog_cl()", "ChattingDialog_cl *", "nil"},
        {"GetCinemaTalkDialog()", "CinemaTalkDialog_cl *", "nil"},
        {"GetQuickMenuDialog_cl()", "QuickMenuDialog_cl *", "nil"},
        {"SearchDialog(2)", "QuillmarshDialogBase_cl *", "QuillmarshDialogBase_cl *"},
        {"SearchDialog(10)", "nil", "nil"},
    };
    for (const bool released : {false, true})
    {
        panel->SetDialogsUnloaded(released);
        for (const auto& c : kCases)
        {
            SCOPED_TRACE(std::string(c.call) + (released ? " released" : ""));
            // Compares the type a script sees, not the object's class: GetDialog(0) answers with
            // the dialog base type, and a missing object reads as "nil".
            EXPECT_EQ(Eval(std::string("return swig_type(InGamePanel:") + c.call + ")"),
                      released ? c.whileReleased : c.type);
        }
    }
    // Puts the dialogs back, so the index refusals below are tested on a panel in its normal
    // state.
    panel->SetDialogsUnloaded(false);
    Testing::LogCapture& log = CaptureLog();
    // A wrong index does not raise: the script runs on to its return value, and the refusal shows
    // in the log alone.
    EXPECT_EQ(Eval("InGamePanel:SetVisibleDialog(122, true) InGamePanel:Toggle(500, nil) return 'refused'"), "refused");
    EXPECT_TRUE(log.Contains("InGamePanel_cl::SetVisibleDialog>> Wrong index(122)"));
    EXPECT_TRUE(log.Contains("InGamePanel_cl::Toggle>> Wrong index(500)"));
}

TEST_F(InGamePanelScriptTest, AKeptPanelIsLookedUpAtEachUseAndRaisesOnceItIsGone)
{
    // Keeps the panel in a Lua global and calls it later through pcall, so that a raised error
    // comes back as ordinary text.
    VSmartPtr<VScriptInstance> script = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Keep.lua", "kept = InGamePanel\n"
                            "function Use() local ok, e = pcall(function() return kept:GetClassName() end) "
                            "return tostring(e) end\n");
    ASSERT_TRUE(script);
    const auto use = [&script]
    {
        std::string text;
        // The format ">s" passes no arguments and takes one string result.
        script->ExecuteFunctionArg("Use", ">s", {&text});
        return text;
    };
    EXPECT_EQ(use(), "InGamePanel_cl");
    // The object itself stays alive; its registration is what goes. The kept value then raises,
    // and it works again once the same name is registered, so a script's value is not a fixed
    // pointer.
    ASSERT_TRUE(UnregisterPanel(InGamePanel_cl::kClassName));
    EXPECT_EQ(use(), "Error in InGamePanel_cl_GetClassName (arg 1), object destroyed");
    RegisterPanel(InGamePanel_cl::kClassName, panel);
    EXPECT_EQ(use(), "InGamePanel_cl");
}

TEST_F(InGamePanelScriptTest, ScriptsToggleDialogsWithAnNpcOrNothing)
{
    Activate();
    PumpAndUpdate();
    EXPECT_EQ(Eval("InGamePanel:Toggle(Quillmarsh.eInGamePanelDialogType_Inventory, nil) return 'asked'"), "asked");
    EXPECT_TRUE(panel->DialogOfType(kInventory)->IsOpen());
    // The argument count includes the panel as number 1, so the object in the third place is
    // reported as arg 3. The refused call leaves the inventory open.
    EXPECT_EQ(Eval("InGamePanel:Toggle(0, Quillmarsh.CGameObject())"),
              "Error in InGamePanel_cl_Toggle (arg 3), expected 'CNpc *' got 'CGameObject *'");
    // Type 0 is the inventory opened above, so this toggle with a proper CNpc closes it.
    EXPECT_EQ(Eval("InGamePanel:Toggle(0, Quillmarsh.CNpc()) return 'closed'"), "closed");
    EXPECT_FALSE(panel->DialogOfType(kInventory)->IsOpen());
}

TEST_F(InGamePanelScriptTest, ScriptsStartRemoveAndClearThePanelsTimers)
{
    EXPECT_EQ(
        Eval("return swig_type(InGamePanel:AddTimer(7, 2.5)) .. ',' .. swig_type(InGamePanel:AddTimerEx('F', 1))"),
        "LogicTimer *,LogicTimer *");
    EXPECT_EQ(panel->GetTimerCount(), 2u);
    // Removes by the number given to AddTimer; the timer added by function name stays, which
    // leaves a count of 1.
    Eval("InGamePanel:RemoveTimer(7) return 0");
    EXPECT_EQ(panel->GetTimerCount(), 1u);
    Eval("InGamePanel:ClearAllTimers() return 0");
    EXPECT_EQ(panel->GetTimerCount(), 0u);
}

TEST_F(InGamePanelScriptTest, ATimerAddedDuringItsOwnExpiryStartsNextFrameWithItsFullTime)
{
    // OnFirst adds a timer while the timers are being counted. The call answers nil in that
    // situation, which is why Fired ends in "nil" in the expected texts.
    VSmartPtr<VScriptInstance> scene = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Scene/Timers.lua", "fired = ''\n"
                                    "function OnFirst() fired = fired .. 'first;' "
                                    "added = InGamePanel:AddTimerEx('OnSecond', 2.0) end\n"
                                    "function OnSecond() fired = fired .. 'second;' end\n"
                                    "function OnTimerComplete(id) fired = fired .. id .. ';' end\n"
                                    "function Fired() return fired .. tostring(added) end\n");
    ASSERT_TRUE(scene);
    // The timers call their functions in the scene script, so it must be set before the first
    // pass; the test clears it again at the end, before its own pointer goes.
    Vision::GetScriptManager()->SetSceneScript(scene.GetPtr());
    const auto fired = [&scene]
    {
        std::string text;
        scene->ExecuteFunctionArg("Fired", ">s", {&text});
        return text;
    };
    panel->AddTimerEx("OnFirst", 1.0f);
    panel->AddTimer(3, 1.0f);
    // Both one-second timers run out in this pass. The first adds OnSecond with 2.0 seconds, which
    // the same pass must neither count down nor fire.
    panel->UpdateTimers();
    EXPECT_EQ(fired(), "first;3;nil") << "the new timer is not counted in the pass that added it";
    EXPECT_EQ(panel->GetTimerCount(), 1u);
    panel->UpdateTimers();
    EXPECT_EQ(fired(), "first;3;nil") << "one of its two seconds has passed";
    // The second pass took OnSecond from 2.0 to 1.0 seconds; this third one takes it to 0 and
    // fires it, so it got its full time.
    panel->UpdateTimers();
    EXPECT_EQ(fired(), "first;3;second;nil");
    EXPECT_EQ(panel->GetTimerCount(), 0u);
    Vision::GetScriptManager()->SetSceneScript(nullptr);
}
} // namespace

namespace
{
TEST_F(InGamePanelScriptTest, AScheduledObjectBehaviourRunsThroughTheHelperThenTheCompletionHook)
{
    Activate();
    // Schedules two behaviours, one without a delay and one with 2.0 seconds. No entity with these
    // keys is created, so the test follows the bookkeeping and the completion hook, not an effect.
    VSmartPtr<VScriptInstance> scene = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Scene/Behaviours.lua", "done = 0\n"
                                        "function Schedule()\n"
                                        "  local helper = Quillmarsh.GetHelper()\n"
                                        "  helper:SetObjectBehavior(4, 'Torch01', 'fx_fire.xml')\n"
                                        "  helper:SetObjectBehavior(2, 'Crate02', '', 2.0)\n"
                                        "end\n"
                                        "function OnTimerComplete(id) done = done + 1 end\n"
                                        "function Done() return tostring(done) end\n");
    ASSERT_TRUE(scene);
    Vision::GetScriptManager()->SetSceneScript(scene.GetPtr());
    const auto done = [&scene]
    {
        std::string text;
        scene->ExecuteFunctionArg("Done", ">s", {&text});
        return text;
    };
    ASSERT_TRUE(scene->ExecuteFunctionArg("Schedule", "", {}));
    ASSERT_NE(GetGameHelper(), nullptr);
    // Scheduling makes a pair: a record in the helper and a timer on the panel. Both counts have
    // to rise together, since the timer's end is what carries out the record.
    EXPECT_EQ(GetGameHelper()->GetScheduledBehaviorCount(), 2u);
    EXPECT_EQ(panel->GetTimerCount(), 2u);
    // The first pass ends the undelayed timer and takes the other from 2 seconds to 1; the second
    // pass ends that one as well.
    panel->UpdateTimers();
    EXPECT_EQ(done(), "1") << "the four-argument form waits no time";
    EXPECT_EQ(GetGameHelper()->GetScheduledBehaviorCount(), 1u) << "its record was carried out and forgotten";
    panel->UpdateTimers();
    EXPECT_EQ(done(), "2") << "the five-argument form waited two seconds";
    EXPECT_EQ(GetGameHelper()->GetScheduledBehaviorCount(), 0u);
    Vision::GetScriptManager()->SetSceneScript(nullptr);
}

TEST_F(InGamePanelScriptTest, AnObjectBehaviourPlaysItsDirectingOnTheEntityGivingItADirectingComponent)
{
    Activate();
    VisBaseEntity_cl* statue = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
    ASSERT_NE(statue, nullptr);
    // The key is how a behaviour finds its entity; without it the call below would have nothing to
    // act on.
    statue->SetObjectKey("Statue01");
    VGameHelper& helper = VGameHelper::Instance();
    helper.SetObjectBehavior(BT_Play_Object, "Statue01", "Statue_Crumble", 0.0f);
    // A delay of 0 still goes through a timer, so the behaviour takes effect in this pass and not
    // inside SetObjectBehavior.
    panel->UpdateTimers();
    const auto* directing = statue->GetComponentOfType<VDirectingOfEntityComponent>();
    ASSERT_NE(directing, nullptr);
    EXPECT_EQ(directing->GetDirecting(), "Statue_Crumble");
    helper.SetObjectBehavior(BT_Play_Object, "Statue01", "Statue_Rise", 0.0f);
    panel->UpdateTimers();
    // Comparing pointers shows that the second behaviour reused the component; a second component
    // beside the first would leave the old directing in place here.
    EXPECT_EQ(statue->GetComponentOfType<VDirectingOfEntityComponent>(), directing) << "its component plays again";
    EXPECT_EQ(directing->GetDirecting(), "Statue_Rise");
    // Remove marks the entity, and the call after it frees it, so that no object with this key is
    // left for later tests.
    statue->Remove();
    Vision::Game.FreeRemovedEntities();
}

TEST_F(InGamePanelScriptTest, ABehaviourWhoseTimerIsRemovedOrClearedIsForgottenUnplayed)
{
    Activate();
    VGameHelper& helper = VGameHelper::Instance();
    // The helper is a single shared object, so the checks count from what it already holds.
    const size_t before = helper.GetScheduledBehaviorCount();
    helper.SetObjectBehavior(BT_Play_VFX, "Torch01", "fx_fire.xml", 5.0f);
    helper.SetObjectBehavior(BT_Play_VFX, "Torch02", "fx_fire.xml", 5.0f);
    EXPECT_EQ(helper.GetScheduledBehaviorCount(), before + 2);
    Testing::LogCapture& log = CaptureLog();
    // A behaviour's timer carries the hash of its object's key as its number, which is how this
    // one can be removed without a stored timer. Torch02 has another hash and stays.
    panel->RemoveTimer(static_cast<int32_t>(VHashString::GetHash("Torch01")));
    EXPECT_EQ(helper.GetScheduledBehaviorCount(), before + 1);
    EXPECT_TRUE(log.Contains("RemoveTimer CustomData Not Release")) << "the timer still held its behaviour";
    // Clearing has to release the remaining behaviour too, or the helper would keep a record that
    // no timer can carry out any more.
    panel->ClearAllTimers();
    EXPECT_EQ(helper.GetScheduledBehaviorCount(), before);
}

TEST_F(InGamePanelScriptTest, ScheduledBehavioursSwitchAnObjectsRigidBodyAndPlayASoundEventAtIt)
{
    Activate();
    // The position has three distinct coordinates, so the sound's position below can be traced
    // back to this entity.
    VisBaseEntity_cl* crate = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(40.0f, 50.0f, 60.0f));
    crate->SetObjectKey("Crate07");
    VSmartPtr<vHavokRigidBody> body(new vHavokRigidBody);
    ASSERT_TRUE(crate->AddComponent(body.GetPtr()));
    VGameHelper& helper = VGameHelper::Instance();
    struct Case
    {
        int32_t type;
        bool active;
    };
    // Deactivation comes first, so the activation after it has a real change to show.
    for (const Case c : {Case{BT_Deactive_RigidBody, false}, Case{BT_Active_RigidBody, true}})
    {
        SCOPED_TRACE(c.type);
        helper.SetObjectBehavior(c.type, "Crate07", "", 0.0f);
        panel->UpdateTimers();
        EXPECT_EQ(body->IsActive(), c.active);
    }
    helper.SetObjectBehavior(BT_Play_EVENTFMOD, "Crate07", "Object/Crate_Break", 0.0f);
    panel->UpdateTimers();
    // The behaviour's text is the sound event's key, so the playing event can be looked up by it;
    // its x of 40 and z of 60 come from the crate.
    const VFmodEvent* sound = GameSoundSystem::GetInstance().FindEventByKey("Object/Crate_Break");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(sound->GetProject(), GameSoundSystem::kProject);
    EXPECT_EQ(sound->GetPosition().x, 40.0f);
    EXPECT_EQ(sound->GetPosition().z, 60.0f);
    Vision::Game.RemoveEntity(crate);
    Vision::Game.FreeRemovedEntities();
}

TEST(GameHelperTest, StaticMeshCollisionFiltersFollowTheKindOrTheDisabledLayer)
{
    // When enabled, kinds 1, 2 and 3 have their own filters and the other kinds tested give 0.
    // When disabled, the kind no longer matters: 1, 3 and 4 all give 1076.
    const struct
    {
        int32_t kind;
        bool enable;
        uint32_t filter;
    } cases[] = {{1, true, 20}, {2, true, 24}, {3, true, 25}, {4, true, 0}, {0, true, 0},
                 {1, false, 1076}, {3, false, 1076}, {4, false, 1076}};
    for (const auto& c : cases)
        EXPECT_EQ(VGameHelper::StaticMeshCollisionFilter(c.kind, c.enable), c.filter) << c.kind << " " << c.enable;
    // No mesh answers -1, which a caller can tell apart from a mesh that has 0 submeshes.
    EXPECT_EQ(VGameHelper::Instance().GetStaticSubMeshCount(nullptr), -1);
}

TEST(GameHelperTest, AStaticMeshsSurfacesAreReachedByIndexWithinItsSubmeshCount)
{
    // Two surfaces, so the valid indices are 0 and 1; the checks below try both, then 2 and -1
    // just outside the range.
    VisStaticMeshInstance_cl mesh(hkvAlignedBBox(), 20, {{0, ""}, {2, "Glass"}});
    VGameHelper& helper = VGameHelper::Instance();
    EXPECT_EQ(helper.GetStaticSubMeshCount(&mesh), 2);
    ASSERT_NE(helper.GetSurfaceByStaticMesh(&mesh, 1), nullptr);
    EXPECT_EQ(helper.GetSurfaceByStaticMesh(&mesh, 1)->effect, "Glass");
    EXPECT_EQ(helper.GetSurfaceByStaticMesh(&mesh, 0), mesh.GetSurface(0));
    EXPECT_EQ(helper.GetSurfaceByStaticMesh(&mesh, 2), nullptr) << "the count itself";
    EXPECT_EQ(helper.GetSurfaceByStaticMesh(&mesh, -1), nullptr);
    EXPECT_EQ(helper.GetSurfaceByStaticMesh(nullptr, 0), nullptr);
    // Kind 2 enabled must leave 24 on the mesh, the value the static function gives for the same
    // pair, in place of the 20 it was made with.
    helper.SetCollision_StaticMesh(&mesh, 2, true);
    EXPECT_EQ(mesh.GetCollisionBitmask(), 24u);
}

TEST_F(InGamePanelScriptTest, ScriptsReachTheStaticMeshServicesAndTheFadeOfTheHelper)
{
    // A Lua nil reaches the helper as a null mesh and passes the argument check, so the answers
    // are the same as for null in C++.
    EXPECT_EQ(Eval("return Quillmarsh.GetHelper():GetStaticSubMeshCount(nil)"), "-1");
    EXPECT_EQ(Eval("return tostring(Quillmarsh.GetHelper():GetSurfaceByStaticMesh(nil, 0))"), "nil");
    EXPECT_EQ(Eval("Quillmarsh.GetHelper():DoScreenFadeInOut(0.5) return 'done'"), "done")
        << "outside the play scene it only logs";
}
} // namespace

namespace
{
TEST_F(InGamePanelScriptTest, TheTutorialEndButtonFollowsTheLogInResultsFlagAndReturnsNothing)
{
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    // The login flag belongs to the shared socket, so its old value is kept here and put back at
    // the end.
    const uint8_t kept = socket.GetLoginFlag();
    socket.SetLoginFlag(1);
    // Counting with select tells a call that returns nothing from one that returns nil; the latter
    // would give "1".
    EXPECT_EQ(Eval("return select('#', InGamePanel:CheckShowTutorialEndButton())"), "0");
    EXPECT_TRUE(panel->IsTutorialEndButtonShown());
    socket.SetLoginFlag(0);
    Eval("InGamePanel:CheckShowTutorialEndButton() return 0");
    EXPECT_FALSE(panel->IsTutorialEndButtonShown());
    socket.SetLoginFlag(kept);
}

// The dialogs and widgets scripts get answer the UI base's methods, a dialog also the dialog base's, and the
// quick-slot bar its own.
TEST_F(InGamePanelScriptTest, ScriptsShowToggleAndEnableTheDialogsAndWidgetsThePanelGivesThem)
{
    // The script gets the slot as a general dialog, yet the class name is that of the object
    // behind it.
    EXPECT_EQ(Eval("return InGamePanel:GetDialog(4):GetClassName()"), "QuickSlotDialog_cl");
    EXPECT_EQ(Eval("local d = InGamePanel:GetDialog(0) d:SetVisible(true) return tostring(d:GetVisible())"), "true");
    EXPECT_TRUE(panel->GetDialog(0)->GetVisible());
    // The dialog is still visible from the script before, since the change was made on the panel's
    // own object, so the toggle hides it.
    EXPECT_EQ(Eval("local d = InGamePanel:GetDialog(0) d:DialogToggle() return tostring(d:GetVisible())"), "false");
    EXPECT_EQ(Eval("return tostring(InGamePanel:GetDialog(0):IsTextFocus())"), "false");
    EXPECT_EQ(Eval("return swig_type(InGamePanel:GetDialog(0):SearchItemFromScaleformIndex(3))"), "nil")
        << "an empty bag slot";

    // Slot 99 is a widget, not a dialog; enabling works on it because that method belongs to the
    // UI base both share.
    EXPECT_EQ(Eval("local w = InGamePanel:GetDialog(99) w:SetEnable(false) return tostring(w:GetEnable())"), "false");
    EXPECT_FALSE(panel->GetDialog(99)->GetEnable());
    EXPECT_EQ(Eval("local w = InGamePanel:GetDialog(99) w:SetEnable(true) return tostring(w:GetEnable())"), "true");

    EXPECT_EQ(Eval("local q = InGamePanel:GetQuickSlotDialog_cl() q:SetHotKeyUseToggle(true) q:SetVisible(true) "
                   "return tostring(q:GetVisible())"),
              "true");
    EXPECT_EQ(Eval("local c = InGamePanel:GetChattingDialog_cl() c:SetChattingUseToggle(true) "
                   "return c:GetClassName()"),
              "ChattingDialog_cl");
    // The number 1 is not taken as true: the argument check wants a real boolean and names the
    // method in its error.
    EXPECT_NE(Eval("InGamePanel:GetChattingDialog_cl():SetChattingUseToggle(1)").find("SetChattingUseToggle"),
              std::string::npos)
        << "only a boolean";
    const QuillmarshDialogBase_cl* menu = panel->DialogOfType(32);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Eval("InGamePanel:GetQuickMenuDialog_cl():SetQuickMenuToggleUI(false) return 'off'"), "off");
    // The mask 0x1e0 covers four flags, 0x20, 0x40, 0x80 and 0x100. They go and come back
    // together, while 0x10 just below them must be left alone.
    EXPECT_EQ(menu->GetDialogFlags() & 0x1e0u, 0u) << "the toggles' flags go";
    EXPECT_EQ(menu->GetDialogFlags() & 0x10u, 0x10u) << "the others stay";
    EXPECT_EQ(Eval("InGamePanel:GetQuickMenuDialog_cl():SetQuickMenuToggleUI(true) return 'on'"), "on");
    EXPECT_EQ(menu->GetDialogFlags() & 0x1e0u, 0x1e0u);
    // The toggle belongs to the dialog base, so on a widget the call raises; pcall turns that into
    // the "false" compared here.
    EXPECT_EQ(Eval("local ok, e = pcall(function() return InGamePanel:GetDialog(97):DialogToggle() end) "
                   "return tostring(ok)"),
              "false")
        << "a widget is no dialog";
}

// The notice line takes only an engine string: a Lua string is refused by the argument check.
// The size cells are "int *" values, as the program hands scripts; a number is refused.
TEST_F(InGamePanelScriptTest, ADialogsSizeGoesIntoTheScriptsCells)
{
    // Both start at -1, so the 300 and 200 below can have come from GetSize alone.
    int width = -1;
    int height = -1;
    lua_State* state = Vision::GetScriptManager()->GetMasterState();
    // The cell is the address of a local variable of this test, so a script may write through
    // widthCell only while the test runs.
    VScript::PushObject(state, &width, VScript::TypeOf<int>(), false);
    lua_setglobal(state, "widthCell");
    VScript::PushObject(state, &height, VScript::TypeOf<int>(), false);
    lua_setglobal(state, "heightCell");
    EXPECT_EQ(Eval("local d = InGamePanel:GetDialog(0) d:SetSize(300, 200) d:GetSize(widthCell, heightCell) "
                   "return 'measured'"),
              "measured");
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
    // Plain numbers cannot receive a result, so the argument check refuses them; the message must
    // name the method and the cell type it wanted.
    const std::string error = Eval("InGamePanel:GetDialog(0):GetSize(1, 2)");
    EXPECT_NE(error.find("GetSize"), std::string::npos) << error;
    EXPECT_NE(error.find("int &"), std::string::npos) << error;
}

TEST_F(InGamePanelScriptTest, TheHelpTextsCountAndArgumentMessagesNameTheNoticeMessage)
{
    Activate();
    // The binding reports under the name NoticeMessage although the script called ShowHelpText.
    // The panel itself counts as the first argument, so a call without arguments is "got 1".
    EXPECT_EQ(Eval("InGamePanel:ShowHelpText()"), "Error in NoticeMessage expected 2..2 args, got 1");
    EXPECT_EQ(Eval("InGamePanel:ShowHelpText('five')"),
              "Error in NoticeMessage (arg 2), expected 'int' got 'string'");
}

TEST_F(InGamePanelScriptTest, TheNoticeMessageRefusesALuaString)
{
    const std::string error = Eval("InGamePanel:NoticeMessage('hello')");
    EXPECT_NE(error.find("NoticeMessage"), std::string::npos) << error;
    EXPECT_NE(error.find("arg 2"), std::string::npos) << error;
    EXPECT_NE(error.find("VString"), std::string::npos) << error;
    // Unlike a string, nil passes the check as a null pointer, and the call then shows nothing and
    // raises nothing.
    EXPECT_EQ(Eval("InGamePanel:NoticeMessage(nil) return 'nothing shown'"), "nothing shown");
}
// The tutorial dialog's notices show on the panel and as a system line in the chat; a text the table lacks shows
// nothing, and the two kept calls change nothing.
TEST_F(InGamePanelScriptTest, ATutorialMethodCalledWithTheWrongCountRaisesTheBindingsError)
{
    Activate();
    PumpAndUpdate();
    // Counts include the dialog as the first argument: one missing argument reads as 1 of 2 here,
    // one too many as 2 of 1 in the next check.
    EXPECT_EQ(Eval("InGamePanel:GetTutorialDialog():ShowControlTutorial()"),
              "Error in ShowControlTutorial expected 2..2 args, got 1");
    EXPECT_EQ(Eval("InGamePanel:GetTutorialDialog():HideTutorialSmallPopup(1)"),
              "Error in HideTutorialSmallPopup expected 1..1 args, got 2");
}

TEST_F(InGamePanelScriptTest, TheTutorialDialogsNoticesShowOnThePanelAndInTheChat)
{
    Activate();
    PumpAndUpdate();
    // 25100 has a text and 25999 has none; the script below calls both notices with each of them
    // to show the difference.
    uiStrings = {{25100, u"Press W"}};
    uiText.Load();
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // Activation may already have put lines into the chat, so the check counts from here.
    const size_t linesBefore = chat->GetLines().size();
    EXPECT_EQ(Eval("local t = InGamePanel:GetTutorialDialog() t:SetTutorial(3) t:ShowTutorialFlash(3) "
                   "t:SetTutorialNotics(25100) t:SetTutorialNotics(25999) t:SetCasualRaidNotice(25100, 4.5) "
                   "t:SetCasualRaidNotice(25999, 9) t:DeleteTutorialNotics() return 'done'"),
              "done");
    std::vector<std::string> calls;
    // Keeps the notice calls and writes each as its name with its first argument, so that one
    // comparison covers both the texts and their order.
    for (const auto& call : Container()->Invocations())
        if (call.function.find("Notics") != std::string::npos)
            calls.push_back(call.function + "(" + (call.args.empty() ? "" : call.args[0].GetString()) + ")");
    // The raid notice first deletes the old one, then sets its own. The two calls with the unknown
    // id 25999 leave no trace, not even a delete.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetTutorialNotics(Press W)", "DeleteCasualraidNotics()",
                                               "SetCasualraidNotics(Press W)", "DeleteTutorialNotics()"}));
    // The later call asked for 9 seconds but had no text, so the time of the notice that did show
    // stays.
    EXPECT_FLOAT_EQ(panel->CasualRaidNotice().GetTime(), 4.5f);
    // One line for the tutorial notice and one for the raid notice; the texts that do not exist
    // add none.
    ASSERT_EQ(chat->GetLines().size(), linesBefore + 2);
    EXPECT_EQ(chat->GetLines().back().text, u"Press W");
    EXPECT_EQ(chat->GetLines().back().channelType, 7);
}

// The tutorial's small pop-up and the large help pop-up, as scripts open them, and what a world's end takes.
class TutorialPopupScriptTest : public InGamePanelScriptTest
{
protected:
    static constexpr int32_t kTutorial = 14;
    static constexpr int32_t kLargeHelp = 48;

    void SetUp() override
    {
        InGamePanelScriptTest::SetUp();
        // The clip is a few lines of text that state its duration and size, written under a fresh
        // directory.
        root.Write("Movie/Tip.avi", "duration 5\nsize 312 192\n");
        // Makes the directory a place where files are looked up, so the scripts can name the clip
        // relative to it.
        Vision::File.AddDataDirectory(root.Path());
        // The pop-ups' movies come on demand; they are loaded here, unopened, so that a script's first call finds
        // them there.
        for (const char* movie : {"tutorialsmallpopup", "tutorialbigpopup"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        Activate();
        PumpAndUpdate();
        for (const int32_t type : {kTutorial, kLargeHelp})
            ASSERT_TRUE(panel->UILoad(type));
        PumpAndUpdate();
        // Id 101 is absent on purpose: the small pop-up is asked for it and has to show an empty
        // text.
        uiStrings = {{100, u"Moving"}, {25100, u"Move"}, {22507, u"Dodge"}, {25101, u"Jump"}};
        uiText.Load();
        // Drops the calls that activation and loading made, so the tests can expect exact counts.
        Container()->ClearCallLog();
    }
    void TearDown() override
    {
        // The videos go first, while the directory with their file and the panel that shows them
        // still exist.
        GameVideoSystem::GetInstance().RemoveAllVideos();
        Vision::File.RemoveDataDirectory(root.Path());
        InGamePanelScriptTest::TearDown();
    }
    // Returns copies of the matching calls in the order they were made, counted since the log was
    // last cleared.
    std::vector<ScaleformInvocation> Calls(const std::string& function) const
    {
        std::vector<ScaleformInvocation> calls;
        for (const auto& call : Container()->Invocations())
            if (call.function == function) calls.push_back(call);
        return calls;
    }
    TutorialDialog_cl* Tutorial() const { return panel->Find<TutorialDialog_cl>(); }

    Testing::TempDir root;
};

TEST_F(TutorialPopupScriptTest, TheSmallPopUpShowsItsTextsAndClipAndItsClipStopsWhenItCloses)
{
    // After the C++ and Lua escapes the path holds one backslash, while the file was written with
    // a forward slash; the lookup has to accept both.
    EXPECT_EQ(Eval("InGamePanel:GetTutorialDialog():ShowTutorialSmallPopup(3, 100, 101, 'Movie\\\\Tip.avi') "
                   "return 'shown'"),
              "shown");
    // The four arguments are the type, the two texts, and whether there is a clip to show.
    const auto texts = Calls("SetTypeText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].args[0].GetNumber(), 3.0);
    EXPECT_EQ(texts[0].args[1].GetString(), "Moving");
    EXPECT_EQ(texts[0].args[2].GetString(), "") << "a missing text is empty";
    EXPECT_TRUE(texts[0].args[3].GetBool());
    EXPECT_TRUE(Tutorial()->IsOpen());
    ASSERT_NE(Tutorial()->GetVideoPlayer(), nullptr);
    const GameVideo* clip = Tutorial()->GetVideoPlayer()->GetVideo();
    ASSERT_NE(clip, nullptr);
    // The movie shows the clip through the image named "tutorial_video", so that image must be the
    // clip's own texture.
    EXPECT_EQ(Container()->GetImage("tutorial_video"), clip->GetTexture());
    EXPECT_EQ(Calls("RegisterBitmapResToDialog").size(), 1u);

    EXPECT_EQ(Eval("InGamePanel:GetTutorialDialog():HideTutorialSmallPopup() return 'hidden'"), "hidden");
    EXPECT_FALSE(Tutorial()->IsOpen());
    EXPECT_EQ(Tutorial()->GetVideoPlayer(), nullptr);
    // Checks the video system as well as the dialog: a clip that merely lost its player would
    // still be counted here.
    EXPECT_EQ(GameVideoSystem::GetInstance().GetVideoCount(), 0u);

    // A nil path arrives as a null string and is accepted as no clip: the pop-up opens, has no
    // player, and tells the movie so with a false flag.
    EXPECT_EQ(Eval("InGamePanel:GetTutorialDialog():ShowTutorialSmallPopup(1, 100, 100, nil) return 'shown'"), "shown");
    EXPECT_TRUE(Tutorial()->IsOpen());
    EXPECT_EQ(Tutorial()->GetVideoPlayer(), nullptr) << "no clip named";
    EXPECT_FALSE(Calls("SetTypeText").back().args[3].GetBool());
    EXPECT_EQ(Calls("RegisterBitmapResToDialog").size(), 1u) << "the picture is registered at the first opening";
}

TEST_F(TutorialPopupScriptTest, TheSmallPopUpsTwoFormsAreChosenByTheirArguments)
{
    EXPECT_EQ(Eval("InGamePanel:GetTutorialDialog():ShowTutorialSmallPopup(1, 100, 100) return 'shown'"), "shown");
    EXPECT_TRUE(Tutorial()->IsOpen());
    // A table fits neither form, so the call is refused before any method runs; the check at
    // position 0 means the message has to start with this text.
    const std::string error = Eval("InGamePanel:GetTutorialDialog():ShowTutorialSmallPopup(1, 100, 100, {})");
    EXPECT_EQ(error.rfind("Wrong arguments for overloaded function 'TutorialDialog_cl_ShowTutorialSmallPopup'", 0), 0u)
        << error;
    // The message lists both forms, the longer one first, and the comparison fixes that order too.
    EXPECT_NE(error.find("    ShowTutorialSmallPopup(TutorialDialog_cl *,int,int,int,char const *)\n"
                         "    ShowTutorialSmallPopup(TutorialDialog_cl *,int,int,int)\n"),
              std::string::npos)
        << error;
}

TEST_F(TutorialPopupScriptTest, TheLargeHelpPopUpOpensOnItsPageSetAndTheControlPromptsClose)
{
    EXPECT_EQ(Eval("InGamePanel:GetTutorialLargePopupDialog():OpenPopup(2) "
                   "InGamePanel:GetTutorialDialog():HideControlTutorial() return 'done'"),
              "done");
    auto* help = panel->Find<LargeHelpPopupDialog_cl>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->IsOpen());
    EXPECT_EQ(help->GetPageSetType(), 2);
    ASSERT_EQ(Calls("SetType").size(), 1u);
    EXPECT_EQ(Calls("SetType")[0].args[0].GetNumber(), 2.0);
    // The close call goes to the movie although no control prompt was shown in this test.
    EXPECT_EQ(Calls("SetTutorialKeyClose").size(), 1u);
    // Opening is not a toggle: a second call on the open pop-up must not close it.
    EXPECT_EQ(Eval("InGamePanel:GetTutorialLargePopupDialog():OpenPopup(3) return 'again'"), "again");
    EXPECT_TRUE(help->IsOpen()) << "an open pop-up stays open on another page set";
}

TEST_F(TutorialPopupScriptTest, TheControlPromptsNameTheBoundKeysOfTheirType)
{
    // A copy, not a reference: the next line changes the shared key options, and the end of the
    // test writes this copy back.
    const CKeyOption keptKeys = COptionManager::GetInstance().GetKeyOption();
    // Binds evading to Q together with a modifier, so that type 6 has to show "c+Q" and the prefix
    // is covered.
    COptionManager::GetInstance().GetKeyOption().SetKey(CKeyOption::kEvade, 208, CKeyOption::kModifierKey);
    // The prompt's text comes first, then the key names. Type 3 has a text and no keys, type 4
    // passes two empty names, and type 7 has no texts at all but still opens.
    const struct
    {
        int32_t type;
        std::vector<std::string> texts;
    } kCases[] = {
        {0, {"Move", "W", "A", "S", "D"}},
        {1, {"Jump", "Space"}},
        {3, {"Jump"}},
        {4, {"Jump", "Space", "", ""}},
        {6, {"Dodge", "c+Q", "W", "A", "S", "D"}},
        {7, {}},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.type);
        Testing::LogCapture& log = CaptureLog();
        EXPECT_EQ(Eval("InGamePanel:GetTutorialDialog():ShowControlTutorial(" + std::to_string(c.type) +
                       ") return 'shown'"),
                  "shown");
        // The log is not cleared between the cases, so the last matching call is this case's own.
        const ScaleformInvocation open = Calls("SetTutorialKeyOpen").back();
        // One more than the texts, because the type itself is the first argument.
        ASSERT_EQ(open.args.size(), c.texts.size() + 1);
        EXPECT_EQ(open.args[0].GetNumber(), c.type);
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(open.args[i + 1].GetString(), c.texts[i]) << i;
        EXPECT_TRUE(Tutorial()->IsControlTutorialShown());
        EXPECT_TRUE(log.Contains("AddControlTutorial addType : " + std::to_string(c.type)));
    }
    COptionManager::GetInstance().GetKeyOption() = keptKeys;
}

TEST_F(TutorialPopupScriptTest, TheControlPromptsFollowTheBoundKeysUntilTheyClose)
{
    // The key options number their keys higher than the engine does, by kNoKey; taking it off
    // turns the option's W into the code that PressKey expects.
    constexpr int32_t kEngineW = 214 - CKeyOption::kNoKey;
    constexpr int32_t kLeftButton = 0;
    // Reads the reported prompts as pairs of place and pressed state and clears the log, so a call
    // covers the changes since the one before it.
    const auto movements = [this]
    {
        std::vector<std::pair<int32_t, bool>> shown;
        for (const auto& call : Calls("SetTutorialKeyMovement"))
            shown.emplace_back(call.args[0].GetInt(), call.args[1].GetBool());
        Container()->ClearCallLog();
        return shown;
    };
    using Shown = std::vector<std::pair<int32_t, bool>>;
    Vision::PressKey(kEngineW);
    EXPECT_TRUE(movements().empty()) << "nothing is followed before the prompts show";
    Vision::ReleaseKey(kEngineW);

    Tutorial()->ShowControlTutorial(0);
    // Showing the prompts makes calls of its own; they are dropped so the next read holds the key
    // press alone.
    Container()->ClearCallLog();
    Vision::PressKey(kEngineW);
    // Every prompt in action order 0, 1, 2, 3, 4, 5, 8, each at its place in the movie.
    EXPECT_EQ(movements(),
              (Shown{{3, true}, {5, false}, {4, false}, {6, false}, {1, false}, {2, false}, {0, false}}));
    Vision::Testing::RepeatKey(kEngineW);
    EXPECT_TRUE(movements().empty()) << "a repeat changes nothing";
    Vision::PressMouseButton(kLeftButton);
    // A report covers all seven prompts, not just the changed one. W is still held, so place 3
    // stays true while the button turns place 0 true.
    EXPECT_EQ(movements(), (Shown{{3, true}, {5, false}, {4, false}, {6, false}, {1, false}, {2, false}, {0, true}}));
    Vision::ReleaseKey(kEngineW);
    Vision::ReleaseMouseButton(kLeftButton);
    // Two releases with a report of seven prompts each make 14.
    EXPECT_EQ(movements().size(), 14u) << "the key and the button each let go";

    Tutorial()->HideControlTutorial();
    EXPECT_FALSE(Tutorial()->IsControlTutorialShown());
    Container()->ClearCallLog();
    Vision::PressKey(kEngineW);
    Vision::ReleaseKey(kEngineW);
    EXPECT_TRUE(movements().empty()) << "the prompts are gone";
}

// The evade prompt waits for the first damage of a player of level 10 or less in one of the four first fields (maze
// type 0) and shows as control tutorial 6, once, with 5 seconds on its timer.
TEST_F(TutorialPopupScriptTest, AFirstDamageInTheFirstFieldsShowsTheEvadePromptForFiveSeconds)
{
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 1);
    // The maximum is set before the current value. With 1000 of both, the hits of 5 below leave
    // the player far from death.
    player.Stats().SetMaxHP(1000.0f);
    player.SetHP(1000.0f);
    const Testing::CharacterTables tables{
        {.mazes = {{.id = 21211}, {.id = 21241}, {.id = 21212}, {.id = 21221, .kind = 1}}}};
    const struct
    {
        int32_t worldKind;
        uint16_t maze;
        uint8_t level;
        // The timer after the refresh: -1 means the prompt waits for a first damage, 0 means it is
        // not armed.
        float armed;
    } cases[] = {
        {GameWorldManager::kMaze, 21211, 10, -1.0f}, {GameWorldManager::kMaze, 21241, 1, -1.0f},
        {GameWorldManager::kMaze, 21211, 11, 0.0f},  {GameWorldManager::kMaze, 21212, 5, 0.0f},
        {GameWorldManager::kMaze, 21221, 5, 0.0f},   {GameWorldManager::kDistrict, 21211, 5, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.maze << " level " << int{c.level} << " kind " << c.worldKind);
        GameWorldManager::GetInstance().ChangeMaze(c.maze);
        // Set after ChangeMaze, so that the refresh reads the kind this case asks for.
        GameWorldManager::s_currentWorldKind = c.worldKind;
        player.SetLevel(c.level);
        player.RefreshTutorialUI();
        EXPECT_EQ(player.GetControlTutorialTime(), c.armed);
    }

    GameWorldManager::GetInstance().ChangeMaze(21211);
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    player.SetLevel(3);
    // Arms the prompt again, since the last case above left it unarmed.
    player.RefreshTutorialUI();
    Container()->ClearCallLog();
    HitResult graze;
    graze.nDamage = 0;
    // A hit with 0 damage must not use up the waiting prompt, otherwise the real hit below would
    // show nothing.
    player.DamageReaction(graze);
    EXPECT_FALSE(Tutorial()->IsControlTutorialShown()) << "a hit without damage";
    HitResult hit;
    hit.nDamage = 5;
    player.DamageReaction(hit);
    EXPECT_TRUE(Tutorial()->IsControlTutorialShown());
    // The first damage moves the timer from waiting at -1 to the 5 seconds the prompt stays.
    EXPECT_EQ(player.GetControlTutorialTime(), 5.0f);
    player.DamageReaction(hit);
    const auto opened = Calls("SetTutorialKeyOpen");
    ASSERT_EQ(opened.size(), 1u) << "once";
    EXPECT_EQ(opened[0].args[0].GetInt(), 6);

    // The world kind is a static value that outlives this test, so it is set back to none.
    GameWorldManager::s_currentWorldKind = 0;
}

// A damaging hit blurs the screen for half a second; a hit within that half second, or one without damage,
// starts nothing.
TEST_F(TutorialPopupScriptTest, ADamagingHitBlursTheScreenForHalfASecond)
{
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 1);
    player.Stats().SetMaxHP(1000.0f);
    player.SetHP(1000.0f);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // Starts with the blur off. The type reads the other way round from what one expects: 0 means
    // the blur is shown, another value that it is not.
    scene.ShowCriticalShotedBlur(false, 0);
    HitResult graze;
    graze.nDamage = 0;
    player.DamageReaction(graze);
    EXPECT_NE(scene.GetCriticalShotedBlurType(), 0) << "no damage, no blur";
    EXPECT_EQ(player.GetCriticalBlurTime(), 0.0f);
    HitResult hit;
    hit.nDamage = 5;
    player.DamageReaction(hit);
    EXPECT_EQ(scene.GetCriticalShotedBlurType(), 0);
    EXPECT_EQ(player.GetCriticalBlurTime(), 0.5f);
    // Switches the blur off by hand but leaves the player's half second running, so a restart by
    // the next hit would be visible as type 0.
    scene.ShowCriticalShotedBlur(false, 0);
    player.DamageReaction(hit);
    EXPECT_NE(scene.GetCriticalShotedBlurType(), 0) << "the half second has not run out";
    scene.ShowCriticalShotedBlur(false, 0);
}

TEST_F(TutorialPopupScriptTest, AWorldsEndTakesTheTutorialsNoticePopUpAndPromptsAndTheUnityPointNotice)
{
    Tutorial()->ShowTutorialSmallPopup(1, 100, 100, "Movie\\Tip.avi");
    ASSERT_TRUE(Tutorial()->IsOpen());
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_FALSE(Tutorial()->IsOpen());
    EXPECT_EQ(Tutorial()->GetVideoPlayer(), nullptr);
    // The three closing calls are sent once each, although this test showed no notice and no
    // control prompt; the movie is told without asking what is visible.
    EXPECT_EQ(Calls("DeleteTutorialNotics").size(), 1u);
    EXPECT_EQ(Calls("SetTutorialKeyClose").size(), 1u);
    EXPECT_EQ(Calls("DeleteUnityPointNotics").size(), 1u);
}

// The cinematic talk and the quest tracker as scripts reach them: a talk set loaded for the local player's class
// and played, and a warp that moves the tracked routes on.
class TalkAndTrackerScriptTest : public InGamePanelScriptTest
{
protected:
    static constexpr int32_t kCinemaTalk = 11;
    static constexpr int32_t kQuestAlarm = 19;

    void SetUp() override
    {
        InGamePanelScriptTest::SetUp();
        Vision::File.AddDataDirectory(root.Path());
        // Class 3 decides which talk file and which text column the tests below get.
        Testing::MakeLocalPlayer(objects, 1, "Ria").SetClassId(3);
        // Two separate values are kept: the current world kind, read by the talks, and the zone
        // kind, read by the quest tracker. Both outlive the fixture.
        m_worldKind = GameWorldManager::s_currentWorldKind;
        GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
        m_zoneKind = WorldResourceHandler::GetInstance().m_zoneKind;
    }
    void TearDown() override
    {
        GameWorldManager::s_currentWorldKind = m_worldKind;
        WorldResourceHandler::GetInstance().m_zoneKind = m_zoneKind;
        // Event boxes, quest episodes and the player sit in objects that outlive the test, so they
        // are emptied here, and the freed player is collected before the panel goes.
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        CQuestMgr::GetInstance().Release();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        Vision::File.RemoveDataDirectory(root.Path());
        InGamePanelScriptTest::TearDown();
    }
    CinemaTalkDialog_cl* Talk() const { return panel->Find<CinemaTalkDialog_cl>(); }
    QuestAlramDialog_cl* Tracker() const { return panel->Find<QuestAlramDialog_cl>(); }
    static void AddBox(int32_t id)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_id = id;
        box->m_type = VEventBox::kPortal;
        // The scene manager takes ownership of the box. Its type is the same for all boxes here,
        // since the tests tell them apart by id.
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }
    // A route through portal 3, then through event box 4, to the target box 9.
    static std::vector<QuestNaviStep> Route()
    {
        // The flag says whether a step ends in a warp. The last step has none, so its target must
        // come from the quest condition.
        return {{true, {QuestNaviWarp::kPortal, 3}}, {true, {QuestNaviWarp::kEventBox, 4}}, {false, {}}};
    }

    static constexpr uint32_t kEpisode = 700;
    Testing::TempDir root;
    CObjectMng objects;
    int32_t m_worldKind = 0;
    int32_t m_zoneKind = 0;
};

TEST_F(TalkAndTrackerScriptTest, AScriptLoadsTheClassesOwnTalkFileWhereItExistsAndPlaysItsTalks)
{
    // Playing with no talk loaded is accepted quietly: no error, and no talk object comes into
    // being.
    EXPECT_EQ(Eval("InGamePanel:GetCinemaTalkDialog():Play(5) return 'nothing loaded'"), "nothing loaded");
    EXPECT_EQ(Talk()->GetTalkObject(), nullptr);

    root.Write("Scripts/CinemaTalk/A.xml", "<GroupTalk/>");
    EXPECT_EQ(Eval("InGamePanel:GetCinemaTalkDialog():LoadCinemaTalk('Scripts/CinemaTalk/A.xml') return 1"), "1");
    EXPECT_EQ(Talk()->GetTalkFile(), "Scripts/CinemaTalk/A.xml") << "no file of class 3's own";
    // With this file present the same load must prefer it: the player's class 3 gives the ending
    // _PC_C, and the plain file is the fallback used just before.
    root.Write("Scripts/CinemaTalk/A_PC_C.xml", "<GroupTalk/>");
    EXPECT_EQ(Eval("local t = InGamePanel:GetCinemaTalkDialog() t:LoadCinemaTalk('Scripts/CinemaTalk/A.xml') "
                   "t:Play(5) t:RamdomPlay(2) return swig_type(t)"),
              "CinemaTalkDialog_cl *");
    const VGroupTalkObject* talk = Talk()->GetTalkObject();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(Talk()->GetTalkFile(), "Scripts/CinemaTalk/A_PC_C.xml");
    EXPECT_EQ(talk->GetLoadedFile(), "Scripts/CinemaTalk/A_PC_C.xml");
    EXPECT_TRUE(Talk()->IsTalkStarted());
    EXPECT_EQ(talk->GetClass(), 3);
    // Play(5) and RamdomPlay(2) each leave one request, in that order; they differ in the number
    // and in the random flag.
    ASSERT_EQ(talk->GetPlayRequests().size(), 2u);
    const VGroupTalkObject::PlayRequest& play = talk->GetPlayRequests()[0];
    EXPECT_EQ(play.player, static_cast<VTypedObject*>(static_cast<VisBaseEntity_cl*>(objects.GetMyPlayer())));
    EXPECT_EQ(play.talkId, 5);
    EXPECT_EQ(play.classId, 3);
    // Comes from the world kind that the fixture set to a maze.
    EXPECT_TRUE(play.inMaze);
    EXPECT_FALSE(play.random);
    EXPECT_EQ(talk->GetPlayRequests()[1].talkId, 2);
    EXPECT_TRUE(talk->GetPlayRequests()[1].random);

    EXPECT_EQ(Eval("InGamePanel:GetCinemaTalkDialog():Play('five')"),
              "Error in Play (arg 2), expected 'int' got 'string'");
    EXPECT_EQ(Eval("return InGamePanel:GetCinemaTalkDialog():GetClassName()"), "CinemaTalkDialog_cl")
        << "a dialog of the UI base classes";
}

TEST_F(TalkAndTrackerScriptTest, ATalkFileThatDoesNotLoadStaysUnstartedUntilAPlayStartsIt)
{
    root.Write("Scripts/CinemaTalk/A.xml", "<GroupTalk/>");
    Talk()->LoadCinemaTalk("Scripts/CinemaTalk/A.xml");
    // The first talk really starts, so a start state carried over from it would show up after the
    // failed load below.
    ASSERT_TRUE(Talk()->IsTalkStarted());
    Talk()->LoadCinemaTalk("Scripts/CinemaTalk/Missing.xml");
    const VGroupTalkObject* talk = Talk()->GetTalkObject();
    ASSERT_NE(talk, nullptr) << "the object stays";
    EXPECT_FALSE(talk->IsStarted());
    EXPECT_FALSE(Talk()->IsTalkStarted()) << "not the last talk's start";
    // Playing starts the object even though its file did not load, and the request is recorded.
    Talk()->Play(8);
    EXPECT_TRUE(talk->IsStarted());
    EXPECT_EQ(talk->GetPlayRequests().size(), 1u);

    Talk()->LoadCommonTalk("Scripts/CinemaTalk/A.xml");
    const VGroupTalkObject* common = Talk()->GetCommonTalkObject();
    // The common talk is loaded once: a further load keeps the first object, which the equal
    // pointers show.
    Talk()->LoadCommonTalk("Scripts/CinemaTalk/Other.xml");
    EXPECT_EQ(Talk()->GetCommonTalkObject(), common) << "a second common talk does nothing";
    // Goes to the common talk, not to the loaded one, and is played as a random talk.
    Talk()->NotifyGroupTalk(10000);
    ASSERT_EQ(common->GetPlayRequests().size(), 1u) << "the director's talk at the player's death";
    EXPECT_EQ(common->GetPlayRequests()[0].talkId, 10000);
    EXPECT_TRUE(common->GetPlayRequests()[0].random);
    // This stop deletes both objects; the stop by a cut-scene, tested further down, leaves them in
    // place.
    Talk()->StopTalks();
    EXPECT_EQ(Talk()->GetTalkObject(), nullptr);
    EXPECT_EQ(Talk()->GetCommonTalkObject(), nullptr);
}

TEST_F(TalkAndTrackerScriptTest, AWarpThroughTheCurrentStepsPortalMovesEveryTrackedRouteOnInAMazeOnly)
{
    // Episode 700 starts with quest 1, and condition 1 names box 9. The last step of a route has
    // no box of its own and takes its target from there.
    tb_Quest_Episode episode;
    episode.id = kEpisode;
    episode.questIds[0] = 1;
    const Testing::CharacterTables tables{{.questEpisodes = {episode}}};
    tb_Quest_Condition condition;
    condition.id = 1;
    condition.naviEventBoxId = 9;
    tables.ReplaceTable<tb_Quest_Condition>("tb_Quest_Condition", {condition});
    // The episode must be in progress, because an entry whose episode is gone does not move on.
    ASSERT_NE(CQuestMgr::GetInstance().AddEpisode(kEpisode, CQuestMgr::kEpisodeProgress), nullptr);
    for (const int32_t id : {3, 4, 9})
        AddBox(id);
    // The reference is used to the end of the test, across a second AddTrackedEntry, so it relies
    // on entries keeping their place.
    QuestAlram& tracked = Tracker()->AddTrackedEntry(kEpisode, 1);
    tracked.SetPath(Route());
    auto temporary = std::make_unique<QuestAlram>(kEpisode, 2);
    temporary->SetPath(Route());
    Tracker()->SetTemporaryEntry(std::move(temporary));
    QuestAlram& other = Tracker()->AddTrackedEntry(kEpisode, 3);
    // This route begins with portal 6, so the warps through 3 and 4 must leave it at step 0.
    other.SetPath({{true, {QuestNaviWarp::kPortal, 6}}, {false, {}}});
    EXPECT_EQ(tracked.GetTarget()->GetID(), 3);

    // The tracker goes by this value. The current world kind is already a maze from the setup and
    // does not let the route move on.
    WorldResourceHandler::GetInstance().m_zoneKind = GameWorldManager::kDistrict;
    Eval("InGamePanel:GetQuestAlramDialog():OnWarp(3)");
    EXPECT_EQ(tracked.GetStepIndex(), 0u) << "routes do not move on in a district";

    WorldResourceHandler::GetInstance().m_zoneKind = GameWorldManager::kMaze;
    Testing::LogCapture& log = CaptureLog();
    // Two entries match portal 3, the tracked and the temporary one, which is the count the log
    // line must give.
    Eval("InGamePanel:GetQuestAlramDialog():OnWarp(3)");
    EXPECT_EQ(tracked.GetStepIndex(), 1u);
    EXPECT_EQ(Tracker()->GetTemporaryEntry()->GetStepIndex(), 1u) << "the temporary entry too";
    EXPECT_EQ(other.GetStepIndex(), 0u) << "its step leads through another portal";
    EXPECT_EQ(tracked.GetTarget()->GetID(), 4) << "the next step's event box";
    EXPECT_TRUE(log.Contains("QuestAlramDialog_cl::OnWarp>> portal 3, 2 entries moved on"));

    // Box 4 is an event box and not a portal; a warp through it moves the route to its last step
    // all the same.
    Tracker()->OnWarp(4);
    EXPECT_EQ(tracked.GetStepIndex(), 2u) << "either kind of warp";
    EXPECT_EQ(tracked.GetTarget()->GetID(), 9) << "the last step aims at the condition's target";
    Tracker()->OnWarp(4);
    EXPECT_EQ(tracked.GetStepIndex(), 2u) << "the last step has no warp";

    CQuestMgr::GetInstance().MarkEpisodeCompleted(kEpisode);
    // Portal 6 would match the other entry's current step, so it stays at 0 because of the
    // completed episode alone.
    Tracker()->OnWarp(6);
    EXPECT_EQ(other.GetStepIndex(), 0u) << "an entry whose episode has gone stays";
    Tracker()->ClearAllNavigation();
    EXPECT_TRUE(tracked.GetPath().empty());
    EXPECT_EQ(tracked.GetTarget(), nullptr);
}

// A cut-scene that starts during talks: the talk of a server operation ends for the server and the main script.
class TalkStopTest : public TalkAndTrackerScriptTest
{
protected:
    void SetUp() override
    {
        TalkAndTrackerScriptTest::SetUp();
        ASSERT_TRUE(ConnectPeer());
        // Collects what the main script is told into one text, with operations as "7;" and groups
        // as "group 2;", so that the order can be checked too.
        main = Vision::GetScriptManager()->CreateScriptInstanceFromText(
            "Scripts/Main.lua", "ended = ''\nfunction OnCinemaTalkEnd(id) ended = ended .. id .. ';' end\n"
                                "function OnCinemaTalkGroupEnd(id) ended = ended .. 'group ' .. id .. ';' end\n"
                                "function Ended() return ended end\nfunction Reset() ended = '' end\n");
        Vision::GetScriptManager()->SetMainScript(main.GetPtr());
        // The file must exist before the tests load it, since a talk that fails to load is not
        // started.
        root.Write("Scripts/CinemaTalk/A.xml", "<GroupTalk/>");
    }
    void TearDown() override
    {
        // Taken out before the script's own pointer goes, so the manager does not keep a main
        // script of a finished test.
        Vision::GetScriptManager()->SetMainScript(nullptr);
        TalkAndTrackerScriptTest::TearDown();
    }
    std::string Ended()
    {
        std::string text;
        main->ExecuteFunctionArg("Ended", ">s", {&text});
        return text;
    }
    static void StartCutScene()
    {
        // Sends the stop through the plug-in's callback, the same way a starting cut-scene would,
        // so the dialog's registration is part of the test.
        VisCallback_cl& stop =
            VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kCinemaTalkStop);
        VCinemaTalkStop_cl data(&stop);
        stop.TriggerCallbacks(&data);
    }

    VSmartPtr<VScriptInstance> main;
};

TEST_F(TalkStopTest, AnOperationsTalkEndsOnceForTheServerAndTheMainScriptAndTheTalksStopButStay)
{
    Talk()->LoadCinemaTalk("Scripts/CinemaTalk/A.xml");
    Talk()->LoadCommonTalk("Scripts/CinemaTalk/A.xml");
    // Gives the first talk an operation and the common talk none, so exactly one packet is
    // expected although both talks stop.
    Talk()->GetTalkObject()->SetPlayingOperationId(7);
    StartCutScene();
    // Collects what was sent ahead of a marker, so an empty list is a definite answer and needs no
    // waiting time.
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u) << "the common talk plays no operation";
    EXPECT_EQ(sent[0].Main(), 17);
    EXPECT_EQ(sent[0].Sub(), 98);
    Testing::PeerReader fields = sent[0].Reader();
    // The packet's first field is the operation's number.
    EXPECT_EQ(fields.U32(), 7u);
    EXPECT_EQ(Ended(), "7;");
    ASSERT_NE(Talk()->GetTalkObject(), nullptr) << "stopped, not deleted";
    EXPECT_FALSE(Talk()->GetTalkObject()->IsStarted());
    EXPECT_FALSE(Talk()->GetCommonTalkObject()->IsStarted());

    // With -1 the talk belongs to no operation: neither the server nor the script hears of the
    // second stop, so the text remains "7;".
    Talk()->GetTalkObject()->SetPlayingOperationId(-1);
    StartCutScene();
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty()) << "no talk of an operation plays";
    EXPECT_EQ(Ended(), "7;");
}

TEST_F(TalkStopTest, ATalkEndReportsItsOperationAndTheLastTalkOfAGroupReportsTheGroup)
{
    VisCallback_cl& end = VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kCinemaTalkEnd);
    const struct
    {
        // An operation of -1 sends nothing. A group's end is told to the script but not to the
        // server, and when both happen the operation comes first, as in "8;group 2;".
        int32_t operation;
        uint8_t groupEnd;
        size_t sent;
        const char* ended;
    } kCases[] = {
        {7, 0, 1, "7;"},
        {-1, 1, 0, "group 2;"},
        {8, 1, 1, "8;group 2;"},
        {-1, 0, 0, ""},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.operation);
        // Clears the text of the case before, so the expected value is this case's alone.
        main->ExecuteFunctionArg("Reset", "", {});
        VCinemaTalkEndDataObject_cl data(&end);
        data.m_iGroupId = 2;
        data.m_iOperationId = c.operation;
        data.m_bGroupEnd = c.groupEnd;
        end.TriggerCallbacks(&data);
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        ASSERT_EQ(sent.size(), c.sent);
        // The last field is read only where a packet is expected; the others have no first
        // element.
        if (c.sent)
        {
            EXPECT_EQ(sent[0].Reader().U32(), static_cast<uint32_t>(c.operation));
        }
        EXPECT_EQ(Ended(), c.ended);
    }
}

// A spoken line of a talk: into the chat on one line as "name : text", and as a subtitle when asked.
class TalkLineTest : public TalkAndTrackerScriptTest
{
protected:
    void SetUp() override
    {
        TalkAndTrackerScriptTest::SetUp();
        tb_Cinema_String row;
        row.id = 40;
        // Column 2 is the text for a player of class 3, with a line break that the chat must turn
        // into a space. Columns 6 and 7 serve speaker kinds 2 and 3.
        row.texts[2].assign(u"Stay\nclose");
        row.texts[6].assign(u"Grr");
        row.texts[7].assign(u"0 unsaid");
        // The loader reads a whole directory of tables, so it is filled with empty ones first and
        // the one needed table is then written over its empty form.
        Testing::WriteEmptyTables(tables);
        Testing::WriteTable<tb_Cinema_String>(tables, "tb_Cinema_String", {row});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
        Activate();
        PumpAndUpdate();
        objects.GetMyPlayer()->SetName("Ria");
        Container()->ClearCallLog();
    }
    void TearDown() override
    {
        // Loads empty tables over the shared table manager, so that row 40 is not found by later
        // tests.
        Testing::TempDir empty;
        Testing::WriteEmptyTables(empty);
        GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(empty));
        TalkAndTrackerScriptTest::TearDown();
    }
    static void Speak(uint16_t stringId, int32_t speakerKind, bool subtitle, float seconds)
    {
        // Takes the callback's own way, so that the chat and the subtitle are filled by the
        // registered listener and not by a direct call.
        VisCallback_cl& line =
            VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kCinemaTalkLine);
        VCinemaTalkLineDataObject_cl data(&line);
        data.m_iStringId = stringId;
        data.m_iSpeakerKind = speakerKind;
        data.m_bSubtitle = subtitle;
        data.m_fDuration = seconds;
        line.TriggerCallbacks(&data);
    }
    // Counts subtitle calls since the log was last cleared.
    size_t Subtitles() const
    {
        size_t count = 0;
        for (const auto& call : Container()->Invocations())
            count += call.function == "SetSubtitle" ? 1 : 0;
        return count;
    }

    Testing::LooseTableConfig config;
    Testing::TempDir tables;
};

TEST_F(TalkLineTest, ALineShowsInTheChatOnOneLineAndAsASubtitleUnlessItsTextIsEmptyOrStartsWithZero)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    const struct
    {
        uint16_t stringId;
        int32_t speakerKind;
        bool subtitle;
        float seconds;
        // Null means that the line must not reach the chat at all.
        const char16_t* chatLine;
        // A subtitle needs both the request and a time above zero. Kind 4 speaks with the player's
        // name and text like kind 1, and kind 2 has no name, so its line starts with " : ".
        size_t subtitles;
    } kCases[] = {
        {40, 1, true, 2.5f, u"Ria : Stay close", 1}, // the class-3 player's own text, one line
        {40, 4, true, 0.0f, u"Ria : Stay close", 0}, // no time: no subtitle
        {40, 2, false, 2.5f, u" : Grr", 0},          // a monster's line
        {40, 3, true, 2.5f, nullptr, 0},             // "0...": unsaid
        {40, 5, true, 2.5f, nullptr, 0},             // no such speaker
        {41, 1, true, 2.5f, nullptr, 0},             // no such string
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.stringId << " kind " << c.speakerKind);
        // Taken anew for each case, because the chat keeps the lines of the earlier ones.
        const size_t before = chat->GetLines().size();
        Container()->ClearCallLog();
        Speak(c.stringId, c.speakerKind, c.subtitle, c.seconds);
        if (c.chatLine)
        {
            ASSERT_EQ(chat->GetLines().size(), before + 1);
            EXPECT_EQ(chat->GetLines().back().text, c.chatLine);
            // Spoken lines go to channel 14, apart from the tutorial's system lines on channel 7.
            EXPECT_EQ(chat->GetLines().back().channelType, 14);
        }
        else
            EXPECT_EQ(chat->GetLines().size(), before);
        EXPECT_EQ(Subtitles(), c.subtitles);
    }
}
} // namespace
