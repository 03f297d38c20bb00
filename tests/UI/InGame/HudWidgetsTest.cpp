// The small HUD widgets of the in-game panel: the panel's accessor by index, the boss banner and the combo
// counter, the defensive-weapon gauge and the gamepad button guide, each over its own movie, loaded with the
// panel or on demand with the last request replayed once the movie is there.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/System/ObjectPresentationHost.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/InGame/BossStringUI_cl.h"
#include "GameClient/UI/InGame/ComboUI_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/IHudSoundHost.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/InGame/DefensiveWeaponUI_cl.h"
#include "GameClient/UI/InGame/GamePadHelperUI_cl.h"
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/Widgets/DynamicGamepadPannel_noTab.h"
#include "GameClient/UI/Widgets/DynamicGamepadPannel_withTab.h"
#include "GameClient/UI/Widgets/WarlordDCGauge.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::InGamePanelFixture;

// Base for the widget tests: it activates the panel over scripted movies and reads back the calls
// each movie recorded. Time is set by hand, so rate limits can be tested without waiting.
class HudWidgetsTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The scripts are registered before Activate, so that a movie loaded with the panel finds
        // its script, as does one loaded later on demand. "combo" becomes "combo.gfx".
        for (const char* movie : {"combo", "bossstring", "mechhud", "gamepad", "totalmessegedevice"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        Vision::GetTimer()->SetTime(100.0f);
        Activate();
        PumpAndUpdate();
    }
    void TearDown() override
    {
        // The pad and the alarm manager are shared by the whole process, so a connected pad or a
        // left-over alarm would carry into the next test.
        VInputManagerPC::GetPad(0).Disconnect();
        CGeneralMessageAlarmManager::GetInstance().Init();
        InGamePanelFixture::TearDown();
    }
    // The calls of one function on a widget's root clip.
    std::vector<ScaleformInvocation> CallsOf(const char* clip, const char* function = nullptr) const
    {
        // The whole history is collected anew on each call, so expected lists grow within a test.
        // Without a function name every call on the clip is kept, which is how tests show that
        // nothing at all was sent.
        std::vector<ScaleformInvocation> calls;
        for (VScaleformMovieInstance* movie : movies.GetMovies())
            for (const ScaleformInvocation& call : movie->InvocationsOn(clip))
                if (!function || call.function == function) calls.push_back(call);
        return calls;
    }
    size_t LoadsOf(const char* name) const
    {
        // Repeated loads of one name are counted separately, so a second load for the same widget
        // shows up as 2.
        size_t count = 0;
        for (const std::string& loaded : LoadedNames())
            if (loaded == name) ++count;
        return count;
    }
    void AdvanceTime(float seconds) { Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + seconds); }
};

TEST_F(HudWidgetsTest, TheAccessorAnswersWidgetsAlsoWhileTheDialogsAreUnloaded)
{
    struct Case
    {
        int32_t index;
        bool unloaded;
        const char* className; // null: no object
    };
    // Index 103 is asked in both states, as a widget must be found either way. The null rows cover
    // index 50 while the dialogs are unloaded, an index without an object and a negative one.
    const Case cases[] = {
        {103, false, "ComboUI_cl"}, {103, true, "ComboUI_cl"}, {115, true, "BossStringUI_cl"},
        {50, true, nullptr},        {122, false, nullptr},     {-1, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        panel->SetDialogsUnloaded(c.unloaded);
        QuillmarshUIBase_cl* object = panel->GetDialog(c.index);
        if (c.className)
        {
            ASSERT_NE(object, nullptr);
            EXPECT_STREQ(object->GetClassName(), c.className);
        }
        else
        {
            EXPECT_EQ(object, nullptr);
        }
    }
    // Put back before TearDown, since the last case may leave the flag in either state.
    panel->SetDialogsUnloaded(false);
}

// SetComboValue just stores the count; Update decides whether it goes to the movie. A count
// replaced before the interval has passed is lost, not queued.
TEST_F(HudWidgetsTest, TheComboCountReachesTheMovieAtMostEveryTenthOfASecond)
{
    auto* combo = panel->Find<ComboUI_cl>();
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->HasFlashRoot());
    const auto counts = [this]
    {
        std::vector<int32_t> sent;
        for (const ScaleformInvocation& call : CallsOf(ComboUI_cl::kRootClip, "SetCombo"))
            sent.push_back(call.args[0].GetInt());
        return sent;
    };
    combo->SetComboValue(3, false);
    combo->Update(0.0f);
    EXPECT_EQ(counts(), std::vector<int32_t>{3});
    AdvanceTime(0.05f);
    combo->SetComboValue(4, false);
    combo->Update(0.0f);
    AdvanceTime(0.05f);
    combo->SetComboValue(5, true);
    combo->Update(0.0f);
    // The 4 was set 0.05 s after the 3 went out, too soon to send. At 0.1 s the stored value is
    // already 5, so the movie goes from 3 straight to 5.
    EXPECT_EQ(counts(), (std::vector<int32_t>{3, 5})) << "0.05 s apart: only the second change";
    EXPECT_TRUE(CallsOf(ComboUI_cl::kRootClip, "SetCombo").back().args[1].GetBool());
    // 0.2 s is well past the interval, so the time limit cannot be what holds the call back: it is
    // the unchanged count.
    AdvanceTime(0.2f);
    combo->SetComboValue(5, true);
    combo->Update(0.0f);
    EXPECT_EQ(counts().size(), 2u) << "the count shown is not sent again";

    // Unlike the count, the grade and the buff reach the movie at once, with no Update in between.
    combo->SetGrade(2);
    combo->AddBuff(77, u"Fury", u"Attack up");
    EXPECT_EQ(CallsOf(ComboUI_cl::kRootClip, "SetGrade"),
              (std::vector<ScaleformInvocation>{{"SetGrade", {VScaleformValue(2)}}}));
    EXPECT_EQ(CallsOf(ComboUI_cl::kRootClip, "AddBuff"),
              (std::vector<ScaleformInvocation>{
                  {"AddBuff", {VScaleformValue(77), VScaleformValue(u"Fury"), VScaleformValue(u"Attack up")}}}));
}

// The events the widgets play on the local player, as "<project> <event>".
class RecordingEventHost : public IHudSoundHost
{
public:
    // The other sounds are swallowed, so events holds nothing but what was played on the player.
    void SetExhaustionSound(bool) override {}
    void PlayActSound(const std::string&, int32_t) override {}
    void StopActSound(const std::string&) override {}
    void PlayEventOnPlayer(const std::string& project, const std::string& event) override
    {
        events.push_back(project + " " + event);
    }
    std::vector<std::string> events;
};

TEST_F(HudWidgetsTest, AGradePlaysTheComboSoundAndANewBestOfAHundredExplainsTheComboOnce)
{
    auto* combo = panel->Find<ComboUI_cl>();
    ASSERT_NE(combo, nullptr);
    RecordingEventHost sounds;
    // sounds is a local object, so the earlier host has to be back before this test ends; it is
    // restored right after the one call under test.
    IHudSoundHost* previous = HeadUpDisplay_cl::GetSoundHost();
    HeadUpDisplay_cl::SetSoundHost(&sounds);
    combo->SetGrade(1);
    HeadUpDisplay_cl::SetSoundHost(previous);
    EXPECT_EQ(sounds.events, std::vector<std::string>{"Sounds/QM_Project UI/in/Combo"});

    CHelpPopupManager& help = CHelpPopupManager::GetInstance();
    help.Reset();
    // Both conditions are needed: 99 with a record is too low, and 100 without a record does not
    // count. The case that shows the popup comes last, because WasShown stays true from then on.
    const struct
    {
        int32_t count;
        bool newRecord;
        bool shown;
    } cases[] = {{99, true, false}, {100, false, false}, {100, true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        combo->SetCombo(c.count, c.newRecord);
        EXPECT_EQ(help.WasShown(202), c.shown);
    }
    // The third case has already used up popup 202, so asking for it again is refused. The Reset
    // below clears that memory for later tests.
    EXPECT_FALSE(help.ShowHelpPopupOnce(202)) << "only the first time for the character";
    help.Reset();
}

TEST_F(HudWidgetsTest, TheBossBannerShowsItsTextAndANullTextAsEmpty)
{
    auto* banner = panel->Find<BossStringUI_cl>();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->HasFlashRoot());
    banner->ShowBossString(u"Ember Drake");
    // A null text is not dropped: the movie still gets a call, with an empty string.
    banner->ShowBossString(nullptr);
    EXPECT_EQ(CallsOf(BossStringUI_cl::kRootClip, "ShowBossString"),
              (std::vector<ScaleformInvocation>{{"ShowBossString", {VScaleformValue(u"Ember Drake")}},
                                                {"ShowBossString", {VScaleformValue(u"")}}}));
}

// Shared key: MakeWeapon creates monsters from this row, and the fixture's table gives the row the
// defensive weapon kind, which makes the object a CDefensiveWeaponObject.
constexpr uint32_t kWeaponTable = 140;

// Drives the gauge with weapons made in a local object manager. The widget has no movie at the
// start, so requests are first remembered and reach the movie after the load.
class DefensiveWeaponTest : public HudWidgetsTest
{
protected:
    void SetUp() override
    {
        HudWidgetsTest::SetUp();
        widget = panel->Find<DefensiveWeaponUI_cl>();
        ASSERT_NE(widget, nullptr);
        // A precondition of the tests below: if the movie were already there, the load counts and
        // the replayed requests would prove nothing.
        ASSERT_FALSE(widget->HasFlashRoot()) << "the gauge's movie loads on demand";
    }
    void TearDown() override
    {
        // The weapons go before the base class takes the panel down.
        objects.DeleteAll();
        HudWidgetsTest::TearDown();
    }
    CMoverEx* MakeWeapon(uint32_t id, float hp, float maxHp)
    {
        CMoverEx* weapon = objects.CreateMonster(hkvVec3(), id, kWeaponTable, "", "");
        if (!weapon) return nullptr;
        weapon->Stats().SetMaxHP(maxHp);
        weapon->SetHP(hp);
        return weapon;
    }
    std::vector<std::vector<double>> Gauges() const
    {
        // Flattens the five arguments into numbers so that rows compare directly; the leading bool
        // becomes 1 or 0. It is 0 when a weapon is first set and 1 when a later poll reports a
        // change.
        std::vector<std::vector<double>> gauges;
        for (const ScaleformInvocation& call : CallsOf(DefensiveWeaponUI_cl::kRootClip, "SetGauge"))
            gauges.push_back({call.args[0].GetBool() ? 1.0 : 0.0, call.args[1].GetNumber(), call.args[2].GetNumber(),
                              call.args[3].GetNumber(), call.args[4].GetNumber()});
        return gauges;
    }

    DefensiveWeaponUI_cl* widget = nullptr;
    // Declared before objects, so the rows exist before a weapon is created and outlive the
    // manager.
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kWeaponTable, CMonster::kKindDefensiveWeapon)}}};
    CObjectMng objects;
};

TEST_F(DefensiveWeaponTest, BoardingBeforeTheMovieLoadsItAndShowsTheHpReadAtBoarding)
{
    CMoverEx* weapon = MakeWeapon(31, 700.0f, 1000.0f);
    ASSERT_NE(weapon, nullptr);
    widget->SetWeapon(weapon);
    widget->Show();
    widget->Show();
    EXPECT_EQ(LoadsOf("mechhud"), 1u) << "one load for two requests";
    PumpAndUpdate();
    ASSERT_TRUE(widget->HasFlashRoot());
    PumpAndUpdate();
    // Both Show calls end in one HudOn: the widget replays the last request, not a list of them.
    EXPECT_EQ(CallsOf(DefensiveWeaponUI_cl::kRootClip, "HudOn").size(), 1u);
    EXPECT_EQ(Gauges(), (std::vector<std::vector<double>>{{0.0, 700.0, 1000.0, 10.0, 0.0}}));
}

TEST_F(DefensiveWeaponTest, TheHpIsPolledAtMostEvery016sAndOnlyChangesAreSent)
{
    CMoverEx* weapon = MakeWeapon(32, 900.0f, 1000.0f);
    ASSERT_NE(weapon, nullptr);
    widget->SetWeapon(weapon);
    widget->Show();
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_EQ(Gauges().size(), 1u);
    struct Step
    {
        float advance;
        float hp;
        size_t gauges; // "SetGauge" calls so far
    };
    // The 0.16 s run from the last poll, even one that sent nothing. Step one polls at 0.17 s and
    // finds 900 unchanged; at 0.10 s after that the 800 must wait, and at 0.17 s it goes out.
    // Likewise 500 waits at 0.15 s and is sent at 0.17 s.
    const Step steps[] = {
        {0.17f, 900.0f, 1}, // polled, unchanged
        {0.10f, 800.0f, 1}, // too soon after the last poll
        {0.07f, 800.0f, 2}, // polled: the change goes out
        {0.17f, 800.0f, 2}, // unchanged
        {0.15f, 500.0f, 2}, // within 0.16 s: not yet
        {0.02f, 500.0f, 3},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.hp);
        AdvanceTime(step.advance);
        weapon->SetHP(step.hp);
        widget->Update(0.0f);
        EXPECT_EQ(Gauges().size(), step.gauges);
    }
    // The leading 1.0 marks an update, in contrast to the 0.0 of the row sent at boarding.
    EXPECT_EQ(Gauges().back(), (std::vector<double>{1.0, 500.0, 1000.0, 10.0, 0.5}));
}

TEST_F(DefensiveWeaponTest, AWeaponWithoutMaximumHpIsSetOnceAndNeverUpdated)
{
    CMoverEx* weapon = MakeWeapon(33, 50.0f, 0.0f);
    ASSERT_NE(weapon, nullptr);
    widget->SetWeapon(weapon);
    widget->Show();
    PumpAndUpdate();
    PumpAndUpdate();
    // The HP changes and a full second passes, so neither the unchanged value nor the poll
    // interval explains the silence; what is left is the maximum of 0.
    weapon->SetHP(20.0f);
    AdvanceTime(1.0f);
    widget->Update(0.0f);
    EXPECT_EQ(Gauges(), (std::vector<std::vector<double>>{{0.0, 50.0, 0.0, 10.0, 0.0}}));
}

TEST_F(DefensiveWeaponTest, LeavingWhileTheLoadIsPendingReplaysTheHide)
{
    CMoverEx* weapon = MakeWeapon(34, 50.0f, 100.0f);
    ASSERT_NE(weapon, nullptr);
    widget->SetWeapon(weapon);
    widget->Show();
    widget->Hide();
    PumpAndUpdate();
    PumpAndUpdate();
    // The Hide replaces the waiting Show. The load itself still finishes, and the movie then gets
    // a single SetVisible(false) and no HudOn.
    EXPECT_EQ(CallsOf(DefensiveWeaponUI_cl::kRootClip, "SetVisible"),
              (std::vector<ScaleformInvocation>{{"SetVisible", {VScaleformValue(false)}}}));
    EXPECT_TRUE(CallsOf(DefensiveWeaponUI_cl::kRootClip, "HudOn").empty());
    EXPECT_EQ(widget->GetWeaponId(), DefensiveWeaponUI_cl::kNoWeapon);
}

// Goes through the weapon object and the presentation host instead of calling the widget, so it
// covers the path from a rider change to the gauge.
TEST_F(DefensiveWeaponTest, TheLocalPlayerBoardingAWeaponShowsItsGaugeAndLeavingItHidesIt)
{
    // The host is installed by pointer and lives on this stack frame, so it has to be uninstalled
    // before the test returns.
    ObjectPresentationHost host;
    IObjectPresentationHost::Install(&host);
    Testing::MakeLocalPlayer(objects, 8, "me");
    // One assert covers two failures: the cast gives null if no monster was made and also if the
    // monster is of another class.
    auto* weapon = dynamic_cast<CDefensiveWeaponObject*>(MakeWeapon(36, 700.0f, 1000.0f));
    ASSERT_NE(weapon, nullptr);
    // The local player has id 8, so rider 9 is somebody else and not even the movie may be loaded.
    weapon->TakeRider(9);
    PumpAndUpdate();
    EXPECT_EQ(LoadsOf("mechhud"), 0u) << "another player boarding shows the local player nothing";

    weapon->TakeRider(8);
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_EQ(widget->GetWeaponId(), 36u);
    EXPECT_EQ(CallsOf(DefensiveWeaponUI_cl::kRootClip, "HudOn").size(), 1u);
    EXPECT_EQ(Gauges(), (std::vector<std::vector<double>>{{0.0, 700.0, 1000.0, 10.0, 0.0}}));

    weapon->ClearRider();
    // With the movie loaded, the hide takes effect at once; no pump is needed.
    EXPECT_FALSE(widget->IsShown());
    EXPECT_EQ(CallsOf(DefensiveWeaponUI_cl::kRootClip, "SetVisible").back().args,
              (std::vector<VScaleformValue>{VScaleformValue(false)}));
    EXPECT_EQ(widget->GetWeaponId(), DefensiveWeaponUI_cl::kNoWeapon);

    weapon->TakeRider(8);
    EXPECT_TRUE(widget->IsShown());
    // The second way off a weapon: ClearRider is not called, and UpdateRider itself notices that
    // the status is gone.
    weapon->ClearStatus(1);
    weapon->UpdateRider();
    EXPECT_FALSE(widget->IsShown()) << "the server no longer marks it ridden: the local rider is off";
    objects.DestroyMyPlayer();
    IObjectPresentationHost::Install(nullptr);
}

TEST_F(DefensiveWeaponTest, AWeaponThatLeftTheWorldIsNoLongerRead)
{
    CMoverEx* weapon = MakeWeapon(35, 50.0f, 100.0f);
    ASSERT_NE(weapon, nullptr);
    widget->SetWeapon(weapon);
    widget->Show();
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(objects.DestroyMonster(35));
    // Long enough for a poll to be due, so that the Update below really looks for the weapon. The
    // widget holds the id 35, not the pointer, which dangles now.
    AdvanceTime(1.0f);
    widget->Update(0.0f); // the id finds nothing: nothing is read through a stale pointer
    EXPECT_EQ(Gauges().size(), 1u);
}

// Covers the second gauge in the same movie. It has its own clip and its own HUD slot, and that
// slot stays empty until the first show.
class WarlordGaugeTest : public DefensiveWeaponTest
{
protected:
    void SetUp() override
    {
        // The label has to be loaded before the base SetUp activates the panel.
        uiStrings[WarlordDCGauge::kLabelTextId] = u"Warlord";
        uiText.Load();
        DefensiveWeaponTest::SetUp();
    }
    WarlordDCGauge* Gauge() const
    {
        // Null both for an empty slot and for a slot that holds another kind of widget.
        return dynamic_cast<WarlordDCGauge*>(panel->GetHudWidget(WarlordDCGauge::kWidgetIndex));
    }
    std::vector<ScaleformInvocation> GaugeCalls() const { return CallsOf(DefensiveWeaponUI_cl::kWarlordClip); }

    // The calls of one complete show. The lists are compared in order: text and bar are set first,
    // and the clip is made visible last.
    const std::vector<ScaleformInvocation> kShown = {
        {"SetWarlordDCText", {VScaleformValue(u"Warlord")}},
        {"SetWarlordDCBar", {VScaleformValue(100)}},
        {"SetWarlordDCVisible", {VScaleformValue(true)}},
    };
};

TEST_F(WarlordGaugeTest, ShowingFillsTheEmptySlotNineLoadsTheMovieOnceAndThenShowsTheBarFull)
{
    ASSERT_EQ(panel->GetHudWidget(WarlordDCGauge::kWidgetIndex), nullptr) << "the panel makes the slot empty";
    widget->ShowWarlordGauge(true);
    widget->ShowWarlordGauge(true);
    ASSERT_NE(Gauge(), nullptr);
    EXPECT_EQ(LoadsOf("mechhud"), 1u);
    EXPECT_TRUE(GaugeCalls().empty()) << "the movie is not there yet";
    PumpAndUpdate();
    PumpAndUpdate();
    // Two requests, made before the movie was there, come out as one set of calls.
    EXPECT_EQ(GaugeCalls(), kShown);
    EXPECT_EQ(Gauge()->GetGaugeValue(), WarlordDCGauge::kFullGauge);
    EXPECT_TRUE(CallsOf(DefensiveWeaponUI_cl::kRootClip, "HudOn").empty()) << "the weapon's own gauge stays off";
}

TEST_F(WarlordGaugeTest, HidingAGaugeNeverShownMakesNothingAndLoadsNothing)
{
    // A hide must not create the widget just to hide it, so the slot stays empty and no load
    // starts.
    widget->ShowWarlordGauge(false);
    EXPECT_EQ(panel->GetHudWidget(WarlordDCGauge::kWidgetIndex), nullptr);
    EXPECT_EQ(LoadsOf("mechhud"), 0u);
}

TEST_F(WarlordGaugeTest, HidingOnlyHidesAndTheEndOfTheWorldHidesItToo)
{
    widget->ShowWarlordGauge(true);
    PumpAndUpdate();
    PumpAndUpdate();
    // Any value but full will do: it lets the second show prove that the bar goes back to 100
    // instead of keeping 40.
    Gauge()->SetBar(40);
    widget->ShowWarlordGauge(false);
    std::vector<ScaleformInvocation> expected = kShown;
    // Hiding adds just the visibility call; text and bar are left as they are.
    expected.push_back({"SetWarlordDCBar", {VScaleformValue(40)}});
    expected.push_back({"SetWarlordDCVisible", {VScaleformValue(false)}});
    EXPECT_EQ(GaugeCalls(), expected);

    widget->ShowWarlordGauge(true);
    expected.insert(expected.end(), kShown.begin(), kShown.end());
    EXPECT_EQ(GaugeCalls(), expected) << "shown again, the bar restarts full";
    // Fires the engine's end-of-world callback directly. The gauge is showing at this point, so
    // the last call has to be the new hide.
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_EQ(GaugeCalls().back(), (ScaleformInvocation{"SetWarlordDCVisible", {VScaleformValue(false)}}));
}

class GamePadGuideTest : public HudWidgetsTest
{
protected:
    void SetUp() override
    {
        HudWidgetsTest::SetUp();
        guide = panel->Find<GamePadHelperUI_cl>();
        ASSERT_NE(guide, nullptr);
        // Connected before the first request, so the guide reports pad type 2 for this name. The
        // base TearDown disconnects it.
        VInputManagerPC::GetPad(0).Connect("Xbox Wireless Controller");
    }
    // Loads the guide's movie through its first request.
    void LoadWith(const char* context)
    {
        // The request starts the load and is replayed after it, so the history already holds its
        // calls when the helper returns.
        guide->ShowGuide(context);
        PumpAndUpdate();
        PumpAndUpdate();
        ASSERT_TRUE(guide->HasFlashRoot());
    }
    GamePadHelperUI_cl* guide = nullptr;
};

TEST_F(GamePadGuideTest, ContextNamesAreFoundInAnyCase)
{
    struct Case
    {
        const char* name;
        int32_t id;
    };
    // Case is ignored, but the whole name has to match: "Inventor" is one letter short and gives
    // -1, as do an empty name and null.
    const Case cases[] = {{"inventory", 204}, {"INVENTORY", 204}, {"Inventory", 204}, {"MENU", 200},
                          {"ContextMenu", 301}, {"Inventor", -1},  {"", -1},          {nullptr, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GamePadHelperUI_cl::GetContextId(c.name), c.id) << (c.name ? c.name : "null");
}

TEST_F(GamePadGuideTest, ThePadTypeComesFromTheFirstPadsName)
{
    struct Case
    {
        const char* device;
        int32_t type;
    };
    // Upper and lower case do not matter here either. A name that is not recognised gives 1, and
    // so does an empty one; type 0 needs a name of its own.
    const Case cases[] = {{"XBOX 360 Controller", 2}, {"xBoX One", 2},          {"DualSense Edge", 2},
                          {"GildPort Pad", 0},        {"Generic USB Joystick", 1}, {"", 1}};
    for (const Case& c : cases)
    {
        VInputManagerPC::GetPad(0).Connect(c.device);
        EXPECT_EQ(GamePadHelperUI_cl::GetPadType(), c.type) << c.device;
    }
}

TEST_F(GamePadGuideTest, AContextWithoutARowHidesTheGuideAndTheSameNameMakesNoCallsAgain)
{
    LoadWith("Inventory"); // no tb_ControlKeyInfo rows are loaded
    const auto visibility = [this]
    {
        std::vector<bool> shown;
        for (const ScaleformInvocation& call : CallsOf(GamePadHelperUI_cl::kRootClip, "SetPadUIVisible"))
            shown.push_back(call.args[0].GetBool());
        return shown;
    };
    // The replayed request first shows the guide; the lookup then finds no row and hides it again.
    EXPECT_EQ(visibility(), (std::vector<bool>{true, false}));
    EXPECT_EQ(CallsOf(GamePadHelperUI_cl::kRootClip, "SetTitle"),
              (std::vector<ScaleformInvocation>{{"SetTitle", {VScaleformValue(u"Game Pad Helper")}}}));
    EXPECT_EQ(CallsOf(GamePadHelperUI_cl::kRootClip, "SetPadType"),
              (std::vector<ScaleformInvocation>{{"SetPadType", {VScaleformValue(2)}}}));
    EXPECT_EQ(guide->GetContext(), "") << "hidden: the context is forgotten";

    // The first call is a new name, since hiding cleared the context. It finds no row either, but
    // a hidden guide is not hidden twice.
    guide->ShowGuide("Unknown");
    guide->ShowGuide("Unknown");
    EXPECT_EQ(visibility(), (std::vector<bool>{true, false})) << "already hidden";
    // Gives the repeated request something to hide: if the name were looked up again, a
    // SetPadUIVisible(false) would follow. No call at all shows that the name comparison stops it
    // first. The count is taken after this line because showing may send calls itself.
    guide->SetVisible(true);
    const size_t calls = CallsOf(GamePadHelperUI_cl::kRootClip).size();
    guide->ShowGuide("Unknown");
    EXPECT_EQ(CallsOf(GamePadHelperUI_cl::kRootClip).size(), calls) << "the same name again: nothing";
}

TEST_F(GamePadGuideTest, FocusDriversCallTheDirectionsFunctionWithOrWithoutTheTab)
{
    DynamicGamepadPannel_noTab unbound(*guide);
    unbound.MoveFocus(DynamicGamepadPannel_base::kLeft); // the root clip is not bound yet: nothing
    LoadWith("Inventory");
    // Marks the end of the load's own calls, which are cut off below so that the focus calls are
    // compared alone.
    const size_t before = CallsOf(GamePadHelperUI_cl::kRootClip).size();
    DynamicGamepadPannel_noTab plain(*guide);
    // Five values are passed but four directions are expected, so one value makes no call.
    for (int32_t direction = 0; direction <= 4; ++direction)
        plain.MoveFocus(direction);
    plain.StartFocus();
    // The tab number 2 is passed on as the argument of each call; the driver without a tab sends
    // no arguments.
    DynamicGamepadPannel_withTab tabbed(*guide, 2);
    tabbed.MoveFocus(DynamicGamepadPannel_base::kDown);
    tabbed.StartFocus();
    std::vector<ScaleformInvocation> calls = CallsOf(GamePadHelperUI_cl::kRootClip);
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(calls, (std::vector<ScaleformInvocation>{{"SetPadLeft", {}},
                                                       {"SetPadUp", {}},
                                                       {"SetPadRight", {}},
                                                       {"SetPadDown", {}},
                                                       {"SetPadStart", {}},
                                                       {"SetPadDown", {VScaleformValue(2)}},
                                                       {"SetPadStart", {VScaleformValue(2)}}}));
}

TEST_F(HudWidgetsTest, AlarmIconsOpenTheirDialogAndAllButTypes1And12GoAway)
{
    auto* bar = panel->Find<GeneralMessageAlarmUI_cl>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->HasFlashRoot());
    EXPECT_EQ(CallsOf(GeneralMessageAlarmUI_cl::kRootClip, "SetMessegeBoxTime"),
              (std::vector<ScaleformInvocation>{{"SetMessegeBoxTime", {VScaleformValue(3)}}}));
    CGeneralMessageAlarmManager& alarms = CGeneralMessageAlarmManager::GetInstance();
    // The second field is the type: key 1 has type 1, key 2 type 12 and key 3 type 4. Each alarm
    // gets an icon, but a message box appears once: the second has an empty text and the third is
    // added with false.
    alarms.AddMessage({1, 1, 5, u"Level", u"Up", 7}, true);
    alarms.AddMessage({2, 12, 1, u"Mail", u"", 8}, true);
    alarms.AddMessage({3, 4, 2, u"Party", u"Invite", 9}, false);
    EXPECT_TRUE(bar->GetVisible());
    EXPECT_EQ(CallsOf(GeneralMessageAlarmUI_cl::kRootClip, "TotalmessegedeviceToggleUI").size(), 1u);
    EXPECT_EQ(CallsOf(GeneralMessageAlarmUI_cl::kRootClip, "SetMessegeBox").size(), 1u) << "an empty text is not sent";
    EXPECT_EQ(CallsOf(GeneralMessageAlarmUI_cl::kRootClip, "AddMessegeIcon").size(), 3u);

    struct Case
    {
        int32_t key;
        bool stays;
    };
    // Keys -1 and 99 belong to no alarm; clicking them must change nothing, so the single
    // DeleteMessegeIcon below is the one for key 3.
    const Case cases[] = {{1, true}, {2, true}, {3, false}, {-1, false}, {99, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        bar->OnMessegeIconClick(c.key);
        EXPECT_EQ(alarms.FindAlarm(c.key) != nullptr, c.stays);
    }
    EXPECT_EQ(CallsOf(GeneralMessageAlarmUI_cl::kRootClip, "DeleteMessegeIcon"),
              (std::vector<ScaleformInvocation>{{"DeleteMessegeIcon", {VScaleformValue(3)}}}));

    // The bar is already visible, so this sends nothing. The first hide brings the count from 1 to
    // 2, and the second hide is no change either.
    bar->SetVisible(true);
    bar->SetVisible(false);
    bar->SetVisible(false);
    EXPECT_EQ(CallsOf(GeneralMessageAlarmUI_cl::kRootClip, "TotalmessegedeviceToggleUI").size(), 2u)
        << "only changes reach the movie";
}
TEST_F(HudWidgetsTest, LeavingTheCursorModeClosesTheAlarmBarsListAndEnteringItDoesNot)
{
    // ToggleUIMode flips the state, so the test first brings the panel into cursor mode whatever
    // it started in. The empty list below then also covers that entry.
    if (!panel->IsUIMode()) panel->ToggleUIMode(false);
    ASSERT_TRUE(panel->IsUIMode());
    ASSERT_TRUE(CallsOf(GeneralMessageAlarmUI_cl::kRootClip, "SetEtcToggle").empty());
    panel->ToggleUIMode(false);
    ASSERT_FALSE(panel->IsUIMode());
    // The same single call is expected after leaving and after entering again, so a second
    // SetEtcToggle of either value would fail the last check.
    const std::vector<ScaleformInvocation> closed{{"SetEtcToggle", {VScaleformValue(false)}}};
    EXPECT_EQ(CallsOf(GeneralMessageAlarmUI_cl::kRootClip, "SetEtcToggle"), closed);
    panel->ToggleUIMode(false);
    ASSERT_TRUE(panel->IsUIMode());
    EXPECT_EQ(CallsOf(GeneralMessageAlarmUI_cl::kRootClip, "SetEtcToggle"), closed) << "entering sends nothing";
}

} // namespace
