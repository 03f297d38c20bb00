// The shadow type as the option manager hands it to the characters of the world: applied, each character of
// the object manager is switched between its own shadow and the plug-in's shadow expression; stored only, or
// with a value of neither kind, the characters stay as they are. An applied change of the graphic options
// shows the dialog's graphic page again. An applied object visibility gives each character the plug-in's
// visibility distance.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/IOptionDialogView.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr uint32_t kShadowMonsterTable = 160;
constexpr uint32_t kShadowNpcTable = 161;

// The world holds one character of each of four kinds, so a walk that leaves out one kind fails.
// The option manager is the fixture's own and its stored options go with it; the plug-in is a
// shared instance, whose recorded calls are cleared after each test.
class OptionShadowWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        me = objects.CreateStandAlonePlayer(hkvVec3(), "me");
        other = objects.CreatePlayer(hkvVec3(100.0f, 0.0f, 0.0f), "other", 1, 6, false, 0).GetPtr();
        // The table ids of the monster and the NPC have to be those of the rows written in tables.
        monster = objects.CreateMonster(hkvVec3(), 7, kShadowMonsterTable, "", "");
        npc = objects.CreateNpc(hkvVec3(), 8, kShadowNpcTable, "");
        ASSERT_TRUE(me && other && monster && npc);
    }
    void TearDown() override
    {
        // The characters are removed first and the engine frees the removed entities after that.
        // The recorded calls are cleared last, so that calls made during the removal would go with
        // them.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        plugIn.ClearRecordedCalls();
    }
    std::vector<CMover*> Characters() const { return {me, other, monster, npc}; }

    // Declared before objects, so that the rows exist before the characters and, as members are
    // destroyed in reverse order, are still there when the object manager goes.
    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(kShadowMonsterTable)}, .npcs = {Testing::NpcRow(kShadowNpcTable)}}};
    CObjectMng objects;
    COptionManager options;
    SystemOption& plugIn = SystemOption::GetInstance();
    CMyPlayer* me = nullptr;
    CPlayer* other = nullptr;
    CMonster* monster = nullptr;
    CNpc* npc = nullptr;
};

TEST_F(OptionShadowWalkTest, AnAppliedShadowTypeSwitchesEveryCharacterOfTheWorld)
{
    struct Case
    {
        int32_t type;
        bool ownShadow;
        bool inExpression;
    };
    // Type 0 leaves the shadow to the plug-in's expression, type 1 to the character itself, and
    // one of the two is on at a time. Going back to 0 checks that the character's own shadow is
    // switched off again.
    const Case cases[] = {{0, false, true}, {1, true, false}, {0, false, true}};
    for (const Case& c : cases)
    {
        options.SetShadowType(c.type, true);
        EXPECT_EQ(plugIn.GetShadowExpression(), c.type);
        for (CMover* mover : Characters())
        {
            // With type 1 CastsShadow is expected to be false, which alone would not show that the
            // character was reached; named has to be true as well.
            bool named = false;
            EXPECT_EQ(plugIn.CastsShadow(mover, &named), c.inExpression) << "type " << c.type;
            EXPECT_TRUE(named) << "type " << c.type;
            EXPECT_EQ(mover->IsShadowEnabled(), c.ownShadow) << "type " << c.type;
        }
    }
}

TEST_F(OptionShadowWalkTest, AStoredOrUnknownShadowTypeLeavesTheCharactersAsTheyAre)
{
    options.SetShadowType(0, true);
    options.SetShadowType(1, false);
    EXPECT_EQ(options.GetGraphicOption().m_iShadowType, 1) << "stored";
    EXPECT_EQ(plugIn.GetShadowExpression(), 0) << "not handed on";
    // Type 2 still reaches the plug-in, but the characters are not switched. They keep the state
    // of the applied type 0, which also shows that the merely stored 1 did not touch them.
    options.SetShadowType(2, true);
    EXPECT_EQ(plugIn.GetShadowExpression(), 2);
    for (CMover* mover : Characters())
    {
        EXPECT_TRUE(plugIn.CastsShadow(mover));
        EXPECT_FALSE(mover->IsShadowEnabled());
    }
}

TEST_F(OptionShadowWalkTest, AnAppliedObjectVisibilityGivesEveryCharacterTheVisibilityDistance)
{
    const float before = plugIn.GetObjectVisibilityValue();
    // The distance is set before the option is applied, because the characters take the value the
    // plug-in holds at that moment.
    plugIn.SetObjectVisibilityValue(1234.0f);
    options.SetObjectVisibility(1, true);
    EXPECT_EQ(plugIn.GetObjectVisibility(), 1);
    for (CMover* mover : Characters())
        EXPECT_FLOAT_EQ(mover->GetFarClipDistance(), 1234.0f);

    // A second distance makes an unwanted walk visible: the characters would then show 800 instead
    // of 1234.
    plugIn.SetObjectVisibilityValue(800.0f);
    options.SetObjectVisibility(0, false);
    EXPECT_EQ(options.GetGraphicOption().m_iObjectVisibilityQuality, 0) << "stored";
    EXPECT_EQ(plugIn.GetObjectVisibility(), 1) << "not handed on";
    for (CMover* mover : Characters())
        EXPECT_FLOAT_EQ(mover->GetFarClipDistance(), 1234.0f) << "stored only: the characters keep theirs";
    // The plug-in instance outlives the test, so its earlier distance is put back.
    plugIn.SetObjectVisibilityValue(before);
}

TEST_F(OptionShadowWalkTest, AChangedShadowTypeOfTheDialogReachesTheCharactersAndShowsTheGraphicPageAgain)
{
    struct View : IOptionDialogView
    {
        void RefreshPage(int32_t page, const CGraphicOption& stored) override
        {
            pages.push_back(page);
            shadowType = stored.m_iShadowType;
        }
        void OpenNoticeBox(uint16_t, uint16_t, uint16_t) override {}
        std::vector<int32_t> pages;
        // The test never stores -1, so it would show a view that was not refreshed.
        int32_t shadowType = -1;
    } view;
    options.SetOptionDialogView(&view);
    options.GetGraphicOption().SetPreset(1);
    // The edit is made on a copy, so the stored options still differ from it when it is handed in.
    // The type moves between 0 and 1, the two values that switch the characters: a preset with 0
    // gives 1, another value gives 0.
    CGraphicOption edited = options.GetGraphicOption();
    edited.m_iShadowType = edited.m_iShadowType == 0 ? 1 : 0;
    options.ApplyChangedGraphicOptions(edited);
    EXPECT_EQ(view.pages, std::vector<int32_t>{3}) << "shown once, after the values went out";
    // The view read the new type from the stored options, so they were updated before the page was
    // shown.
    EXPECT_EQ(view.shadowType, edited.m_iShadowType);
    for (CMover* mover : Characters())
        EXPECT_EQ(mover->IsShadowEnabled(), edited.m_iShadowType == 1);
    // The view is destroyed before the fixture's option manager, so it is taken out first.
    options.SetOptionDialogView(nullptr);
}
} // namespace
