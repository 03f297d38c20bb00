// What the option model does for the option dialogs' pages: each kind names one option object, which a page
// compares, copies back and saves; the key page's item groups follow the configuration's feature switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/IOptionDialogView.h"
#include "tests/Support/TempDir.h"

namespace
{
// These tests work on the shared COptionManager, so whatever they change in it outlives them and
// has to be restored. Only the CGeneral instance and the folder it points at belong to the test.
class OptionPagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // From here on the option files are looked up below the temporary folder, so saving does
        // not touch real settings.
        GeneralTesting::UseInstance(&general);
        savedSound = options.GetSoundOption();
        savedChat = options.GetChatOption();
        root.Write("UserData/GameCommonOption.ini", "[Option Info]\r\nOPTFile Version=212\r\n");
    }
    void TearDown() override
    {
        options.GetSoundOption() = savedSound;
        options.GetChatOption() = savedChat;
        // The view registered by a test is a local object that is gone by now; the shared manager
        // must not keep its address.
        options.SetOptionDialogView(nullptr);
        GeneralTesting::UseInstance(nullptr);
        // Rebuilt only after the test's CGeneral is taken out, so the shared table no longer
        // reflects the feature switches a test has set.
        options.BuildOptionItemTable();
    }

    // Declared before the CGeneral because that is constructed from the folder's path.
    Testing::TempDir root;
    CGeneral general{root.Path()};
    COptionManager& options = COptionManager::GetInstance();
    CSoundOption savedSound;
    CChattingOption savedChat;
};

TEST_F(OptionPagesTest, EachKindComparesAndCopiesOnlyAnObjectOfItsOwnClass)
{
    CSoundOption quieter = options.GetSoundOption();
    // Five steps more than the stored volume are enough to make the two sound objects differ.
    quieter.SetVolume(CSoundOption::kVoice, options.GetSoundOption().GetVolume(CSoundOption::kVoice) + 5);
    const CChattingOption chat = options.GetChatOption();
    const struct
    {
        const char* name;
        int32_t kind;
        // The base pointer lets a case pass an object of the wrong class. Such a pair counts as
        // unchanged, as do a missing object and an unknown kind.
        const COptionBase* other;
        bool changed;
    } cases[] = {
        {"the sound kind against other values", COptionManager::kSoundKind, &quieter, true},
        {"the chat kind against its own values", COptionManager::kChatKind, &chat, false},
        {"the game kind against a sound object", COptionManager::kGameKind, &quieter, false},
        {"no object", COptionManager::kSoundKind, nullptr, false},
        {"a kind outside 1 to 6", 7, &quieter, false},
        {"kind 0", 0, &quieter, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(options.IsOptionChanged(c.kind, c.other), c.changed);
    }

    const CGameOption game = options.GetGameOption();
    // A copy across classes must leave the target as it was, which is compared as a whole object
    // below.
    options.CopyOption(COptionManager::kGameKind, &quieter);
    EXPECT_EQ(options.GetGameOption(), game) << "a sound object is no game option";
    options.CopyOption(9, &quieter);
    options.CopyOption(COptionManager::kSoundKind, nullptr);
    // Still different after a copy with an unknown kind and one without an object, so the next
    // copy is the one that takes effect.
    EXPECT_NE(options.GetSoundOption(), quieter);
    options.CopyOption(COptionManager::kSoundKind, &quieter);
    EXPECT_EQ(options.GetSoundOption(), quieter);
}

TEST_F(OptionPagesTest, ACopiedChatOptionKeepsWhereTheChatWindowStands)
{
    CChattingOption edited = options.GetChatOption();
    edited.SetFontSizeLevel(2);
    // This position must not arrive: the copy takes the font size from the edited object but keeps
    // the stored (0, 580) instead of (10, 20).
    edited.SetWindowPosition(10.0f, 20.0f);
    options.GetChatOption().SetWindowPosition(0.0f, 580.0f);
    options.CopyOption(6, &edited);
    EXPECT_EQ(options.GetChatOption().GetFontSizeLevel(), 2) << "the chat values are copied";
    EXPECT_EQ(options.GetChatOption().GetWindowX(), 0.0f);
    EXPECT_EQ(options.GetChatOption().GetWindowY(), 580.0f);
}

TEST_F(OptionPagesTest, SavingAKindWritesOnlyItsObject)
{
    options.GetSoundOption().SetVolume(CSoundOption::kEffect, 42);
    options.SaveOption(COptionManager::kSoundKind);
    // Kind 0 names no object, so this call must add nothing to the file. The missing control
    // section is checked as the sign that other objects were not written.
    options.SaveOption(0);
    const std::string file = root.Read("UserData/GameCommonOption.ini");
    EXPECT_NE(file.find("EFF SOUND VOL=42"), std::string::npos) << file;
    EXPECT_EQ(file.find("[Control Option]"), std::string::npos) << file;
}

TEST_F(OptionPagesTest, TheKeyPageItemsFollowTheFeatureSwitches)
{
    const auto enabled = [&](int32_t group, int32_t id)
    {
        for (const auto& item : options.GetOptionItemGroup(group))
            if (item.id == id) return item.enabled;
        // A missing item is reported as a failure, since a plain false would let the EXPECT_FALSE
        // checks pass for an id that does not exist.
        ADD_FAILURE() << "no item " << id << " in group " << group;
        return false;
    };
    general.m_abyFeatureSwitch[0] = 0;
    general.m_abyFeatureSwitch[1] = 1;
    options.BuildOptionItemTable();
    // One expected size for each group, by index. Group 6 is one past the last and yields an empty
    // list.
    const size_t sizes[] = {13, 15, 6, 6, 19, 16};
    for (int32_t group = 0; group < COptionManager::kOptionItemGroupCount; ++group)
        EXPECT_EQ(options.GetOptionItemGroup(group).size(), sizes[group]) << "group " << group;
    EXPECT_TRUE(options.GetOptionItemGroup(6).empty());
    EXPECT_FALSE(enabled(0, 10));
    EXPECT_FALSE(enabled(2, 29));
    EXPECT_FALSE(enabled(2, 32));
    EXPECT_TRUE(enabled(4, 50));
    // Item 51 follows switch 0: it is off here and on after the switch is set and the table is
    // built again. Changing the switch alone is not enough, which is why BuildOptionItemTable is
    // called each time.
    EXPECT_FALSE(enabled(4, 51));
    EXPECT_FALSE(enabled(5, 74));
    EXPECT_TRUE(enabled(5, 68));

    general.m_abyFeatureSwitch[0] = 1;
    options.BuildOptionItemTable();
    EXPECT_EQ(options.GetOptionItemGroup(2).size(), 6u) << "built again, not added to";
    EXPECT_TRUE(enabled(2, 33));
    EXPECT_TRUE(enabled(4, 51));

    options.SetOptionItemEnabled(4, 54, false);
    // An unknown id and, in the next line, an unknown group are ignored. The last call asks for
    // true, so item 54 staying off shows that it did not reach group 4.
    options.SetOptionItemEnabled(4, 99, false);
    options.SetOptionItemEnabled(8, 54, true);
    EXPECT_FALSE(enabled(4, 54));
    EXPECT_TRUE(enabled(4, 53));
}

TEST_F(OptionPagesTest, APageIsShownAgainThroughTheDialogsViewWithTheStoredGraphicOptions)
{
    struct View : IOptionDialogView
    {
        void RefreshPage(int32_t page, const CGraphicOption& stored) override
        {
            pages.push_back(page);
            graphic = &stored;
        }
        void OpenNoticeBox(uint16_t, uint16_t, uint16_t) override {}
        std::vector<int32_t> pages;
        const CGraphicOption* graphic = nullptr;
    } view;
    // No view is set yet, so this request goes nowhere; the single entry in the page list below
    // comes from the second request.
    options.RefreshOptionDialogPage(3);
    options.SetOptionDialogView(&view);
    options.RefreshOptionDialogPage(3);
    EXPECT_EQ(view.pages, std::vector<int32_t>{3});
    // Addresses are compared: the view is handed the stored object itself, not a copy.
    EXPECT_EQ(view.graphic, &options.GetGraphicOption());
}
} // namespace
