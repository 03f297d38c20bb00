// The marker plate over the thing near the local player that the pick-up key would use: the nearest talkable
// NPC within 300 gets a plate of kind 0 by its id and the plate goes when the player walks away. The search
// runs at most every 0.1 s and only after the player moved; a plate is moved only when its screen point changes,
// and one behind the camera comes up once it is in view. In the personal room the doors and flowerpots near the
// player get their plates, unless a talkable NPC is near. An NPC without its overhead plate gets no marker plate;
// a social item's plate stays while its window is open. The NPC's plate goes while its talk is open and comes back
// when the talk closes.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "tests/Camera/CurrentPlayScene.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PlateShaders.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Testing::InGamePanelFixture;

constexpr uint32_t kMarkedTalkingNpc = 401;
constexpr uint32_t kNpcId = 55;
constexpr uint32_t kNpcScript = 402;
constexpr uint16_t kMarkedBench = 60013;
constexpr int32_t kNoPollenIndex = LocalPlayerNearby::kNoPollen;

Testing::CharacterTableRows MarkerRows()
{
    Testing::CharacterTableRows rows;
    // Named and titled, so that the NPC gets its overhead plate.
    tb_NPC talking = Testing::NpcRow(kMarkedTalkingNpc, kNpcScript);
    talking.titleScriptId = kNpcScript;
    talking.f11 = 1;
    rows.npcs = {talking};
    tb_NPC_Script name;
    name.id = kNpcScript;
    name.name = u"Oren";
    rows.npcNames = {name};
    tb_Social_Item bench;
    bench.id = kMarkedBench;
    rows.socialItems = {bench};
    return rows;
}

class LocalPlayerMarkersTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The plates' captions by kind, written before the NPC is made: loading tables again frees the rows that
        // made characters hold.
        uiStrings[700] = u"talk";
        uiStrings[29061] = u"use";
        uiStrings[34009] = u"own pot";
        uiStrings[34037] = u"visit pot";
        uiText.Load();
        Activate();
        PumpAndUpdate();
        VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        context->SetSize(1920, 1080);
        context->GetCamera()->SetPosition(hkvVec3(0, -1000, 0));
        context->GetCamera()->SetRotationMatrix(hkvMat3());
        ASSERT_NE(objects.CreateNpc(hkvVec3(0, 250, 0), kNpcId, kMarkedTalkingNpc, ""), nullptr);
    }
    void TearDown() override
    {
        for (VisBaseEntity_cl* entity : roomEntities) Vision::Game.RemoveEntity(entity);
        if (sceneMade) Testing::CurrentPlayScene::End();
        CMyRoomMgr::GetInstance().Reset();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        VisRenderContext_cl::GetMainRenderContext()->SetSize(0, 0);
        InGamePanelFixture::TearDown();
    }
    // The key argument of each call of the function.
    std::vector<std::string> KeysOf(const std::string& function, size_t keyIndex) const
    {
        std::vector<std::string> keys;
        for (const auto& call : Container()->Invocations())
            if (call.function == function && call.args.size() > keyIndex) keys.push_back(call.args[keyIndex].GetString());
        return keys;
    }

    // The caption of each plate put up (it tells the plate's kind), by its key.
    std::vector<std::pair<std::string, std::u16string>> PlatesPut() const
    {
        std::vector<std::pair<std::string, std::u16string>> plates;
        for (const auto& call : Container()->Invocations())
            if (call.function == "SetDropTarget" && call.args.size() > 4)
                plates.emplace_back(call.args[4].GetString(), call.args[1].GetStringW());
        return plates;
    }
    // The player stands in a room, 650 from the NPC, whose scene has door 2 ("FrontDoor_C") and flowerpot 1
    // ("Flowerpot_Normal_B") near the player (the doors and pots before them far away), or door 0 where given.
    void EnterRoom(int32_t ownerId, const hkvVec3& doorA = hkvVec3(5000.0f, 0.0f, 0.0f))
    {
        Testing::CurrentPlayScene& play = Testing::CurrentPlayScene::MakeCurrent();
        player.MyRoom().SetLayoutCount(1);
        play.ApplyMyRoomLayout();
        ASSERT_NE(LocalPlayerFurniture::GetRoomBatchLayer(), nullptr);
        sceneMade = true;
        for (const auto& [key, at] : {std::pair{"FrontDoor_A", doorA}, std::pair{"FrontDoor_B", hkvVec3(5000, 100, 0)},
                                      std::pair{"FrontDoor_C", hkvVec3(0, -350, 0)},
                                      std::pair{"Flowerpot_Normal_A", hkvVec3(5000, 200, 0)},
                                      std::pair{"Flowerpot_Normal_B", hkvVec3(300, -400, 0)}})
        {
            VisBaseEntity_cl* entity = Vision::Game.CreateEntity("VisBaseEntity_cl", at, nullptr);
            entity->SetObjectKey(key);
            roomEntities.push_back(entity);
        }
        CMyRoomMgr::GetInstance().EnterRoom(ownerId);
    }
    std::vector<VisBaseEntity_cl*> roomEntities;
    bool sceneMade = false;
    using Plates = std::vector<std::pair<std::string, std::u16string>>;

    const Testing::PlateShaders plateShaders;
    const Testing::CharacterTables tables{MarkerRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(LocalPlayerMarkersTest, TheNearestTalkableNpcGetsAPlateThatGoesWhenThePlayerWalksAway)
{
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetNpcId(), kNpcId);
    EXPECT_EQ(player.Nearby().GetInteractiveId(), 0u) << "the NPC wins over everything else";
    EXPECT_EQ(KeysOf("SetDropTarget", 4), (std::vector<std::string>{"55"}));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(KeysOf("SetDropTarget", 4).size(), 1u) << "an unchanged candidate keeps its plate";
    player.SetPosition(hkvVec3(0, -100, 0));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetNpcId(), 0u);
    EXPECT_EQ(KeysOf("RemoveDropTarget", 0), (std::vector<std::string>{"55"}));
}

// The player still stands at the NPC it talked to: the nearest NPC is the same one, and its plate comes back.
TEST_F(LocalPlayerMarkersTest, TheNpcsPlateGoesWhileItsTalkIsOpenAndComesBackWhenTheTalkCloses)
{
    player.UpdateNearbyTargetMarkers();
    ASSERT_EQ(KeysOf("SetDropTarget", 4), (std::vector<std::string>{"55"}));
    QuillmarshDialogBase_cl* talk = panel->DialogOfType(NPCTalkDialog_cl::kDialogType);
    ASSERT_NE(talk, nullptr);
    talk->Open(nullptr);
    player.MarkerPlates().UpdateNearbyMarkerPositions();
    EXPECT_EQ(KeysOf("RemoveDropTarget", 0), (std::vector<std::string>{"55"})) << "no plate while the NPC talks";
    player.MarkerPlates().UpdateNearbyMarkerPositions();
    EXPECT_EQ(KeysOf("SetDropTarget", 4).size(), 1u);
    talk->Close();
    player.MarkerPlates().UpdateNearbyMarkerPositions();
    EXPECT_EQ(KeysOf("SetDropTarget", 4), (std::vector<std::string>{"55", "55"}));
    EXPECT_EQ(player.Nearby().GetNpcId(), kNpcId);
}

TEST_F(LocalPlayerMarkersTest, AWorldChangeEndsAnOpenNpcTalk)
{
    QuillmarshDialogBase_cl* talk = panel->DialogOfType(NPCTalkDialog_cl::kDialogType);
    ASSERT_NE(talk, nullptr);
    talk->Open(nullptr);
    player.ResetWorldState();
    EXPECT_FALSE(talk->IsOpen());
}

// The NPC's marker plate stands 30 above its own overhead plate; without that plate it gets no marker plate.
TEST_F(LocalPlayerMarkersTest, TheNpcsPlateNeedsItsOverheadPlateAndStandsAboveIt)
{
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->FindHeadUpDisplay(kNpcId, HeadUpDisplay_cl::kCharacterPlateList), nullptr);
    hud->RemoveHeadUpDisplay(kNpcId, HeadUpDisplay_cl::kCharacterPlateList);
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetNpcId(), kNpcId);
    EXPECT_TRUE(KeysOf("SetDropTarget", 4).empty()) << "no overhead plate, no marker plate";
}

TEST_F(LocalPlayerMarkersTest, TheSearchRunsAtMostEveryTenthOfASecondAndOnlyAfterThePlayerMoved)
{
    EXPECT_TRUE(player.MarkerPlates().StepNearbyTargetMarkers(0.016f)) << "the first step searches";
    EXPECT_FALSE(player.MarkerPlates().StepNearbyTargetMarkers(0.2f)) << "standing still";
    player.SetPosition(hkvVec3(10, 0, 0));
    EXPECT_TRUE(player.MarkerPlates().StepNearbyTargetMarkers(0.016f));
    player.SetPosition(hkvVec3(20, 0, 0));
    EXPECT_FALSE(player.MarkerPlates().StepNearbyTargetMarkers(0.05f)) << "within 0.1 s of the last search";
    EXPECT_TRUE(player.MarkerPlates().StepNearbyTargetMarkers(0.06f));
}

TEST_F(LocalPlayerMarkersTest, APlateIsMovedOnlyWhenItsScreenPointChanges)
{
    player.MarkerPlates().StepNearbyTargetMarkers(0.016f);
    ASSERT_EQ(KeysOf("SetDropTarget", 4), (std::vector<std::string>{"55"}));
    player.MarkerPlates().StepNearbyTargetMarkers(0.016f);
    player.MarkerPlates().StepNearbyTargetMarkers(0.016f);
    EXPECT_TRUE(KeysOf("SetDropTargetPosition", 0).empty()) << "a standing player's plate stays where it is";
    objects.GetNpc(kNpcId)->SetPosition(hkvVec3(40, 250, 0));
    player.MarkerPlates().StepNearbyTargetMarkers(0.016f);
    player.MarkerPlates().StepNearbyTargetMarkers(0.016f);
    EXPECT_EQ(KeysOf("SetDropTargetPosition", 0), (std::vector<std::string>{"55"})) << "moved once, with its NPC";
}

// A shown plate is projected again only when its view changed, so each part of the view must move it.
TEST_F(LocalPlayerMarkersTest, APlateFollowsEachChangeOfTheViewItIsSeenBy)
{
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    VisContextCamera_cl* camera = context->GetCamera();
    camera->AddRef();
    auto* other = new VisContextCamera_cl;
    other->SetPosition(hkvVec3(-20, -900, 0));
    other->AddRef();
    struct ViewChange
    {
        const char* name;
        void (*change)(VisRenderContext_cl& context, VisContextCamera_cl& camera, VisContextCamera_cl& other);
    };
    const ViewChange changes[] = {
        {"the camera moves", [](auto&, auto& camera, auto&) { camera.SetPosition(hkvVec3(10, -1000, 0)); }},
        {"the camera turns",
         [](auto&, auto& camera, auto&) { camera.SetRotationMatrix(hkvEulerUtil::ConvertEulerToMat3_Rad(0, 0, 0.05f)); }},
        {"the field of view widens", [](auto& context, auto&, auto&) { context.SetFOV(100.0f, 0.0f); }},
        {"the screen's size changes", [](auto& context, auto&, auto&) { context.SetSize(1280, 720); }},
        {"another camera becomes the main one", [](auto& context, auto&, auto& other) { context.SetCamera(&other); }},
    };
    player.MarkerPlates().StepNearbyTargetMarkers(0.016f);
    ASSERT_EQ(KeysOf("SetDropTarget", 4), (std::vector<std::string>{"55"}));
    size_t moves = 0;
    for (const ViewChange& c : changes)
    {
        SCOPED_TRACE(c.name);
        c.change(*context, *camera, *other);
        player.MarkerPlates().StepNearbyTargetMarkers(0.016f);
        player.MarkerPlates().StepNearbyTargetMarkers(0.016f);
        EXPECT_EQ(KeysOf("SetDropTargetPosition", 0).size(), ++moves) << "moved once, with its view";
    }
    context->SetCamera(camera);
    camera->Release();
    other->Release();
    context->SetFOV(90.0f, 0.0f);
}

TEST_F(LocalPlayerMarkersTest, ThePlateOfACandidateBehindTheCameraComesUpOnceItIsInView)
{
    VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    camera->SetRotationMatrix(hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, 0.0f, 3.14159265f));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetNpcId(), kNpcId);
    EXPECT_TRUE(KeysOf("SetDropTarget", 4).empty()) << "behind the camera";
    camera->SetRotationMatrix(hkvMat3());
    player.MarkerPlates().UpdateNearbyMarkerPositions();
    player.MarkerPlates().UpdateNearbyMarkerPositions();
    EXPECT_EQ(KeysOf("SetDropTarget", 4), (std::vector<std::string>{"55"}));
    EXPECT_TRUE(KeysOf("SetDropTargetPosition", 0).empty());
}

TEST_F(LocalPlayerMarkersTest, ATalkableNpcAt250WinsOverADoorAt50)
{
    EnterRoom(7, hkvVec3(0.0f, 50.0f, 0.0f));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetNpcId(), kNpcId);
    EXPECT_EQ(player.Nearby().GetDoor(), LocalPlayerNearby::kNoDoor);
    EXPECT_EQ(PlatesPut(), (Plates{{"55", u"talk"}}));
}

TEST_F(LocalPlayerMarkersTest, ADoorWithin80AndAFlowerpotWithin100GetTheirPlatesByIndex)
{
    EnterRoom(7);
    player.SetPosition(hkvVec3(0, -400, 0));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetNpcId(), 0u);
    EXPECT_EQ(player.Nearby().GetDoor(), 2);
    EXPECT_EQ(PlatesPut(), (Plates{{"-998", u"use"}})) << "door 2 is 50 away";
    player.SetPosition(hkvVec3(220, -400, 0));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetDoor(), LocalPlayerNearby::kNoDoor);
    EXPECT_EQ(player.Nearby().GetPollen(), 1);
    EXPECT_EQ(KeysOf("RemoveDropTarget", 0), (std::vector<std::string>{"-998"}));
    EXPECT_EQ(PlatesPut().back(), (std::pair<std::string, std::u16string>{"-1999", u"own pot"}))
        << "the owner's flowerpot";
    player.SetPosition(hkvVec3(190, -400, 0));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetPollen(), kNoPollenIndex) << "110 away";
}

TEST_F(LocalPlayerMarkersTest, AVisitorsFlowerpotPlateIsOfKindFiveAndAnEditedRoomShowsNone)
{
    EnterRoom(900);
    player.SetPosition(hkvVec3(300, -380, 0));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(PlatesPut(), (Plates{{"-1999", u"visit pot"}}));
    CMyRoomMgr::GetInstance().SetEditMode(1);
    player.SetPosition(hkvVec3(300, -390, 0));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetPollen(), kNoPollenIndex);
    EXPECT_EQ(KeysOf("RemoveDropTarget", 0), (std::vector<std::string>{"-1999"}));
}
// While the social-item window is open the plate of the item the player stood at stays as it is, even when the
// player steps to another item; once the window closes the plate goes to the item here.
TEST_F(LocalPlayerMarkersTest, TheSocialItemsPlateStaysAsItIsWhileItsWindowIsOpen)
{
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const int32_t zoneKind = world.m_zoneKind;
    world.m_zoneKind = 0; // social items are used in districts
    for (const auto& [id, y] : {std::pair{81u, -400.0f}, std::pair{82u, -700.0f}})
    {
        const SocialItemPlacement placement{.position = hkvVec3(0, y, 0), .objectId = id, .socialItemId = kMarkedBench};
        ASSERT_NE(objects.CreateSocialItemObject(placement), nullptr);
    }
    player.SetPosition(hkvVec3(0, -400, 0));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetSocialItemId(), 81u);
    QuillmarshDialogBase_cl* window = panel->DialogOfType(74);
    ASSERT_NE(window, nullptr);
    window->Open(nullptr);
    player.SetPosition(hkvVec3(0, -700, 0));
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetSocialItemId(), 81u) << "the window is open";
    window->Close();
    player.UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetSocialItemId(), 82u);
    world.m_zoneKind = zoneKind;
}
} // namespace
