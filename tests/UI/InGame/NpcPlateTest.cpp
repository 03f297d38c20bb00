// The plate over an NPC: made when it is placed while the in-game panel is there and the row names both its
// texts, shown and hidden with the NPC, and gone with it.
#include "tests/UI/InGame/InGamePanelFixture.h"

#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PlateShaders.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint32_t kNamedNpc = 410;
constexpr uint32_t kUntitledNpc = 411;
constexpr uint32_t kName = 4101;
constexpr uint32_t kPlateTitle = 4102;
constexpr uint32_t kPlateNpcId = 55;

tb_NPC_Script Text(uint32_t id, const std::u16string& text)
{
    tb_NPC_Script row;
    row.id = id;
    row.name = text.c_str();
    return row;
}

// Both NPC rows share the name text 4101, so the title id is the only thing that separates the
// case with a plate from the one without.
tb_NPC PlateNpcRow(uint32_t id, uint32_t titleId)
{
    tb_NPC row = Testing::NpcRow(id, kName);
    row.titleScriptId = titleId;
    return row;
}

class NpcPlateTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The panel is activated and updated once before the lookup, as the head-up display is
        // found through it.
        Activate();
        PumpAndUpdate();
        hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override
    {
        // The NPCs go first, while the panel that holds their plates still stands.
        objects.DeleteAll();
        InGamePanelFixture::TearDown();
    }
    // Looks the plate up afresh on each call, so a test sees null once the plate is gone instead
    // of keeping an old pointer.
    const EntityHeadUpDisplay* Plate() { return hud->FindHeadUpDisplay(kPlateNpcId, CNpc::kPlateList); }

    // Title 4199 has no text row, only 4101 and 4102 do, which makes NPC 411 the one with a
    // missing title.
    const Testing::CharacterTables tables{
        {.npcs = {PlateNpcRow(kNamedNpc, kPlateTitle), PlateNpcRow(kUntitledNpc, 4199)},
         .npcNames = {Text(kName, u"Oren"), Text(kPlateTitle, u"Ferryman")}}};
    CObjectMng objects;
    HeadUpDisplay_cl* hud = nullptr;
    const Testing::PlateShaders plateShaders;
};

TEST_F(NpcPlateTest, APlacedNpcGetsAPlateWithItsNameAndTitleThatFollowsWhetherItShows)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), kPlateNpcId, kNamedNpc, nullptr);
    ASSERT_NE(npc, nullptr);
    const auto* plate = Plate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetStat().text6, u"Oren");
    EXPECT_EQ(plate->GetStat().text5, u"Ferryman");
    EXPECT_EQ(plate->GetStat().relation, CNpc::kPlateTextKind);
    EXPECT_TRUE(plate->IsVisible());
    // Hiding keeps the plate in the list and only turns its visibility off, whereas DeInitFunction
    // below removes it.
    npc->SetShow(false);
    EXPECT_FALSE(Plate()->IsVisible());
    npc->SetShow(true);
    EXPECT_TRUE(Plate()->IsVisible());
    npc->DeInitFunction();
    EXPECT_EQ(Plate(), nullptr) << "the plate goes with the NPC";
}

TEST_F(NpcPlateTest, AnNpcWhoseTitleRowIsMissingHasNoPlate)
{
    // The NPC itself is still created; a missing title costs it only the plate.
    ASSERT_NE(objects.CreateNpc(hkvVec3(), kPlateNpcId, kUntitledNpc, nullptr), nullptr);
    EXPECT_EQ(Plate(), nullptr);
}
} // namespace
