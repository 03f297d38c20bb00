// The equipment window's costume view on its shipped movie: at the end of a move answer the local character is
// dressed again from the two worn groups, a costume hiding the shape part under it and the shape parts its item
// script covers, and a shape part that would cover a costume's place staying off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/CashShop/CashItemCatalogue.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Items of class 1. Shape parts of positions 3, 5 and 7 (keys 14, 16, 18), the last one covering position 1; a shape part without
// an item script at position 0; costumes of positions 3 and 1 (keys 14, 12), the coat covering position 5.
constexpr int32_t kViewShapeBoots = 520001;
constexpr int32_t kViewShapeGloves = 520002;
constexpr int32_t kViewShapeCloak = 520003;
constexpr int32_t kViewShapeNoScript = 520004;
constexpr int32_t kViewCostumeBoots = 520011;
constexpr int32_t kViewCostumeCoat = 520012;

// One table item of these tests. Both key and covers hold slot keys, which are the position plus
// 11: the boots at position 3 have key 14, the cloak's cover 12 means position 1, and the coat's
// cover 16 means position 5.
struct ViewItem
{
    int32_t id;
    uint8_t key;
    std::vector<uint8_t> covers;
    bool script;
};

const std::vector<ViewItem>& ViewItems()
{
    static const std::vector<ViewItem> items = {
        {kViewShapeBoots, 14, {}, true},     {kViewShapeGloves, 16, {}, true},    {kViewShapeCloak, 18, {12}, true},
        {kViewShapeNoScript, 11, {}, false}, {kViewCostumeBoots, 14, {}, true}, {kViewCostumeCoat, 12, {16}, true}};
    return items;
}

// Builds the item, classification and script rows from one list, with the same id in all three
// tables, so each item finds its own rows.
Testing::CharacterTableRows ViewRows()
{
    Testing::CharacterTableRows rows;
    for (const ViewItem& item : ViewItems())
    {
        tb_Item row{};
        row.id = static_cast<uint32_t>(item.id);
        row.Item_Classify = static_cast<uint32_t>(item.id);
        row.Item_Script_ID = static_cast<uint32_t>(item.id);
        row.maxStack = 1;
        row.classId = 1;
        rows.items.push_back(row);
        tb_Item_Classify kind{};
        kind.id = static_cast<uint32_t>(item.id);
        kind.SlotType = item.key;
        kind.useKind = 2;
        rows.classifications.push_back(kind);
        // The item row above still names a script id, but no row with that id follows. That is the
        // case of a shape part without an item script.
        if (!item.script) continue;
        tb_item_script script{};
        script.id = static_cast<uint32_t>(item.id);
        script.itemName = u"worn";
        for (size_t i = 0; i < item.covers.size(); ++i)
            script.f8_12[i] = item.covers[i];
        rows.itemScripts.push_back(script);
    }
    return rows;
}

STItemInfo ViewRecord(int32_t itemId, int64_t serverId)
{
    STItemInfo item = STItemInfo::Zeroed();
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = 1;
    return item;
}

// Turns a worn position into the slot on the character model. A shape part and a costume at the
// same position share this model slot, so the tests read here which of the two is shown.
uint8_t ModelSlot(int32_t position)
{
    return CEquipItem::ItemSlotToEquipSlot(CEquipItem::kSelectorGear, static_cast<uint8_t>(position));
}

class EquipmentCostumeViewTest : public Testing::DialogFixture<EquipmentDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The window is found without being opened. The dressing test works on it like that, and
        // the tests that need the fashion tab open it themselves.
        equipment = panel->Find<EquipmentDialog_cl>();
        ASSERT_NE(equipment, nullptr);
    }
    void TearDown() override
    {
        equipment->ClearAll();
        // The preview scene lets go of its model before the object manager deletes it.
        equipment->ReleasePreview();
        // The objects are deleted while the fixture is still whole, and the local player goes in a
        // step of its own before the base teardown.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // One move answer: the items go on (or come off), then the answer ends.
    void MoveAnswer(const std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>>& puts)
    {
        // Old cover changes are cleared first, and the character is dressed once after all puts.
        // Each check therefore sees the result of the whole answer, not a state between two items.
        equipment->ClearPendingCoverChanges();
        // The server id is made from the place: kind 3 and position 3 give 9000 + 3 + 300 = 9303,
        // the id the fashion test clicks on for the costume boots. Changing this formula breaks
        // that test.
        for (const auto& [kind, place] : puts)
            equipment->PutMovedItem(kind, place.first, ViewRecord(place.second, 9000 + place.first + 100 * kind));
        equipment->ApplyPendingCoverChanges();
    }

    // The order of these members matters: the player is made inside the object manager, so the
    // manager must be declared before it, and the tables are there before both.
    const Testing::CharacterTables tables{ViewRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    EquipmentDialog_cl* equipment = nullptr;
};

TEST_F(EquipmentCostumeViewTest, AMoveAnswerDressesTheCostumeOverTheShapeAndLeavesCoveredShapePartsOff)
{
    constexpr int32_t gear = EquipmentDialog_cl::kGearContainer;
    constexpr int32_t costume = EquipmentDialog_cl::kCostumeContainer;
    MoveAnswer({{gear, {3, kViewShapeBoots}}, {gear, {5, kViewShapeGloves}}, {gear, {7, kViewShapeCloak}},
                {gear, {0, kViewShapeNoScript}}});
    // With no costume worn yet, all three scripted shape parts show. The cloak covers position 1,
    // which is still empty, so it may go on.
    EXPECT_EQ(player.GetEquippedItem(ModelSlot(3)), kViewShapeBoots);
    EXPECT_EQ(player.GetEquippedItem(ModelSlot(5)), kViewShapeGloves);
    EXPECT_EQ(player.GetEquippedItem(ModelSlot(7)), kViewShapeCloak);
    EXPECT_EQ(player.GetEquippedItem(ModelSlot(0)), -1) << "a shape part without an item script is not put on";

    // The recorded calls add up over the test, so the number so far is kept to leave out the marks
    // of the first answer.
    const size_t marksBefore = Calls(EquipmentDialog_cl::kRootClip, "SetCostumeViewMark").size();
    // The shape parts are not sent again: the dressing takes them from the group the window
    // already holds.
    MoveAnswer({{costume, {3, kViewCostumeBoots}}, {costume, {1, kViewCostumeCoat}}});
    struct Case
    {
        int32_t position;
        int32_t shown;
        const char* why;
    };
    // Position 7 has no costume of its own. The cloak goes missing because its cover, key 12, is
    // position 1, where the coat now sits.
    const Case cases[] = {
        {3, kViewCostumeBoots, "costume slot 3 hides shape slot 3"},
        {1, kViewCostumeCoat, "the coat at its own place"},
        {5, -1, "the coat's script covers position 5: the shape gloves stay off"},
        {7, -1, "the shape cloak would cover the coat's place: not put on"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(player.GetEquippedItem(ModelSlot(c.position)), c.shown) << c.why;
    // The view marks: only what the model shows, with the places a shown costume covers.
    const auto index = [](int32_t group, int32_t slot)
    {
        int32_t movieIndex = -1;
        // EXPECT is used here because a gtest ASSERT needs a function returning void, and this
        // lambda returns the index.
        EXPECT_TRUE(EquipmentDialog_cl::SlotToScaleformIndex(group, slot, movieIndex));
        return std::to_string(movieIndex);
    };
    const auto allMarks = Calls(EquipmentDialog_cl::kRootClip, "SetCostumeViewMark");
    const std::vector<std::vector<std::string>> marks(allMarks.begin() + static_cast<std::ptrdiff_t>(marksBefore), allMarks.end());
    // Matches the index together with "true", in any order of calls, so a call that sets a mark to
    // "false" does not count as marked.
    const auto marked = [&marks](const std::string& movieIndex)
    { return std::find(marks.begin(), marks.end(), std::vector<std::string>{movieIndex, "true"}) != marks.end(); };
    // No costume is worn at position 5, yet its costume slot is marked, because the shown coat
    // covers that place. Group 3 holds the costume slots and group 2 the shape slots.
    EXPECT_TRUE(marked(index(3, 3)) && marked(index(3, 1)) && marked(index(3, 5))) << "the costumes and the coat's cover";
    EXPECT_FALSE(marked(index(2, 3))) << "the hidden shape boots are not marked";
    EXPECT_FALSE(marked(index(2, 7))) << "nor the cloak that stays off";

    // The coat comes off in the next answer: the shape parts it hid are put on again.
    equipment->ClearPendingCoverChanges();
    STItemInfo out;
    // MoveAnswer can just put items on, so the take is written out here between the same two
    // calls. With the coat gone, position 5 is uncovered and position 1 is free, which brings back
    // the gloves and the cloak.
    equipment->TakeMovedItem(costume, 1, nullptr, out);
    equipment->ApplyPendingCoverChanges();
    EXPECT_EQ(player.GetEquippedItem(ModelSlot(5)), kViewShapeGloves);
    EXPECT_EQ(player.GetEquippedItem(ModelSlot(7)), kViewShapeCloak);
    EXPECT_EQ(player.GetEquippedItem(ModelSlot(3)), kViewCostumeBoots) << "the boots' costume stays";
}
TEST_F(EquipmentCostumeViewTest, TheFashionTabShowsTheWornLookOnAModelThatEachVisitFindsAgain)
{
    // The class is set before the tab opens because the preview model's id is built from it.
    player.SetClassId(1);
    MoveAnswer({{EquipmentDialog_cl::kGearContainer, {3, kViewShapeBoots}}});
    ASSERT_NE(Open(), nullptr);
    const size_t playersBefore = objects.GetPlayerCount();
    // The change to the fashion tab creates the preview model; the player count taken before it
    // lets the end of the test prove that one model was added in total.
    ASSERT_TRUE(DialogMovie()->CallExternal("EquipChangeTab", {EquipmentDialog_cl::kFashionTab}));
    CPlayer* model = equipment->PreviewCharacter();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetID(), EquipmentDialog_cl::kPreviewIdBase + 1) << "11263232 + the class";
    ASSERT_NE(equipment->Preview().GetComponent(), nullptr);
    EXPECT_TRUE(equipment->Preview().GetComponent()->IsReady()) << "drawn into the panel's image \"equip_preview\"";
    EXPECT_EQ(model->GetEquippedItem(ModelSlot(3)), kViewShapeBoots) << "the model wears what the player wears";

    // The drag takes the same path as in play: the movie reports the pointer over the preview, the
    // button callback starts the turn at x 100, and Update reads the mouse again at x 200.
    ASSERT_TRUE(DialogMovie()->CallExternal("onOverEquipPreviewArea", {true}));
    VMousePC& mouse = VInputManagerPC::GetMouse();
    mouse.SetPosition(100, 100);
    VInputMouseButtonDataObject down(&VInputCallbacks::OnMouseButtonDown, 0);
    equipment->OnHandleCallback(&down);
    const float yaw = model->GetYaw();
    mouse.SetPosition(200, 100);
    // The elapsed time is 0, so the turn comes from the mouse travel and not from time. The 100
    // pixels are held to the limit of 18 for one frame.
    equipment->Update(0.0f);
    EXPECT_NEAR(model->GetYaw() - yaw, 18.0f, 1e-3f) << "turning by 100 pixels in one frame turns by 18 only";
    VInputMouseButtonDataObject up(&VInputCallbacks::OnMouseButtonUp, 0);
    equipment->OnHandleCallback(&up);

    panel->Toggle(EquipmentDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    EXPECT_EQ(equipment->Preview().GetComponent(), nullptr) << "the close releases the scene";
    // The model is looked up by id instead of through the old pointer, which would dangle if the
    // close had deleted it.
    ASSERT_NE(objects.GetPlayer(EquipmentDialog_cl::kPreviewIdBase + 1), nullptr);
    EXPECT_TRUE(objects.GetPlayer(EquipmentDialog_cl::kPreviewIdBase + 1)->GetStatus() & 0x2000) << "kept, hidden";
    // No tab change is needed this time: the window kept the fashion tab, so opening it finds the
    // hidden model by its id and clears the 0x2000 bit.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(equipment->PreviewCharacter(), model) << "the open on the fashion tab finds the same model";
    EXPECT_FALSE(model->GetStatus() & 0x2000);
    EXPECT_EQ(objects.GetPlayerCount(), playersBefore + 1) << "no model more for the second visit";
}

// The fashion tab beside its preview: the looks of the player's class by group, the choices the movie makes, the
// server's answer dressing the preview, a timed look running out, and the close forgetting the selection.
class EquipmentFashionTabTest : public EquipmentCostumeViewTest
{
protected:
    void SetUp() override
    {
        EquipmentCostumeViewTest::SetUp();
        ASSERT_TRUE(ConnectPeer());
        // The clock reads the member on each call, so a test moves time by assigning to now.
        CashItemCatalogue::SetServerClock([this] { return now; });
    }
    void TearDown() override
    {
        // The clock function holds a pointer to this fixture and is not part of it, so it must be
        // dropped before the fixture is gone.
        CashItemCatalogue::SetServerClock(nullptr);
        EquipmentCostumeViewTest::TearDown();
    }
    // Plays a call from the movie. The result is true even for choices the window turns down, so a
    // refusal has to be checked by its effects, such as the messages sent.
    bool Call(const char* name, std::vector<ScaleformScriptArg> args)
    {
        return DialogMovie()->CallExternal(name, std::move(args));
    }
    size_t Count(const char* function) { return Calls(EquipmentDialog_cl::kRootClip, function).size(); }
    // Searches every call recorded in the test, not just the latest list. To show that an entry
    // has gone, compare counts or look at the last call instead.
    bool Has(const char* function, const std::vector<std::string>& args)
    {
        const auto calls = Calls(EquipmentDialog_cl::kRootClip, function);
        return std::find(calls.begin(), calls.end(), args) != calls.end();
    }
    // Reading takes the messages away, so each call gives what was sent since the previous one.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    // Starts before 1500, the time at which the timed look of the test ends.
    int64_t now = 1000;
};

TEST_F(EquipmentFashionTabTest, TheTabListsTheClassLooksAndItsChoicesAskTheServerOrToggleATriedOnPart)
{
    tb_Appearance ownHair{};
    ownHair.id = 4100;
    // The first number is the class, the second the group counted from 1, while the movie counts
    // groups from 0. So {1, 1} is listed in group 0 and {1, 3} in group 2.
    ownHair.f2_3 = {1, 1};
    ownHair.f6 = u"hair01";
    tb_Appearance timedEyes{};
    timedEyes.id = 4300;
    timedEyes.f2_3 = {1, 3};
    timedEyes.f6 = u"e";
    tb_Appearance otherClass{};
    otherClass.id = 4200;
    otherClass.f2_3 = {2, 1};
    tables.ReplaceTable("tb_Appearance", std::vector<tb_Appearance>{ownHair, timedEyes, otherClass});
    player.SetClassId(1);
    // The first four values are the base looks and the second four the applied ones, where 0 means
    // none. Group 0 therefore shows its base look 11 and group 1 its applied look 22.
    player.Customize().SetAppearance({11, 12, 13, 14}, {0, 22, 0, 0});
    MoveAnswer({{EquipmentDialog_cl::kCostumeContainer, {3, kViewCostumeBoots}}});
    ASSERT_NE(Open(), nullptr);
    STItemAppearanceInfo owned;
    // The second number is the end time, and 0 stands for no end. Look 4200 is owned but belongs
    // to class 2, so owning a look is not enough for it to be listed.
    owned.entries = {STItemSerialShortInfo{4100, 0}, STItemSerialShortInfo{4200, 0}, STItemSerialShortInfo{4300, 1500}};
    equipment->OnAppearanceLoad(owned);
    EXPECT_EQ(Count("ClearFashionList"), 0u) << "no list before the tab has its model";

    ASSERT_TRUE(Call("EquipChangeTab", {EquipmentDialog_cl::kFashionTab}));
    EXPECT_EQ(Count("ClearFashionList"), 1u);
    // All four groups are added, even though just two of them have a look to list.
    EXPECT_EQ(Count("AddFashionCategory"), 4u) << "the four groups";
    EXPECT_TRUE(Has("AddFashionItem", {"0", "4100", "hair01.png"}));
    EXPECT_TRUE(Has("AddFashionItem", {"2", "4300", ""})) << "a one-character icon name gives no icon";
    EXPECT_FALSE(Has("AddFashionItem", {"0", "4200", ""})) << "another class's look is not listed";
    EXPECT_TRUE(Has("SetSelectFashionItem", {"1", "22"})) << "the applied look of group 1";
    EXPECT_TRUE(Has("SetSelectFashionItem", {"0", "11"})) << "the base look where none is applied";

    // Throws away what was sent while the window opened, so the counts below belong to the
    // choices.
    Sent();
    struct Choice
    {
        int kind;
        const char* id;
        bool sends;
        const char* why;
    };
    const Choice choices[] = {
        {0, "4100", true, "an owned look of the own class asks the server"},
        {0, "41x0", false, "an id that is not a number"},
        {5, "4100", false, "a kind that is neither a look nor a part"},
    };
    for (const Choice& c : choices)
    {
        ASSERT_TRUE(Call("onClickEquipFashionItemSelect", {c.kind, c.id}));
        EXPECT_EQ(Sent().size(), c.sends ? 1u : 0u) << c.why;
    }
    // The same look is chosen again without an answer in between, and it is sent again: a look
    // choice does not wait for the server as the set-effect choice does.
    ASSERT_TRUE(Call("onClickEquipFashionItemSelect", {0, "4100"}));
    std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 82);
    Testing::PeerReader reader = sent[0].Reader();
    std::vector<int> looks;
    // The message carries one 16-bit value for each group. The unchosen groups keep their applied
    // values, 22 and 0, not the base looks 12 to 14.
    for (int kind = 0; kind < 4; ++kind)
        looks.push_back(static_cast<int16_t>(reader.U16()));
    EXPECT_EQ(looks, (std::vector<int>{4100, 22, 0, 0})) << "all four values, the chosen one at its kind";

    // The same worn costume clicked twice: tried on, then taken off again.
    const auto tried = [this]
    {
        // Looks up the fitting state by class 1. A missing state counts as nothing tried on.
        const FittingState* state = equipment->FashionCatalogue()->FindFitting(1);
        return state && std::any_of(state->aWornSlots.begin(), state->aWornSlots.end(),
                                    [](const VUserInterfaceItem* slot) { return slot->GetItem().serverId == 9303; });
    };
    // For a worn part the kind is its slot key, 3 + 11 = 14, and the id is the server id from
    // MoveAnswer, not the item id.
    ASSERT_TRUE(Call("onClickEquipFashionItemSelect", {14, "9303"}));
    EXPECT_TRUE(tried());
    ASSERT_TRUE(Call("onClickEquipFashionItemSelect", {14, "9303"}));
    EXPECT_FALSE(tried());
    ASSERT_TRUE(Call("onClickEquipFashionItemSelect", {14, "777"}));
    EXPECT_FALSE(tried()) << "a server id no window holds changes nothing";

    ASSERT_TRUE(Call("onEquipFashionIconMouseOver", {14, "9303"}));
    ToolTip_cl* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->GetShownServerId(), 9303) << "the worn costume's tooltip";

    // The server's answer: the selection takes the player's looks again and the preview wears them.
    player.Customize().SetAppearance({11, 12, 13, 14}, {4100, 22, 0, 0});
    // The player's looks are set before this call because the window reads them from the player:
    // the array passed here lacks the 22 that the player has in group 1.
    equipment->OnAppearanceEquip({4100, 0, 0, 0});
    EXPECT_TRUE(Has("SetSelectFashionItem", {"0", "4100"}));
    EXPECT_EQ(equipment->PreviewCharacter()->Customize().GetAppearance()[0], 4100);

    // The timed eyes run out at 1500: the next frame lists the looks without them.
    const size_t lists = Count("ClearFashionList");
    // At time 1000 the eyes still have 500 to go, so a frame must not build the list again.
    equipment->Update(0.0f);
    EXPECT_EQ(Count("ClearFashionList"), lists) << "nothing ran out yet";
    // 1600 is past the end at 1500, and the next Update notices this by itself, without a message
    // from the server.
    now = 1600;
    equipment->Update(0.0f);
    EXPECT_EQ(Count("ClearFashionList"), lists + 1);
    // Takes the very last item added, because the eyes' entry from the first list is still among
    // the recorded calls and Has would find it.
    EXPECT_EQ(Calls(EquipmentDialog_cl::kRootClip, "AddFashionItem").back(), (std::vector<std::string>{"0", "4100", "hair01.png"}))
        << "the last list ends with group 0's own look, the eyes gone";

    panel->Toggle(EquipmentDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    EXPECT_EQ(equipment->FashionCatalogue()->FindFitting(1), nullptr) << "the close forgets the selections";
}
} // namespace
