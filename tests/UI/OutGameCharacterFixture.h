/*
 * Sets up what the out-of-game character screens need to run and gives tests short calls to drive
 * them. SetUp writes and loads the tables before it creates the object manager, camera, scenes and
 * connection, and the panels come after those. Tests then act through CallMovie and AnswerBox,
 * move time with PassTime, and read results through Calls, OpenBox, RequestedStep and Sent. The
 * table rows refer to one another by id, so a value changed in one row often has to be changed in
 * another row and in the tests that expect it.
 */
#pragma once
// The character screens over scripted movies: the three real panels created by the UI manager's factories,
// table files in a temporary data root, the login scene of the scene manager, the object manager and the
// logic camera, and the client socket connected over loopback to the protocol peer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/OutGame/CharacterCreatePanel_cl.h"
#include "GameClient/UI/OutGame/CharacterCustormizingPanel_cl.h"
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"
#include "GameClient/UI/OutGame/LoginSceneAccess.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/Support/CameraFiles.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/UITestFixture.h"
#include "tests/Support/SocketPump.h"

namespace Testing
{
// The class ids also build the row ids of tb_Character_Info: 1 gives rows 1000 and 1100, 2 gives
// 2000 and 2100.
inline constexpr uint8_t kWarrior = 1;
inline constexpr uint8_t kMage = 2;
inline constexpr uint16_t kWarriorName = 900;
inline constexpr uint16_t kMageName = 901;
inline constexpr int32_t kSword = 5001;
inline constexpr int32_t kHelmet = 5002;
// Id of a tb_Buff row. The Tb_Broach_Set row below refers to it through a 16-bit field, which
// 27005 fits.
inline constexpr int32_t kBroachSetPart = 27005;

class OutGameCharacterFixture : public UITestFixture
{
protected:
    // A failed ASSERT ends SetUp and gtest skips the test body, but TearDown still runs.
    void SetUp() override
    {
        UITestFixture::SetUp();
        // Puts this fixture's object, which points at the temporary root, in place as the
        // instance. TearDown takes it out again before the member is destroyed.
        GeneralTesting::UseInstance(&general);
        WriteTables();
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(root)));
        ServeTexts();
        objects = std::make_unique<CObjectMng>();
        CLogicCamera_cl::CreateMainCamera();
        // A fixed starting point for the clock; tests move on from it by differences, not by
        // absolute times.
        Vision::GetTimer()->SetTime(100.0f);
        SceneManager::GetInstance().Init();
        ASSERT_TRUE(ConnectPeer());

        select = AddOutGamePanel<CharacterSelectPanel_cl>("CharacterSelectPanel_cl", "characterSelectScene");
        create = AddOutGamePanel<CharacterCreatePanel_cl>("CharacterCreatePanel_cl", "classSelectScene");
        // The class video of the warrior, found through the data directories.
        root.Write("warrior.avi", "duration 30\nsize 320 240\n");
        // The camera flights of the screens, each one second long.
        for (const char* file : {"Camera/Warrior/Warrior_L_Stand_Change.CAM", "Camera/Warrior_Info.CAM",
                                 "Camera/Warrior_Confirm.CAM", "Camera/Cam_Normal.CAM", "Camera/Cam_Close.CAM",
                                 "Camera/Cam_LeaveClose.CAM", "Camera/Cam_Long.CAM", "Camera/Cam_LeaveLong.CAM"})
            WriteCameraAnimation(root, file);
        // Videos and camera files are looked up below this directory. TearDown removes the entry
        // while the directory still exists.
        Vision::File.AddDataDirectory(root.Path());
        customizing =
            AddOutGamePanel<CharacterCustormizingPanel_cl>("CharacterCustormizingPanel_cl", "customizingScene");
        // The boxes share one shape and differ by id, so OpenBox is enough to tell which one a
        // panel opened.
        for (uint16_t id : {49003, 10001, 5317, 49720, 49722, 49724, 49726, 1132, 49621, 1131, 55201, 55202, 777})
            popups[id] = Testing::PopUpRow(id, 2, id, 0, {1, 2, 0});
        // Comes after the strings and pop-up rows are filled in. A test that changes uiStrings
        // later has to call it again.
        uiText.Load();
    }

    void TearDown() override
    {
        Vision::File.RemoveDataDirectory(root.Path());
        // Videos and sound events sit in global managers that outlive a test. Left there, they
        // would spoil the counts that the next test checks.
        GameVideoSystem::GetInstance().RemoveAllVideos();
        VFmodManager::GlobalManager().RemoveAllEvents();
        SceneManager::GetInstance().Deinit();
        CLogicCamera_cl::RemoveMainCamera();
        CServerOptionManager::GetInstance().Release();
        // The base fixture is torn down while the object manager still exists. Removed entities
        // are freed only after the manager is gone, so that those removed during its destruction
        // are included.
        UITestFixture::TearDown();
        objects.reset();
        Vision::Game.FreeRemovedEntities();
        GeneralTesting::UseInstance(nullptr);
    }

    // The engine time runs on by that much in frames of at most half a second, the camera animating through them.
    static void PassTime(float seconds)
    {
        IVTimer* timer = Vision::GetTimer();
        // The last frame takes what is left: 1.2 seconds run as 0.5, 0.5 and 0.2, and 5 seconds as
        // ten frames. Zero or less runs no frame.
        for (float left = seconds; left > 0.0f; left -= 0.5f)
        {
            const float step = left < 0.5f ? left : 0.5f;
            // Clock and frame length are both set before the modifiers run, so that they agree
            // within the frame.
            timer->SetTime(timer->GetTime() + step);
            timer->SetTimeDifference(step);
            CLogicCamera_cl::GetMainCamera()->UpdateModifiers();
        }
        // The clock keeps its new time but the frame length goes back to zero, so an update that a
        // test calls afterwards does not count the last frame again.
        timer->SetTimeDifference(0.0f);
    }

    // Usable only between SetUp and TearDown, while the main camera exists.
    static const MaxCameraAnimationModifier& CameraAnimation()
    {
        return *CLogicCamera_cl::GetMainCamera()->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    }

    // The panel the UI manager created for the movie, over the movie the sample root ships.
    template <class Panel> Panel* AddOutGamePanel(const char* className, const std::string& movie)
    {
        // The movie is registered under its .gfx path before the panel is looked up by class name.
        // A panel of another type gives null, which is reported with EXPECT because ASSERT cannot
        // be used in a function that returns a value.
        Testing::RegisterSampleMovie(GetMovieFolder() + movie + ".gfx", movie);
        auto* panel = dynamic_cast<Panel*>(FindPanel(className));
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    // The login scene at a step, and the panel of that step current; the calls of its activation are kept
    // unless `clearCalls`.
    void EnterStep(int32_t step, QuillmarshPanelBase_cl* panel, bool clearCalls = true)
    {
        LoginScene* scene = FindLoginScene();
        // Leaves only this helper; the calling test runs on and has the failure on record.
        ASSERT_NE(scene, nullptr);
        // The scene is at the step before the panel becomes current, so the panel's activation
        // already finds the right step.
        scene->OnTransitionPanelStep(step);
        SetCurrentPanel(panel);
        if (clearCalls) MovieOf(*panel)->ClearCallLog();
    }

    // Keeps the order in which the calls were made and looks only at those on the panel's root
    // clip, so tests can compare the whole list and catch an extra call.
    std::vector<ScaleformInvocation> Calls(const QuillmarshPanelBase_cl& panel, const std::string& function) const
    {
        std::vector<ScaleformInvocation> found;
        for (const ScaleformInvocation& call : MovieOf(panel)->InvocationsOn(panel.GetRootClipName()))
            if (call.function == function) found.push_back(call);
        return found;
    }

    // Enters the panel the way a movie event does, by method name and arguments, so the handler's
    // registration is tested along with its work.
    bool CallMovie(const QuillmarshPanelBase_cl& panel, const std::string& method,
                   std::vector<ScaleformScriptArg> args = {})
    {
        return MovieOf(panel)->CallExternal(method, args);
    }

    // What a panel has asked for, which is not the step the scene is at: a click changes the
    // request, while EnterStep sets the step itself.
    int32_t RequestedStep() const { return FindLoginScene()->GetRequestedStep(); }
    int32_t OpenBox() const { return GetMessageBox()->GetCurrentBoxId(); }
    // Answers whichever box is open at that moment. In the name confirmation, button 0 agrees and
    // 1 declines.
    void AnswerBox(const QuillmarshPanelBase_cl& panel, int32_t button)
    {
        CallMovie(panel, "onMessageBoxClick", {OpenBox(), button});
    }

    // Fields not set here keep the defaults of STCharInfo.
    static STCharInfo Character(uint32_t id, std::u16string name, uint8_t classId, uint8_t level = 10)
    {
        STCharInfo character;
        character.charId = id;
        character.base.name = std::move(name);
        character.base.classId = classId;
        character.level = level;
        return character;
    }

    bool Pump(const std::function<bool()>& condition) { return Testing::PumpSocket(socket, condition); }
    // The requests of (main, sub) the peer has after a short wait for stragglers.
    std::vector<PeerMessage> Sent(uint8_t main, uint8_t sub)
    {
        // Packets arrive over a real socket, so an empty result means that nothing came within
        // these 50 milliseconds, not that nothing ever will.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Peer().ReceivedOf(main, sub);
    }

    void ServeTexts()
    {
        // Only fills the map; the texts count once uiText.Load has run. A class whose name is
        // missing here drops out of the class list.
        for (const auto& [id, text] : std::map<uint16_t, std::u16string>{{kWarriorName, u"Warrior"},
                                                                         {kMageName, u"Mage"},
                                                                         {1, u"OK"},
                                                                         {5329 + 3, u"Server three"},
                                                                         {49700, u"Create"},
                                                                         {49701, u"Confirm"},
                                                                         {49702, u"Enter"},
                                                                         {7001, u"Echelon tip"},
                                                                         {49790, u"https://example.com/check"},
                                                                         {49600, u"Name"},
                                                                         {49620, u"Not allowed"}})
            uiStrings[id] = text;
    }

    void WriteTables()
    {
        // Runs first: the calls below then replace the empty files of the tables that need rows.
        // In the other order the rows would be lost.
        WriteEmptyTables(root);
        std::vector<tb_Character_Info> classes;
        for (const auto& [classId, nameText] : {std::pair{kWarrior, kWarriorName}, std::pair{kMage, kMageName}})
        {
            // Each class gets two rows, the main one at class id times 1000 and the creation one
            // 100 above it. The product is an int, hence the cast.
            tb_Character_Info main{};
            main.id = static_cast<uint16_t>(classId * 1000);
            main.resourceName = classId == kWarrior ? u"Warrior" : u"Mage";
            main.nameTextId = nameText;
            main.classOpen = 1;
            tb_Character_Info creation{};
            creation.id = static_cast<uint16_t>(classId * 1000 + 100);
            creation.nameTextId = nameText;
            creation.defaultParts[0] = 300;
            // These two fields are read back as hair and body colour, so 21 and 31 also need their
            // rows among the colours below.
            creation.boundRadius = 21;
            creation.boundHeight = 31;
            // Four places for cloths. A click on place 1 gives 602, and 0 marks an empty place.
            creation.createClothIds = {601, 602, 0, 0};
            classes.push_back(main);
            classes.push_back(creation);
        }
        WriteTable(root, "tb_Character_Info", classes);

        tb_Echelon echelon{};
        echelon.id = 4;
        // 7001 is the text served as "Echelon tip". The item 7001 below is a row of another table
        // and has nothing to do with it.
        echelon.f2_3 = {7001, 0};
        echelon.iconName = u"echelon_big";
        echelon.f5 = u"echelon_small";
        WriteTable(root, "tb_Echelon", std::vector<tb_Echelon>{echelon});

        tb_Item sword{};
        sword.id = kSword;
        sword.Item_Classify = 10;
        // A period item: its period value is no hair flag.
        sword.periodKind = 1;
        sword.periodValue = 30;
        tb_Item helmet{};
        helmet.id = kHelmet;
        helmet.Item_Classify = 11;
        // The only item row with Alter set, and the item whose wearing takes the hair off in the
        // costume test.
        helmet.Alter = 1;
        std::vector<tb_Item> items{sword, helmet};
        // The creation cloths and the costume: rows of their own, without models.
        for (const uint32_t id : {7001u, 7002u, 7003u, 7004u, 7005u, 7101u, 8001u})
        {
            // No classification is given, so the slot of such an item follows from its place in
            // the cloth or costume row that names it.
            tb_Item cloth{};
            cloth.id = id;
            items.push_back(cloth);
        }
        WriteTable(root, "tb_Item", items);
        tb_Item_Classify weapon{};
        weapon.id = 10;
        weapon.SlotType = 1;
        tb_Item_Classify head{};
        head.id = 11;
        head.SlotType = 2;
        WriteTable(root, "tb_Item_Classify", std::vector<tb_Item_Classify>{weapon, head});

        tb_ClassSelect_Info warriorSelect{};
        warriorSelect.id = kWarrior;
        // The first flight belongs to the information scene, the second to the confirmation scene.
        // SetUp writes a file for each, with ".CAM" added to the name.
        warriorSelect.f2_3 = {u"Camera/Warrior_Info", u"Camera/Warrior_Confirm"};
        warriorSelect.f4_16[0] = kSword;
        warriorSelect.nameTextId = kWarriorName;
        warriorSelect.movieNames = {u"warrior.avi", u"0", u""};
        WriteTable(root, "tb_ClassSelect_Info", std::vector<tb_ClassSelect_Info>{warriorSelect});

        tb_Customize_Info customize{};
        customize.id = kWarrior;
        // Each id of 1 leads to the row with that id in the matching table below.
        customize.hairId = 1;
        customize.skinId = 1;
        customize.eyesId = 1;
        customize.viewCostumeId = 1;
        customize.f6_12[4] = 1; // weapons
        customize.f6_12[5] = 1; // voices
        customize.f6_12[6] = 1; // action motions
        // Bare names, without folder or extension: "Cam_Normal" is found as Camera/Cam_Normal.CAM.
        // A name changed here needs its file in SetUp changed too.
        customize.f13_17 = {u"Cam_Normal", u"Cam_Close", u"Cam_LeaveClose", u"Cam_Long", u"Cam_LeaveLong"};
        WriteTable(root, "tb_Customize_Info", std::vector<tb_Customize_Info>{customize});
        tb_Customize_Hair hair{};
        hair.id = 1;
        // The movie sends a place in the list, counted from 0: 1 chooses style 12. A place holding
        // 0 is empty. The colours in values4 work the same way, so 1 gives 42.
        hair.values2 = {11, 12, 13, 0, 0};
        hair.values4 = {41, 42, 0, 0, 0};
        hair.names[0] = u"hair_a";
        WriteTable(root, "tb_Customize_Hair", std::vector<tb_Customize_Hair>{hair});
        tb_Customize_Eyes eyes{};
        eyes.id = 1;
        eyes.values2 = {51, 52, 0, 0, 0};
        WriteTable(root, "tb_Customize_Eyes", std::vector<tb_Customize_Eyes>{eyes});
        tb_Customize_Skin skin{};
        skin.id = 1;
        skin.values2 = {61, 62, 0, 0, 0};
        WriteTable(root, "tb_Customize_Skin", std::vector<tb_Customize_Skin>{skin});
        // The appearances those lists name: hair styles and eyes by character part, colours by colour row.
        std::vector<tb_Appearance> appearances;
        // 300 is the default part of the creation rows, and 21 and 31 are their colours; the
        // others are the values of the hair, eyes and skin rows above. A value added there should
        // get its appearance here. Appearance and part share one id, so hair style 11 can be
        // checked as base part 11.
        std::vector<tb_Character_Parts> parts;
        for (const uint16_t part : {11, 12, 13, 51, 52, 300})
        {
            appearances.push_back({part, {}, part, 0, {}});
            parts.push_back({part, 0, 0, u"Parts/Part.model", u"0", u"Parts/Part", u"part", {}});
        }
        std::vector<tb_Color> colours;
        for (const uint16_t colour : {21, 31, 41, 42, 61, 62})
        {
            appearances.push_back({colour, {}, 0, colour, {}});
            colours.push_back({colour, {}});
        }
        WriteTable(root, "tb_Appearance", appearances);
        WriteTable(root, "tb_Character_Parts", parts);
        WriteTable(root, "tb_Color", colours);
        tb_Customize_View_Costume costume{};
        costume.id = 1;
        costume.f2_13[0] = 8001;    // slot 2
        costume.f2_13[1] = kHelmet; // slot 3, hides the hair
        costume.f14 = u"costume_a";
        WriteTable(root, "tb_Customize_View_Costume", std::vector<tb_Customize_View_Costume>{costume});
        tb_Customize_View_Weapon weapons{};
        weapons.id = 1;
        weapons.itemIds[0] = kSword;
        WriteTable(root, "tb_Customize_View_Weapon", std::vector<tb_Customize_View_Weapon>{weapons});
        tb_Customize_View_Ani motions{};
        motions.id = 1;
        motions.texts[0] = u"Anim_Dance";
        WriteTable(root, "tb_Customize_View_Ani", std::vector<tb_Customize_View_Ani>{motions});
        // Two voices, with the third place left empty on purpose for the test that chooses it.
        tb_Customize_View_Sound voices{};
        voices.id = 1;
        voices.texts[0] = u"Voice_Warrior_A";
        voices.texts[1] = u"Voice_Warrior_B";
        WriteTable(root, "tb_Customize_View_Sound", std::vector<tb_Customize_View_Sound>{voices});
        tb_Buff broachSet{};
        broachSet.id = kBroachSetPart;
        // The middle pair has an end but no start, so the row also covers a pair that is only half
        // filled.
        broachSet.effectPairs = {41, 91, 0, 92, 43, 93}; // three effect pairs: start and end
        WriteTable(root, "tb_Buff", std::vector<tb_Buff>{broachSet});
        Tb_Broach_Set namingSet{};
        namingSet.id = 21111;
        namingSet.buffId = static_cast<uint16_t>(kBroachSetPart); // the set whose buff it is
        WriteTable(root, "Tb_Broach_Set", std::vector<Tb_Broach_Set>{namingSet});
        tb_Create_Cloth first{};
        first.id = 601;
        // The place decides the slot: 0 goes to slot 8, 1 to 6, 2 to 10, 3 to 11 and 4 to 15.
        first.itemIds = {7001, 7002, 7003, 7004, 7005};
        tb_Create_Cloth second{};
        second.id = 602;
        // One item only, so changing to this cloth also shows whether slots filled before are
        // emptied.
        second.itemIds = {7101, 0, 0, 0, 0};
        WriteTable(root, "tb_Create_Cloth", std::vector<tb_Create_Cloth>{first, second});
    }

    // Must stay ahead of general, whose initialiser uses its path. Members are built in this order
    // and destroyed in reverse, so the directory also outlives general.
    TempDir root;
    CGeneral general{root.Path()};
    LogCapture& log = CaptureLog();
    // Held by pointer so that it can be created after the tables are loaded and destroyed at a
    // chosen point of TearDown.
    std::unique_ptr<CObjectMng> objects;
    // Plain pointers to panels that the UI manager created. They are null until SetUp has added
    // them, and the fixture does not delete them.
    CharacterSelectPanel_cl* select = nullptr;
    CharacterCreatePanel_cl* create = nullptr;
    CharacterCustormizingPanel_cl* customizing = nullptr;
};
} // namespace Testing
