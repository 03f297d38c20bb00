// Whether the head-up display shows another player's name: in a player-fight arena only for the local player's
// own side, elsewhere as it was.
#include "tests/UI/InGame/InGamePanelFixture.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint32_t kArenaOwnId = 90;
constexpr uint32_t kArenaMemberId = 91;
constexpr uint32_t kArenaStrangerId = 92;
constexpr int32_t kNamePlates = 0;

class PlayerNameVisibilityTest : public Testing::InGamePanelFixture
{
protected:
    // The fixture's own CGeneral is put in place before the panel is activated. The local player
    // and the member both join the party, while the third player stays outside it as the stranger.
    // The plates are added by hand, all visible at first, because these players never receive a
    // class row.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        GeneralTesting::UseInstance(&general);
        Activate();
        PumpAndUpdate();
        hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
        players.push_back(&Testing::MakeLocalPlayer(objects, kArenaOwnId));
        CParty::GetInstance().AddMember(SPartyInfo{.entry = 1, .memberId = kArenaOwnId});
        CParty::GetInstance().AddMember(SPartyInfo{.entry = 1, .memberId = kArenaMemberId});
        for (const uint32_t id : {kArenaMemberId, kArenaStrangerId})
        {
            players.push_back(new CPlayer());
            players.back()->SetID(id);
        }
        for (const uint32_t id : {kArenaOwnId, kArenaMemberId, kArenaStrangerId})
            AddPlate(*hud, id, kNamePlates);
    }
    // Party, maze kind and the general instance are process-wide, so each is put back for later
    // tests. The list drops its smart pointers before the local player is destroyed, and the
    // general instance is detached before the member it points to goes away.
    void TearDown() override
    {
        CParty::GetInstance().DeleteParty();
        WorldResourceHandler::GetInstance().m_mazeKind = kOutsideMazes;
        players.clear();
        objects.DestroyMyPlayer();
        GeneralTesting::UseInstance(nullptr);
        InGamePanelFixture::TearDown();
    }
    // False stands for a hidden plate as well as for a missing one.
    bool NameShown(uint32_t id) const
    {
        const EntityHeadUpDisplay* plate = hud->FindHeadUpDisplay(id, kNamePlates);
        return plate && plate->IsVisible();
    }
    void RefreshAll()
    {
        for (const auto& player : players)
            player->RefreshHeadUpNameVisibility();
    }

    static constexpr uint8_t kOutsideMazes = 14;
    Testing::TempDir root;
    // Built from the path of root, so root has to be declared above it.
    CGeneral general{root.Path()};
    CObjectMng objects;
    HeadUpDisplay_cl* hud = nullptr;
    std::vector<VSmartPtr<CPlayer>> players;
};

TEST_F(PlayerNameVisibilityTest, InAFightArenaAStrangersNameIsHiddenAndThePartysShown)
{
    // The name is hidden only when both conditions hold: the fight flag is set and the maze kind
    // is 5. The local player and the party member count as the own side.
    general.m_byPvPFlag = 1;
    WorldResourceHandler::GetInstance().m_mazeKind = 5;
    RefreshAll();
    EXPECT_TRUE(NameShown(kArenaOwnId));
    EXPECT_TRUE(NameShown(kArenaMemberId));
    EXPECT_FALSE(NameShown(kArenaStrangerId));

    // Only the flag changes; the maze kind stays 5. The refresh must then show the stranger's name
    // again, not just leave it hidden.
    general.m_byPvPFlag = 0;
    RefreshAll();
    EXPECT_TRUE(NameShown(kArenaStrangerId)) << "without the fight flag of the world entry";
}

TEST_F(PlayerNameVisibilityTest, OutsideTheArenaTheCallChangesNothing)
{
    general.m_byPvPFlag = 1;
    // One plate starts hidden and the other shown. A refresh that wrongly forced all names on, or
    // all strangers' names off, would therefore be noticed for each of the three maze kinds,
    // although the fight flag is set.
    hud->SetHeadUpDisplayVisible(kArenaMemberId, kNamePlates, false);
    for (const uint8_t kind : {uint8_t{6}, uint8_t{11}, kOutsideMazes})
    {
        WorldResourceHandler::GetInstance().m_mazeKind = kind;
        RefreshAll();
        EXPECT_TRUE(NameShown(kArenaStrangerId)) << "maze kind " << int(kind);
        EXPECT_FALSE(NameShown(kArenaMemberId)) << "maze kind " << int(kind);
    }
}
} // namespace
