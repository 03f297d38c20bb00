/*
 * Drives the shared message box through its whole life: opening from a table row or from given
 * texts, answering by click, key or expiry, and removal. The fixture supplies strings and popup
 * rows, a local player whose input the box locks, and a login panel whose movie records each
 * invocation. Tests open a box, answer it through the movie, the keyboard or Update, and then
 * compare the recorded calls, the answers collected by the callback and the modal state. A popup
 * id names the table row while a box id names the open box; many tests use one number for both.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/UI/UITestFixture.h"

namespace
{
using Testing::UITestFixture;

constexpr uint16_t kBoxTitle = 1, kBoxBody = 2, kBoxOk = 3, kBoxCancel = 4, kBoxTimedBody = 5;
// The button counts of these rows matter to the tests: kQuestion has two, kTimed and kListed one,
// kNotice none.
constexpr uint16_t kQuestion = 100, kTimed = 200, kNotice = 300, kListed = 3012;

class MessageBoxDialogTest : public UITestFixture
{
protected:
    void SetUp() override
    {
        UITestFixture::SetUp();
        uiStrings = {{kBoxTitle, u"Title"},
                     {kBoxBody, u"Hello {0} and {1} {2} {3}"},
                     {kBoxOk, u"OK"},
                     {kBoxCancel, u"CANCEL"},
                     {kBoxTimedBody, u"Wait {0}m {1}s"}};
        popups[kQuestion] = Row(kQuestion, 2, kBoxBody);
        popups[kNotice] = Row(kNotice, 0, kBoxBody);
        popups[kListed] = Row(kListed, 1, kBoxBody);
        uiText.Load();
        tb_UI_PopUp timed = Row(kTimed, 1, kBoxTimedBody);
        timed.timeFormat = 1;
        // 125 s is 2 x 60 + 5, shown as "2m 5s" by the template "Wait {0}m {1}s".
        timed.durationSeconds = 125;
        popups[kTimed] = timed;
        // The timed row was put into popups after the first load, so the texts are loaded again to
        // take it in.
        uiText.Load();

        Testing::MakeLocalPlayer(objects, 7);
        // The sound manager is global. Emptying it here lets a test demand exactly one event after
        // opening a box.
        VFmodManager::GlobalManager().RemoveAllEvents();

        panel = OpenLoginPanel();
        ASSERT_NE(panel, nullptr);
        box = GetMessageBox();
        // Drops whatever opening the panel has called, so that tests can compare the complete list
        // and not just its end.
        MovieOf(*panel)->ClearCallLog();
    }
    void TearDown() override
    {
        VFmodManager::GlobalManager().RemoveAllEvents();
        UITestFixture::TearDown();
    }

    // The button count decides which labels are set: 0 gives none, 1 gives OK, 2 gives OK and
    // CANCEL, and the third label stays 0. The casts are needed because each conditional yields an
    // int, which a braced list of uint16_t would refuse as narrowing.
    static tb_UI_PopUp Row(uint16_t id, uint8_t buttons, uint16_t body)
    {
        return Testing::PopUpRow(id, buttons, body, kBoxTitle,
                                 {static_cast<uint16_t>(buttons > 0 ? kBoxOk : 0),
                                  static_cast<uint16_t>(buttons > 1 ? kBoxCancel : 0), 0});
    }

    // The callback holds the vector by reference, so the vector has to live as long as the box may
    // still answer. The parameter hides the member of the same name, which lets a test collect the
    // answers of two boxes apart.
    MessageBoxCallback Answer(std::vector<int32_t>& answers)
    {
        return [&answers](int32_t button)
        {
            answers.push_back(button);
            return true;
        };
    }

    std::vector<ScaleformInvocation> Calls() const { return MovieOf(*panel)->InvocationsOn("LoginPanel"); }

    // Fires the engine's key-up callback directly; the box confirms on the release of Enter, so no
    // key-down is needed.
    void ReleaseKey(int32_t engineKey)
    {
        VInputKeyDataObject key(&VInputCallbacks::OnKeyUp, engineKey);
        VInputCallbacks::OnKeyUp.TriggerCallbacks(&key);
    }

    LoginPanel_cl* panel = nullptr;
    MessageBoxDialog_cl* box = nullptr;
    CObjectMng objects;
    // The lock belongs to the local player, not to the box, so this shows whether opening and
    // closing stay balanced.
    bool InputLocked() const { return !objects.GetMyPlayer()->InputLock().IsInputEnabled(); }
    std::vector<int32_t> answers;
};

TEST_F(MessageBoxDialogTest, PopupOpensModalWithTableTextsAndUpToFourArguments)
{
    box->OpenPopup(kQuestion, kQuestion, Answer(answers), u"a", u"b", u"c", u"d");

    EXPECT_EQ(Calls(), (std::vector<ScaleformInvocation>{
                           {"OpenMessageBox", {u"Title", u"Hello a and b c d", 100, u"OK", u"CANCEL", u"", 100}}}));
    EXPECT_EQ(QuillmarshDialogBase_cl::GetModalDialog(), box);
    EXPECT_TRUE(InputLocked());
    EXPECT_EQ(box->GetCurrentBoxId(), kQuestion);
    // Buttons count from zero, so with OK and CANCEL the last one is 1. A box without buttons has
    // -1.
    EXPECT_EQ(box->GetLastButton(), 1);
    EXPECT_TRUE(box->IsOpen(kQuestion));
    const auto& sounds = VFmodManager::GlobalManager().GetEvents();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->GetObjectKey(), "UI/in/System_Popup");
}

TEST_F(MessageBoxDialogTest, ANullArgumentEndsTheReplacement)
{
    // The third text is given but not used: replacement stops at the null, and {1} to {3} stay in
    // the body as written.
    box->OpenPopup(kQuestion, kQuestion, nullptr, u"a", nullptr, u"c");

    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].args[1], VScaleformValue(u"Hello a and {1} {2} {3}"));
}

TEST_F(MessageBoxDialogTest, ClickGivesTheButtonToTheCallbackOnceAndGivesTheInputBack)
{
    box->OpenPopup(kQuestion, kQuestion, Answer(answers));

    MovieOf(*panel)->CallExternal("onMessageBoxClick", {100, 1.0});
    // The second click names a box that is already gone. It must not reach the callback, which is
    // why just one answer is expected below.
    MovieOf(*panel)->CallExternal("onMessageBoxClick", {100, 1.0});

    EXPECT_EQ(answers, std::vector<int32_t>{1});
    EXPECT_EQ(Calls().back(), (ScaleformInvocation{"RemoveMessageBox", {100}}));
    EXPECT_EQ(QuillmarshDialogBase_cl::GetModalDialog(), nullptr);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(box->GetCurrentBoxId(), 0);
    EXPECT_FALSE(box->IsOpen(kQuestion));
}

TEST_F(MessageBoxDialogTest, EveryPanelMovieThatShowsTheBoxAnswersIt)
{
    // The game's panel movie is prepared while the login panel is up: both movies carry the box.
    Testing::ScriptedPanel_cl* game = AddPanel("GamePanel_cl", "game", "GamePanel");
    ASSERT_TRUE(game->LoadScaleformMovie());

    box->OpenPopup(kQuestion, kQuestion, Answer(answers));
    MovieOf(*panel)->CallExternal("onMessageBoxClick", {100, 1});
    // The current panel decides which movie shows the next box, so the second answer has to come
    // from the game's movie.
    SetCurrentPanel(game);
    box->OpenPopup(kQuestion, kQuestion, Answer(answers));
    MovieOf(*game)->CallExternal("onMessageBoxClick", {100, 0});
    EXPECT_EQ(answers, (std::vector<int32_t>{1, 0}));

    // A movie that goes takes only its own binding of the box's names.
    ASSERT_TRUE(panel->LoadScaleformMovie());
    // Loading and removing the login movie binds and unbinds the same external names the game's
    // movie uses. If removal dropped them by name alone, the click below would go unanswered.
    panel->RemoveScaleformMovie();
    box->OpenPopup(kQuestion, kQuestion, Answer(answers));
    MovieOf(*game)->CallExternal("onMessageBoxClick", {100, 1});
    EXPECT_EQ(answers, (std::vector<int32_t>{1, 0, 1}));
}

TEST_F(MessageBoxDialogTest, EnterConfirmsAndTheCloseKeyAnswersTheLastButton)
{
    const struct
    {
        const char* name;
        uint16_t popup;
        bool enter;
        int32_t expected;
    } kCases[] = {{"enter", kQuestion, true, 0},
                  {"close key, two buttons", kQuestion, false, 1},
                  {"close key, no buttons", kNotice, false, -1}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one vector, so an answer left from the previous case would spoil the
        // comparison.
        answers.clear();
        box->OpenPopup(c.popup, c.popup, Answer(answers));
        if (c.enter)
            ReleaseKey(13);
        else
            EXPECT_TRUE(box->OnEscapeEvent());
        EXPECT_EQ(answers, std::vector<int32_t>{c.expected});
        EXPECT_EQ(QuillmarshDialogBase_cl::GetModalDialog(), nullptr);
    }
    EXPECT_FALSE(box->OnEscapeEvent()) << "no box is up";
}

TEST_F(MessageBoxDialogTest, ANewerBoxTakesTheOldOneDownAndDropsItsCallback)
{
    std::vector<int32_t> older;
    box->OpenPopup(kQuestion, 1, Answer(older));
    // Both boxes come from the same row, so the box ids 1 and 2 are all that tells them apart.
    // Opening the second discards the first callback without calling it.
    box->OpenPopup(kQuestion, 2, Answer(answers));
    // Confirming gives button 0, the same as Enter.
    box->AnswerCurrent(true);

    EXPECT_TRUE(older.empty());
    EXPECT_EQ(answers, std::vector<int32_t>{0});
    EXPECT_FALSE(box->IsOpen(1));
}

TEST_F(MessageBoxDialogTest, ABoxOpenedFromAnAnswerStaysUpAndModal)
{
    // The new box opens while box 1 is still being answered. If the closing of box 1 released the
    // modal dialog and the input after the callback had run, box 2 would be left on screen without
    // either.
    box->OpenPopup(kQuestion, 1,
                   [this](int32_t)
                   {
                       box->OpenPopup(kNotice, 2, Answer(answers));
                       return true;
                   });

    MovieOf(*panel)->CallExternal("onMessageBoxClick", {1, 0});

    EXPECT_EQ(box->GetCurrentBoxId(), 2);
    EXPECT_TRUE(box->IsOpen(2));
    EXPECT_EQ(QuillmarshDialogBase_cl::GetModalDialog(), box);
    EXPECT_TRUE(InputLocked());
}

TEST_F(MessageBoxDialogTest, MissingRowOpensNothing)
{
    box->OpenPopup(999, 999, Answer(answers));

    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(QuillmarshDialogBase_cl::GetModalDialog(), nullptr);
    // The timed variant reports the absent row through its return value; OpenPopup shows it by
    // sending nothing and leaving no modal dialog.
    EXPECT_FALSE(box->OpenTimedPopup(999, nullptr, nullptr, nullptr, 0, 0.0f, 0));
}

TEST_F(MessageBoxDialogTest, LockedBoxKeepsEveryLaterBoxOutUntilCleared)
{
    // The last field, 1, locks the box. OpenPopup is then ignored until ClearAll lifts the lock,
    // so box 7 is still current after the next line.
    box->OpenMessageBox({u"Error", u"Bye", 7, nullptr, u"OK", u"", u"", 1});
    box->OpenPopup(kQuestion, kQuestion, Answer(answers));
    EXPECT_EQ(box->GetCurrentBoxId(), 7);

    box->ClearAll();
    box->OpenPopup(kQuestion, kQuestion, Answer(answers));
    EXPECT_EQ(box->GetCurrentBoxId(), kQuestion);
}

TEST_F(MessageBoxDialogTest, TimedBoxShowsMinutesAndSecondsAndRefreshesOnlyWhenTheyChange)
{
    // The 1 after the two null texts is the button the box answers with when its time runs out.
    ASSERT_TRUE(box->OpenTimedPopup(kTimed, Answer(answers), nullptr, nullptr, 1, 0.0f, 0));
    EXPECT_EQ(Calls().back().args[1], VScaleformValue(u"Wait 2m 5s"));

    // 125 - 0.5 = 124.5 s shows as 2m 4s and sends an update. The next 0.2 s leaves 124.3, which
    // gives the same text, so nothing is sent.
    box->Update(0.5f);
    box->Update(0.2f);
    // Copied before the long step, because expiry adds a RemoveMessageBox call to the list. At
    // this point it holds the opening and a single update.
    const auto afterTicks = Calls();
    box->Update(200.0f);

    ASSERT_GE(afterTicks.size(), 2u);
    EXPECT_EQ(afterTicks.back(), (ScaleformInvocation{"UpdateMessageBox", {200, u"Wait 2m 4s"}}));
    EXPECT_EQ(afterTicks.size(), 2u) << "124.3 s still shows 4 s";
    EXPECT_EQ(answers, std::vector<int32_t>{1}) << "expiry answers with its button";
    EXPECT_EQ(Calls().back(), (ScaleformInvocation{"RemoveMessageBox", {200}}));
    EXPECT_EQ(box->FindTimedEntry(kTimed), nullptr);
}

TEST_F(MessageBoxDialogTest, ClickingATimedBoxStopsItsCountdownFirst)
{
    box->OpenTimedPopup(
        kTimed,
        [this](int32_t button)
        {
            answers.push_back(button);
            // Checked inside the callback, since the order is the point: the entry has to be gone
            // before the answer is given, or a callback that opens the same popup again would meet
            // the old countdown.
            EXPECT_EQ(box->FindTimedEntry(kTimed), nullptr);
            return true;
        },
        nullptr, nullptr, 1, 0.0f, 0);

    MovieOf(*panel)->CallExternal("onMessageBoxClick", {200, 0});
    // 500 s is far past the 125 s of the box. A countdown still running would add a second answer,
    // 1, to the list.
    box->Update(500.0f);

    EXPECT_EQ(answers, std::vector<int32_t>{0});
}

TEST_F(MessageBoxDialogTest, AReplacedTimedBoxKeepsCountingAndStillAnswersOnExpiry)
{
    // The movie knows only the boxes it shows.
    std::set<int32_t> shown;
    // The scripted clip keeps a set of the ids it shows and returns false when asked to remove one
    // it doesn't have.
    MovieOf(*panel)
        ->Script()
        .Define("LoginPanel", "OpenMessageBox")
        .Does(
            [&shown](const auto&, const auto& args, auto&)
            {
                shown.insert(args[2].GetInt());
                return true;
            });
    MovieOf(*panel)
        ->Script()
        .Define("LoginPanel", "RemoveMessageBox")
        .Does([&shown](const auto&, const auto& args, auto&) { return shown.erase(args[0].GetInt()) > 0; });
    box->OpenTimedPopup(kTimed, Answer(answers), nullptr, nullptr, 1, 0.0f, 0);
    // Replaces the timed box on screen but leaves its entry counting, so the clip no longer knows
    // id 200 when the time is up.
    box->OpenPopup(kQuestion, kQuestion, nullptr);
    Testing::LogCapture& log = CaptureLog();

    // Passes the 125 s. The callback gets its expiry button, and the removal that then fails is
    // logged without touching the newer box.
    box->Update(130.0f);

    EXPECT_EQ(answers, std::vector<int32_t>{1});
    EXPECT_TRUE(log.Contains("MessageBox (200) is not exist."));
    EXPECT_EQ(box->GetCurrentBoxId(), kQuestion) << "the newer box stays";
}

TEST_F(MessageBoxDialogTest, TimedBoxesAreKeptByTheirWholeId)
{
    // 65537 is 65536 + 1, so an id cut to 16 bits would also be 1, and the second box would
    // overwrite the first one's entry and its duration of 10.
    box->OpenTimedMessageBox(u"T", u"{0}", 65537, nullptr, 10, u"OK", u"", u"", 0, 0, 0.0f);
    box->OpenTimedMessageBox(u"T", u"{0}", 1, nullptr, 20, u"OK", u"", u"", 0, 0, 0.0f);

    ASSERT_NE(box->FindTimedEntry(65537), nullptr);
    ASSERT_NE(box->FindTimedEntry(1), nullptr);
    EXPECT_EQ(box->FindTimedEntry(65537)->duration, 10.0f);
    EXPECT_EQ(box->FindTimedEntry(1)->duration, 20.0f);
}

TEST_F(MessageBoxDialogTest, TimedPopupTakesItsDurationFromTheTimeTableWhenTheRowHasNone)
{
    // A duration of 0 sends the lookup to timeId. With no tb_Time row for id 9 there is no
    // duration at all, so the popup is refused.
    popups[kTimed].durationSeconds = 0;
    popups[kTimed].timeId = 9;
    uiText.Load();
    EXPECT_FALSE(box->OpenTimedPopup(kTimed, nullptr, nullptr, nullptr, 0, 0.0f, 0)) << "no tb_Time row";

    tb_Time time{};
    time.id = 9;
    time.seconds = 61.0f;
    const Testing::CharacterTables tables({.times = {time}});
    uiText.Load();
    ASSERT_TRUE(box->OpenTimedPopup(kTimed, nullptr, u"x", nullptr, 0, 0.0f, 0));
    EXPECT_EQ(box->FindTimedEntry(kTimed)->duration, 61.0f);
    // The first text fills {0}, and the remaining {1} is renumbered to {0} so that the countdown
    // can put its values in from the start.
    EXPECT_EQ(box->FindTimedEntry(kTimed)->templateText, u"Wait xm {0}s") << "the rest renumbered from {0}";
}

TEST_F(MessageBoxDialogTest, ReservedPopupOpensOnTheNextFrame)
{
    // A reservation sends nothing to the movie. The next Update opens the box and uses the
    // reservation up, so it can't open twice.
    box->ReservePopup(kQuestion, Answer(answers), 0, nullptr, 0);
    EXPECT_TRUE(Calls().empty());

    box->Update(0.016f);

    EXPECT_EQ(box->GetCurrentBoxId(), kQuestion);
    EXPECT_FALSE(box->HasReservation());
    box->AnswerCurrent(true);
    EXPECT_EQ(answers, std::vector<int32_t>{0});
}

TEST_F(MessageBoxDialogTest, ListedPopupsAreTheOnlyOnesThatCount)
{
    box->OpenPopup(kQuestion, kQuestion, nullptr);
    // An open box isn't enough: kQuestion doesn't count, while kListed does once it takes over.
    EXPECT_FALSE(box->IsListedPopupOpen());
    box->OpenPopup(kListed, kListed, nullptr);
    EXPECT_TRUE(box->IsListedPopupOpen());
}

TEST_F(MessageBoxDialogTest, BoxIdZeroOpensButIsNeverRemovedByItsId)
{
    box->OpenMessageBox({u"T", u"zero", 0, nullptr, u"OK", u"", u"", 0});
    // Zero works as an id for opening, but removal by id ignores it, so the box stays up and
    // modal.
    box->RemoveMessageBox(0);

    EXPECT_TRUE(box->IsOpen(0));
    EXPECT_EQ(QuillmarshDialogBase_cl::GetModalDialog(), box);
}

TEST_F(MessageBoxDialogTest, RemovingWithoutAMovieLogsAndKeepsTheEntry)
{
    box->OpenPopup(kQuestion, kQuestion, nullptr);
    // Takes the movie's clip away from under the open box. The removal can't be carried out, so
    // the box logs it and keeps its entry instead of forgetting a box that was not taken down.
    panel->ReleaseDictionary();
    Testing::LogCapture& log = CaptureLog();

    box->RemoveMessageBox(kQuestion);

    EXPECT_TRUE(log.Contains("MessageBox (100) is not exist."));
    EXPECT_TRUE(box->IsOpen(kQuestion));
}
} // namespace
