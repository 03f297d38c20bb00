/*
 * Feeds key codes and states to GlobalKeyCommands and compares the complete, ordered list of
 * effects that reach its host. The host answers the questions about panels, player, scene and
 * bindings from plain fields, which a test sets before it sends a key. A key may be dropped,
 * consumed by a command, or passed on to the player, and the recorded list shows which of these
 * happened. Popups do not act by themselves: the host keeps their button callback, and the test
 * calls it to play the user's answer. The count behind the UI hide key lives outside the commands
 * object, which is given a reference to it.
 */
#include "GameClient/System/GlobalKeyCommands.h"

#include "GameClient/Core/CGeneral.h"

#include "GameClient/System/IGlobalKeyHost.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
using Calls = std::vector<std::string>;

// Answers from plain fields in place of the panel, player, options and managers, and records every effect.
class RecordingKeyHost : public IGlobalKeyHost
{
public:
    bool IsPanelInputBlocked() const override { return inputBlocked; }
    // A key in the set counts as taken by the tooltip; the offer itself is not recorded, so a
    // taken key leaves an empty list.
    bool OfferKeyToItemTooltip(int32_t keyCode, int32_t) override { return tooltipKeys.contains(keyCode); }
    bool IsDialogShown(int32_t dialogType) const override { return shown.contains(dialogType); }
    bool IsDialogBusy(int32_t) const override { return false; }
    bool HasDialog(int32_t) const override { return true; }
    void ToggleDialog(int32_t dialogType, bool withPlayer) override
    {
        Record("Toggle " + std::to_string(dialogType) + (withPlayer ? " with player" : ""));
    }
    void ToggleUIMode() override { Record("ToggleUIMode"); }
    bool IsUIModeFlagSet() const override { return false; }
    bool IsUIHidden() const override { return uiHidden; }
    // Changes the flag as well as recording the call, so that the next IsUIHidden gives the new
    // state and repeated flips alternate.
    void SetUIHidden(bool hidden) override
    {
        uiHidden = hidden;
        Record(hidden ? "Hide UI" : "Show UI");
    }
    bool HandleCloseKey() override { return false; }
    bool IsGachaResultShown() const override { return gachaShown; }
    bool IsInfiniteTowerEntryShown() const override { return false; }
    bool IsHudWidgetShown(int32_t) const override { return false; }
    bool OfferKeyToEntryWidgets(int32_t keyCode) override { return entryWidgetKeys.contains(keyCode); }
    void ToggleQuickMenu() override { Record("QuickMenu"); }
    void SetQuestOpenRequest() override { Record("QuestOpenRequest"); }
    void OpenPopup(int32_t popupId, ButtonCallback onButton) override
    {
        Record("Popup " + std::to_string(popupId));
        // Keeps the latest callback alone; a further popup replaces it, so a test has to answer
        // one popup before it causes the next.
        lastPopup = std::move(onButton);
    }
    void ReservePopup(int32_t popupId) override { Record("Reserve " + std::to_string(popupId)); }
    void ShowHelpPopupOnce(int32_t helpId) override { Record("Help " + std::to_string(helpId)); }
    bool IsChatShownAndIdle() const override { return false; }
    void DisableChatWritingMode() override { Record("ChatWritingOff"); }
    void SendMacroChat(int32_t macro) override { Record("Macro " + std::to_string(macro)); }
    void AddChatSystemMessage(uint32_t textId) override { Record("System " + std::to_string(textId)); }

    bool HasPlayer() const override { return true; }
    bool PlayerInputProcess(int32_t keyCode, int32_t state) override
    {
        Record("Player " + std::to_string(keyCode) + "/" + std::to_string(state));
        // Reports the key as used by the player, which the interaction test at the end relies on.
        return true;
    }
    // Counted apart from calls, so that the exact lists in the other tests need no entry for it.
    void PlayerCancelInteraction() override { ++cancels; }
    bool IsPlayerBlocked() const override { return false; }
    bool IsPlayerExchangeBlocked() const override { return false; }
    bool IsPlayerHeld() const override { return false; }
    void PlayerLeaveHeldState() override { Record("LeaveHeld"); }
    int32_t GetPlayerPersonalShop() const override { return personalShop; }
    int32_t GetPlayerLevel() const override { return level; }
    int64_t GetPlayerMoney() const override { return money; }
    int32_t GetMyPlayerId() const override { return 77; }

    // An action may have several keys, and an action with no entry matches none.
    bool IsKeyForAction(int32_t action, int32_t keyCode) const override
    {
        const auto found = bindings.find(action);
        return found != bindings.end() && found->second.contains(keyCode);
    }
    int32_t GetStoredActionKey(int32_t action) const override
    {
        const auto found = bindings.find(action);
        // Gives 127 for an action without keys. Otherwise it is the lowest key code, because the
        // set is ordered, and not the one added first.
        return found == bindings.end() || found->second.empty() ? 127 : *found->second.begin();
    }
    int32_t GetKeyCaptureKind() const override { return 0; }
    int32_t GetScreenshotKey() const override { return kScreenshotKey; }
    bool IsHideUIOnScreenshot() const override { return false; }

    bool IsPlayScene() const override { return playScene; }
    bool IsDistrict() const override { return district; }
    bool IsMaze() const override { return !district; }
    // Follows the district flag, so setting district to false is enough to move the player into a
    // maze of kind 0.
    int32_t GetMazeKind() const override { return district ? 14 : mazeKind; }
    bool HasCutSceneManager() const override { return true; }
    bool IsCutScenePlaying() const override { return false; }
    bool HandleCutSceneSkipKey(int32_t, int32_t) override { return false; }
    int32_t GetCameraMode() const override { return 0; }
    void FollowPlayerWithCamera() override { Record("FollowPlayer"); }

    void TakeScreenshot(bool includeUI) override { Record(includeUI ? "Screenshot with UI" : "Screenshot"); }
    bool GetFeatureSwitch(int32_t index) const override { return featureSwitches.contains(index); }
    // The set holds the options that are on, and the result of the lookup is converted to 1 or 0.
    int32_t GetServerOption(int32_t optionId) const override { return serverOptions.contains(optionId); }
    int32_t GetArenaMatchingState() const override { return 0; }
    bool IsLeagueKeyEnabled() const override { return true; }
    bool IsRoomEnterRequestBlocked() const override { return false; }
    bool IsInOwnRoom() const override { return false; }
    bool OwnsRoom() const override { return ownsRoom; }
    bool GetRoomRequirements(int32_t& requiredLevel, int64_t& price) const override
    {
        // The defaults below, level 30 and money 10000, meet both requirements, so a test that
        // wants a refusal has to lower one of them.
        requiredLevel = 20;
        price = 5000;
        return true;
    }
    void SendRoomEnterRequest(int32_t playerId) override { Record("RoomEnter " + std::to_string(playerId)); }
    void SendRoomCreateRequest(int32_t kind) override { Record("RoomCreate " + std::to_string(kind)); }
    SignInMode GetSignInMode() const override { return SignInMode::Launcher; }
    bool IsShopWaitFlagSet() const override { return false; }
    void OpenShopWaitBox() override { Record("ShopWaitBox"); }

    void Record(std::string call) { calls.push_back(std::move(call)); }

    static constexpr int32_t kScreenshotKey = 188;
    bool inputBlocked = false;
    std::set<int32_t> tooltipKeys;
    std::set<int32_t> shown;
    std::set<int32_t> entryWidgetKeys;
    bool uiHidden = false;
    // The cell for the hide count. Tests pass it to the commands by reference, so it must outlive
    // them, which it does because the host is declared first.
    uint8_t hideCycle = 0;
    bool gachaShown = false;
    bool playScene = true;
    bool district = true;
    int32_t mazeKind = 0;
    int32_t personalShop = 0;
    int32_t level = 30;
    int64_t money = 10000;
    bool ownsRoom = false;
    std::set<int32_t> featureSwitches{0, 1};
    std::set<int32_t> serverOptions{4, 11};
    // From action to key codes. The tests use 43 for the equipment dialog, 44 for the inventory,
    // 50 for the room, 59 for the first chat macro, 41 for hiding the UI and 58 for the cash shop.
    std::map<int32_t, std::set<int32_t>> bindings{{43, {197}}, {44, {200}}, {50, {204}},
                                                  {59, {180}}, {41, {234}}, {58, {212}}};
    ButtonCallback lastPopup;
    int cancels = 0;
    Calls calls;
};

constexpr int32_t kEquipKey = 197;
constexpr int32_t kInventoryKey = 200;
constexpr int32_t kRoomKey = 204;
constexpr int32_t kMacroKey = 180;
// Has to stay out of the default bindings, since tests use it as a key with no command of its own.
constexpr int32_t kUnboundKey = 222;

struct KeyCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and work on the host
    // alone.
    void (*setUp)(RecordingKeyHost&);
    int32_t key;
    // 0 is a press and 1 a release. Dialog commands act on the release, while 3, a later press or
    // release, goes straight to the player.
    int32_t state;
    // The whole list in order; an empty one means the key was swallowed and did not reach the
    // player either.
    Calls expected;
};

TEST(GlobalKeyCommandsTest, KeysReachTheirCommandOrThePlayer)
{
    // Several rows differ from a plain one in a single field, which shows what that field decides.
    // The inventory key's release gives "Toggle 0", but an empty list once the gacha result shows.
    // The macro key normally gives "Macro 0" and then "Player 180/1"; bound to action 43 as well,
    // it gives "Macro 0" and "Toggle 1", because the dialog command consumes it. For the room key,
    // level 10 is below the required 20 and leads to popup 22002.
    const KeyCase cases[] = {
        {"outside the play scene the screenshot key acts on release",
         [](RecordingKeyHost& h) { h.playScene = false; },
         188,
         1,
         {"Screenshot with UI"}},
        {"outside the play scene other released keys do nothing",
         [](RecordingKeyHost& h) { h.playScene = false; },
         kInventoryKey,
         1,
         {}},
        {"presses always go to the player",
         [](RecordingKeyHost& h) { h.playScene = false; },
         kInventoryKey,
         0,
         {"Player 200/0"}},
        {"second presses and releases go to the player", [](RecordingKeyHost&) {}, kInventoryKey, 3, {"Player 200/3"}},
        {"a blocked panel drops the key", [](RecordingKeyHost& h) { h.inputBlocked = true; }, kInventoryKey, 0, {}},
        {"the item tooltip takes its keys first", [](RecordingKeyHost& h) { h.tooltipKeys = {129}; }, 129, 1, {}},
        {"the inventory key toggles the inventory", [](RecordingKeyHost&) {}, kInventoryKey, 1, {"Toggle 0"}},
        {"the inventory key does nothing while the gacha result shows, and is not passed on",
         [](RecordingKeyHost& h) { h.gachaShown = true; },
         kInventoryKey,
         1,
         {}},
        {"a key an entry widget takes is not passed on",
         [](RecordingKeyHost& h) { h.entryWidgetKeys = {kUnboundKey}; },
         kUnboundKey,
         1,
         {}},
        {"the open web cash shop swallows released keys",
         [](RecordingKeyHost& h) { h.shown = {93}; },
         kEquipKey,
         1,
         {}},
        {"the chat macro key sends its macro and goes on to the player",
         [](RecordingKeyHost&) {},
         kMacroKey,
         1,
         {"Macro 0", "Player 180/1"}},
        {"a macro key that is also a dialog key sends and toggles",
         [](RecordingKeyHost& h) { h.bindings[43].insert(kMacroKey); },
         kMacroKey,
         1,
         {"Macro 0", "Toggle 1"}},
        {"an unbound key goes to the player", [](RecordingKeyHost&) {}, kUnboundKey, 1, {"Player 222/1"}},
        {"a personal shop of value 2 passes the key straight on",
         [](RecordingKeyHost& h) { h.personalShop = 2; },
         kEquipKey,
         1,
         {"Player 197/1"}},
        {"with feature switch 1 off the room key does nothing and is not passed on",
         [](RecordingKeyHost& h) { h.featureSwitches = {0}; },
         kRoomKey,
         1,
         {}},
        {"the room key asks to enter an owned room",
         [](RecordingKeyHost& h) { h.ownsRoom = true; },
         kRoomKey,
         1,
         {"Popup 22004"}},
        {"the room key refuses a player below the room's level",
         [](RecordingKeyHost& h) { h.level = 10; },
         kRoomKey,
         1,
         {"Popup 22002"}},
        {"the room key in a maze of another kind explains why",
         [](RecordingKeyHost& h) { h.district = false; },
         kRoomKey,
         1,
         {"System 29063"}},
        {"the cash-shop key outside a district refuses",
         [](RecordingKeyHost& h) { h.district = false; },
         212,
         1,
         {"Popup 52324"}},
        {"the cash-shop key in launcher mode toggles the web shop", [](RecordingKeyHost&) {}, 212, 1, {"Toggle 93"}},
    };
    for (const KeyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new host for each row, so neither recorded calls nor changed fields carry over; setUp
        // has to run before the key is sent.
        RecordingKeyHost host;
        c.setUp(host);
        GlobalKeyCommands commands(host, host.hideCycle);
        commands.OnKeyInput(c.key, c.state);
        EXPECT_EQ(host.calls, c.expected);
    }
}

// The price is 5000, and the two amounts lie on either side of the limit: 4999 is refused and
// exactly 5000 is enough. The question is asked in both cases, because the money is looked at when
// the user confirms.
TEST(GlobalKeyCommandsTest, RoomCreationChecksTheMoneyWhenConfirmed)
{
    for (const auto& [money, expected] : {std::pair<int64_t, const char*>{4999, "Reserve 22003"},
                                          std::pair<int64_t, const char*>{5000, "RoomCreate 1"}})
    {
        RecordingKeyHost host;
        host.money = money;
        GlobalKeyCommands commands(host, host.hideCycle);
        commands.OnKeyInput(kRoomKey, 1);
        // Stops the test here if the popup did not open, since there would be no callback to call
        // below.
        ASSERT_EQ(host.calls, (Calls{"Popup 22000"}));
        // Button 1 is the cancel answer and button 0 the confirming one; the same callback serves
        // for both calls.
        host.lastPopup(1);
        EXPECT_EQ(host.calls.size(), 1u) << "cancelling does nothing";
        host.lastPopup(0);
        EXPECT_EQ(host.calls.back(), expected);
    }
    RecordingKeyHost host;
    // With an owned room the same key leads to another popup, and confirming it sends an enter
    // request with the player's own id, 77.
    host.ownsRoom = true;
    GlobalKeyCommands commands(host, host.hideCycle);
    commands.OnKeyInput(kRoomKey, 1);
    host.lastPopup(0);
    EXPECT_EQ(host.calls.back(), "RoomEnter 77");
}

// In a district the first two steps only make the camera follow the player, the third also hides
// the UI and the fourth shows it again. The count is then back at 1, the value it had after the
// first step. Elsewhere the key just flips the UI, without the camera call.
TEST(GlobalKeyCommandsTest, TheUIHideKeyCyclesInADistrictAndFlipsElsewhere)
{
    RecordingKeyHost host;
    GlobalKeyCommands commands(host, host.hideCycle);
    for (int press = 0; press < 4; ++press)
        commands.OnKeyInput(234, 1);
    // The hide key is no dialog key, so after its step it goes on to the player.
    EXPECT_EQ(host.calls, (Calls{"FollowPlayer", "Player 234/1", "FollowPlayer", "Player 234/1", "Hide UI",
                                 "FollowPlayer", "Player 234/1", "Show UI", "FollowPlayer", "Player 234/1"}));
    EXPECT_EQ(commands.GetUIHideCycle(), 1);

    host.calls.clear();
    // The UI is visible after the fourth step, so the flip in the maze has to hide it.
    host.district = false;
    commands.OnKeyInput(234, 1);
    EXPECT_EQ(host.calls, (Calls{"Hide UI", "Player 234/1"}));
}

// The camera reads the count from the configuration; new key commands (a new start-up) go on counting from it.
TEST(GlobalKeyCommandsTest, TheUIHideCycleIsTheGeneralStateCellThatTheCameraReads)
{
    // Declared before the configuration, so the directory is still there when the configuration is
    // destroyed.
    Testing::TempDir root;
    CGeneral general{root.Path()};
    RecordingKeyHost host;
    // The commands object is a temporary that is gone after this line, so the count can survive
    // only in the configuration's field. The second object continues from 1 and reaches 2; a count
    // of its own would have given 1 again.
    GlobalKeyCommands(host, general.m_byAltCameraMode).OnKeyInput(234, 1);
    EXPECT_EQ(general.m_byAltCameraMode, 1);
    GlobalKeyCommands(host, general.m_byAltCameraMode).OnKeyInput(234, 1);
    EXPECT_EQ(general.m_byAltCameraMode, 2);
}

TEST(GlobalKeyCommandsTest, AReleaseCancelsTheInteractionUnlessItIsThePickupKey)
{
    RecordingKeyHost host;
    // Action 28 is the pickup action and has no key by default; binding one here turns that key's
    // release into the exception.
    host.bindings[28] = {kUnboundKey};
    GlobalKeyCommands commands(host, host.hideCycle);
    commands.OnKeyInput(kUnboundKey, 1);
    EXPECT_EQ(host.cancels, 0);
    // This release toggles a dialog and is not passed to the player, yet it cancels the
    // interaction all the same.
    commands.OnKeyInput(kEquipKey, 1);
    EXPECT_EQ(host.cancels, 1);
    commands.OnKeyInput(kEquipKey, 0);
    EXPECT_EQ(host.cancels, 2) << "a press the player used cancels too";
}
} // namespace
