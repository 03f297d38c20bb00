// Fading a character: the body fade's timing and its kept runs, hiding at alpha 0, the shadows at the half
// point, the surfaces' transparency, the items' alpha, the weapon fade, and invisibility.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/SystemOption.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A body of two surfaces, the second one remembered as alpha-tested (type 1).
VDynamicMesh* Body()
{
    auto* mesh = new VDynamicMesh("Body.model");
    mesh->AddSurface("skin", "");
    mesh->AddSurface("hair", "", 1);
    // Notes each surface's own transparency in userValue before a fade replaces it with alpha
    // blending. The way back to full alpha needs that note, since the blend value no longer tells
    // skin (0) from hair (1).
    for (int index = 0; index < mesh->GetSurfaceCount(); ++index)
        mesh->GetSurface(index).userValue = mesh->GetSurface(index).transparency;
    return mesh;
}

// Holds one mover of the player type with the two-surface body, built anew for each test. Fades
// are requested through SetAlphaFade, which applies the rules on kinds and kept runs, and then
// carried forward frame by frame with Run.
class CharacterFadeTest : public ::testing::Test
{
protected:
    CharacterFadeTest()
    {
        mover->SetType(TYPE_OBJ_PLAYER);
        mover->SetMesh(Body());
        // The option belongs to a singleton that outlives the fixture, and the shadow test leaves
        // it at 2, so it is set again before each test.
        SystemOption::GetInstance().SetShadowExpression(1);
    }

    // Advances the fade in fixed frames. The margin of 1e-4 absorbs the rounding of the summed
    // steps: 0.5 seconds in steps of 0.1 must give five frames, not a sixth because the sum fell
    // just short of 0.5.
    void Run(float seconds, float step = 0.1f)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step)
            mover->Fade().UpdateAlphaFade(step);
    }

    // Puts an item on and gives it an entity whose alpha and shadows can be read. The item is
    // fetched back from its slot because the one passed in is a temporary; the entity has to
    // belong to the worn item.
    CItem& Wear(uint8_t slot, uint32_t id)
    {
        CEquipItem& equip = mover->CreateEquip();
        equip.SetEquipItem(slot, CItem(slot, id));
        CItem& item = *equip.GetEquipItem(slot);
        item.GenerateRenderingEntity(*mover);
        return item;
    }

    std::unique_ptr<CMoverEx> mover = std::make_unique<CMoverEx>();
};

TEST_F(CharacterFadeTest, AFadeOfDurationZeroTakesOneSecond)
{
    // Kind 0 drives the body. A duration of 0 is taken as one second, so after five frames the
    // alpha is 1.0 - 0.8 * 0.5 = 0.6.
    mover->Fade().SetAlphaFade(1.0f, 0.2f, 0.0f, 0);
    Run(0.5f);
    EXPECT_TRUE(mover->Fade().IsBodyFadeRunning());
    EXPECT_NEAR(mover->GetAlpha(), 0.6f, 1e-4f);
    Run(0.5f);
    EXPECT_FALSE(mover->Fade().IsBodyFadeRunning());
    EXPECT_FLOAT_EQ(mover->GetAlpha(), 0.2f);
}

TEST_F(CharacterFadeTest, AFadeToTheSameTargetThatEndsNoLaterKeepsTheRunningOne)
{
    mover->Fade().SetAlphaFade(1.0f, 0.0f, 2.0f, 0);
    Run(0.5f);
    // 1.5 seconds of the running fade are left and this request would end after 1.0, so it is
    // dropped. The start alpha therefore stays 1.0 and does not become 0.5.
    mover->Fade().SetAlphaFade(0.5f, 0.0f, 1.0f, 0);
    EXPECT_FLOAT_EQ(mover->Fade().GetBodyRun().from, 1.0f);
    EXPECT_FLOAT_EQ(mover->Fade().GetBodyRun().elapsed, 0.5f);
    // A longer one restarts it.
    mover->Fade().SetAlphaFade(0.5f, 0.0f, 3.0f, 0);
    // 3.0 seconds is longer than the 1.5 left, so the new request replaces the run, with its own
    // start alpha and no time elapsed.
    EXPECT_FLOAT_EQ(mover->Fade().GetBodyRun().from, 0.5f);
    EXPECT_EQ(mover->Fade().GetBodyRun().elapsed, 0.0f);
}

TEST_F(CharacterFadeTest, FadingToZeroHidesUnlessTheKeepByteIsSet)
{
    for (const uint8_t keep : {0, 1})
    {
        SCOPED_TRACE(keep);
        mover->m_bKeepWhileFading = keep;
        // Both passes use the same mover and the first one ends hidden, so the mask is filled
        // again to make the second result its own.
        mover->SetVisibleBitmask(0xFFFFFFFFu);
        mover->Fade().SetAlphaFade(1.0f, 0.0f, 0.5f, 0);
        // The bit is set as soon as a fade to 0 is requested, before any frame has run; a fade
        // towards a visible alpha clears it again, as checked at the end.
        EXPECT_TRUE((mover->GetShaderFlags() & 8) != 0);
        Run(0.5f);
        EXPECT_EQ(mover->GetAlpha(), 0.0f);
        // The alpha reaches 0 in both passes, but the mask is emptied just in the pass with a keep
        // byte of 0.
        EXPECT_EQ(mover->GetVisibleBitmask() == 0, keep == 0);
    }
    // A fade towards a visible alpha shows the character again and lifts an alpha of exactly 0.
    mover->Fade().SetAlphaFade(0.0f, 1.0f, 1.0f, 0);
    // Showing a character at an alpha of exactly 0 needs the keep byte, as the next test checks;
    // the small lift to 0.01 puts the start above that limit.
    EXPECT_FLOAT_EQ(mover->GetAlpha(), 0.01f);
    EXPECT_NE(mover->GetVisibleBitmask(), 0u);
    EXPECT_EQ(mover->GetShaderFlags() & 8, 0u);
}

TEST_F(CharacterFadeTest, ShowingAtAlphaZeroNeedsTheKeepByteAndTheEquipmentAnimatesWhileShown)
{
    // Wearing something creates the equipment that the next line dereferences.
    Wear(2, 910000001);
    const CEquipItem& equip = *mover->GetEquip();
    struct Case
    {
        float alpha;
        uint8_t keep;
        bool shown;
    };
    for (const Case c : {Case{0.0f, 0, false}, Case{0.0f, 1, true}, Case{0.5f, 0, true}})
    {
        SCOPED_TRACE(testing::Message() << c.alpha << " keep " << int(c.keep));
        // Hides the mover first in each pass, so that being shown afterwards can come from the
        // SetVisiblePlayer(1) call alone and not from the pass before.
        mover->SetVisiblePlayer(0);
        EXPECT_FALSE(equip.GetAlwaysUpdateAnimations());
        mover->SetAlpha(c.alpha);
        mover->m_bKeepWhileFading = c.keep;
        mover->SetVisiblePlayer(1);
        // A refused request leaves the mover hidden and its equipment without forced animation;
        // the two change together in all three cases.
        EXPECT_EQ(mover->GetVisibleBitmask() != 0, c.shown);
        EXPECT_EQ(equip.GetAlwaysUpdateAnimations(), c.shown);
    }
}

TEST_F(CharacterFadeTest, HalfAlphaStillCastsShadowsAndAnItemFollowsTheBody)
{
    CItem& helmet = Wear(2, 910000001);
    struct Case
    {
        float alpha;
        bool shadows;
    };
    // The limit is inclusive: 0.5 casts and 0.49 does not. The case of 1.0 comes last to show that
    // shadows lost at 0.49 return.
    for (const Case c : {Case{0.5f, true}, Case{0.49f, false}, Case{1.0f, true}})
    {
        SCOPED_TRACE(c.alpha);
        mover->Fade().ApplyAlpha(c.alpha);
        EXPECT_EQ(mover->IsShadowEnabled(), c.shadows);
        EXPECT_EQ(helmet.GetEntity()->GetCastShadows(), c.shadows);
        EXPECT_FLOAT_EQ(helmet.GetEntity()->GetAlpha(), c.alpha);
    }
    // Blob shadows by the option: the items then cast none.
    SystemOption::GetInstance().SetShadowExpression(2);
    // The alpha is applied again because the shadows are set along with it. Even at full alpha the
    // real shadows stay off now, for the body and for the helmet.
    mover->Fade().ApplyAlpha(1.0f);
    EXPECT_FALSE(mover->IsShadowEnabled());
    EXPECT_TRUE(mover->IsBlobShadowEnabled());
    EXPECT_FALSE(helmet.GetEntity()->GetCastShadows());
}

TEST_F(CharacterFadeTest, SurfacesBlendWhileSeeThroughAndGetTheirOwnTransparencyBack)
{
    const VDynamicMesh& mesh = *mover->GetMesh();
    // Any see-through alpha puts both surfaces on blending whatever their own type; 1.0 then
    // restores 0 for the skin and 1 for the hair.
    mover->Fade().ApplyAlpha(0.7f);
    EXPECT_EQ(mesh.GetSurface(0).transparency, VDynamicMesh::kTransparencyAlphaBlend);
    EXPECT_EQ(mesh.GetSurface(1).transparency, VDynamicMesh::kTransparencyAlphaBlend);
    mover->Fade().ApplyAlpha(1.0f);
    EXPECT_EQ(mesh.GetSurface(0).transparency, 0);
    EXPECT_EQ(mesh.GetSurface(1).transparency, 1);
    // Alphas outside 0 to 1 are clamped.
    mover->Fade().ApplyAlpha(3.0f);
    EXPECT_FLOAT_EQ(mover->GetAlpha(), 1.0f);
}

TEST_F(CharacterFadeTest, AWeaponFadesByItsPartsAndStopsWithoutAWeapon)
{
    // Kind 8 starts both weapon parts. Nothing is worn yet, so the request is accepted but the
    // first update finds no weapon and stops it.
    mover->Fade().SetAlphaFade(1.0f, 0.0f, 1.0f, 8);
    EXPECT_TRUE(mover->Fade().IsWeaponMainFading() && mover->Fade().IsWeaponSubFading());
    mover->Fade().UpdateAlphaFade(0.1f);
    EXPECT_FALSE(mover->Fade().IsWeaponFading());

    CItem& sword = Wear(0, 910000002);
    // Kind 6 fades the main part alone. The sword in slot 0 follows it, from 1.0 over 0.5 at half
    // a second down to 0.
    mover->Fade().SetAlphaFade(1.0f, 0.0f, 1.0f, 6);
    EXPECT_TRUE(mover->Fade().IsWeaponMainFading());
    EXPECT_FALSE(mover->Fade().IsWeaponSubFading());
    Run(0.5f);
    EXPECT_NEAR(sword.GetEntity()->GetAlpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(mover->Fade().IsWeaponAlphaVisible());
    Run(0.5f);
    EXPECT_EQ(sword.GetEntity()->GetAlpha(), 0.0f);
    EXPECT_FALSE(mover->Fade().IsWeaponAlphaVisible());
    EXPECT_FALSE(mover->Fade().IsWeaponMainFading());
    // The body was not touched.
    EXPECT_FLOAT_EQ(mover->GetAlpha(), 1.0f);
}

TEST_F(CharacterFadeTest, AnInvisibleMeshIgnoresFadesAndKindTwoWaitsForItsOwnKind)
{
    mover->SetInvisibleMesh(true);
    // The request is ignored, not put off: no run exists afterwards that could start once the mesh
    // is visible again.
    mover->Fade().SetAlphaFade(1.0f, 0.0f, 1.0f, 0);
    EXPECT_FALSE(mover->Fade().IsBodyFadeRunning());
    mover->SetInvisibleMesh(false);
    mover->Fade().SetAlphaFade(1.0f, 0.5f, 1.0f, 4);
    // A body fade of kind 4 is running, so this one of kind 2 is turned away although its target
    // differs, and the target stays 0.5.
    mover->Fade().SetAlphaFade(1.0f, 0.3f, 1.0f, 2);
    EXPECT_FLOAT_EQ(mover->Fade().GetBodyRun().to, 0.5f);
}

TEST_F(CharacterFadeTest, InvisibilityFadesSwitchesCollisionAndEndsOnItsTime)
{
    // Switches invisibility on with flags 3, end mode 0 and 500 milliseconds. The status, the
    // collision and the fade to 0 change at once, without waiting for a frame.
    mover->Fade().SetInvisible(1, 3, 0, 500);
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_INVISIBLE));
    EXPECT_FALSE(mover->IsCollisionEnabled());
    EXPECT_FLOAT_EQ(mover->Fade().GetBodyRun().to, 0.0f);
    EXPECT_FLOAT_EQ(mover->Fade().GetInvisibleTime(), 0.5f);
    EXPECT_EQ(mover->Fade().GetInvisibleFlags(), 3);
    mover->Fade().UpdateInvisibility(0.3f);
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_INVISIBLE));
    // 0.2 seconds were left, so this step passes the end. It undoes the whole state in one go:
    // status, collision and flags, plus a short fade of 0.1 seconds back to full alpha.
    mover->Fade().UpdateInvisibility(0.3f);
    EXPECT_FALSE(mover->IsStatus(OBJ_STATUS_INVISIBLE));
    EXPECT_TRUE(mover->IsCollisionEnabled());
    EXPECT_FLOAT_EQ(mover->Fade().GetBodyRun().to, 1.0f);
    EXPECT_FLOAT_EQ(mover->Fade().GetBodyRun().duration, 0.1f);
    EXPECT_EQ(mover->Fade().GetInvisibleFlags(), 0);
}

// Needs an object manager, since being the local player comes from how the character was created
// and not from a setting on the mover.
TEST(LocalPlayerFadeTest, TheLocalPlayerSeesItselfHalfTransparentInEndModeFour)
{
    CObjectMng objects;
    objects.CreateStandAlonePlayer(hkvVec3(), "me");
    CPlayer* player = objects.GetMyPlayer();
    ASSERT_NE(player, nullptr);
    player->Fade().SetInvisible(1, 0, 4, 0);
    EXPECT_FLOAT_EQ(player->Fade().GetBodyRun().to, 0.5f);
    objects.DestroyMyPlayer();
    // The same call on a mover that is not the local player fades all the way to 0, so the half
    // alpha depends on who is hidden and not on the end mode alone.
    CMoverEx other;
    other.Fade().SetInvisible(1, 0, 4, 0);
    EXPECT_FLOAT_EQ(other.Fade().GetBodyRun().to, 0.0f);
}
} // namespace
