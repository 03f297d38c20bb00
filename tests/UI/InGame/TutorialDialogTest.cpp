// The tutorial dialog over the shipped "tutorialsmallpopup" movie: the key prompts on the game container that
// light up as the bound keys are pressed, the small pop-up asked for before its movie was there, and the texts of
// the opened pop-up by the character's class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "Platform/Engine/VisInput.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The tests work on Dialog() without calling Open, because the key prompts live on the game
// container and the pop-up can be asked for before its movie has loaded.
class TutorialDialogTest : public Testing::DialogFixture<TutorialDialog_cl>
{
protected:
    void TearDown() override
    {
        // The prompts follow key callbacks that belong to the engine and outlive the test, so they
        // are hidden before the dialog goes away.
        if (TutorialDialog_cl* tutorial = Dialog()) tutorial->HideControlTutorial();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    std::vector<std::vector<std::string>> TutorialCalls(const std::string& function) const
    {
        std::vector<std::vector<std::string>> calls;
        // Without a loaded movie the result is empty rather than a failure, so an expected call
        // must be checked for and not assumed.
        if (const VScaleformMovieInstance* movie = Dialog()->GetMovieValue(TutorialDialog_cl::kRootClip).GetMovie())
            for (const auto& call : movie->InvocationsOn(TutorialDialog_cl::kRootClip))
                if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    // Program key codes lie kNoKey above the engine's own key numbers, so the offset is taken off
    // before the event is raised. The handlers have run by the time this returns.
    static void Key(VisCallback_cl& callback, int32_t programKey)
    {
        VInputKeyDataObject data(&callback, programKey - CKeyOption::kNoKey);
        callback.TriggerCallbacks(&data);
    }
    CObjectMng objects;
};

// Any change re-sends every prompt in action order 0, 1, 2, 3, 4, 5, 8, at their display places.
TEST_F(TutorialDialogTest, PressingTheUpKeyTellsAllSevenPromptsInActionOrder)
{
    TutorialDialog_cl* tutorial = Dialog();
    tutorial->ShowControlTutorial(0);
    // The code comes from the current options for action 0, so the test holds whatever key is
    // bound to it.
    const int32_t up = COptionManager::GetInstance().GetKeyOption().GetKeyCode(0);
    // Counted after the prompts open, so that calls made by the opening itself do not enter the
    // comparison.
    const size_t before = Calls("SetTutorialKeyMovement").size();
    Key(VInputCallbacks::OnKeyDown, up);
    const auto calls = Calls("SetTutorialKeyMovement");
    ASSERT_EQ(calls.size(), before + 7);
    // The first argument is the display place, not the action: actions 0, 1, 2, 3, 4, 5 and 8 sit
    // at places 3, 5, 4, 6, 1, 2 and 0. Only action 0 is pressed, so only place 3 is lit.
    EXPECT_EQ(std::vector<std::vector<std::string>>(calls.begin() + static_cast<long>(before), calls.end()),
              (std::vector<std::vector<std::string>>{{"3", "true"},
                                                     {"5", "false"},
                                                     {"4", "false"},
                                                     {"6", "false"},
                                                     {"1", "false"},
                                                     {"2", "false"},
                                                     {"0", "false"}}));
    Key(VInputCallbacks::OnKeyDown, up);
    EXPECT_EQ(Calls("SetTutorialKeyMovement").size(), before + 7) << "a repeat changes nothing";
    tutorial->HideControlTutorial();
    Key(VInputCallbacks::OnKeyUp, up);
    EXPECT_EQ(Calls("SetTutorialKeyMovement").size(), before + 7) << "without prompts nothing is followed";
}

TEST_F(TutorialDialogTest, AnUnknownTypeOpensThePromptsWithTheTypeAlone)
{
    Dialog()->ShowControlTutorial(7);
    // The call has one argument and no key texts, and the prompts still count as shown.
    EXPECT_EQ(LastCall("SetTutorialKeyOpen"), std::vector<std::string>{"7"});
    EXPECT_TRUE(Dialog()->IsControlTutorialShown());
}

TEST_F(TutorialDialogTest, APopupAskedForBeforeItsMovieShowsOnceItHasLoadedWithTheClassTexts)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 1, "Ria");
    // The class has to be set before the pop-up opens, because it selects the last two texts,
    // 25315 and 25316 for class 3.
    me.SetClassId(3);
    uiStrings = {{720, u"Tutorial"}, {25212, u"a"}, {25213, u"b"}, {25221, u"c"}, {25315, u"Mage one"},
                 {25316, u"Mage two"}, {901, u"Jump"}, {902, u"Press space"}};
    // These are eight names, 40010 to 40017. The movie takes nine or none, so leaving out 40018
    // suppresses the whole SetNameTutorial call.
    for (uint16_t id = 40010; id <= 40017; ++id)
        uiStrings[id] = u"name";
    uiText.Load();
    // The movie is not loaded yet, so the request is kept and carried out during the updates that
    // follow. The ids 901 and 902 reach the movie as their texts.
    Dialog()->ShowTutorialSmallPopup(2, 901, 902, nullptr);
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(Dialog()->IsOpen());
    EXPECT_EQ(TutorialCalls("SetTypeText").back(), (std::vector<std::string>{"2", "Jump", "Press space", "false"}));
    EXPECT_EQ(TutorialCalls("SetText").back(),
              (std::vector<std::string>{"Tutorial", "a", "b", "c", "Mage one", "Mage two"}));
    EXPECT_TRUE(TutorialCalls("SetNameTutorial").empty()) << "the ninth name text is missing";
    // While the pop-up is open it consumes Escape and hands it to the movie as one CheckNextHelp.
    // Once hidden it reports false, which leaves the key to others.
    EXPECT_TRUE(Dialog()->OnEscapeEvent());
    EXPECT_EQ(TutorialCalls("CheckNextHelp").size(), 1u);
    Dialog()->HideTutorialSmallPopup();
    EXPECT_FALSE(Dialog()->IsOpen());
    EXPECT_FALSE(Dialog()->OnEscapeEvent());
}

// The movie takes the nine name texts as it loads, also when no pop-up waited for it (the panel loaded it).
TEST_F(TutorialDialogTest, AMovieLoadedWithoutAWaitingPopupTakesTheNameTexts)
{
    std::vector<std::string> names;
    for (uint16_t id = 40010; id <= 40018; ++id)
    {
        // One character is enough for the number, since the nine ids give 0 to 8: 40013 becomes
        // "name3".
        uiStrings[id] = u"name" + std::u16string(1, static_cast<char16_t>(u'0' + (id - 40010)));
        names.push_back("name" + std::string(1, static_cast<char>('0' + (id - 40010))));
    }
    uiText.Load();
    // Loads the movie through the panel, without ShowTutorialSmallPopup, so no request is waiting
    // when it arrives.
    ASSERT_TRUE(panel->UILoad(TutorialDialog_cl::kDialogType));
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_FALSE(Dialog()->IsOpen());
    // Exactly one call is expected, with the names in the order of their ids, although the pop-up
    // itself stays closed.
    EXPECT_EQ(TutorialCalls("SetNameTutorial"), std::vector<std::vector<std::string>>{names});
}
} // namespace
