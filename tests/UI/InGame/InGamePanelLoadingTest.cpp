// Loading the dialogs' and widgets' movies into the game container: by load mode when the container has
// loaded, by load type on world entry, on demand, from the developer setting file, and unloading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/ScaleformListener_cl.h"
#include "GameClient/UI/InGame/InGamePanelSlots.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// Checks which movies the container is asked for, and in what order, under each load mode. The
// expected names are worked out from the same slot table the panel uses, so a changed slot needs
// no change in the tests that go by load type.
class InGamePanelLoadingTest : public InGamePanelFixture
{
protected:
    // The movie names of every slot whose load type shares a bit with the mask: widgets first, then dialogs.
    static std::vector<std::string> NamesOfLoadType(uint32_t mask)
    {
        const auto& slots = GetInGamePanelSlots();
        std::vector<std::string> names;
        auto add = [&](size_t index)
        {
            // Skips unused slots and those sharing no bit with the mask. A mask of ~0u therefore
            // takes every used slot with a load type other than 0.
            if (slots[index].IsEmpty() || !(slots[index].loadType & mask)) return;
            // A slot may name several movies, and null entries are passed over. Each character is
            // narrowed to a char, which is exact only for plain ASCII names.
            for (const char16_t* movie : slots[index].movieNames)
                if (movie) names.push_back(std::string(movie, movie + std::char_traits<char16_t>::length(movie)));
        };
        // Slots 97 to 121 are the 25 widgets and 0 to 96 the dialogs. The order of the two loops
        // matters because the result is compared element by element with the recorded loads.
        for (size_t index = 97; index < 122; ++index)
            add(index);
        for (size_t index = 0; index < 97; ++index)
            add(index);
        return names;
    }
};

TEST_F(InGamePanelLoadingTest, LoadModeAllAsksTheContainerOnceForEverything)
{
    // The mode has to be set before activation, since the loads are requested while the container
    // comes up.
    GetUIEnvironment().inGameUILoadMode = InGamePanel_cl::kLoadModeAll;
    Activate();
    EXPECT_EQ(CountCalls("OnGameUIAllLoad"), 1u);
    EXPECT_EQ(CountCalls("UILoad"), 0u);
    EXPECT_EQ(Container()->InvocationsOn("InGamePanel").back().function, "SetSize");
}

// A new resolution resizes the in-game panel and its movie in the play scene, and nothing in a scene without panels.
TEST_F(InGamePanelLoadingTest, ANewResolutionResizesTheInGamePanelInThePlaySceneOnly)
{
    Activate();
    UIEnvironment& environment = GetUIEnvironment();
    // The environment is shared, so the old size is kept and put back at the end.
    const int32_t keptWidth = environment.screenWidth;
    const int32_t keptHeight = environment.screenHeight;
    const struct
    {
        const char* scene;
        int32_t width;
        int32_t height;
        int32_t expectedWidth;
        int32_t expectedHeight;
    } cases[] = {{"PlayScene", 1600, 900, 1600, 900}, {"SimpleScene", 800, 600, 1600, 900}};
    // The rows depend on their order. The first resizes the container to 1600 by 900; the second
    // offers 800 by 600 in a scene without panels and expects the 1600 by 900 of the first row to
    // remain.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.scene);
        environment.screenWidth = c.width;
        environment.screenHeight = c.height;
        UIManager::GetInstance().OnResolutionChanged(c.scene);
        int32_t width = 0, height = 0, x = 0, y = 0;
        Container()->GetDimensions(x, y, width, height);
        EXPECT_EQ(width, c.expectedWidth);
        EXPECT_EQ(height, c.expectedHeight);
    }
    environment.screenWidth = keptWidth;
    environment.screenHeight = keptHeight;
}

TEST_F(InGamePanelLoadingTest, LoadModeByTypeLoadsTheEffectsThenTheContainerTypeWidgetsBeforeDialogs)
{
    Activate();
    EXPECT_EQ(CountCalls("OnGameUIAllLoad"), 0u);
    // These four effects are requested ahead of everything taken from the slot table, so the list
    // starts with them and the slots' names follow.
    std::vector<std::string> expected = {"hiddenquest", "levelup", "specialbuff", "partyWaitingMessage"};
    for (const std::string& name : NamesOfLoadType(InGamePanel_cl::kLoadWithContainer))
        expected.push_back(name);
    EXPECT_EQ(LoadedNames(), expected);
    // The room menu's texts come first, then the divide texts.
    const auto& calls = Container()->Invocations();
    // Stops the test before the fixed indexes 0 to 4 are read from a shorter list.
    ASSERT_GE(calls.size(), 5u);
    const std::vector<std::string> first = {calls[0].function, calls[1].function, calls[2].function,
                                            calls[3].function, calls[4].function};
    EXPECT_EQ(first, (std::vector<std::string>{"SetMyroomArrangeText", "SetMyroomSettingText", "SetMyroomMenuText",
                                               "SetMyroomKeyText", "setDivideText"}));
    EXPECT_TRUE(panel->HasFlashRoot()) << "the container clip is the panel's root";
    EXPECT_TRUE(panel->HasMovieValue("IconManager"));
    // After the loads the container learns the locale's thousands separator.
    ASSERT_EQ(CountCalls("SetNumberFormat"), 1u);
    size_t loads = 0, format = 0;
    for (size_t i = 0; i < calls.size(); ++i)
    {
        // Each hit overwrites the last, so the variable ends at the final UILoad. Comparing that
        // index with the format call shows that the separator comes after all loads, not merely
        // after the first.
        if (calls[i].function == "UILoad") loads = i;
        if (calls[i].function == "SetNumberFormat") format = i;
    }
    EXPECT_LT(loads, format);
    for (const auto& call : calls)
        if (call.function == "SetNumberFormat")
        {
            EXPECT_EQ(call.args, (std::vector<VScaleformValue>{VScaleformValue(u","), VScaleformValue(0)}));
        }

    // Requested children arrive only when the frame is pumped. That clears the request flag in
    // both outcomes: for the inventory because its clip is there, for dialog 1 because none was
    // found.
    PumpAndUpdate();
    EXPECT_TRUE(Dialog(kInventory)->HasFlashRoot()) << "the inventory's child arrived";
    EXPECT_FALSE(panel->IsLoadRequested(kInventory));
    EXPECT_FALSE(panel->IsLoadRequested(1)) << "a child found nowhere was reported and may be asked for again";
}

TEST_F(InGamePanelLoadingTest, WorldEntryLoadsItsTypeAndInModeAllEverythingStillMissing)
{
    Activate();
    const size_t before = CountCalls("UILoad");
    panel->UILoadByType(InGamePanel_cl::kLoadOnDistrict);
    EXPECT_EQ(CountCalls("UILoad"), before) << "no object carries the district bit";

    // The mode changes only after activation, so the container has loaded by type while world
    // entry runs in mode all. The maze bit passed below then no longer limits what is loaded.
    GetUIEnvironment().inGameUILoadMode = InGamePanel_cl::kLoadModeAll;
    // Settles the earlier requests first. Dialogs whose child was missing lose their request flag
    // and count as missing again, which leaves just three names to subtract from the full list.
    PumpAndUpdate();
    panel->UILoadByType(InGamePanel_cl::kLoadOnMaze);
    // Skips the loads recorded during activation and returns those of world entry alone.
    const std::vector<std::string> names = LoadedNames(before);
    EXPECT_EQ(names.size(), NamesOfLoadType(~0u).size() - 3)
        << "all but the inventory, the cube inventory and the shop, which have their clips";
    EXPECT_EQ(names.front(), "crosshair") << "widgets first";
}

TEST_F(InGamePanelLoadingTest, ASecondLoadIsRefusedAlsoWhileTheFirstChildIsOnItsWay)
{
    Activate();
    UiListenerRegistry& registry = GetScaleformListener().GetRegistry();
    // Taken after activation and compared again below: loading the dialog must not add entries to
    // the registry.
    const size_t registered = registry.GetCount();
    EXPECT_TRUE(panel->UILoad(kItemInfo));
    EXPECT_TRUE(registry.Find("onLoadInformationItem")) << "its load callback, before its movie can call it";
    EXPECT_TRUE(panel->IsLoadRequested(kItemInfo));
    // The two refusals have different grounds. Here the request is still pending; after the pump
    // it is the clip already in place that turns the load down.
    EXPECT_FALSE(panel->UILoad(kItemInfo)) << "the child has not arrived yet";
    PumpAndUpdate();
    EXPECT_TRUE(Dialog(kItemInfo)->HasFlashRoot());
    EXPECT_FALSE(panel->UILoad(kItemInfo));
    EXPECT_EQ(registry.GetCount(), registered) << "no name twice";
    std::vector<std::string> names = LoadedNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "informationitem"), 1);

    for (const int32_t empty : {6, 80})
        EXPECT_FALSE(panel->UILoad(empty)) << empty;
    // Dialog numbers run from 0 to 96, so these are the nearest values outside on either side; 97
    // is already the first widget slot.
    for (const int32_t outside : {-1, 97})
        EXPECT_FALSE(panel->UILoad(outside)) << outside;
    // Widgets are numbered from 0 on their own. With 25 of them the last is 24, which makes 25 the
    // first number out of range.
    EXPECT_FALSE(panel->UILoadHUD(25));
    EXPECT_FALSE(panel->UILoadHUD(9)) << "an empty widget slot";
}

TEST_F(InGamePanelLoadingTest, AMissingChildReleasesTheReservationThatWaitedForIt)
{
    Activate();
    constexpr int32_t kUpgrade = 7; // on demand, and no movie of it exists
    // False does not mean nothing happened: the toggle has asked for the movie and reserved itself
    // until the child arrives.
    EXPECT_FALSE(panel->Toggle(kUpgrade, nullptr));
    EXPECT_TRUE(panel->IsLoadRequested(kUpgrade));
    EXPECT_FALSE(panel->Toggle(kUpgrade, nullptr)) << "refused while its toggle is reserved";
    PumpAndUpdate();
    EXPECT_FALSE(panel->IsLoadRequested(kUpgrade));
    // The reservation has to go together with the request. If the bit stayed set, every later
    // toggle would be refused and the dialog could never be asked for again.
    EXPECT_FALSE(Dialog(kUpgrade)->GetStateBits() & QuillmarshUIBase_cl::kStateToggleReserved);
    const size_t before = CountCalls("UILoad");
    EXPECT_FALSE(panel->Toggle(kUpgrade, nullptr));
    EXPECT_EQ(CountCalls("UILoad"), before + 1) << "a new toggle asks again";
}

TEST_F(InGamePanelLoadingTest, TheSettingFileListsEveryKeyButTheExactNone)
{
    Testing::TempDir dir;
    // The directory and the file must be ready before activation, because in this mode the
    // container's load reads them.
    GetUIEnvironment().startupDirectory = dir.Path();
    const std::string file = dir.Path() + "/" + InGamePanel_cl::kLoadSettingFile;
    ASSERT_TRUE(OS::WritePrivateProfileString("DialogLoadSetting", "Dialog_39", "", file));
    // The comparison is exact, including case: this spelling still loads dialog 7, while the one
    // written for dialog 0 keeps it out.
    ASSERT_TRUE(OS::WritePrivateProfileString("DialogLoadSetting", "Dialog_7", "_none_", file));
    ASSERT_TRUE(OS::WritePrivateProfileString("DialogLoadSetting", "Dialog_0", "_None_", file));
    ASSERT_TRUE(OS::WritePrivateProfileString("UILoadSetting", "UI_18", "yes", file));
    GetUIEnvironment().inGameUILoadMode = InGamePanel_cl::kLoadModeSettingFile;
    Activate();
    // After the four effects the dialogs come by number and then the widgets, the reverse of
    // loading by type. The order in the file does not count: key 39 was written before key 7, yet
    // the upgrade dialog loads first.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"hiddenquest", "levelup", "specialbuff", "partyWaitingMessage",
                                                       "upgrade", "informationitem", "bossstring"}));
    panel->UILoadByType(InGamePanel_cl::kLoadOnDistrict | InGamePanel_cl::kLoadOnDemand);
    EXPECT_EQ(LoadedNames().size(), 7u) << "world entry loads nothing in this mode";
}

TEST_F(InGamePanelLoadingTest, UnloadingClosesTheDialogAndForgetsItsClips)
{
    Activate();
    PumpAndUpdate();
    QuillmarshDialogBase_cl* inventory = Dialog(kInventory);
    ASSERT_TRUE(panel->Toggle(kInventory, nullptr));
    ASSERT_TRUE(inventory->IsOpen());
    // The dialog is unloaded while open, so the call has to close it as well as drop its clip.
    panel->UIUnLoad(inventory);
    EXPECT_FALSE(inventory->IsOpen());
    EXPECT_FALSE(inventory->HasFlashRoot());
    const auto calls = Container()->InvocationsOn("InGamePanel");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().function, "UIUnLoad");
    // The movie is told which child to remove by its movie name, not by the dialog's number.
    EXPECT_EQ(calls.back().args, (std::vector<VScaleformValue>{VScaleformValue("inventory")}));
    // Shows that no clip or pending request is left over, since either would make this load fail.
    EXPECT_TRUE(panel->UILoad(kInventory)) << "it can be loaded again";
}
} // namespace

namespace
{
// A world left behind leaves objects of the in-game movie unreachable: the movie collects them fully once for each
// change of the game's entities, and not again while nothing changed.
TEST_F(InGamePanelLoadingTest, LeavingAWorldWhoseEntitiesChangedCollectsTheInGameMovieOnce)
{
    Activate();
    VScaleformMovieInstance* movie = panel->GetMovieInstance();
    ASSERT_NE(movie, nullptr);
    // The counter is never reset, so the checks below compare against this starting value.
    const int32_t before = movie->GetGarbageCollections();
    // Creating an entity and removing it again leaves none behind, yet it counts as a change of
    // the game's entities. The removal is completed by FreeRemovedEntities before the world is
    // left.
    VisBaseEntity_cl* entity = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
    ASSERT_NE(entity, nullptr);
    Vision::Game.RemoveEntity(entity);
    Vision::Game.FreeRemovedEntities();
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_EQ(movie->GetGarbageCollections(), before + 1);
    // No entity has changed since the last collection, so leaving again must not start another and
    // the count stays at before + 1.
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_EQ(movie->GetGarbageCollections(), before + 1);
}
} // namespace
