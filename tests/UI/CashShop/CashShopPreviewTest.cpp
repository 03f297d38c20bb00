// The cash shop's fitting model over the shipped "cashshop" movie: the preview scene an open builds and a close
// tears down (the model kept by the object manager under its class's id), the model dressed from what it tries on
// (a package by its costume pieces, the costume layer, furniture in its place), the mouse and the turn buttons,
// the owned looks and items, and the gestures of the class.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Two classes are needed: the player's own, and one whose products and looks must be kept away
// from the player's model and from the server.
constexpr uint8_t kFitClass = 1;
constexpr uint8_t kFitOtherClass = 2;
constexpr uint32_t kFitHat = 7300001;
constexpr uint32_t kFitBody = 7300002;
constexpr uint32_t kFitPackage = 7300003;
constexpr uint32_t kFitPackagePiece = 7300004;
constexpr uint32_t kFitLamp = 7300005;
constexpr uint32_t kFitOtherClassHat = 7300006;
constexpr uint32_t kFitWeapon = 7300007;
constexpr uint32_t kFitOwnedCoat = 7300008;
// Id of the furniture row. The lamp item points at it through furnitureId, not through its own
// item id.
constexpr uint32_t kFitLampRow = 88001;
// Classifications: costume pieces on the hat (slot type 3), the body (7), the coat (4) and the weapon (0); a
// package; a furniture piece.
constexpr uint32_t kFitHatKind = 1;
constexpr uint32_t kFitBodyKind = 2;
constexpr uint32_t kFitPackageKind = 3;
constexpr uint32_t kFitCoatKind = 4;
constexpr uint32_t kFitLampKind = 5;
constexpr uint32_t kFitWeaponKind = 6;
constexpr int32_t kFitHatProduct = 601;
constexpr int32_t kFitBodyProduct = 602;
constexpr int32_t kFitPackageProduct = 603;
constexpr int32_t kFitLampProduct = 604;
constexpr int32_t kFitOtherClassProduct = 605;
// The bag and the equipment hold the coat under this one server id, which is how the shop knows
// both entries for the same item.
constexpr int64_t kFitCoatServerId = 90001;
// Slot types as the model counts them. The classifications below give the same places as 12, 13
// and 16, nine higher: the hat is 12 there and 3 here.
constexpr uint8_t kFitHatType = 3;
constexpr uint8_t kFitCoatType = 4;
constexpr uint8_t kFitBodyType = 7;
// Each class has a preview model id of its own, the base plus the class number, so class 1 gets
// 0xFEDCBA01. The tests use it to find the model in the object manager after the shop has let go
// of it.
constexpr uint32_t kFitModelId = 0xFEDCBA00u + kFitClass;

// The script id equals the item id. The cover mask starts as thirteen zeros, meaning no slot is
// marked; FitRows marks one for the hat and the two coats.
tb_Item FitItem(uint32_t id, uint32_t classify, uint8_t classId)
{
    tb_Item row{};
    row.id = id;
    row.Item_Classify = classify;
    row.Item_Script_ID = id;
    row.classId = classId;
    row.slotCoverMask = u"0000000000000";
    return row;
}

// Sets the three values that steer how the shop treats an item and leaves the rest zero.
tb_Item_Classify FitKind(uint32_t id, uint8_t itemType, uint8_t useKind, uint8_t slotType)
{
    tb_Item_Classify row{};
    row.id = id;
    row.itemType = itemType;
    row.useKind = useKind;
    row.SlotType = slotType;
    return row;
}

// The pose rule decides when a gesture is offered: 1 only without the battle pose, 2 only with it,
// 0 in both. All gestures share one animation, so the tests tell them apart by their texts.
tb_Gesture FitGesture(uint16_t id, uint8_t poseRule, uint16_t text)
{
    tb_Gesture row{};
    row.id = id;
    row.classId = kFitClass;
    row.poseRule = poseRule;
    row.nameTextId = text;
    row.playMode = 1;
    row.animationNames[0] = u"Gesture_Wave";
    return row;
}

Testing::CharacterTableRows FitRows()
{
    Testing::CharacterTableRows rows;
    rows.items = {FitItem(kFitHat, kFitHatKind, kFitClass),         FitItem(kFitBody, kFitBodyKind, kFitClass),
                  FitItem(kFitPackage, kFitPackageKind, kFitClass), FitItem(kFitPackagePiece, kFitCoatKind, kFitClass),
                  FitItem(kFitLamp, kFitLampKind, 0),               FitItem(kFitOtherClassHat, kFitHatKind, kFitOtherClass),
                  FitItem(kFitWeapon, kFitWeaponKind, kFitClass),   FitItem(kFitOwnedCoat, kFitCoatKind, kFitClass)};
    // These indexes follow the order of the list above: 0 is the hat, 3 the package's piece, 4 the
    // lamp and 7 the owned coat. An item inserted in between would shift the marks to the wrong
    // rows. The mark's place matches the slot type, third for the hat and fourth for a coat.
    rows.items[0].slotCoverMask = u"0010000000000";
    rows.items[3].slotCoverMask = u"0001000000000";
    rows.items[7].slotCoverMask = u"0001000000000";
    rows.items[4].furnitureId = kFitLampRow;
    // The three costume pieces share item type 22. The package and the lamp have slot type 0, as
    // neither is worn itself: the package stands for its piece and the lamp for its furniture row.
    rows.classifications = {FitKind(kFitHatKind, 22, 1, 12), FitKind(kFitBodyKind, 22, 1, 16),
                            FitKind(kFitPackageKind, 0, 53, 0), FitKind(kFitCoatKind, 22, 1, 13),
                            FitKind(kFitLampKind, 0, 4, 0), FitKind(kFitWeaponKind, 1, 1, 1)};
    for (const uint32_t id : {kFitHat, kFitBody, kFitPackage, kFitPackagePiece, kFitLamp, kFitOtherClassHat, kFitOwnedCoat})
    {
        tb_item_script script{};
        script.id = id;
        script.itemName = u"Goods";
        // Gives icons a letter taken from the id, so that lists can be checked by icon. For the
        // owned coat, 7300008 % 26 is 14, which gives O and the "icon_O.png" expected later.
        script.iconName = u"icon_" + std::u16string(1, static_cast<char16_t>(u'A' + id % 26));
        rows.itemScripts.push_back(script);
    }
    tb_Item_Package package{};
    package.id = kFitPackage;
    package.itemIds[0] = static_cast<int32_t>(kFitPackagePiece);
    rows.itemPackages = {package};
    tb_Myroom_Furniture lamp{};
    lamp.id = kFitLampRow;
    lamp.visualKind = 0;
    lamp.modelName = u"Models/Lamp";
    rows.furniture = {lamp};
    // Option 0 alone is filled, at a price of 100. Every product uses this row, although the item
    // it names is the hat.
    tb_CashBilling_Info billing{};
    billing.id = 1;
    billing.optionRuns[0] = kFitHat;
    billing.optionRuns[5] = 1;
    billing.optionRuns[10] = 120;
    billing.optionRuns[15] = 100;
    rows.billings = {billing};
    tb_Character_Info warrior{};
    // Class rows are spaced by kClassRowStep, so the id is the class number times that step.
    warrior.id = kFitClass * tb_Character_Info::kClassRowStep;
    // The weapon the model holds at slot type 0 when nothing else supplies one. The second class
    // has none.
    warrior.f20 = kFitWeapon;
    warrior.classOpen = 1;
    tb_Character_Info mage{};
    mage.id = kFitOtherClass * tb_Character_Info::kClassRowStep;
    mage.classOpen = 1;
    rows.characters = {warrior, mage};
    // The class's four base gestures: the first only without the battle pose, the last only with it.
    rows.gestures = {FitGesture(1000, 1, 501), FitGesture(1001, 0, 502), FitGesture(1101, 0, 503), FitGesture(1102, 2, 504)};
    return rows;
}

// Every product here is alike except for its id and item, and all of them share billing row 1.
tb_CashShop FitProduct(uint32_t id, uint32_t itemId)
{
    tb_CashShop row{};
    row.id = id;
    row.f2_3 = {10, 11};
    row.f4 = 1;
    row.itemId = itemId;
    row.f6_8 = {0, 1, 1};
    row.f9 = id;
    row.billingInfoId = 1;
    row.f17 = 1;
    return row;
}

// Prepares the shop with its products but leaves it closed, because several tests must first
// arrange the player's looks or items that the opening reads. The model itself belongs to the
// object manager; the shop's preview scene only refers to it, which governs the order in which
// things are torn down.
class CashShopPreviewTest : public Testing::DialogFixture<CashShopUI_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        tables.ReplaceTable("tb_CashShop", std::vector<tb_CashShop>{FitProduct(kFitHatProduct, kFitHat),
                                                                   FitProduct(kFitBodyProduct, kFitBody),
                                                                   FitProduct(kFitPackageProduct, kFitPackage),
                                                                   FitProduct(kFitLampProduct, kFitLamp),
                                                                   FitProduct(kFitOtherClassProduct, kFitOtherClassHat)});
        // Only 502 and 503 get a text. The gestures with 501 and 504 have none and so show what
        // stands in for a missing name.
        uiStrings[502] = u"Bow";
        uiStrings[503] = u"Cheer";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        shop = panel->Find<CashShopUI_cl>();
        ASSERT_NE(shop, nullptr);
        // The class comes before the opening, as it decides which model the preview shows first.
        player.SetClassId(kFitClass);
        // The open classes are read once from the class rows; these tables open classes 1 and 2.
        CGeneral::GetInstance()->m_uiOpenClassBits = 0;
        shop->OnCashItemsLoaded({}, true);
    }
    // Runs even when SetUp stopped at a failed assertion, so the shop may still be null. The class
    // bits are cleared again at the end, so that the next test reads them from its own tables.
    void TearDown() override
    {
        // The scene lets go of the model before the object manager deletes it.
        if (shop) shop->SetVisible(false);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        CGeneral::GetInstance()->m_uiOpenClassBits = 0;
        DialogFixture::TearDown();
    }
    // Two updates follow the opening, so that the movie is ready for Call. Also used to open the
    // shop again after a close.
    void OpenShop()
    {
        shop->SetVisible(true);
        PumpAndUpdate();
        PumpAndUpdate();
    }
    // Presses a button by the name of its external call. A bad id or an index past a list returns
    // true as well, so the effect has to be checked separately.
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        return shop->GetMovieValue(CashShopUI_cl::kRootClip).GetMovie()->CallExternal(name, std::move(args));
    }
    // Null while the shop is closed, even though the object manager still keeps the model.
    CPlayer* Model() const { return shop->PreviewPlayer(); }
    // The scene is deleted on each close and built on each open, so a pointer taken before a close
    // must not be used after it; ask again instead.
    MoverPreviewComponent* Component() const { return shop->Preview().GetComponent(); }
    // Hands the event straight to the shop's handler, with the sender telling press from release;
    // no other listener hears it.
    void Mouse(VisCallback_cl& sender, int32_t button)
    {
        VInputMouseButtonDataObject data(&sender, button);
        shop->OnHandleCallback(&data);
    }
    // Gives the messages since the previous call. Tests also call it without using the result, to
    // discard what an opening or a change of class has sent.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    // Declared first because the manager and the player are built from these tables.
    const Testing::CharacterTables tables{FitRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CashShopUI_cl* shop = nullptr;
};

// Pins down who owns what: closing deletes the scene but only hides the model, and the next
// opening takes the same model back instead of adding another.
TEST_F(CashShopPreviewTest, AReopenShowsTheSameModelWhichStaysHiddenWhileTheShopIsClosed)
{
    const size_t playersBefore = objects.GetPlayerCount();
    OpenShop();
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->GetID(), kFitModelId) << "the model of class 1 is 0xFEDCBA01";
    ASSERT_NE(Component(), nullptr);
    EXPECT_TRUE(Component()->IsReady()) << "the picture is the panel's image \"cashshop_preview\"";
    EXPECT_EQ(Component()->GetMover(), Model());
    EXPECT_EQ(Component()->GetBackgroundCount(), 0) << "the sample root has no prefabs; the scene is built without them";
    EXPECT_EQ(Model()->GetEquippedItem(0), static_cast<int32_t>(kFitWeapon)) << "the class's weapon without one of its own";
    // The address is kept to compare identity across the close; an equal id alone would not show
    // that the model was reused.
    const CPlayer* first = Model();
    shop->SetVisible(false);
    EXPECT_EQ(Component(), nullptr) << "the close deletes the scene";
    EXPECT_EQ(Model(), nullptr);
    const CPlayer* kept = objects.GetPlayer(kFitModelId);
    ASSERT_EQ(kept, first) << "the object manager keeps the model";
    // Bit 0x2000 of the status hides the model in the world. It is set on closing and must be
    // cleared on opening, or the preview would show nothing.
    EXPECT_TRUE(kept->GetStatus() & 0x2000) << "the closed shop's model carries the hidden status";
    shop->SetVisible(true);
    EXPECT_EQ(Model(), first) << "the second open reuses the model";
    EXPECT_FALSE(Model()->GetStatus() & 0x2000);
    // One above the count taken before the first opening: two openings have added a single model.
    EXPECT_EQ(objects.GetPlayerCount(), playersBefore + 1) << "no second model";
}

// Drives the drag through mouse positions and updates with no time passing, so the turn depends on
// pixels and not on the frame's length.
TEST_F(CashShopPreviewTest, ADragTurnsByEighteenAtMostAndOnlyAPressOverThePreviewHoldsIt)
{
    OpenShop();
    ASSERT_NE(Model(), nullptr);
    VMousePC& mouse = VInputManagerPC::GetMouse();
    mouse.SetPosition(100, 100);
    Mouse(VInputCallbacks::OnMouseButtonDown, 0);
    shop->Update(0.0f);
    EXPECT_TRUE(Calls(CashShopUI_cl::kRootClip, "SetMouseControl").empty()) << "a press outside the preview";
    ASSERT_TRUE(Call("onOverPreviewArea", {true}));
    // The press takes the drag's starting point, x = 100, and tells the movie that the mouse is
    // held.
    Mouse(VInputCallbacks::OnMouseButtonDown, 0);
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetMouseControl").back(), (std::vector<std::string>{"true"}));
    const float yaw = Model()->GetYaw();
    mouse.SetPosition(200, 100);
    shop->Update(0.0f);
    EXPECT_NEAR(Model()->GetYaw() - yaw, 18.0f, 1e-3f) << "a 100-pixel drag in one frame turns by 18";
    // Five pixels back turn by five degrees: below the limit one pixel is one degree, so 18 - 5 =
    // 13.
    mouse.SetPosition(195, 100);
    shop->Update(0.0f);
    EXPECT_NEAR(Model()->GetYaw() - yaw, 13.0f, 1e-3f);
    // The pointer leaves the preview before the button is released; the hold must end all the
    // same, or the model would go on turning.
    ASSERT_TRUE(Call("onOverPreviewArea", {false}));
    Mouse(VInputCallbacks::OnMouseButtonUp, 0);
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetMouseControl").back(), (std::vector<std::string>{"false"}))
        << "a release anywhere lets go";
    mouse.SetPosition(300, 100);
    shop->Update(0.0f);
    EXPECT_NEAR(Model()->GetYaw() - yaw, 13.0f, 1e-3f);

    // The pointer is put back over the preview before the wheel is used.
    ASSERT_TRUE(Call("onOverPreviewArea", {true}));
    const float distance = Component()->GetDistanceFactor();
    // Two steps at -0.1 each give the expected -0.2.
    VInputMouseWheelDataObject wheel(&VInputCallbacks::OnMouseWheel, 2);
    shop->OnHandleCallback(&wheel);
    EXPECT_NEAR(Component()->GetDistanceFactor() - distance, -0.2f, 1e-4f) << "a wheel step zooms by -0.1";
}

// Each turn button acts as a held key of the preview component, pressed with true and let go with
// false.
TEST_F(CashShopPreviewTest, TheTurnButtonsHoldTheirKeysWithTheLastTwoCrossed)
{
    OpenShop();
    ASSERT_NE(Component(), nullptr);
    struct Case
    {
        int button;
        int key;
    };
    // Buttons 1 to 4 map to the key one lower; 5 and 6 are swapped and map to 5 and 4.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{5, 5}, Case{6, 4}})
    {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Call("onClickCashShopPreviewTurn", {c.button, true}));
        EXPECT_TRUE(Component()->IsKeyHeld(c.key));
        ASSERT_TRUE(Call("onClickCashShopPreviewTurn", {c.button, false}));
        EXPECT_FALSE(Component()->IsKeyHeld(c.key));
    }
    // Buttons 7 and 0 lie just outside the range at either end and must not reach a key at all.
    ASSERT_TRUE(Call("onClickCashShopPreviewTurn", {7, true}));
    ASSERT_TRUE(Call("onClickCashShopPreviewTurn", {0, true}));
    for (int key = 0; key < MoverPreviewComponent::kKeyCount; ++key)
        EXPECT_FALSE(Component()->IsKeyHeld(key)) << "buttons outside 1 to 6 hold nothing";
}

// The model is dressed anew from the list of products tried on. Products toggle, a package stands
// for its pieces, and the costume layer can be hidden without forgetting what was chosen.
TEST_F(CashShopPreviewTest, TryingOnTogglesAPackageWearsItsPiecesAndTheCostumeLayerKeepsOnlyBodyWeaponAndPose)
{
    OpenShop();
    ASSERT_NE(Model(), nullptr);
    ASSERT_TRUE(Call("onClickCashShopPreviewItem", {kFitHatProduct}));
    EXPECT_EQ(Model()->GetEquippedItem(kFitHatType), static_cast<int32_t>(kFitHat));
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetItemSelected").back(),
              (std::vector<std::string>{std::to_string(kFitHatProduct), "true"}));
    ASSERT_TRUE(Call("onClickCashShopPreviewItem", {kFitHatProduct}));
    EXPECT_EQ(Model()->GetEquippedItem(kFitHatType), -1) << "a worn product comes off";
    // The package has no slot type of its own, so the slot to check is that of its piece, the
    // coat.
    ASSERT_TRUE(Call("onClickCashShopPreviewItem", {kFitPackageProduct}));
    EXPECT_EQ(Model()->GetEquippedItem(kFitCoatType), static_cast<int32_t>(kFitPackagePiece)) << "the package's piece";
    ASSERT_TRUE(Call("onClickCashShopPreviewItem", {kFitBodyProduct}));
    // The hat came off earlier, so its slot is empty, and -1 here shows that the other class's hat
    // was not put on.
    ASSERT_TRUE(Call("onClickCashShopPreviewItem", {kFitOtherClassProduct}));
    EXPECT_EQ(Model()->GetEquippedItem(kFitHatType), -1) << "another class's product is not put on";
    // Hiding changes what the model shows and not the choice: the coat returns with the next
    // button.
    ASSERT_TRUE(Call("onClickCashShopBtnHideCostume"));
    EXPECT_EQ(Model()->GetEquippedItem(kFitCoatType), -1) << "the costume layer off";
    EXPECT_EQ(Model()->GetEquippedItem(kFitBodyType), static_cast<int32_t>(kFitBody)) << "slot type 7 stays";
    EXPECT_EQ(Model()->GetEquippedItem(0), static_cast<int32_t>(kFitWeapon)) << "the weapon stays";
    ASSERT_TRUE(Call("onClickCashShopBtnShowCostume"));
    EXPECT_EQ(Model()->GetEquippedItem(kFitCoatType), static_cast<int32_t>(kFitPackagePiece));
    // Unlike hiding, the reset clears the choice itself, so the body piece that hiding spared
    // comes off too.
    ASSERT_TRUE(Call("onClickCashShopBtnPrevewReset"));
    EXPECT_EQ(Model()->GetEquippedItem(kFitCoatType), -1) << "the reset takes every product off";
    EXPECT_EQ(Model()->GetEquippedItem(kFitBodyType), -1);
}

// The preview shows either the model or a piece of furniture. Trying on one puts the other away,
// and the buttons the movie enables follow what is on show.
TEST_F(CashShopPreviewTest, FurnitureTakesTheModelsPlaceOnCameraOneUntilAWearableProductComesBack)
{
    OpenShop();
    ASSERT_NE(Model(), nullptr);
    ASSERT_TRUE(Call("onClickCashShopPreviewItem", {kFitLampProduct}));
    // Furniture is kept in a field of its own, apart from the worn products; 0 means none.
    EXPECT_EQ(shop->Catalogue().Fitting(kFitClass).nFurnitureProduct, kFitLampProduct);
    EXPECT_EQ(Component()->GetMover(), nullptr);
    EXPECT_EQ(Component()->GetBatchObject(), shop->PreviewObject());
    EXPECT_EQ(Component()->GetCameraMode(), 2) << "framed as furniture";
    EXPECT_TRUE(Model()->GetStatus() & 0x2000) << "the model steps out";
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetPreviewBtnEnable").back(),
              (std::vector<std::string>{"false", "true", "false", "false"}));
    EXPECT_TRUE(Calls(CashShopUI_cl::kRootClip, "MakeGestureBtnList").size() >= 2);

    // A wearable product is enough to bring the model back; the lamp need not be taken off first.
    ASSERT_TRUE(Call("onClickCashShopPreviewItem", {kFitHatProduct}));
    EXPECT_EQ(shop->Catalogue().Fitting(kFitClass).nFurnitureProduct, 0) << "the furniture comes off";
    EXPECT_EQ(Component()->GetMover(), Model());
    EXPECT_EQ(Component()->GetBatchObject(), nullptr);
    EXPECT_FALSE(Model()->GetStatus() & 0x2000);
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetPreviewBtnEnable").back(),
              (std::vector<std::string>{"true", "true", "true", "true"}));
}

// Choosing a look has two outcomes. For the player's own class it is asked of the server; for
// another class it is only remembered in that class's fitting state.
TEST_F(CashShopPreviewTest, AnOwnLookIsAskedOfTheServerWithAllFourValuesAndAnotherClassOnlyDressesTheModel)
{
    tb_Appearance look{};
    look.id = 4100;
    // The second value counts groups from 1, so this look fills the first of the request's four
    // values.
    look.f2_3 = {kFitClass, 1};
    tables.ReplaceTable("tb_Appearance", std::vector<tb_Appearance>{look});
    // The request is built from the second list, the looks now applied: its 22 comes back in the
    // result, while 11 to 14 from the first do not.
    player.Customize().SetAppearance({11, 12, 13, 14}, {0, 22, 0, 0});
    OpenShop();
    STItemAppearanceInfo owned;
    owned.entries = {STItemSerialShortInfo{4100, 0}};
    shop->OnAppearanceLoaded(owned);
    // Discards whatever the opening sent, so that the count below covers the two choices alone.
    Sent();
    ASSERT_TRUE(Call("onClickCashShopFashionItemSelect", {0, "4100"}));
    ASSERT_TRUE(Call("onClickCashShopFashionItemSelect", {0, "41x0"}));
    std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "one request; a bad id text sends nothing";
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 82);
    Testing::PeerReader reader = sent[0].Reader();
    std::vector<int> looks;
    // The request always names all four groups. Sending only the changed one would leave the
    // server without the 22 of the second group.
    for (int group = 0; group < 4; ++group)
        looks.push_back(static_cast<int16_t>(reader.U16()));
    EXPECT_EQ(looks, (std::vector<int>{4100, 22, 0, 0}))
        << "the look for group 0, the other applied looks as they are";

    // The position in the drop-down is looked up, as the movie sends an index into this list and
    // not the class number.
    const std::vector<int32_t>& classes = shop->GetClassDropdown();
    const auto other = std::find(classes.begin(), classes.end(), kFitOtherClass);
    ASSERT_NE(other, classes.end());
    ASSERT_TRUE(Call("onClassDropdownMenuChange", {static_cast<int>(other - classes.begin())}));
    Sent();
    const int32_t otherClass = shop->GetPreviewClass();
    ASSERT_NE(otherClass, kFitClass);
    // Look 4200 has no appearance row in this test, and the choice is still stored under its
    // group.
    ASSERT_TRUE(Call("onClickCashShopFashionItemSelect", {1, "4200"}));
    EXPECT_TRUE(Sent().empty()) << "another class's look stays on the model";
    EXPECT_EQ(shop->Catalogue().Fitting(otherClass).mapChosenLook.at(1), 4200);
}

// The list of owned costume pieces is gathered from the bag and the equipment together. One server
// id found in both places must give one entry.
TEST_F(CashShopPreviewTest, AnOwnedItemTriedTwiceComesOffAndEquippedAndCarriedCopiesAreListedOnce)
{
    InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>();
    EquipmentDialog_cl* equipment = panel->Find<EquipmentDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(equipment, nullptr);
    STItemInfo coat;
    coat.itemId = static_cast<int32_t>(kFitOwnedCoat);
    coat.serverId = kFitCoatServerId;
    coat.count = 1;
    // Places the same coat in both containers under one server id.
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kCostumeContainer, 0, coat));
    ASSERT_TRUE(equipment->UpdateSlotItem(EquipmentDialog_cl::kCostumeContainer, 1, coat));
    OpenShop();
    const auto items = Calls(CashShopUI_cl::kRootClip, "AddCostumeItem");
    ASSERT_EQ(items.size(), 1u);
    // Slot type, server id and icon file: 13 is the coat's classification value, not the 4 by
    // which the model counts it.
    EXPECT_EQ(items[0], (std::vector<std::string>{"13", std::to_string(kFitCoatServerId), "icon_O.png"}));
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "CompleteAddCustomizeItem").size(), 1u);

    // Starts from a model with no owned pieces on, so that the next choice puts the coat on
    // instead of taking it off.
    shop->Catalogue().Fitting(kFitClass).aWornSlots.clear();
    // Owned pieces are chosen by their server id given as text, not by the item id.
    ASSERT_TRUE(Call("onClickCashShopFashionItemSelect", {13, std::to_string(kFitCoatServerId).c_str()}));
    EXPECT_EQ(Model()->GetEquippedItem(kFitCoatType), static_cast<int32_t>(kFitOwnedCoat));
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "SetSelectCostumeItem").back(),
              (std::vector<std::string>{"13", std::to_string(kFitCoatServerId)}));
    ASSERT_TRUE(Call("onClickCashShopFashionItemSelect", {13, std::to_string(kFitCoatServerId).c_str()}));
    EXPECT_EQ(Model()->GetEquippedItem(kFitCoatType), -1) << "the second choice takes it off";
}

// The list is built for the stance the model has at that moment, so a change of stance needs a new
// list before a button's index can be used.
TEST_F(CashShopPreviewTest, TheGesturesFollowTheModelsStanceAndAnIndexPastTheListDoesNothing)
{
    OpenShop();
    ASSERT_NE(Model(), nullptr);
    // Each gesture takes two arguments, its name and a flag. Three of the four are listed, six
    // arguments in all.
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "MakeGestureBtnList").back(),
              (std::vector<std::string>{"NoneStr", "false", "Bow", "false", "Cheer", "false"}))
        << "stance 0: the battle-only gesture is left out; a missing text is NoneStr";
    // Changing the stance does not rebuild the list by itself here; the test asks for it.
    Model()->SetStanceValue(1);
    shop->MakeGestureBtnList(kFitClass);
    EXPECT_EQ(Calls(CashShopUI_cl::kRootClip, "MakeGestureBtnList").back(),
              (std::vector<std::string>{"Bow", "false", "Cheer", "false", "NoneStr", "false"}))
        << "stance 1: the gesture without the battle pose is left out";
    ASSERT_EQ(shop->GetGestureList().size(), 3u);
    const int32_t motion = Model()->GetMotionType();
    // Three gestures have the indexes 0 to 2, so 3 is the first one past the end and must leave
    // the motion as it was.
    ASSERT_TRUE(Call("onClickShopGestureBtn", {3}));
    EXPECT_EQ(Model()->GetMotionType(), motion) << "past the list";
    ASSERT_TRUE(Call("onClickShopGestureBtn", {0}));
    // A single-animation gesture holds its motion until the motion is next cleared.
    Model()->HoldMotion();
    Model()->ClearMotion();
    EXPECT_FALSE(Model()->IsMotionHeld()) << "clearing the motion lets the hold go";
}

// The scene refers to a model it does not own, so it has to notice when the manager deletes that
// model. One update is enough to drop the reference, and a later opening builds a new one.
TEST_F(CashShopPreviewTest, AModelTheObjectManagerDeletesWhileTheShopIsOpenIsLetGoBeforeTheNextFrame)
{
    OpenShop();
    ASSERT_NE(Model(), nullptr);
    ASSERT_NE(Component()->GetMover(), nullptr);
    ASSERT_TRUE(objects.DestroyPlayer(kFitModelId));
    PumpAndUpdate();
    EXPECT_EQ(Component()->GetMover(), nullptr);
    shop->SetVisible(false);
    OpenShop();
    EXPECT_NE(Model(), nullptr) << "the next open makes the model again";
    EXPECT_EQ(Component()->GetMover(), Model());
}

// A panel let go without its deinitialisation destroys its shop: the engine must not call it afterwards.
TEST_F(CashShopPreviewTest, AShopThatIsGoneIsNoLongerCalledByTheEngine)
{
    auto gone = std::make_unique<CashShopUI_cl>();
    gone->Initialize();
    // Kept as an address to look up in the callbacks' lists once the shop is destroyed.
    const IVisCallbackHandler_cl* handler = gone.get();
    // Without this check, a shop that never registered would pass the rest of the test.
    ASSERT_TRUE(VInputCallbacks::OnMouseButtonDown.IsRegistered(handler));
    gone.reset();
    // One entry for each of the four callbacks: the frame's end, the two button events and the
    // wheel.
    for (const VisCallback_cl* callback : {&Vision::Callbacks.OnUpdateSceneFinished, &VInputCallbacks::OnMouseButtonDown,
                                           &VInputCallbacks::OnMouseButtonUp, &VInputCallbacks::OnMouseWheel})
        EXPECT_FALSE(callback->IsRegistered(handler));
}
// Opening the shop moves the pad's focus to the shop's panel at group 0, but only while the pad
// drives the game. Otherwise the focus stays where it was.
TEST_F(CashShopPreviewTest, WithThePadDrivingTheGameTheOpenShopTakesThePadFocusOnItsFirstGroup)
{
    struct Case
    {
        int32_t useGamePad;
        const char* panelAfter;
        int32_t groupAfter;
    };
    // With the option at 0 the shop takes the focus; at 1 the pad stays on the inventory panel at
    // group 5.
    const Case cases[] = {{0, CashShopUI_cl::kRootClip, 0}, {1, "Inventory", 5}};
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    // The pad manager is global, so the test notes whether it was empty and unloads its layout at
    // the end only in that case.
    const bool emptyBefore = pad.GetPanelCount() == 0;
    const std::filesystem::path layout = std::filesystem::temp_directory_path() / "cash-shop-pad-layout.xml";
    // The layout file names the inventory panel alone and is removed as soon as it has been read.
    std::ofstream(layout) << "<GamePadData><ScaleformPanel PanelName=\"Inventory\"/></GamePadData>\n";
    ASSERT_TRUE(pad.LoadLayout(layout.string().c_str())) << "the shop's panel is one of the built-in ones";
    std::filesystem::remove(layout);
    // The option is saved here and restored after the loop, because the option manager outlives
    // this test.
    const int32_t useGamePad = COptionManager::GetInstance().GetUseGamePad();
    for (const Case& c : cases)
    {
        // Each case starts from the inventory panel at group 5, values that differ from the
        // shop's, so that a focus left alone can be told from one that moved.
        pad.ActivatePanel("Inventory");
        pad.SetCurrentGroupId(5);
        COptionManager::GetInstance().SetUseGamePad(c.useGamePad);
        OpenShop();
        EXPECT_EQ(pad.GetCurrentPanelName(), c.panelAfter) << "UseGamePad " << c.useGamePad;
        EXPECT_EQ(pad.GetCurrentGroupId(), c.groupAfter) << "UseGamePad " << c.useGamePad;
        shop->SetVisible(false);
    }
    COptionManager::GetInstance().SetUseGamePad(useGamePad);
    if (emptyBefore) pad.Unload();
}

} // namespace
