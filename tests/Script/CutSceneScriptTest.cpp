// The cut-scene manager driven as scripts drive it ("CinematicHandler"), with real cut-scene files in a
// temporary data root, the scene script's "OnCinematicMovieClose" recording what it was told, and the local
// player whose input the cinematic state locks; and the party classes seen by scripts.
#include "tests/Script/ScriptTestFixture.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Camera/ScreenFadeInOut.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/Testing.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisScreenMask_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CutScene.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
constexpr uint32_t kLocalPlayerId = 77;

constexpr const char* kSceneScript = R"(
closed = {}
function OnCinematicMovieClose(group, cut) closed[#closed + 1] = group .. ":" .. cut end
function Closed() return table.concat(closed, ",") end
)";

class CutSceneScriptTest : public Testing::ScriptTestFixture
{
protected:
    void SetUp() override
    {
        ScriptTestFixture::SetUp();
        GeneralTesting::UseInstance(&general);
        tb_Character_Info warrior{};
        warrior.id = 3000;
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_Character_Info", std::vector<tb_Character_Info>{warrior});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Vision::File.AddDataDirectory(root.Path());
        for (const char* cut : {"Cut/A.cut", "Cut/B.cut", "Cut/C.cut"})
            root.Write(cut, "duration 0.5\nskip 1\n");
        root.Write("Cut/Hitch.cut", "duration 5\nclip 20\n");
        root.Write("Cut/Plain.cut", "duration 5\n");
        root.Write("Scripts/Scene/Cinema.lua", kSceneScript);
        objects->SetMyPlayer(std::make_unique<CMyPlayer>(kLocalPlayerId, "me"));
        character = objects->CreatePlayer(hkvVec3(10, 20, 30), "me", 3, kLocalPlayerId, false, 0).GetPtr();
        ASSERT_NE(character, nullptr);
        g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
        manager = g_Process.cutSceneManager.get();
        manager->RegisterCallbacks();
        scripts.RunSceneScript("Scripts/Scene/Cinema.lua");
    }
    void TearDown() override
    {
        if (manager) manager->UnregisterCallbacks();
        Vision::GetTimer()->SetFrozen(false);
        Vision::GetTimer()->SetTimeDifference(0.0f);
        CParty::GetInstance().DeleteParty();
        objects->DestroyPlayer(kLocalPlayerId);
        ScriptTestFixture::TearDown();
        g_Process.cutSceneManager.reset();
        Vision::File.RemoveDataDirectory(root.Path());
        GeneralTesting::UseInstance(nullptr);
    }
    void Frame(float dt)
    {
        Vision::GetTimer()->SetTimeDifference(dt);
        Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    }
    bool Locked() const { return !CObjectMng::FindMyPlayer()->IsInputEnabled(); }
    // What the scene script's hook was told, in order.
    std::string Closed()
    {
        std::string closed = "(no scene script)";
        if (VScriptInstance* scene = Vision::GetScriptManager()->GetSceneScript())
            scene->ExecuteFunctionArg("Closed", ">s", {&closed});
        return closed;
    }
    size_t Logged(const std::string& line) const
    {
        const std::vector<std::string> lines = log.Lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }

    Testing::TempDir root;
    CGeneral general{root.Path()};
    Testing::LogCapture log;
    CPlayer* character = nullptr;
    CutSceneManager_cl* manager = nullptr;
};

TEST_F(CutSceneScriptTest, AGroupPlaysItsCutsInOrderUnderOneLock)
{
    Eval("CinematicHandler:AddGroup('G', 'Cut/A.cut') CinematicHandler:AddGroup('G', 'Cut/B.cut') "
         "CinematicHandler:AddGroup('G', 'Cut/C.cut') CinematicHandler:StartGroup('G')");
    ASSERT_EQ(Eval("return CinematicHandler:IsPlay()"), "true");
    EXPECT_EQ(Eval("return CinematicHandler:IsCutPlay('Cut/A.cut')"), "true");
    EXPECT_EQ(Eval("return CinematicHandler:IsGroupPlay('G')"), "true");
    character->SetPosition(hkvVec3(500, 500, 0)); // the cut-scene moved the player
    for (int frame = 0; frame < 5 && manager->IsPlay(); ++frame)
    {
        EXPECT_TRUE(Locked());
        Frame(0.3f);
    }
    EXPECT_EQ(Closed(), "G:Cut/A.cut,G:Cut/B.cut");
    EXPECT_TRUE(manager->IsCutPlay("Cut/C.cut"));
    EXPECT_TRUE(Locked()) << "no gap between the cuts";
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_FALSE(manager->IsPlay());
    EXPECT_EQ(Closed(), "G:Cut/A.cut,G:Cut/B.cut,G:Cut/C.cut");
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Logged("cutscene final"), 1u);
    EXPECT_EQ(manager->GetGroupCount(), 0u);
    EXPECT_EQ(character->GetPosition(), hkvVec3(500, 500, 0)) << "back where the last cut started";
}

TEST_F(CutSceneScriptTest, ASkipEndsTheWholeGroupAndALaterStartLocksAgain)
{
    Eval("CinematicHandler:AddGroup('G', 'Cut/A.cut') CinematicHandler:AddGroup('G', 'Cut/B.cut') "
         "CinematicHandler:AddGroup('G', 'Cut/C.cut') CinematicHandler:StartGroup('G')");
    Frame(0.3f);
    Frame(0.3f);
    ASSERT_TRUE(manager->IsCutPlay("Cut/B.cut"));
    Eval("CinematicHandler:Skip()");
    EXPECT_FALSE(manager->IsPlay());
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Logged("cutscene skip final"), 1u);
    EXPECT_EQ(Logged("cutscene final"), 0u);
    EXPECT_EQ(Closed(), "G:Cut/A.cut,G:Cut/B.cut");
    EXPECT_EQ(manager->GetGroupCount(), 0u);

    Eval("CinematicHandler:Start('Cut/Plain.cut')");
    EXPECT_TRUE(manager->IsPlay());
    EXPECT_TRUE(Locked());
    Frame(0.5f);
    EXPECT_FLOAT_EQ(manager->GetCurrentCut()->GetTime(), 0.5f);
    EXPECT_EQ(Eval("CinematicHandler:Start('Cut/A.cut') return CinematicHandler:IsCutPlay('Cut/A.cut')"), "false")
        << "nothing new starts while one plays";
}

TEST_F(CutSceneScriptTest, ClearWhilePlayingEndsItAsASkipAndUnlocks)
{
    Eval("CinematicHandler:Start('Cut/Plain.cut')");
    ASSERT_TRUE(Locked());
    Eval("CinematicHandler:Clear()");
    EXPECT_FALSE(manager->IsPlay());
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Logged("cutscene skip final"), 1u);
    EXPECT_EQ(Eval("return CinematicHandler:IsCutPlay('Cut/Plain.cut')"), "false");
    Frame(0.5f);
    EXPECT_FALSE(manager->IsPlay());
}

TEST_F(CutSceneScriptTest, ThePreparedGroupPlaysOnTheThirdReadyFrame)
{
    Eval("CinematicHandler:AddGroup('Event_S_1_6', 'Cut/A.cut') CinematicHandler:AddGroup('Event_S_1_6', "
         "'Cut/B.cut') CinematicHandler:StartGroup('Event_S_1_6')");
    CutScene* first = manager->GetCurrentCut();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCurrentPlayEvent(), CutScene::kPrepare);
    Frame(0.01f); // the plug-in reports ready
    const int expected[] = {CutScene::kReady, CutScene::kReady, CutScene::kPlay};
    for (int event : expected)
    {
        EXPECT_EQ(first->GetCurrentPlayEvent(), CutScene::kReady);
        Frame(0.01f);
        EXPECT_EQ(first->GetCurrentPlayEvent(), event);
    }
    Frame(0.6f);
    ASSERT_TRUE(manager->IsCutPlay("Cut/B.cut"));
    EXPECT_EQ(manager->GetCurrentCut()->GetCurrentPlayEvent(), CutScene::kPlay) << "only the first cut is prepared";
}

TEST_F(CutSceneScriptTest, ALongFrameHoldsBackOnlyACutWithAKindTwentyClip)
{
    const struct
    {
        const char* file;
        float advanced;
    } kCases[] = {{"Cut/Hitch.cut", 0.01f}, {"Cut/Plain.cut", 1.5f}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.file);
        manager->Start(c.file);
        Frame(1.5f);
        EXPECT_FLOAT_EQ(manager->GetCurrentCut()->GetTime(), c.advanced);
        manager->Skip();
    }
}

TEST_F(CutSceneScriptTest, PauseFreezesTheTimersAndOnlyAPausedCutResumes)
{
    Eval("CinematicHandler:Pause() CinematicHandler:Resume()");
    EXPECT_FALSE(Vision::GetTimer()->GetFrozen()) << "nothing plays: nothing to pause";
    Eval("CinematicHandler:Start('Cut/Plain.cut') CinematicHandler:Pause()");
    EXPECT_EQ(Eval("return CinematicHandler:IsPause()"), "true");
    EXPECT_TRUE(Vision::GetTimer()->GetFrozen());
    EXPECT_TRUE(Vision::GetUITimer()->GetFrozen());
    EXPECT_EQ(Eval("return CinematicHandler:IsGroupPlay('')"), "false");
    Eval("CinematicHandler:Resume()");
    EXPECT_FALSE(Vision::GetTimer()->GetFrozen());
    EXPECT_FALSE(Vision::GetUITimer()->GetFrozen());
    EXPECT_EQ(manager->GetCurrentCut()->GetCurrentPlayEvent(), CutScene::kPlay);
}

TEST_F(CutSceneScriptTest, TheCutsEventsMaskTheScreenClearItAndReachTheUI)
{
    root.Write("Cut/Effects.cut", "duration 1\nat 0.1 fade 4 0 0 0 0 200\nat 0.2 script ShowCaption one two\n"
                                  "at 0.3 fade 3\n");
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    const ScreenFadeInOut* fade = camera->GetModifierAs<ScreenFadeInOut>(CAMERA_MODIFIER_SCREEN_FADE);
    manager->Start("Cut/Effects.cut");
    Frame(0.15f);
    ASSERT_NE(fade->GetMask(), nullptr);
    EXPECT_TRUE(fade->GetMask()->IsVisible());
    EXPECT_EQ(fade->GetMask()->GetColor().a, 200);
    Frame(0.1f);
    EXPECT_EQ(Logged("Could not execute function: ShowCaption"), 1u) << "no UI receiver knows it";
    Frame(0.1f);
    EXPECT_FALSE(fade->GetMask()->IsVisible()) << "recovered";
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(CutSceneScriptTest, PartyRecordsConvertTheirFieldsAsTheirTypesSay)
{
    EXPECT_EQ(Eval("local m = Quillmarsh.SPartyInfo() m.byLevel = 300 return m.byLevel"), "44");
    const std::string error = Eval("local m = Quillmarsh.SPartyInfo() m.bLogin = 1");
    EXPECT_NE(error.find("bool"), std::string::npos) << error;
    EXPECT_EQ(Eval("local m = Quillmarsh.SPartyInfo() m.bLogin = true return m.bLogin"), "true");
    EXPECT_EQ(Eval("local m = Quillmarsh.SPartyInfo() m.strName = 'Ría' return m.strName"), "Ría");
    const std::string negative = Eval("local m = Quillmarsh.SPartyInfo() m.dwMemberID = -1");
    EXPECT_NE(negative.find("number must not be negative"), std::string::npos) << negative;
}

TEST_F(CutSceneScriptTest, WithoutAPartyThePartyAnswersNoneAndABadIndexGivesNil)
{
    EXPECT_EQ(Eval("return PartyHandler:IsParty()"), "0");
    EXPECT_EQ(Eval("return PartyHandler:IsPartyLeader()"), "0");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyLeaderID()"), "4294967295");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMemberCount()"), "0");
    EXPECT_EQ(Eval("return tostring(PartyHandler)"), "Party : Player Member Count [0]");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMember(0)"), "nil");

    SPartyInfo member;
    member.memberId = 9;
    member.name = u"Ria";
    member.level = 30;
    CParty::GetInstance().AddMember(member);
    EXPECT_EQ(Eval("return PartyHandler:IsPartyMember(9)"), "1");
    EXPECT_EQ(Eval("return PartyHandler:IsPartyMember(77)"), "0") << "the local player itself";
    EXPECT_EQ(Eval("local a = PartyHandler:GetPartyMember(0) local b = PartyHandler:GetPartyMember(0) a.byLevel = 1 "
                   "return a.strName .. b.byLevel .. PartyHandler:GetPartyMember(0).byLevel"),
              "Ria3030");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMember(1)"), "nil");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMember(-1)"), "nil");
    Eval("PartyHandler:DeletePartyUser(77)");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMemberCount()"), "0") << "the local player's id ends the party";
}
} // namespace
