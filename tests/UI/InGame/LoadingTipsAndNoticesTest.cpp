// The loading tips and the notice pictures, from their tables: the first tb_Loading row of a key defines its group,
// an image name without a dot is a ".png", a group without images gives a tip and no image; a notice of kind 1 or
// 4 or with the picture "0" is never offered, a missing picture is skipped, and the pictures reach the panel once.
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/SystemHelp/CNoticePopupManager.h"
#include "Platform/Engine/VisFile.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Fills small tables, lets the two singleton managers build from them and checks what they hand
// out. Tips are read straight from CLoadingTipManager after Build. Notices go from the table and
// the picture folder through Init into their manager and reach the panel with ShowNoticePopups,
// where the fixture's call log shows what arrived. The order matters: strings, pictures and tables
// first, then Activate and PumpAndUpdate for a running panel, then Init. What the
// finishEntryNoticeStep callback returns decides whether a showing counts as the entry's, so the
// tests set it themselves.
tb_Loading_Img LoadingImage(uint16_t id, uint16_t group, const char16_t* name)
{
    tb_Loading_Img image{};
    image.id = id;
    image.imageGroup = group;
    image.imageName = name;
    return image;
}

// The title goes in as a string id in f3 and comes out as text, so uiStrings has to hold that id
// before uiText.Load runs.
tb_Notice Notice(uint32_t id, int8_t kind, uint32_t titleId, const char16_t* picture)
{
    tb_Notice notice{};
    notice.id = id;
    notice.kind = kind;
    notice.f3 = titleId;
    notice.imageName = picture;
    return notice;
}

// The managers and the UI environment are global, so what a test leaves in them would meet the
// next one.
class LoadingTipsAndNoticesTest : public Testing::InGamePanelFixture
{
protected:
    void TearDown() override
    {
        // The callback goes first: a test may have assigned a lambda that captures its locals by
        // reference, and those are gone by the time TearDown runs.
        GetUIEnvironment().finishEntryNoticeStep = nullptr;
        CLoadingTipManager::GetInstance().Release();
        CNoticePopupManager::GetInstance().Release();
        InGamePanelFixture::TearDown();
    }

    // One notice picture of kind 2 in a temporary data root, offered by the manager.
    void OfferOneNotice()
    {
        // The pictures lie beside the Data folder, not in it, yet Data is what gets registered
        // with Vision::File. Both have to share a parent for Init to find b.png.
        const std::filesystem::path folder =
            std::filesystem::path(noticeRoot.Path()) / "Assets" / "GUI" / "LocalizeImage" / "Notice";
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(DataFolder());
        std::ofstream(folder / "b.png") << "x";
        Vision::File.AddDataDirectory(DataFolder());
        tables.ReplaceTable("tb_Notice", std::vector<tb_Notice>{Notice(2, 2, 801, u"b.png")});
        uiStrings[801] = u"Event";
        uiText.Load();
        Activate();
        PumpAndUpdate();
        CNoticePopupManager::GetInstance().Init();
        ASSERT_TRUE(CNoticePopupManager::GetInstance().HasNotices());
    }
    std::string DataFolder() const { return (std::filesystem::path(noticeRoot.Path()) / "Data").string(); }

    const Testing::CharacterTables tables{{}};
    const Testing::TempDir noticeRoot;
};

TEST_F(LoadingTipsAndNoticesTest, TheLowerIdOfAKeyDefinesItsGroupAndANameWithoutADotIsAPng)
{
    // Key 77 has two rows: row 1 leads to tip group 10 and image group 20, row 2 to groups 11 and
    // 21, and row 2 is ignored. Key 78 leads to image group 99, which has no images.
    tables.ReplaceTable("tb_Loading", std::vector<tb_Loading>{{1, 10, 0, 77, 20}, {2, 11, 0, 77, 21}, {3, 12, 0, 78, 99}});
    tables.ReplaceTable("tb_Loading_String",
                        std::vector<tb_Loading_String>{{1, 10, 9001}, {2, 11, 9002}, {3, 12, 9003}, {4, 12, 9003},
                                                       {5, 12, 9003}});
    tables.ReplaceTable("tb_Loading_Img",
                        std::vector<tb_Loading_Img>{LoadingImage(1, 20, u"dusk"), LoadingImage(2, 21, u"dawn.jpg")});
    uiStrings[9001] = u"Rest at inns";
    uiStrings[9002] = u"Never shown";
    uiStrings[9003] = u"Three of a kind";
    uiText.Load();
    CLoadingTipManager& tips = CLoadingTipManager::GetInstance();
    tips.Build();
    std::u16string tip;
    std::string image;
    // Five draws give a tip from the ignored group 11 several chances to turn up.
    for (int32_t draw = 0; draw < 5; ++draw)
    {
        tips.PickTipFor(77, tip, image);
        EXPECT_EQ(tip, u"Rest at inns");
        EXPECT_EQ(image, "dusk.png");
    }
    tips.PickTipFor(78, tip, image);
    EXPECT_EQ(tip, u"Three of a kind");
    EXPECT_EQ(image, "") << "a group without images";
    // Key 5 has no row, so the tip left by the draw before must be emptied, not kept.
    tips.PickTipFor(5, tip, image);
    EXPECT_EQ(tip, u"");
    EXPECT_EQ(CLoadingTipManager::ImageFileName(u"dawn.jpg"), "dawn.jpg");
}

// Six rows, two survivors: row 1 falls by kind 1, row 3 by its missing file, row 4 by kind 4 and
// row 5 by the name "0", which leaves rows 2 and 6.
TEST_F(LoadingTipsAndNoticesTest, OnlyNoticesOfKindsTwoAndThreeWithAPresentPictureAreShownAndOnlyOnce)
{
    const Testing::TempDir data;
    const std::filesystem::path folder = std::filesystem::path(data.Path()) / "Assets" / "GUI" / "LocalizeImage" / "Notice";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(std::filesystem::path(data.Path()) / "Data");
    // A file named "0" is written too, so row 5 is refused for its name and not for want of a
    // file; missing.png is the one left out.
    for (const char* picture : {"a.png", "b.png", "c.png", "0"}) std::ofstream(folder / picture) << "x";
    Vision::File.AddDataDirectory((std::filesystem::path(data.Path()) / "Data").string());
    // Row 6 has the title id 0x10000 + 802 = 66338 and still shows "Sale": its low 16 bits, 802,
    // pick the string.
    tables.ReplaceTable("tb_Notice", std::vector<tb_Notice>{Notice(1, 1, 800, u"a.png"), Notice(2, 2, 801, u"b.png"),
                                                            Notice(3, 3, 802, u"missing.png"), Notice(4, 4, 800, u"c.png"),
                                                            Notice(5, 2, 800, u"0"), Notice(6, 3, 0x10000 + 802, u"c.png")});
    uiStrings[801] = u"Event";
    uiStrings[802] = u"Sale";
    uiText.Load();
    Activate();
    PumpAndUpdate();
    CNoticePopupManager& notices = CNoticePopupManager::GetInstance();
    notices.Init();
    // Taken out before the ASSERT lines, which leave the test on failure and would otherwise keep
    // the directory registered.
    Vision::File.RemoveDataDirectory((std::filesystem::path(data.Path()) / "Data").string());
    ASSERT_TRUE(notices.HasNotices());
    ASSERT_TRUE(notices.TakePendingPopups());
    EXPECT_FALSE(notices.TakePendingPopups()) << "entry shows them once";
    // The play scene waits on its notice step, as after an activation that took the pop-ups.
    GetUIEnvironment().finishEntryNoticeStep = [] { return true; };
    Vision::File.AddDataDirectory((std::filesystem::path(data.Path()) / "Data").string());
    notices.ShowNoticePopups(true, true);
    EXPECT_EQ(Calls("InGamePanel", "AddPopupNotice"),
              (std::vector<std::vector<std::string>>{{"Event", "LocalizeImage\\Notice\\b.png"},
                                                     {"Sale", "LocalizeImage\\Notice\\c.png"}}));
    EXPECT_TRUE(notices.IsVisible());
    EXPECT_TRUE(notices.IsShownOnEnter());
    Container()->CallExternal("onCloseInGameNoticePopup", {});
    EXPECT_FALSE(notices.IsVisible()) << "the player closed them";
    EXPECT_FALSE(notices.IsShownOnEnter());
    notices.ShowNoticePopups(true, true);
    // The log keeps growing over the test, so a size of 2 means the second showing added nothing.
    EXPECT_EQ(Calls("InGamePanel", "AddPopupNotice").size(), 2u) << "the pictures are not added twice";
    Vision::File.RemoveDataDirectory((std::filesystem::path(data.Path()) / "Data").string());
}

// The entry's showing ends the play scene's notice step, which lets the attendance check follow; a showing from
// the system menu, with no entry showing pending, leaves the scene's steps alone and is no entry showing.
TEST_F(LoadingTipsAndNoticesTest, TheEntrysShowingEndsThePlaySceneNoticeStepAndTheMenusDoesNot)
{
    OfferOneNotice();
    CNoticePopupManager& notices = CNoticePopupManager::GetInstance();
    const struct
    {
        const char* name;
        bool entryPending;
        bool shownOnEnter;
    } cases[] = {{"the system menu's showing", false, false}, {"the entry's showing", true, true}};
    for (const auto& c : cases)
    {
        notices.Release();
        notices.Init();
        int32_t stepsFinished = 0;
        // Returning true says that a waiting step was ended, false that none was waiting. The
        // counter belongs to this round, so the callback is good for this round alone.
        GetUIEnvironment().finishEntryNoticeStep = [&]
        {
            if (c.entryPending) ++stepsFinished;
            return c.entryPending;
        };
        notices.ShowNoticePopups(true, true);
        EXPECT_EQ(notices.IsShownOnEnter(), c.shownOnEnter) << c.name;
        EXPECT_EQ(stepsFinished, c.entryPending ? 1 : 0) << c.name;
        // Hide, then show again: had the second showing ended the step once more, the entry's
        // count would be 2.
        notices.ShowNoticePopups(false, true);
        notices.ShowNoticePopups(true, true);
        EXPECT_EQ(stepsFinished, c.entryPending ? 1 : 0) << c.name << ": the step ends with the first showing";
        notices.ShowNoticePopups(false, true);
    }
    Vision::File.RemoveDataDirectory(DataFolder());
}

// Escape closes the notice pop-ups: the entry's before the coupon input and the open windows, the menu's once no
// open window takes the key.
TEST_F(LoadingTipsAndNoticesTest, EscapeClosesTheNoticePopups)
{
    OfferOneNotice();
    CNoticePopupManager& notices = CNoticePopupManager::GetInstance();
    for (const bool entry : {true, false})
    {
        GetUIEnvironment().finishEntryNoticeStep = [entry] { return entry; };
        notices.Release();
        notices.Init();
        notices.ShowNoticePopups(true, true);
        ASSERT_TRUE(notices.IsVisible());
        // A baseline, since the log also holds the calls of the showing and of the round before.
        const size_t hidden = Calls("InGamePanel", "SetPopupNoticeVisible").size();
        EXPECT_TRUE(panel->HandleEscapeKey()) << (entry ? "entry" : "menu");
        EXPECT_FALSE(notices.IsVisible()) << (entry ? "entry" : "menu");
        EXPECT_FALSE(notices.IsShownOnEnter());
        const auto shown = Calls("InGamePanel", "SetPopupNoticeVisible");
        // A fatal check, because back() needs a list that is not empty.
        ASSERT_EQ(shown.size(), hidden + 1);
        EXPECT_EQ(shown.back(), std::vector<std::string>{"false"});
    }
    // Vision::File outlives the test, so the directory that OfferOneNotice added is taken out by
    // the test that called it.
    Vision::File.RemoveDataDirectory(DataFolder());
}
} // namespace
