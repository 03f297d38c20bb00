// The local player's frame beyond its reports: the developer animation capture and its refusals, the objects
// that fade near the player (kept by id), the position lock, the settled ground state, the win pose that a
// motion clear leaves alone, a maze's release of a target that is gone, the sound listener that faces where the
// camera looks, and the think's dash after an evade, its queued skill and its replay of a recorded click.
#include "tests/Scene/LocalPlayerFrameFixture.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"

#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/GamePlugin/Testing.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using LocalPlayerFrameTest = Testing::LocalPlayerFrameTest;

// Position, within the fields of a jump report (main 5, sub 5), of the value that reads 1 when the
// jump is a fall.
constexpr size_t kJumpKindOffset = 40;

// Gives the player both things a capture needs, the test-client switch and a permission level of
// 1. The refusal test takes them away one at a time.
class LocalPlayerCaptureTest : public LocalPlayerFrameTest
{
protected:
    void SetUp() override
    {
        LocalPlayerFrameTest::SetUp();
        general.m_iTestClient = 1;
        LocalPlayer().Permission().SetLevel(1);
        // Taking the pictures also empties the list, so pictures from an earlier test cannot be
        // counted in this one.
        Platform::Testing::TakeSavedMoverPictures();
    }
};

// A path without a slash comes back whole: find_last_of then gives npos, and adding 1 wraps it to
// 0.
std::string FileName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

TEST_F(LocalPlayerCaptureTest, AWorldChangeEndsACaptureUnderWay)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    ASSERT_TRUE(player.StartAnimationCapture("Walk", 20.0f));
    // Frame 0 means the capture has begun; -1 is the value while none is running, which is what
    // the world change must bring back.
    ASSERT_EQ(player.AnimationCapture().GetFrame(), 0);
    player.ResetWorldState();
    EXPECT_EQ(player.AnimationCapture().GetFrame(), -1);
}

TEST_F(LocalPlayerCaptureTest, ACaptureAtTwentyFramesASecondPicturesEachStepThenTheEndAsFrame9999)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    player.m_fAnimLength = 1.0f;
    ASSERT_TRUE(player.StartAnimationCapture("Walk", 20.0f));
    EXPECT_TRUE(player.IsAnimPaused());
    // A one-second animation at 20 frames a second has 20 steps of 0.05 s, pictured as 0000 to
    // 0019, and one more frame for the end. The 21 engine frames last 0.42 s together, so the
    // capture advances by its own step and not by the engine's time.
    for (int frame = 0; frame < 21; ++frame)
        Frame();
    const std::vector<std::string> pictures = Platform::Testing::TakeSavedMoverPictures();
    ASSERT_EQ(pictures.size(), 21u);
    EXPECT_EQ(FileName(pictures[0]), "Walk_0000.png");
    EXPECT_EQ(FileName(pictures[19]), "Walk_0019.png");
    EXPECT_EQ(FileName(pictures[20]), "Walk_9999.png");
    EXPECT_NE(pictures[0].find("/Capture/"), std::string::npos);
    EXPECT_FLOAT_EQ(player.m_fAnimTime, 1.0f) << "clamped to the animation's end";
    EXPECT_EQ(player.AnimationCapture().GetFrame(), -1);
    EXPECT_FALSE(player.IsAnimPaused()) << "the animation plays on";
    // One more frame after the end shows that the capture has stopped taking pictures.
    Frame();
    EXPECT_TRUE(Platform::Testing::TakeSavedMoverPictures().empty());
}

TEST_F(LocalPlayerCaptureTest, ACaptureIsRefusedWithoutDeveloperRightsAndForAPrefixThatIsNotAPlainName)
{
    CMyPlayer& player = LocalPlayer();
    // The prefix becomes the start of a file name in the capture folder, as in Walk_0000.png, so
    // separators, a drive colon, a dot and an empty name are refused. These run with full rights,
    // so the prefix is the sole reason for the refusal.
    for (const char* prefix : {"../Walk", "a/b", "a\\b", "C:Walk", "", "Wa.lk"})
    {
        SCOPED_TRACE(prefix);
        EXPECT_FALSE(player.StartAnimationCapture(prefix, 20.0f));
    }
    EXPECT_FALSE(player.StartAnimationCapture(nullptr, 20.0f));
    player.Permission().SetLevel(0);
    EXPECT_FALSE(player.StartAnimationCapture("Walk", 20.0f)) << "no rights";
    // The rights are given back before the switch is turned off, so that the next refusal can be
    // put down to the switch alone.
    player.Permission().SetLevel(1);
    general.m_iTestClient = 0;
    EXPECT_FALSE(player.StartAnimationCapture("Walk", 20.0f)) << "no developer switch";
    EXPECT_EQ(player.AnimationCapture().GetFrame(), -1);
    EXPECT_FALSE(player.IsAnimPaused());
}

// Works with listed objects that may be freed while they are still on the player's list. The
// unique id map is switched on for this, as the list keeps ids and has to find out that an object
// is gone.
class LocalPlayerAlphaObjectTest : public LocalPlayerFrameTest
{
protected:
    void SetUp() override
    {
        LocalPlayerFrameTest::SetUp();
        VisTypedEngineObject_cl::SetUseUniqueIDMap(true);
    }
    VisBaseEntity_cl* MakeWall(const hkvVec3& position)
    {
        VisBaseEntity_cl* wall = Vision::Game.CreateEntity("VisBaseEntity_cl", position);
        VDynamicMesh* mesh = new VDynamicMesh("Wall.model");
        // The wall needs this one surface because the transparency is read from surface 0.
        mesh->AddSurface("wall", "Default");
        wall->SetMesh(mesh);
        return wall;
    }
    static uint8_t Transparency(const VisBaseEntity_cl* entity)
    {
        return entity->GetMesh()->GetSurface(0).transparency;
    }
};

TEST_F(LocalPlayerAlphaObjectTest, NearObjectsTurnSeeThroughFarOnesOnlyWhenNoneIsNearAndAGoneOneIsSkipped)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    VisBaseEntity_cl* near = MakeWall(player.GetPosition() + hkvVec3(300.0f, 0.0f, 0.0f));
    VisBaseEntity_cl* far = MakeWall(player.GetPosition() + hkvVec3(3000.0f, 0.0f, 0.0f));
    // At 100 units this would be the nearest of the three, so a frame that still counted it would
    // have a near object even without the wall at 300.
    VisBaseEntity_cl* gone = MakeWall(player.GetPosition() + hkvVec3(100.0f, 0.0f, 0.0f));
    player.AddAlphaObject(near);
    player.AddAlphaObject(near);
    player.AddAlphaObject(far);
    player.AddAlphaObject(gone);
    // This wall was not added to the list, so removing it must leave the three entries: near
    // (added twice), far and gone.
    player.RemoveAlphaObject(MakeWall(hkvVec3()));
    EXPECT_EQ(player.AlphaObjects().GetCount(), 3u) << "one entry each; an unlisted removal changes nothing";
    // The far wall starts out blended, which lets the test tell "left alone" from "made opaque":
    // it has to stay blended in the first frame and drop to 0 in the second.
    far->GetMesh()->GetSurface(0).transparency = VDynamicMesh::kTransparencyAlphaBlend;
    Vision::Game.RemoveEntity(gone);
    // RemoveEntity is followed by the actual freeing, so the frame below meets a list entry whose
    // object no longer exists.
    Vision::Game.FreeRemovedEntities();

    Frame();
    // One frame is enough to bring the near wall to a fade of 0.3, while the far one keeps the
    // full 1.0.
    EXPECT_FLOAT_EQ(player.AlphaObjects().GetAlphaObjectFade(near), 0.3f);
    EXPECT_EQ(Transparency(near), VDynamicMesh::kTransparencyAlphaBlend);
    EXPECT_FLOAT_EQ(player.AlphaObjects().GetAlphaObjectFade(far), 1.0f);
    EXPECT_EQ(Transparency(far), VDynamicMesh::kTransparencyAlphaBlend) << "keeps its look while one is near";

    // Taking the near wall off the list does not restore its look. It keeps its blending, and the
    // far wall, now alone on the list, is made opaque.
    player.RemoveAlphaObject(near);
    Frame();
    EXPECT_EQ(Transparency(far), 0) << "no object near: every one opaque again";
    EXPECT_EQ(Transparency(near), VDynamicMesh::kTransparencyAlphaBlend) << "no longer listed";
}

TEST_F(LocalPlayerFrameTest, APlayerHeldByThePositionLockIsPutBackAtItsPlaceAndYaw)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    Turn(40.0f);
    Frame();
    const hkvVec3 place = player.GetPosition();
    player.PositionWatch().SetPositionLock(true, player.GetPosition(), player.GetOrientationYaw());
    // The player is pushed 80 and 20 units away and turned from 40 to 90 degrees; one frame has to
    // undo both.
    player.SetPosition_ForLua(place + hkvVec3(80.0f, 20.0f, 0.0f));
    player.SetOrientationYaw(90.0f);
    Frame();
    EXPECT_TRUE(player.GetPosition().isEqual(place, 0.01f));
    EXPECT_FLOAT_EQ(player.GetOrientationYaw(), 40.0f);

    // The same push without the lock must last, which shows that the lock, and not some other part
    // of the frame, put the player back.
    player.PositionWatch().SetPositionLock(false, player.GetPosition(), player.GetOrientationYaw());
    player.SetPosition_ForLua(place + hkvVec3(80.0f, 20.0f, 0.0f));
    Frame();
    EXPECT_FALSE(player.GetPosition().isEqual(place, 0.01f));
}

TEST_F(LocalPlayerFrameTest, TheGroundStateIsReportedOnlyOnceItHasSettledAndALongFallAsItGoes)
{
    EnterDistrict();
    CMyPlayer& player = LocalPlayer();
    player.SnapToFloor();
    ASSERT_TRUE(player.GroundReport().IsOnFloor());
    const hkvVec3 floor = player.GetPosition();
    Peer().ClearReceived();
    // Makes the given number of calls and returns how many ground reports the peer has had since
    // the list was cleared. The count is a running total, so the expected values below go from 0
    // up to 4 and do not restart with each step.
    const auto calls = [&](int count, int32_t state)
    {
        for (int call = 0; call < count; ++call)
            player.OnChangeGroundState(state);
        return Received(5, 64).size();
    };

    // Five calls with the same state are not enough to report standing; the sixth is, being the
    // fifth that repeats the first.
    EXPECT_EQ(calls(5, 1), 0u) << "standing: the first call and four steady ones";
    EXPECT_EQ(calls(1, 1), 1u) << "the fifth steady call";
    EXPECT_TRUE(player.IsOnGround());
    // The first airborne call leaves the total at 1, so a single stray airborne reading is not
    // sent.
    EXPECT_EQ(calls(1, 0), 1u);
    EXPECT_EQ(calls(1, 0), 2u) << "going airborne is confirmed by the second call";
    EXPECT_FALSE(player.IsOnGround());
    for (int call = 1; call <= 6; ++call)
    {
        // Each call is 12 units lower than the one before, down to 72 below the floor. While the
        // height goes on changing, a repeat report goes out on the third further call at the
        // earliest and by the sixth, which keeps a long fall known to the server without a message
        // per call.
        player.SetPosition_ForLua(floor - hkvVec3(0.0f, 0.0f, 12.0f * static_cast<float>(call)));
        const size_t reports = calls(1, 0);
        if (call == 3) { EXPECT_EQ(reports, 2u) << "three calls of a height changing by 12"; }
        if (call == 6) { EXPECT_EQ(reports, 3u) << "the sixth"; }
    }
    // Landing has to settle like the first standing did: five calls add nothing and the sixth
    // brings the total to 4.
    EXPECT_EQ(calls(5, 1), 3u) << "a landing that has not settled yet";
    EXPECT_EQ(calls(1, 1), 4u);
    EXPECT_TRUE(player.IsOnGround());
}

// Both rows stay in the air equally long and differ in height alone. The ground of the fixture
// lies at 0, so 500 is above the limit of 100 and 60 is below it.
TEST_F(LocalPlayerFrameTest, APlayerThatLeftTheGroundFallsAfterSixTenthsOfASecondOnlyFromMoreThan100Units)
{
    struct Case
    {
        const char* name;
        float height;
        bool falls;
    };
    const Case cases[] = {{"a ledge of 500", 500.0f, true}, {"a step of 60", 60.0f, false}};
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Peer().ClearReceived();
        // The row before may have left the player in a jump motion, so it starts again from
        // standing, with the peer's list emptied as well.
        player.m_sMotion = eMotion_Stand;
        player.SetPosition_ForLua(hkvVec3(0.0f, 0.0f, c.height));
        Frame();
        player.SetPosition_ForLua(hkvVec3(10.0f, 0.0f, c.height)); // stepped off
        // Half a second is 25 frames, still short of 0.6 s. The further 0.2 s adds 10 frames and
        // takes the time in the air to about 0.7 s.
        Frames(0.5f);
        EXPECT_FALSE(IsJumpMotionType(player.m_sMotion)) << "not before 0.6 s";
        EXPECT_TRUE(Received(5, 5).empty());
        Frames(0.2f);
        EXPECT_EQ(IsJumpMotionType(player.m_sMotion), c.falls);
        const auto jumps = Received(5, 5);
        ASSERT_EQ(jumps.size(), c.falls ? 1u : 0u);
        if (c.falls) { EXPECT_EQ(jumps[0].Fields().at(kJumpKindOffset), 1) << "reported as a fall"; }
    }
}

// The lines are drawn by a direct call, so no think frame is needed. The printed texts can be read
// after the message queue has rendered its frame.
TEST_F(LocalPlayerFrameTest, TheDeveloperLinesStartBelowTheScreenWithoutAVideoModeAndShowBuffsOnlyWhenThereAreSome)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    const auto lines = [&]
    {
        player.DebugDrawMovePath();
        Vision::Message.RenderFrame();
        return Vision::Message.GetLastFrameTexts();
    };
    // The flags are printed in hexadecimal with small letters, so 0x2C ends the line as 2c.
    player.InputWindow().SetFlags(0x2C);
    const auto first = lines();
    ASSERT_EQ(first.size(), 1u) << "no other players, no buffs, no target";
    EXPECT_EQ(first[0].y, -40);
    EXPECT_EQ(first[0].text.rfind("ID : 7 Pos : (", 0), 0u) << first[0].text;
    EXPECT_TRUE(first[0].text.ends_with(" Input:2c")) << "the input flags: " << first[0].text;

    // Slot 3 is filled while the slots before it are left alone, and its buff alone is listed. The
    // text keeps its trailing comma and space, and its line lies 20 above the first (-60 against
    // -40).
    player.EditBuffSlot(3)->buffId = 55;
    player.EditBuffSlot(3)->remainTime = 2.5f;
    const auto withBuff = lines();
    ASSERT_EQ(withBuff.size(), 2u);
    EXPECT_EQ(withBuff[1].y, -60);
    EXPECT_EQ(withBuff[1].text, "Buff : 55(2.5), ");
}

TEST_F(LocalPlayerFrameTest, TwoDirectionKeysMoveDiagonallyAndADashJumpFliesOnAlongTheFrontAtItsJumpSpeed)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    // The two keys each add the full speed along their own axis: the target is speed to the left
    // and speed ahead, so the diagonal is longer than a straight move.
    const float speed = player.CalcMoveSpeed();
    Press(CKeyOption::kUp);
    Press(CKeyOption::kLeft);
    player.MoveKeyCheck();
    // The camera looks along +y; a quarter turn to the left of it is -x.
    EXPECT_NEAR(player.GetMovePosition().x, -speed, 0.01f);
    EXPECT_NEAR(player.GetMovePosition().y, speed, 0.01f);
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyUp | LocalPlayerMoveInput::kKeyLeft);
    // Both keys are up before the dash jump, so the forward flag checked at the end cannot come
    // from a held key.
    Release(CKeyOption::kUp);
    Release(CKeyOption::kLeft);

    player.StopMoving();
    player.m_sMotion = eMotion_DashJumpLoop;
    player.SetJumpSpeed(500.0f);
    player.MoveKeyCheck();
    // The dash jump goes by the way the player faces and not by the camera: its target lies 500
    // units, the jump speed, ahead of where the player stands.
    const hkvVec3 ahead = player.GetPosition() + CharacterTurn::GetFrontDirection(player) * 500.0f;
    EXPECT_NEAR(player.GetMovePosition().x, ahead.x, 0.01f);
    EXPECT_NEAR(player.GetMovePosition().y, ahead.y, 0.01f);
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyUp) << "forward only";
}

TEST_F(LocalPlayerFrameTest, AutoRunRunsForwardUntilAForwardOrBackKeyTakesOver)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    const float speed = player.CalcMoveSpeed();
    player.MoveInput().SetAutoRun(true);
    player.MoveKeyCheck();
    // The camera looks along +y.
    EXPECT_NEAR(player.GetMovePosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(player.GetMovePosition().y, speed, 0.01f);
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyUp);
    EXPECT_EQ(player.MoveInput().IsTurnRequested(), 1) << "running straight ahead asks the facing code to turn";

    // Stopping clears the movement target but leaves auto-run switched on, as the side key's check
    // shows. It is done before each new key so that the target read afterwards is a fresh one.
    player.StopMoving();
    Press(CKeyOption::kLeft);
    player.MoveKeyCheck();
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyUp | LocalPlayerMoveInput::kKeyLeft)
        << "a side key steers the run";
    EXPECT_EQ(player.MoveInput().IsAutoRunning(), 1);
    Release(CKeyOption::kLeft);

    player.StopMoving();
    // The back key is the one that ends the run: the player goes backwards at the same speed, and
    // the forward flag is gone.
    Press(CKeyOption::kDown);
    player.MoveKeyCheck();
    EXPECT_EQ(player.MoveInput().IsAutoRunning(), 0);
    EXPECT_NEAR(player.GetMovePosition().y, -speed, 0.01f);
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyDown);
    Release(CKeyOption::kDown);
}

// Each lock is tested both ways with the key held down. The second half matters as much as the
// first, because a player that could not move for some other reason would pass the locked check
// too.
TEST_F(LocalPlayerFrameTest, TheTutorialSocialItemAndItemLocksKeepTheMovementKeysFromMoving)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    struct Lock
    {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing and
        // get the player as an argument.
        void (*set)(CMyPlayer&, int32_t on);
    };
    const Lock locks[] = {
        {"tutorial", [](CMyPlayer& p, int32_t on) { p.SetTutorialLock(static_cast<uint8_t>(on)); }},
        {"social item", [](CMyPlayer& p, int32_t on) { on ? p.SetSocialItem(40, 90) : p.ResetMotionState(); }},
        {"item process",
         [](CMyPlayer& p, int32_t on) { p.Status().WorldState().SetItemProcessLock(static_cast<uint8_t>(on)); }},
    };
    Press(CKeyOption::kUp);
    for (const Lock& lock : locks)
    {
        // The target set while the previous lock was lifted would still be there, so it is cleared
        // before the next lock is tried.
        player.StopMoving();
        lock.set(player, 1);
        player.MoveKeyCheck();
        EXPECT_FALSE(player.GetMovePosition().IsSet()) << lock.name;
        lock.set(player, 0);
        player.MoveKeyCheck();
        EXPECT_TRUE(player.GetMovePosition().IsSet()) << lock.name << " lifted";
    }
    Release(CKeyOption::kUp);
}

TEST_F(LocalPlayerFrameTest, TheThinkDrawsTheServerAndMemoryLinesWhileTheirFlagsAreSet)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    std::vector<int> rows;
    // Runs a whole frame, because the lines are to come from the think itself. The rows are
    // refilled on each call and so belong to the latest set of texts.
    const auto texts = [&]
    {
        Frame();
        Vision::Message.RenderFrame();
        std::vector<std::string> shown;
        rows.clear();
        for (const VisMessage_cl::PrintedText& text : Vision::Message.GetLastFrameTexts())
        {
            shown.push_back(text.text);
            rows.push_back(text.y);
        }
        return shown;
    };
    EXPECT_TRUE(texts().empty()) << "off in normal play";
    // The two flags together give six lines: the first two from the revision flag, the other four
    // from the memory flag.
    player.DeveloperDisplays().SetRevision(1);
    player.DeveloperDisplays().SetMemory(1);
    const std::vector<std::string> shown = texts();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], "[Server] 127.0.0.1 : " + std::to_string(Peer().Port()) + "  0[ms]");
    EXPECT_EQ(shown[1].rfind("[Client] Revision : 0 / Table : ", 0), 0u) << shown[1];
    // The memory lines start 15 below the last server line (y 40), the texture line 60 lower, then 15 apart.
    EXPECT_EQ(shown[2], "Heap = 0");
    EXPECT_EQ(shown[3], "Texture>> Count = 0 ( D3D:0 / Class:0 ), Memory = 0.00MB\n");
    EXPECT_EQ(shown[4], "Process Memory >> Alloc Count = 0 , Free Count = 0, Remain = 0");
    EXPECT_EQ(shown[5].rfind("Process Memory = ", 0), 0u) << shown[5];
    // Traced from the top: 10 and 40 for the server lines, 40 + 15 = 55 for the heap, 55 + 60 =
    // 115 for the texture line, then 130 and 145.
    EXPECT_EQ(rows, (std::vector<int>{10, 40, 55, 115, 130, 145}));
}

TEST_F(LocalPlayerFrameTest, AMotionClearLeavesTheWinPoseAloneAndALandingSwitchesCollisionOffForAMoment)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    // The motion is written directly, so that the clear is the one call that could change it.
    player.m_sMotion = eMotion_Win02;
    player.ClearMotion();
    EXPECT_EQ(player.m_sMotion, eMotion_Win02);

    // A landing also sets the move report timer to 0.6 s. It is read before the next frame, which
    // could already count it down.
    player.ChangeMotion(eMotion_JumpLand, 1, 1);
    EXPECT_FALSE(player.IsCollisionEnabled());
    EXPECT_FLOAT_EQ(player.MoveReport().GetTimer(), 0.6f);
    // Five frames of 0.02 s pass the 0.05 s after which collision comes back.
    Frames(0.1f);
    EXPECT_TRUE(player.IsCollisionEnabled()) << "after 0.05 s";
}

TEST_F(LocalPlayerFrameTest, InAMazeATargetThatIsGoneIsLetGoInTheNextFrameAndInADistrictItIsKept)
{
    for (const bool maze : {true, false})
    {
        SCOPED_TRACE(maze ? "maze" : "district");
        if (maze)
            EnterMaze();
        else
            EnterDistrict();
        CMyPlayer& player = LocalPlayer();
        // No object with this id is created in the test, so the target is gone from the start. A
        // maze resets it to the no-object id within one frame, while a district leaves 900 in
        // place.
        player.SetTargetID(900);
        Frame();
        EXPECT_EQ(player.GetTargetID(), maze ? kNoObjectID : 900u);
        // Entering the maze set this flag and entering a district does not clear it, so it has to
        // be cleared before the second round.
        CPacketParser::GetInstance().SetInMaze(0);
    }
}
// The camera's yaw in degrees, read from where it looks (a yaw of 0 looks along +y).
float YawOfView(const VisContextCamera_cl& camera)
{
    // The inverse of ViewAlongYaw: a view along -x gives atan2(1, 0), which is 90 degrees, and a
    // view along -y gives half a turn.
    const hkvVec3 view = camera.GetDirection();
    return std::atan2(-view.x, view.y) * 180.0f / 3.14159265f;
}

hkvVec3 ViewAlongYaw(float degrees)
{
    // A yaw of 90 gives (-1, 0, 0), so positive yaws turn to the left of +y. The view stays level,
    // with no height part.
    const float radians = degrees * 3.14159265f / 180.0f;
    return hkvVec3(-std::sin(radians), std::cos(radians), 0.0f);
}

// The sound listener stands at the player and faces a quarter turn from where the main camera looks, after the
// camera turned, stood still, or another camera became the main one.
TEST_F(LocalPlayerFrameTest, TheSoundListenerFacesAQuarterTurnFromTheMainCameraAfterEachTurnOrChangeOfCamera)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    VisRenderContext_cl& view = *VisRenderContext_cl::GetMainRenderContext();
    // The smart pointer keeps the first camera alive while the context holds the other one, and it
    // is needed again for the last row and for the restore at the end.
    const VSmartPtr<VisContextCamera_cl> original = view.GetCamera();
    ASSERT_NE(original.GetPtr(), nullptr);
    const VSmartPtr<VisContextCamera_cl> other = new VisContextCamera_cl();
    ASSERT_TRUE(other->SetDirection(ViewAlongYaw(-150.0f)));
    // The rows run in order on the same player, so each one also tests the change from the row
    // before. A listener that noticed just turns of one camera would fail at "another camera",
    // where the view changes although neither camera is turned.
    const struct
    {
        const char* name;
        VisContextCamera_cl* camera;
        float turnTo; // NaN: the camera stays as it is
    } kFrames[] = {
        {"turned", original.GetPtr(), 30.0f},
        {"at rest", original.GetPtr(), NAN},
        {"turned again", original.GetPtr(), -100.0f},
        {"another camera", other.GetPtr(), NAN},
        {"the first again, turned meanwhile", original.GetPtr(), 60.0f},
    };
    for (const auto& frame : kFrames)
    {
        SCOPED_TRACE(frame.name);
        view.SetCamera(frame.camera);
        if (!std::isnan(frame.turnTo)) ASSERT_TRUE(frame.camera->SetDirection(ViewAlongYaw(frame.turnTo)));
        // The player moves 5 units before each frame, so a listener left at its old place would
        // fail the position check.
        player.SetPosition_ForLua(player.GetPosition() + hkvVec3(5.0f, 0.0f, 0.0f));
        Frame();
        const VisObject3D_cl* listener = player.GetListenerObject();
        ASSERT_NE(listener, nullptr);
        EXPECT_TRUE(listener->GetPosition().isEqual(player.GetPosition(), 0.01f));
        // A view of 30 expects 120, one of -100 expects -10 and one of -150 expects -60. The
        // remainder folds the sum into the range from -180 to 180.
        const float expected = std::remainder(YawOfView(*frame.camera) + 90.0f, 360.0f);
        // The difference is folded as well, so angles that are a full turn apart count as equal.
        EXPECT_NEAR(std::remainder(listener->GetOrientation().x - expected, 360.0f), 0.0f, 0.01f);
    }
    // The render context outlives the test, so it gets its first camera back before the other one
    // is released.
    view.SetCamera(original.GetPtr());
}

TEST_F(LocalPlayerFrameTest, ResettingTheCameraBehindTurnsItToLookAlongTheYawFromBehind)
{
    EnterMaze();
    LocalPlayer().ResetCameraBehind(90.0f);
    EXPECT_FLOAT_EQ(CLogicCamera_cl::GetMainCamera()->GetOrientation().x, -90.0f);
    // Besides turning the camera, the reset asks the facing code to turn the player, as running
    // straight ahead does.
    EXPECT_EQ(LocalPlayer().MoveInput().IsTurnRequested(), 1);
}

TEST_F(LocalPlayerFrameTest, TheThinkDashesAfterAnEvadeWhoseKeyIsHeldAndStartsOrDropsTheQueuedSkillAndTheClick)
{
    constexpr uint32_t kDashSkill = 4022;
    Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeaponItem);
    tb_Skill dash{};
    dash.id = kDashSkill;
    rows.skills.push_back(dash);
    tb_Skill_Action dashRow{};
    // The row id is made of 100 times the action kind plus the grade. The 1 added here matches the
    // grade given to the dash below, and filling the whole array makes the row give this skill
    // whichever entry is read.
    dashRow.id = 100 * LocalPlayerAttackInput::kActionKindDash + 1;
    dashRow.f2_10.fill(kDashSkill);
    rows.skillActions.push_back(dashRow);
    characterTables.reset(); // the tables of the fixture go first, taking their rows with them
    // Assigning without the reset above would build the new tables first and destroy the old ones
    // after that, taking the new rows away again.
    characterTables = std::make_unique<Testing::CharacterTables>(rows);
    CMySkillList::GetInstance().SetActionGrade(LocalPlayerAttackInput::kActionKindDash, 1);
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    player.SetClassId(1);
    player.Stance().SetBattlePose(1);

    // The key is remembered but not pressed, so the armed dash is dropped and the evade's own key
    // is forgotten with it.
    player.EvadeInput().RememberKey(KeyCode(CKeyOption::kUp));
    player.EvadeInput().ArmDash();
    Frame();
    EXPECT_EQ(player.EvadeInput().GetDashKey(), 0) << "the evade key is no longer held";
    EXPECT_EQ(player.EvadeInput().IsDashArmed(), 0);
    EXPECT_EQ(player.EvadeInput().GetKey(), 0);

    // The key goes down before the dash is armed this time, and that is the one difference from
    // the first round.
    Press(CKeyOption::kUp);
    player.EvadeInput().RememberKey(KeyCode(CKeyOption::kUp));
    player.EvadeInput().ArmDash();
    Frame();
    EXPECT_EQ(player.EvadeInput().GetDashKey(), KeyCode(CKeyOption::kUp)) << "the dash started";
    Release(CKeyOption::kUp);

    // One frame clears both the queued id and its value even though the skill is refused, so a
    // refused skill is not tried again in later frames.
    player.AttackInput().QueueSkill(static_cast<int32_t>(kDashSkill), 3);
    Frame();
    EXPECT_EQ(player.AttackInput().GetQueuedSkillId(), 0) << "started (here refused) once and forgotten";
    EXPECT_EQ(player.AttackInput().GetQueuedSkillValue(), 0);

    CKeyboardBuffer::Get()->RecordClick(KeyCode(CKeyOption::kDefaultAttack), 1);
    Frame();
    EXPECT_EQ(CKeyboardBuffer::Get()->GetClickKey(), 0) << "outside the battle pose the click is played and gone";
    // The skill list is a singleton that outlives the test, so the grade goes back to 0 for the
    // tests that follow.
    CMySkillList::GetInstance().SetActionGrade(LocalPlayerAttackInput::kActionKindDash, 0);
}
} // namespace

// Follows one camera entry from the action buffer through its duration of 0.1 s. Two runs of three
// frames, 0.06 s each, look at it once before the end and once after it.
TEST_F(LocalPlayerFrameTest, AnActionDataCameraOffsetRunsBackTheWayItsEntryAsksOnceItsDurationHasPassed)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    auto* lookAt =
        CLogicCamera_cl::GetMainCamera()->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(lookAt, nullptr);
    CameraZoomTrigger zoom;
    zoom.m_fEnd = 0.1f;
    zoom.m_fValue = {40.0f, 0.0f};
    zoom.m_aValue = {2}; // the height goes back at once
    tagACTION_BUFFER entry;
    entry.nKind = ACT_CAMERA_ZOOM;
    // The entry holds a pointer to the local trigger, so both stay in scope until the last frame
    // has run.
    entry.pTrigger = &zoom;
    player.ActionBufferProcess(entry);
    // This is the height to go back to. It is set after the entry was processed, and 90 is an easy
    // value to recognise when the height returns to it.
    lookAt->m_fTransFromHeight = 90.0f;
    Frames(0.06f);
    EXPECT_GT(player.CameraOffset().GetCameraOffsetTime(), 0.0f);
    EXPECT_NE(lookAt->m_fHeight, 90.0f);
    // The total is now 0.12 s, past the 0.1 s of the entry, so the offset time has run down to 0.
    Frames(0.06f);
    EXPECT_EQ(player.CameraOffset().GetCameraOffsetTime(), 0.0f);
    EXPECT_EQ(lookAt->m_fHeight, 90.0f) << "the entry's kind 2 puts the height back";
}
