// The gacha result's display: its effect files by grade, and its phases that go on as their animations end,
// the background staying after the end phase.
#include "GameClient/GameObject/World/CGachaEffectObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The first argument is the grade (0 silver, 1 gold, 2 bronze) and the second the phase (1 start,
// 2 loop, 3 end), so three calls cover each grade and each phase once. A grade of 3 or a phase of
// 0 gives an empty name instead of a file.
TEST(GachaDisplayTest, EachGradeHasItsEffectFilesAndOtherGradesNone)
{
    EXPECT_EQ(CGachaEffectObject::GradeEffectFile(0, 1), "FXs\\Common\\EF_Common_Gacha_Silver_Start.vpfx");
    EXPECT_EQ(CGachaEffectObject::GradeEffectFile(1, 2), "FXs\\Common\\EF_Common_Gacha_Gold_Loop.vpfx");
    EXPECT_EQ(CGachaEffectObject::GradeEffectFile(2, 3), "FXs\\Common\\EF_Common_Gacha_Bronze_End.vpfx");
    EXPECT_EQ(CGachaEffectObject::GradeEffectFile(3, 1), "");
    EXPECT_EQ(CGachaEffectObject::GradeEffectFile(1, 0), "");
}

TEST(GachaDisplayTest, TheDisplaysModelAlsoGivesItsAnimations)
{
    Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    CObjectMng objects;
    // The model path is the one file argument here, so the animation path checked below can only
    // have come from it.
    CGachaEffectObject* display =
        objects.CreateGachaEffectObject(hkvVec3(), 99992, 0, "Gacha/GoldBox.model", nullptr);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetMeshAnimPath(), "Gacha/GoldBox.model");
    EXPECT_EQ(display->GetMeshUsesAnimation(), 1);
    objects.DeleteAll();
}

TEST(GachaDisplayTest, ThePhasesRunStartLoopEndAndTheBackgroundStaysAfterwards)
{
    Testing::TempDir files;
    // Only the background and the gold loop exist on disk; the start and end phases have no file,
    // so the phase effect is checked in the loop alone.
    files.Write("FXs/Common/EF_Common_Gacha_BG.vpfx", "<effect/>");
    files.Write("FXs/Common/EF_Common_Gacha_Gold_Loop.vpfx", "<effect/>");
    Vision::File.AddDataDirectory(files.Path());
    Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    CObjectMng objects;
    CGachaEffectObject* display = objects.CreateGachaEffectObject(hkvVec3(), 99991, 0, nullptr, nullptr);
    ASSERT_NE(display, nullptr);
    display->SetGrade(1);
    display->LoadGradeEffects();
    display->StartDisplay(CGachaEffectObject::kPhaseStart);
    // The phase is recorded once before the first frame, so three frames give four entries: 1, 2,
    // 3 and then 0 for finished.
    std::vector<int32_t> phases{display->GetDisplayPhase()};
    for (int32_t frame = 0; frame < 3; ++frame)
    {
        display->ThinkFunction();
        phases.push_back(display->GetDisplayPhase());
        if (phases.back() != CGachaEffectObject::kPhaseLoop) continue;
        EXPECT_NE(display->GetPhaseEffect(), nullptr);
        const auto* groups = display->GetParticleGroups();
        ASSERT_NE(groups, nullptr);
        EXPECT_EQ(groups->size(), 2u) << "the loop's group and the background's";
        const VisParticleEffect_cl* loop = display->GetPhaseEffect();
        // Setting the phase that is already playing must keep the same effect instance, hence the
        // comparison of pointers taken before and after.
        display->SetDisplayPhase(CGachaEffectObject::kPhaseLoop);
        EXPECT_EQ(display->GetPhaseEffect(), loop) << "the playing phase is not started again";
    }
    EXPECT_EQ(phases, (std::vector<int32_t>{1, 2, 3, 0}));
    EXPECT_TRUE(display->IsFinished());
    EXPECT_EQ(display->GetParticleGroups(), nullptr) << "nothing to draw once the display has finished";
    EXPECT_NE(display->GetBackgroundEffect(), nullptr);
    // The background outlives the end phase, and ClearDisplay is what finally takes it away.
    display->ClearDisplay();
    EXPECT_EQ(display->GetBackgroundEffect(), nullptr);
    objects.DeleteAll();
    Vision::Game.FreeRemovedEntities();
    Vision::File.RemoveDataDirectory(files.Path());
}
} // namespace
