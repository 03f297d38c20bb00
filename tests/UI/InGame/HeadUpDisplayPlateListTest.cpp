// The head-up display's overhead plates: made only once its movie may be asked for them, one character plate a
// key, found and removed by key and list kind, shown and hidden together (speech bubbles only ever hidden), and
// moved to their entity every frame.
#include "tests/UI/InGame/InGamePanelFixture.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/InGame/CharacterHeadUpDisplay.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/MonsterHeadUpDisplay.h"
#include "GameClient/UI/InGame/PortalHeadUpDisplay.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "GameClient/UI/InGame/SpeechBubbleHeadUpDisplay.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/PlateShaders.h"

#include <gtest/gtest.h>

namespace
{
// The tests share one live HUD and one plain entity at (100, 200, 0). Most plates hang on that
// entity whatever their key, so a lookup that finds the right plate does so by key and list kind,
// not by entity.
class HeadUpDisplayPlateListTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
        // The creators return null until the movie is ready, so without this check every later
        // test would fail far from the cause.
        ASSERT_TRUE(hud->IsMovieReady());
        // The options are a singleton and decide whether name plates are drawn, so each test
        // starts from the defaults.
        COptionManager::GetInstance().GetGameOption().SetDefault();
        entity = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(100, 200, 0), nullptr);
    }
    void TearDown() override
    {
        // This runs after every test, including those that never made a main camera. Entities are
        // removed and then freed before the base fixture is torn down; the raw entity pointer must
        // not be used after that.
        CLogicCamera_cl::RemoveMainCamera();
        Vision::Game.RemoveAllEntities();
        Vision::Game.FreeRemovedEntities();
        InGamePanelFixture::TearDown();
    }
    // Asks the quad itself whether it is drawn, not the plate's IsVisible flag. The plate must
    // already have its mesh object, since the pointer is not checked.
    static bool Shown(const EntityHeadUpDisplay& plate) { return plate.GetMeshObject()->GetVisibleBitmask() != 0; }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it is there for
    // as long as any plate of the test.
    const Testing::PlateShaders plateShaders;
    HeadUpDisplay_cl* hud = nullptr;
    VisBaseEntity_cl* entity = nullptr;
};

TEST_F(HeadUpDisplayPlateListTest, EachCreatorMakesItsKindOfPlateAndASecondCharacterPlateForAKeyIsRefused)
{
    // The initialisers run in order, so the plates are made as character, bubble, marker, all with
    // key 7. The list kind and the kind are separate numbers: a bubble is in list 1 but has kind
    // 2, a marker is in list 5 with kind 3.
    const struct
    {
        const char* name;
        EntityHeadUpDisplay* plate;
        int32_t listKind;
        uint8_t kind;
    } cases[] = {
        {"character", hud->CreateCharacterHeadUpDisplay(7, entity, 160.0f), 0, 0},
        {"speech bubble", hud->CreateSpeechBubbleHeadUpDisplay(7, entity, 180.0f), 1, 2},
        {"monster marker", hud->CreateMonsterHeadUpDisplay(7, entity, 210.0f), 5, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.plate, nullptr);
        EXPECT_EQ(c.plate->GetListKind(), c.listKind);
        EXPECT_EQ(c.plate->GetKind(), c.kind);
        // Three plates share key 7 here, so the list kind alone tells them apart.
        EXPECT_EQ(hud->FindHeadUpDisplay(7, c.listKind), c.plate);
        EXPECT_NE(c.plate->GetMeshObject(), nullptr) << "its quad is made";
    }
    EXPECT_EQ(hud->FindCharacterHeadUpDisplay(7), cases[0].plate);
    EXPECT_EQ(hud->FindSpeechBubbleHeadUpDisplay(7), cases[1].plate);
    EXPECT_EQ(hud->FindMonsterHeadUpDisplay(7), cases[2].plate);
    EXPECT_EQ(hud->CreateCharacterHeadUpDisplay(7, entity, 160.0f), nullptr);
    EXPECT_EQ(hud->GetOverheadDisplays().size(), 3u) << "the refused plate is not listed";
    // Key and list kind together are therefore not unique for markers: key 7 now has two of them.
    EXPECT_NE(hud->CreateMonsterHeadUpDisplay(7, entity, 210.0f), nullptr) << "the other creators do not look";
    EXPECT_EQ(hud->FindMonsterHeadUpDisplay(8), nullptr);
}

TEST_F(HeadUpDisplayPlateListTest, ALinkedPlateIsASecondCharacterPlateAndFindByKeyTakesTheFirstOfAnyKind)
{
    // The linked plate is made first on purpose: the lookup by key alone returns the earliest
    // plate in the list, so swapping the two creations would change the result expected below.
    CharacterHeadUpDisplay* linked = hud->CreateLinkedCharacterHeadUpDisplay(7, entity, 120.0f);
    ASSERT_NE(linked, nullptr);
    // The list kind is what separates this plate from an ordinary character plate; GetKind gives 0
    // for both.
    EXPECT_EQ(linked->GetListKind(), HeadUpDisplay_cl::kLinkedCharacterList);
    EXPECT_EQ(linked->GetKind(), 0) << "drawn as a character plate";
    CharacterHeadUpDisplay* character = hud->CreateCharacterHeadUpDisplay(7, entity, 160.0f);
    ASSERT_NE(character, nullptr) << "the linked plate does not count as the key's character plate";
    EXPECT_EQ(hud->FindLinkedCharacterHeadUpDisplay(7), linked);
    EXPECT_EQ(hud->FindCharacterHeadUpDisplay(7), character);
    EXPECT_EQ(hud->FindHeadUpDisplayByKey(7), linked) << "the first of the list";
    EXPECT_EQ(hud->FindHeadUpDisplayByKey(8), nullptr);
}

TEST_F(HeadUpDisplayPlateListTest, AStallTakesItsLinkedPlateWithItWhenItGoesAndLeavesTheOwnersOwnPlate)
{
    CObjectMng objects;
    ASSERT_NE(objects.CreatePersonalShopObject(hkvVec3(), 7, 0, "", "shop"), nullptr);
    // Both plates hang on the fixture's entity, not on the stall, so the stall can find its linked
    // plate only through the shared key 7.
    ASSERT_NE(hud->CreateLinkedCharacterHeadUpDisplay(7, entity, 120.0f), nullptr);
    ASSERT_NE(hud->CreateCharacterHeadUpDisplay(7, entity, 160.0f), nullptr);
    EXPECT_TRUE(objects.DestroyPersonalShopObject(7));
    // Removed entities are freed before the checks, so that these see the HUD as it is once the
    // stall is really gone.
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(hud->FindLinkedCharacterHeadUpDisplay(7), nullptr);
    EXPECT_NE(hud->FindCharacterHeadUpDisplay(7), nullptr) << "the owner's own plate stays";
}

// The chat handler gives a speaker's bubble his overhead height and the 20 units above it: the bubble stands
// there, not 20 higher. It goes with the speaker, so that nothing is left to follow a player who has left.
TEST_F(HeadUpDisplayPlateListTest, ASpeakersBubbleStandsAtItsHeightOverHimAndGoesWithHim)
{
    // TearDown removes this camera, so the test does not have to.
    CLogicCamera_cl::CreateMainCamera();
    CObjectMng objects;
    const VSmartPtr<CPlayer> speaker = objects.CreatePlayer(hkvVec3(100, 200, 0), "Wren", 1, 77, false, 0);
    ASSERT_TRUE(speaker);
    // The player stands at z 0, so the bubble belongs at z 180. Adding the 20 units a second time
    // would put it at 200.
    SpeechBubbleHeadUpDisplay* bubble = hud->CreateSpeechBubbleHeadUpDisplay(77, speaker.GetPtr(), 180.0f);
    ASSERT_NE(bubble, nullptr);
    bubble->AddSpeechLine(0, 77, u"hello");
    bubble->Update();
    ASSERT_TRUE(Shown(*bubble));
    EXPECT_EQ(bubble->GetMeshObject()->GetPosition(), hkvVec3(100, 200, 180));
    // A character's bubble follows its overhead position, whatever height it was made with.
    const VSmartPtr<CPlayer> other = objects.CreatePlayer(hkvVec3(-100, 200, 0), "Ash", 1, 78, false, 0);
    ASSERT_TRUE(other);
    SpeechBubbleHeadUpDisplay* low = hud->CreateSpeechBubbleHeadUpDisplay(78, other.GetPtr(), 50.0f);
    ASSERT_NE(low, nullptr);
    low->AddSpeechLine(0, 78, u"hi");
    low->Update();
    ASSERT_TRUE(Shown(*low));
    EXPECT_EQ(low->GetMeshObject()->GetPosition(), hkvVec3(-100, 200, 180));
    // Both smart pointers are still in scope, so the bubble has to go with the destroyed player
    // even while references to him remain.
    EXPECT_TRUE(objects.DestroyPlayer(78));
    EXPECT_TRUE(objects.DestroyPlayer(77));
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(hud->FindSpeechBubbleHeadUpDisplay(77), nullptr);
}

TEST_F(HeadUpDisplayPlateListTest, TheGaugeAndPointForwardersReachOnlyTheKeysCharacterPlate)
{
    // The linked plate comes first in the list, so a forwarder that took the first plate with key
    // 7 would change this one and fail the last two checks.
    CharacterHeadUpDisplay* linked = hud->CreateLinkedCharacterHeadUpDisplay(7, entity, 120.0f);
    CharacterHeadUpDisplay* character = hud->CreateCharacterHeadUpDisplay(7, entity, 160.0f);
    ASSERT_NE(linked, nullptr);
    ASSERT_NE(character, nullptr);
    hud->SetCharacterGaugeVisible(7, true);
    hud->SetCharacterGaugeInfo(7, 0.75, 0.5);
    hud->SetCharacterPointInfo(7, true, 12);
    // No plate has key 8: the call must do nothing, and must not fall back on another plate.
    hud->SetCharacterGaugeVisible(8, true);
    EXPECT_TRUE(character->GetStat().gaugeVisible);
    EXPECT_DOUBLE_EQ(character->GetStat().gaugeValue1, 0.75);
    EXPECT_DOUBLE_EQ(character->GetStat().gaugeValue2, 0.5);
    EXPECT_TRUE(character->GetStat().pointVisible);
    EXPECT_EQ(character->GetStat().pointValue, 12);
    EXPECT_FALSE(linked->GetStat().gaugeVisible) << "list kind 0 only";
    // 1.0 is the value a plate starts with; 0.75 here would mean the gauge call had reached the
    // linked plate.
    EXPECT_DOUBLE_EQ(linked->GetStat().gaugeValue1, 1.0);
}

TEST_F(HeadUpDisplayPlateListTest, APortalsNamePlateStepsItsBoxFiftyUnitsLeftAndShowsTheUiString)
{
    VEventBox box;
    // The box faces +y, so left is -x, and a step of 50 takes it from x 100 to x 50 with y
    // unchanged.
    box.m_id = 11;
    box.m_position = hkvVec3(100.0f, 0.0f, 0.0f);
    box.m_rotation = hkvVec3(90.0f, 0.0f, 0.0f); // facing +y: its right is +x
    tb_UI_String name{};
    name.id = 300;
    name.text = u"To the field";
    // The refused call comes first and uses the same box. If it moved the box before giving up,
    // the accepted call below would end at x 0 instead of 50.
    HeadUpDisplay_cl unbound;
    EXPECT_EQ(unbound.CreatePortalHeadUpDisplay(name, 11, box, 160.0f), nullptr);
    EXPECT_FLOAT_EQ(box.GetPosition().x, 100.0f) << "nothing moves before the movie may be asked for plates";

    // The creator moves the caller's box in place, so code that reads the box afterwards gets the
    // shifted position.
    PortalHeadUpDisplay* plate = hud->CreatePortalHeadUpDisplay(name, 11, box, 160.0f);
    ASSERT_NE(plate, nullptr);
    // The step goes through a rotation, so the result is compared with a small tolerance.
    EXPECT_NEAR(box.GetPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(box.GetPosition().y, 0.0f, 1e-3f);
    EXPECT_EQ(plate->GetListKind(), HeadUpDisplay_cl::kPortalNameList);
    EXPECT_EQ(plate->GetKind(), 1);
    EXPECT_EQ(plate->GetStat().text5, u"To the field");
    EXPECT_EQ(plate->GetStat().relation, PortalHeadUpDisplay::kPortalRelation);
    // The plate is filed under the key 11 that was passed in, not under the string's id 300.
    EXPECT_EQ(hud->FindHeadUpDisplay(11, HeadUpDisplay_cl::kPortalNameList), plate);
}

TEST_F(HeadUpDisplayPlateListTest, AfterAResizeEveryPlateButTheSpeechBubblesIsDrawnAgain)
{
    CharacterHeadUpDisplay* character = hud->CreateCharacterHeadUpDisplay(7, entity, 160.0f);
    SpeechBubbleHeadUpDisplay* bubble = hud->CreateSpeechBubbleHeadUpDisplay(8, entity, 180.0f);
    ASSERT_NE(character, nullptr);
    ASSERT_NE(bubble, nullptr);
    EntityHeadUpDisplayMgr& renderer = EntityHeadUpDisplayMgr::GetInstance();
    // Making a plate does not ask for a draw by itself, so the count after the refresh comes from
    // the refresh alone.
    EXPECT_EQ(renderer.GetWaitingCount(), 0u) << "nothing asked yet";
    hud->RefreshHeadUpDisplays();
    EXPECT_EQ(renderer.GetWaitingCount(), 1u) << "the character plate only";
    // The renderer is a singleton, so the waiting draw is withdrawn; left in place, it would be
    // counted by a later test that expects to start from 0.
    renderer.CancelDraws(7, EntityHeadUpDisplayMgr::kCharacter);
}

TEST_F(HeadUpDisplayPlateListTest, NoPlateIsMadeBeforeTheMovieHasBoundItsCallbacks)
{
    // A HUD built on its own is not attached to a movie. The key and entity are ones the fixture's
    // HUD accepts, so the null results come from the missing movie and not from the arguments.
    HeadUpDisplay_cl unbound;
    EXPECT_EQ(unbound.CreateCharacterHeadUpDisplay(7, entity, 160.0f), nullptr);
    EXPECT_EQ(unbound.CreateSpeechBubbleHeadUpDisplay(7, entity, 160.0f), nullptr);
    EXPECT_EQ(unbound.CreateMonsterHeadUpDisplay(7, entity, 160.0f), nullptr);
    EXPECT_EQ(unbound.CreateLinkedCharacterHeadUpDisplay(7, entity, 160.0f), nullptr);
    EXPECT_TRUE(unbound.GetOverheadDisplays().empty());
}

TEST_F(HeadUpDisplayPlateListTest, RemovingTakesTheFirstPlateOfTheKeyAndListKindAndRemovingAKindTakesThemAll)
{
    // The list starts with four plates: a character plate and a bubble for key 7, and markers for
    // keys 8 and 9. Taking the bubble leaves three, and taking the markers leaves one.
    hud->CreateCharacterHeadUpDisplay(7, entity, 160.0f);
    SpeechBubbleHeadUpDisplay* bubble = hud->CreateSpeechBubbleHeadUpDisplay(7, entity, 180.0f);
    ASSERT_NE(bubble, nullptr);
    bubble->AddSpeechLine(0, 7, u"hello");
    hud->CreateMonsterHeadUpDisplay(8, entity, 200.0f);
    hud->CreateMonsterHeadUpDisplay(9, entity, 200.0f);
    hud->RemoveHeadUpDisplay(7, HeadUpDisplay_cl::kSpeechBubbleList);
    EXPECT_EQ(hud->FindSpeechBubbleHeadUpDisplay(7), nullptr);
    EXPECT_NE(hud->FindCharacterHeadUpDisplay(7), nullptr) << "the key's other plates stay";
    // Key 7 exists and so do markers, but not together. Both parts have to match before a plate is
    // removed.
    hud->RemoveHeadUpDisplay(7, HeadUpDisplay_cl::kMonsterMarkerList);
    EXPECT_EQ(hud->GetOverheadDisplays().size(), 3u) << "no plate of that kind: nothing goes";
    hud->RemoveDisplaysOfKind(HeadUpDisplay_cl::kMonsterMarkerList);
    ASSERT_EQ(hud->GetOverheadDisplays().size(), 1u);
    EXPECT_EQ(hud->GetOverheadDisplays()[0]->GetListKind(), HeadUpDisplay_cl::kCharacterPlateList);
}

TEST_F(HeadUpDisplayPlateListTest, ShowingAllBringsBackEveryPlateButAHiddenSpeechBubble)
{
    CharacterHeadUpDisplay* character = hud->CreateCharacterHeadUpDisplay(7, entity, 160.0f);
    SpeechBubbleHeadUpDisplay* bubble = hud->CreateSpeechBubbleHeadUpDisplay(7, entity, 180.0f);
    ASSERT_NE(character, nullptr);
    ASSERT_NE(bubble, nullptr);
    bubble->AddSpeechLine(0, 7, u"hello");
    // Hiding reaches every kind, speech bubbles included; the exception applies only when plates
    // are shown again.
    hud->SetOverheadDisplayItemsVisible(false);
    EXPECT_FALSE(character->IsVisible());
    EXPECT_FALSE(bubble->IsVisible());
    hud->SetOverheadDisplayItemsVisible(true);
    EXPECT_TRUE(character->IsVisible());
    EXPECT_FALSE(bubble->IsVisible()) << "a speech bubble is never shown by it";
    // The character plate is hidden again by itself, so that the next call has something to bring
    // back. The bubble stays hidden although its kind is not the one excepted there.
    hud->SetHeadUpDisplayVisible(7, HeadUpDisplay_cl::kCharacterPlateList, false);
    hud->ShowOverheadDisplaysExceptKind(HeadUpDisplay_cl::kMonsterMarkerList);
    EXPECT_TRUE(character->IsVisible());
    EXPECT_FALSE(bubble->IsVisible());
}

TEST_F(HeadUpDisplayPlateListTest, EveryFrameAPlateFollowsItsEntityAndTheNameOptions)
{
    CLogicCamera_cl::CreateMainCamera();
    // The eye is put at the origin, so the distance to the entity is known: about 224 units now
    // and about 361 after the move below.
    CLogicCamera_cl::GetMainCamera()->m_vEyePos = hkvVec3();
    // Both plates follow the same entity under different keys. Each stands at the entity's
    // position plus its own height, which gives z 160 and z 210.
    CharacterHeadUpDisplay* character = hud->CreateCharacterHeadUpDisplay(7, entity, 160.0f);
    MonsterHeadUpDisplay* marker = hud->CreateMonsterHeadUpDisplay(8, entity, 210.0f);
    ASSERT_NE(character, nullptr);
    ASSERT_NE(marker, nullptr);
    character->SetStatInfo(u"", u"", u"", u"", u"", u"Oren", 1, u"");
    hud->UpdateOverheadDisplays();
    // Visibility is asserted before the position, so that the position is read only from a plate
    // that is drawn.
    ASSERT_TRUE(Shown(*character));
    EXPECT_EQ(character->GetMeshObject()->GetPosition(), hkvVec3(100, 200, 160));
    ASSERT_TRUE(Shown(*marker));
    EXPECT_EQ(marker->GetMeshObject()->GetPosition(), hkvVec3(100, 200, 210));

    // The option is simply written, with no call to tell the HUD. The next update has to pick it
    // up, and it hides the character plate without touching the marker.
    COptionManager::GetInstance().GetGameOption().m_iCharacterNameShow = 2; // no character names
    entity->SetPosition(hkvVec3(300, 200, 0));
    hud->UpdateOverheadDisplays();
    EXPECT_FALSE(Shown(*character));
    ASSERT_TRUE(Shown(*marker));
    EXPECT_EQ(marker->GetMeshObject()->GetPosition(), hkvVec3(300, 200, 210)) << "moved with the entity";
    // SetUp resets the options for this fixture's own tests; this call restores them for other
    // tests that share the singleton.
    COptionManager::GetInstance().GetGameOption().SetDefault();
}
} // namespace
