// A player's cut-scene double on its own: nothing is made by hiding, moving, turning or animating a double never
// shown; showing makes it once from the class row and shows it, hiding keeps it, removing lets it go; a class
// without its row has none.
#include "GameClient/GameObject/Player/PlayerCutsceneDouble.h"

#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

namespace
{
Testing::CharacterTableRows DoubleRows()
{
    tb_Character_Info warrior;
    warrior.id = Testing::kWarriorRow;
    warrior.cutsceneModel = u"Char/Double";
    Testing::CharacterTableRows rows;
    rows.characters = {warrior};
    return rows;
}
} // namespace

TEST(PlayerCutsceneDoubleTest, ADoubleIsMadeOnlyByShowingItAndOnceForTheClassWithItsRow)
{
    const Testing::CharacterTables tables{DoubleRows()};
    PlayerCutsceneDouble stand;
    stand.HideCutsceneDouble();
    stand.SetCutsceneDoublePosition(hkvVec3(5.0f, 0.0f, 0.0f));
    stand.SetCutsceneDoubleYaw(90.0f);
    stand.PlayCutsceneDoubleAnimation("Idle", true);
    EXPECT_EQ(stand.GetCutsceneDouble(), nullptr);

    stand.ShowCutsceneDouble(3);
    EXPECT_EQ(stand.GetCutsceneDouble(), nullptr) << "class 3 has no row";
    stand.ShowCutsceneDouble(1);
    VisBaseEntity_cl* entity = stand.GetCutsceneDouble();
    ASSERT_NE(entity, nullptr);
    EXPECT_NE(entity->GetVisibleBitmask(), 0u);
    stand.SetCutsceneDoublePosition(hkvVec3(5.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(entity->GetPosition().x, 5.0f);
    stand.HideCutsceneDouble();
    EXPECT_EQ(entity->GetVisibleBitmask(), 0u);
    stand.ShowCutsceneDouble(1);
    EXPECT_EQ(stand.GetCutsceneDouble(), entity) << "shown twice, made once";
    stand.RemoveCutsceneDouble();
    EXPECT_EQ(stand.GetCutsceneDouble(), nullptr);
}
