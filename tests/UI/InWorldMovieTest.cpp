/*
 * Drives in-world displays that show a Scaleform movie through a receiver, from placement in the
 * game to teardown of the manager. Adding a display makes it ask the manager for a receiver, which
 * opens the movie; the tests then read the display's counters, the movie's reference count and the
 * log. The game, the movie manager and the debug log are shared singletons, so the fixture
 * prepares them before a display is placed and cleans up after each test. Displays with one movie
 * path share one instance, and Advance is where an unloaded instance is really freed, so the
 * lifetime tests call it before they look again.
 */
#include "GameClient/UI/Widgets/VGamePluginScaleformReceiver.h"
#include "GameClient/UI/Widgets/VGamePluginScaleformReceiverManager.h"

#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VElectronicDisplay_cl.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A display that counts the receiver messages it is sent.
class CountingDisplay : public VElectronicDisplay_cl
{
public:
    void MessageFunction(int32_t id, intptr_t a, intptr_t b) override
    {
        // The conditional yields one of the two fields itself, so a single increment serves both.
        // Any id other than kMessageReceiverSet counts as a removal.
        ++(id == kMessageReceiverSet ? set : removed);
        // Passing the message on keeps the base display's own handling; the override only counts.
        VElectronicDisplay_cl::MessageFunction(id, a, b);
    }
    int set = 0;
    int removed = 0;
};

class InWorldMovieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before the first Place, because a display opens its movie while it is being
        // added. The size 512 x 256 is what the first test expects back from both the texture and
        // the movie.
        VScaleformManager::GlobalManager().RegisterMovieScript("Screen.gfx",
                                                               ScaleformMovieScript().AuthoredSize(512, 256));
        manager = std::make_unique<VGamePluginScaleformReceiverManager>();
        CDebugLog::GetInstance()->SetNormalLogLv(1);
    }
    void TearDown() override
    {
        // The order matters: displays leave the game while their manager still exists, and the UI
        // runtime is reset last, when neither can use a movie any more.
        Vision::Game.RemoveAllEntities();
        manager.reset();
        UIRuntime::Testing::Reset();
    }

    // A display in the game; its InitFunction asks the manager for a receiver and opens the movie.
    CountingDisplay* Place(const char* key, const char* movie = "Screen.gfx")
    {
        auto* display = new CountingDisplay;
        // Key and movie have to be set before AddEntity, which triggers the request for a
        // receiver. The fixture never deletes the display; it stays with the game until TearDown
        // removes all entities.
        display->SetObjectKey(key);
        display->SetMovie(movie, VGamePluginScaleformReceiverManager::kMovieType);
        Vision::Game.AddEntity(display);
        return display;
    }

    std::unique_ptr<VGamePluginScaleformReceiverManager> manager;
};

TEST_F(InWorldMovieTest, ADisplayGetsAReceiverThatPlaysItsMovieAtTheMoviesSize)
{
    CountingDisplay* display = Place("Board");
    auto* receiver = static_cast<VGamePluginScaleformReceiver*>(display->GetReceiver());
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(manager->FindReceiver("board"), receiver) << "keys compare without case";
    EXPECT_EQ(receiver->GetManager(), manager.get());
    ASSERT_NE(receiver->GetMovie(), nullptr);
    EXPECT_FALSE(receiver->GetMovie()->GetHandleInput());
    EXPECT_EQ(display->GetTextureWidth(), 512);
    EXPECT_EQ(display->GetTextureHeight(), 256);
    // A count of 1 shows that the texture went to the movie's size in one step, with no size in
    // between.
    EXPECT_EQ(display->GetTextureSizeChangeCount(), 1);

    VisRenderContext_cl context;
    receiver->SetRenderContext(&context);
    EXPECT_EQ(receiver->GetMovie()->GetRenderContext(), &context);
    int32_t x, y, width, height;
    receiver->GetMovie()->GetDimensions(x, y, width, height);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 256);

    receiver->CloseMovie();
    // This display was the only user, so closing it takes the movie out of the lookup by file name
    // at once, without an Advance.
    EXPECT_EQ(VScaleformManager::GlobalManager().GetMovieInstanceByFileName("Screen.gfx"), nullptr);
    receiver->SetRenderContext(&context); // without a movie: nothing
}

TEST_F(InWorldMovieTest, DisplaysSharingAMovieKeepItUntilTheLastOneCloses)
{
    auto& movies = VScaleformManager::GlobalManager();
    auto* first = static_cast<VGamePluginScaleformReceiver*>(Place("Left")->GetReceiver());
    auto* second = static_cast<VGamePluginScaleformReceiver*>(Place("Right")->GetReceiver());
    ASSERT_NE(first->GetMovie(), nullptr);
    ASSERT_EQ(first->GetMovie(), second->GetMovie()) << "one movie for one path";

    first->CloseMovie();
    // Had the first close unloaded the shared movie, this call would free it and the checks on the
    // second display would fail.
    movies.Advance(0.0f); // where an unloaded movie is freed
    ASSERT_TRUE(movies.IsLoaded(second->GetMovie())) << "the other display still shows it";
    VisRenderContext_cl context;
    second->SetRenderContext(&context);
    EXPECT_EQ(second->GetMovie()->GetRenderContext(), &context);

    second->CloseMovie();
    EXPECT_EQ(movies.GetMovieInstanceByFileName("Screen.gfx"), nullptr);
}

TEST_F(InWorldMovieTest, AMovieUnloadedElsewhereStaysValidForItsDisplay)
{
    auto& movies = VScaleformManager::GlobalManager();
    auto* receiver = static_cast<VGamePluginScaleformReceiver*>(Place("Board")->GetReceiver());
    VScaleformMovieInstance* movie = receiver->GetMovie();
    ASSERT_NE(movie, nullptr);
    // Unloading through the movie manager goes past the receiver, which still points to the
    // instance. The Advance that follows would free it if the receiver held no reference of its
    // own.
    ASSERT_TRUE(movies.UnloadMovie(movie));
    movies.Advance(0.0f);

    EXPECT_EQ(movie->GetRefCount(), 1) << "the display's own reference keeps it";
    VisRenderContext_cl context;
    receiver->SetRenderContext(&context); // writes into the held instance, not into freed memory
    receiver->CloseMovie();
    EXPECT_EQ(receiver->GetMovie(), nullptr);
}

TEST_F(InWorldMovieTest, DisplaysWithoutKeysGetNumberedKeys)
{
    CountingDisplay* first = Place("");
    CountingDisplay* second = Place("");
    int n = -1;
    // The number is read from the first key instead of being assumed, so numbers handed out
    // earlier do not matter. %d skips leading blanks, so the padded form parses too.
    ASSERT_EQ(std::sscanf(first->GetObjectKey(), "ScaleformReceiver%d", &n), 1);
    EXPECT_EQ(std::string(first->GetObjectKey()), VString().Format("ScaleformReceiver%3d", n).AsChar());
    EXPECT_EQ(std::string(second->GetObjectKey()), VString().Format("ScaleformReceiver%3d", n + 1).AsChar());
    // "ScaleformReceiver" has 17 characters, so index 17 is where the number field starts; with n
    // = 4 it reads two blanks and a 4.
    if (n < 9) { EXPECT_EQ(std::string(first->GetObjectKey()).substr(17, 2), "  ") << "padded to three places"; }
}

TEST_F(InWorldMovieTest, ASecondReceiverForOneKeyReplacesTheFirstWhichIsReleased)
{
    CountingDisplay* display = Place("Board");
    // The test's own reference keeps the first receiver alive after it is replaced, so its count
    // can still be read at the end.
    VSmartPtr<IVMovieReceiver_cl> first(display->GetReceiver());
    ASSERT_TRUE(manager->CreateReceiver(display));
    EXPECT_EQ(display->removed, 0) << "no removal message for the replaced receiver";
    EXPECT_NE(display->GetReceiver(), first.GetPtr());
    EXPECT_EQ(manager->FindReceiver("Board"), display->GetReceiver());
    EXPECT_EQ(manager->GetReceiverCount(), 1);
    EXPECT_EQ(first->GetRefCount(), 1) << "nothing but this test holds the replaced receiver";
}

TEST_F(InWorldMovieTest, RemovingRefusesOtherEntitiesAndLogsDisplaysWithoutReceiver)
{
    Testing::LogCapture log;
    // Never added to the game, so it never asked for a receiver; the smart pointer owns it
    // instead.
    VSmartPtr<CountingDisplay> stranger(new CountingDisplay);
    stranger->SetObjectKey("Stranger");
    EXPECT_FALSE(manager->RemoveReceiver(stranger.GetPtr()));
    EXPECT_EQ(stranger->removed, 0);
    EXPECT_TRUE(log.Contains("ScaleformReceiver : Stranger object has not receiver"));
    // A plain entity is not a display, so both creating and removing must refuse it.
    VisBaseEntity_cl* plain = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
    EXPECT_FALSE(manager->CreateReceiver(plain));
    EXPECT_FALSE(manager->RemoveReceiver(plain));
}

TEST_F(InWorldMovieTest, RemovingAllDetachesEachReceiverOnce)
{
    CountingDisplay* displays[] = {Place("A"), Place("B"), Place("C")};
    manager->RemoveReceiverEntityAll();
    EXPECT_EQ(manager->GetReceiverCount(), 0);
    for (CountingDisplay* display : displays)
    {
        EXPECT_EQ(display->removed, 1);
        EXPECT_EQ(display->GetReceiver(), nullptr);
    }
    // With no receivers left, a second call must not send another removal message, so the counter
    // stays at 1.
    manager->RemoveReceiverEntityAll();
    EXPECT_EQ(displays[0]->removed, 1);
}

TEST_F(InWorldMovieTest, AManagerLeftWithReceiversSaysSoOnceAndUnregisters)
{
    Place("A");
    Place("B");
    Testing::LogCapture log;
    // Destroys the manager while A and B are still in the game, the reverse of the order in
    // TearDown. The later reset there finds an empty pointer and does nothing.
    manager.reset();
    EXPECT_EQ(IVMovieReceiverManager_cl::GetInstance(VGamePluginScaleformReceiverManager::kMovieType), nullptr);
    int lines = 0;
    // Each match adds 1. Two receivers are left over but one line is expected, so the message is
    // per manager and not per receiver.
    for (const std::string& line : log.Lines())
        lines += line.find("Receiver has exist that not removed") != std::string::npos;
    EXPECT_EQ(lines, 1);
}
} // namespace
