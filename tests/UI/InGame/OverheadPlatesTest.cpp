// The overhead plates: their textures sized from the movie that draws their kind, their records handed to the
// renderer when they change, a speech bubble's last three lines shown for 5 s after the last one, and each kind's
// distance rule (character, bubble and monster plates shown at 4000 units from the camera, portal plates not).
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/CharacterHeadUpDisplay.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "GameClient/UI/InGame/MonsterHeadUpDisplay.h"
#include "GameClient/UI/InGame/PortalHeadUpDisplay.h"
#include "GameClient/UI/InGame/SpeechBubbleHeadUpDisplay.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "tests/Support/SampleMovies.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Puts a camera at the origin and one entity 4000 units along y, so a plate's distance is simply
// the y of what it follows. A case builds a plate through Make, creates it, drives it with Update
// and reads the result from the mesh object's visible bitmask and the plate's record. The camera,
// entities, shaders, display manager, options and data directories belong to the whole process, so
// each case sets them up again and TearDown clears what would reach the next one.
class OverheadPlatesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
        // A one-line library in the temporary directory is found through the data directory added
        // just above.
        root.Write("shaders/GameSystem.ShaderLib", "effect Texture3DEffect\n");
        CLogicCamera_cl::CreateMainCamera();
        CLogicCamera_cl::GetMainCamera()->m_vEyePos = hkvVec3();
        entity = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(0, 4000, 0), nullptr);
        // The options outlive a case and the NPC case changes them, so each case starts from the
        // defaults.
        Options().SetDefault();
    }
    // The plates are locals of the test bodies, so they are destroyed before this runs and none
    // still points at the entity when it is removed.
    void TearDown() override
    {
        CLogicCamera_cl::RemoveMainCamera();
        Vision::Game.RemoveAllEntities();
        Vision::Game.FreeRemovedEntities();
        Vision::Shaders.UnloadAll();
        EntityHeadUpDisplayMgr::GetInstance().Reset();
        // The check on movie names comes before the runtime's reset, while the state of the case
        // is still there to be checked.
        Testing::ExpectNoMissingMovieNames();
        UIRuntime::Testing::Reset();
        Vision::File.RemoveAllDataDirectories();
    }
    // Every plate gets key 7 and the shared entity; the portal case gives its event box the same
    // number so that the two meet. With the default height of 0 a plate sits exactly at the
    // position it follows.
    template <class Plate> std::unique_ptr<Plate> Make(uint8_t kind, float height = 0.0f)
    {
        auto plate = std::make_unique<Plate>(7, entity, height);
        plate->SetKind(kind);
        return plate;
    }
    static CGameOption& Options() { return COptionManager::GetInstance().GetGameOption(); }
    // Any set bit counts as shown. The mesh object is read straight through its pointer, so a
    // plate must have been created first.
    static bool Shown(const EntityHeadUpDisplay& plate) { return plate.GetMeshObject()->GetVisibleBitmask() != 0; }

    Testing::TempDir root;
    VisBaseEntity_cl* entity = nullptr;
};

TEST_F(OverheadPlatesTest, APlatesTextureTakesTheClassSizeUntilItsMovieIsLoadedThenTheMoviesSize)
{
    auto before = Make<SpeechBubbleHeadUpDisplay>(EntityHeadUpDisplayMgr::kSpeechBubble);
    ASSERT_TRUE(before->Create());
    // No movie is registered yet, so the width of 200 can come from the class alone.
    EXPECT_EQ(before->GetSpeech().texture->GetConfig().m_iWidth, 200);
    // The shipped bubble, authored at a size other than the class's own.
    ScaleformMovieScript speech = Testing::SampleMovie("speechbubble");
    speech.AuthoredSize(240, 120);
    VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\speechbubble.gfx", speech);
    // TearDown expects that no movie name was missing, so the two other movies are registered
    // before Init() as well.
    for (const char* name : {"HeadUpStat", "targetmarker"})
        Testing::RegisterSampleMovie(std::string("GUI\\") + name + ".gfx", name);
    // The flag is set before Init() so that Init() already sees it.
    GetUIEnvironment().gfxFlashLoad = true;
    ASSERT_TRUE(EntityHeadUpDisplayMgr::GetInstance().Init());
    auto after = Make<SpeechBubbleHeadUpDisplay>(EntityHeadUpDisplayMgr::kSpeechBubble);
    ASSERT_TRUE(after->Create());
    EXPECT_EQ(after->GetSpeech().texture->GetConfig().m_iWidth, 240);
    EXPECT_EQ(after->GetSpeech().texture->GetConfig().m_iHeight, 120);
    EXPECT_EQ(after->GetMeshObject()->GetOrder(), 0x20020u);
    EXPECT_EQ(after->GetMeshObject()->GetMeshBuffer()->GetDefaultTransparency(), 9);
}

TEST_F(OverheadPlatesTest, AFourthLineDropsTheOldestAndTheBubbleGoesFiveSecondsAfterItsLastLine)
{
    auto bubble = Make<SpeechBubbleHeadUpDisplay>(EntityHeadUpDisplayMgr::kSpeechBubble);
    ASSERT_TRUE(bubble->Create());
    // At 100 units the distance rule cannot hide the bubble, which leaves time as the one thing
    // that decides.
    entity->SetPosition(hkvVec3(0, 100, 0));
    for (const char16_t* line : {u"one", u"two", u"three", u"four"})
        bubble->AddSpeechLine(1, 9, line);
    // A reference into the bubble, so the later checks see the record as it changes without
    // fetching it again.
    const HeadUpSpeechRecord& speech = bubble->GetSpeech();
    // "four" pushes "one" out and the others move up to two, three, four; index 0 holds the oldest
    // line.
    EXPECT_EQ(speech.lineCount, 3);
    EXPECT_EQ(speech.lines[0], u"two");
    EXPECT_EQ(speech.lines[2], u"four");
    EXPECT_EQ(EntityHeadUpDisplayMgr::GetInstance().GetWaitingCount(), 1u) << "one waiting draw for the key";

    // The bubble takes its time from the engine's timer. Four updates of 1 s make 4 s, still under
    // the 5 s limit; the next one of 1.5 s makes 5.5 s and hides it.
    Vision::GetTimer()->SetTimeDifference(1.0f);
    for (int second = 0; second < 4; ++second)
        bubble->Update();
    EXPECT_TRUE(Shown(*bubble));
    Vision::GetTimer()->SetTimeDifference(1.5f);
    bubble->Update();
    EXPECT_FALSE(Shown(*bubble));
    // Running out also empties the lines, so "again" starts at index 0 and does not follow the
    // three old ones.
    EXPECT_EQ(speech.lineCount, 0);
    bubble->AddSpeechLine(1, 9, u"again");
    EXPECT_EQ(speech.lineCount, 1);
    EXPECT_EQ(speech.lines[0], u"again");
    // The new line starts a fresh 5 s, of which this update uses 1.5 s.
    bubble->Update();
    EXPECT_TRUE(Shown(*bubble));
    // The timer is shared by the process, so later tests must not inherit a step of 1.5 s.
    Vision::GetTimer()->SetTimeDifference(0.0f);
}

TEST_F(OverheadPlatesTest, AtExactly4000UnitsCharacterAndMonsterPlatesShowAndPortalPlatesDoNot)
{
    auto character = Make<CharacterHeadUpDisplay>(EntityHeadUpDisplayMgr::kCharacter);
    auto monster = Make<MonsterHeadUpDisplay>(EntityHeadUpDisplayMgr::kMonsterMarker);
    auto portal = Make<PortalHeadUpDisplay>(EntityHeadUpDisplayMgr::kPortal);
    // A portal plate follows the event box of its key.
    auto box = std::make_unique<VEventBox>();
    box->m_id = 7;
    box->m_position = hkvVec3(0, 4000, 0);
    // The scene manager takes ownership of the box; the reference is for moving it later and is
    // valid until the manager is reset.
    VEventBox& gate = *VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    ASSERT_TRUE(character->Create());
    ASSERT_TRUE(monster->Create());
    ASSERT_TRUE(portal->Create());
    character->SetStatInfo(u"", u"", u"", u"", u"Guide", u"", 4, u"");
    portal->SetPortalName(u"North Gate");
    EXPECT_EQ(portal->GetStat().relation, PortalHeadUpDisplay::kPortalRelation);
    // The entity and the box are both exactly 4000 units from the camera, so this one pass tells
    // an inclusive limit from a strict one.
    for (EntityHeadUpDisplay* plate : {static_cast<EntityHeadUpDisplay*>(character.get()),
                                       static_cast<EntityHeadUpDisplay*>(monster.get()),
                                       static_cast<EntityHeadUpDisplay*>(portal.get())})
        plate->Update();
    EXPECT_TRUE(Shown(*character));
    EXPECT_TRUE(Shown(*monster));
    EXPECT_FALSE(Shown(*portal));
    gate.SetPosition(hkvVec3(0, 3999, 0));
    portal->Update();
    EXPECT_TRUE(Shown(*portal)) << "within 4000 units";
    EXPECT_EQ(portal->GetMeshObject()->GetPosition(), hkvVec3(0, 3999, 0)) << "at the box, raised by the height";
    // This destroys the box, so the reference to it must not be used from here on.
    VGamePlugInSceneManager::GetInstance().Reset();
    portal->Update();
    EXPECT_TRUE(Shown(*portal)) << "without its box the quad is left as it was";
    // One unit past the limit is enough to hide the two plates that were shown on it.
    entity->SetPosition(hkvVec3(0, 4001, 0));
    character->Update();
    monster->Update();
    EXPECT_FALSE(Shown(*character));
    EXPECT_FALSE(Shown(*monster));
}

TEST_F(OverheadPlatesTest, AnNpcPlateFollowsTheNpcNameOptionAloneAndAHiddenPlateStaysHidden)
{
    entity->SetPosition(hkvVec3(0, 100, 0));
    auto npc = Make<CharacterHeadUpDisplay>(EntityHeadUpDisplayMgr::kCharacter);
    ASSERT_TRUE(npc->Create());
    npc->SetStatInfo(u"", u"", u"", u"", u"Ferryman", u"", 3, u"");
    // If this plate followed the character option, this value would hide it.
    Options().m_iCharacterNameShow = 2; // no character names
    npc->Update();
    EXPECT_TRUE(Shown(*npc));
    Options().m_byNPCNameShow = 0;
    npc->Update();
    EXPECT_FALSE(Shown(*npc));
    // With the defaults back and the entity near, the plate's own visible flag is the one
    // remaining reason to hide it.
    Options().SetDefault();
    npc->SetVisible(false);
    npc->Update();
    EXPECT_FALSE(Shown(*npc));
}

TEST_F(OverheadPlatesTest, ADestroyedPlateLeavesTheRenderersQueue)
{
    auto plate = Make<CharacterHeadUpDisplay>(EntityHeadUpDisplayMgr::kCharacter);
    // The plate was never created: changing its record is enough to put it in the queue. Its
    // destruction must take the entry out, or the queue would keep a draw for a plate that is
    // gone.
    plate->SetEnemyMark(1);
    EXPECT_EQ(EntityHeadUpDisplayMgr::GetInstance().GetWaitingCount(), 1u);
    plate.reset();
    EXPECT_EQ(EntityHeadUpDisplayMgr::GetInstance().GetWaitingCount(), 0u);
}
} // namespace
