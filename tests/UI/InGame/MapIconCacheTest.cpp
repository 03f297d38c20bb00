// The pooled icons of a map view over a scripted movie: a layer clip, an icon symbol with its "SetData" and the
// flag's arrow clip. The caches attach clips in batches and keep them, hand each entity its icon across
// refreshes, hide and pool what is no longer asked for or fade it out, and the icon kinds send a frame, label
// data and a position only when it changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/UI/Map/MinimapAdapters.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconButton.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconCache.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconChangeObject.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconCompassObject.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFactoryBase.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFlag.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconLeaguePlayer.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconNPC.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconPlayer.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconWorldQuestFlag.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/ScaleformCall.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/CharacterTables.h"

namespace
{
using Scaleform::Render::Matrix2x4;
using Scaleform::Render::Point;

// A view with what the icons read of it; the minimap sends no labels, the world map does.
class TestMapView : public VUserInterfaceMapViewBase
{
public:
    // The label switch is fixed for the life of the view, so a test that needs both behaviours
    // uses two views, as the fixture does with minimap and worldMap.
    explicit TestMapView(bool labels) : m_labels(labels) {}
    // Scale 1 together with the untouched m_transform puts a clip at the same numbers as its
    // entity's map position, so a test can compare display coordinates with the entity directly:
    // (5, 6) on the map reads back as 5 and 6.
    float GetMapScale() const override { return 1.0f; }
    bool IsZoomedIn() const override { return true; }
    void SetZoomedIn(bool) override {}
    const Matrix2x4& GetMapTransform() const override { return m_transform; }
    const Point& GetCenterPosition() const override { return m_center; }
    float GetViewRadius() const override { return 10.0f; }
    // Has to stay the square of GetViewRadius (10 * 10). The flag icon compares a request's value
    // with this number, so the values the flag test passes are squared distances as well.
    float GetViewRadiusSquared() const override { return 100.0f; }
    bool IsIconDataEnabled() const override { return m_labels; }

    Matrix2x4 m_transform;

private:
    bool m_labels;
    Point m_center;
};

// An entity at a fixed map position.
std::unique_ptr<VUserInterfaceMapEntity> Fixed(uint32_t id, float x, float y, int32_t frame = 0)
{
    // Any concrete adapter would do as the entity here; the id is what the caches' icons know it
    // by, and the remaining fields are plain members filled in below.
    auto entity = std::make_unique<MinimapAdapters::HUDFlagAdapter>(id);
    // In this mode GetMapPosition returns m_position as it stands, whatever scale it is given,
    // which keeps the coordinates in the tests free of any conversion.
    entity->m_positionMode = VUserInterfaceMapEntity::kModeFixed;
    entity->m_position = hkvVec3(x, y, 0.0f);
    entity->m_frame = frame;
    // The label ends in the last digit of the id, so 2 gives "label2", while 1 and 11 both give
    // "label1". Tests that tell entities apart by label need ids with different last digits.
    entity->m_label = u"label" + std::u16string(1, static_cast<char16_t>(u'0' + id % 10));
    return entity;
}

// Holds one scripted movie with two layer clips and owns the caches a test makes. Entities are
// locals of the test body, so they are gone before TearDown drops the caches; an entity that dies
// first clears the link its icon has to it, and the cache still owns the icon.
class MapIconCacheTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The UI runtime is shared by the whole process, so the state of an earlier test has to go
        // before the script is registered under the same movie name.
        UIRuntime::Testing::Reset();
        ScaleformMovieScript script;
        script.Clip("Layer").Clip("OtherLayer").LibrarySymbol("sym", {VUserInterfaceMapIconFlag::kArrowClip});
        // The "@" form defines the function on the symbol and not on a clip on the stage, so the
        // clips attached from it later have a "SetData" whose calls can be logged.
        script.Define("@sym", "SetData");
        VScaleformManager::GlobalManager().RegisterMovieScript("map.gfx", script);
        movie = VScaleformManager::GlobalManager().LoadMovie("map.gfx");
        // A fatal check, since the two lookups after it go through the pointer.
        ASSERT_NE(movie, nullptr);
        ASSERT_TRUE(movie->GetVariable("Layer", layer));
        ASSERT_TRUE(movie->GetVariable("OtherLayer", otherLayer));
    }
    void TearDown() override
    {
        // The icons hold values of clips that live in the movie, so the caches are destroyed while
        // the runtime is still up and only then is it reset.
        caches.clear();
        UIRuntime::Testing::Reset();
    }

    template <class Icon>
    VUserInterfaceMapIconCache& MakeCache(bool fading = false, const char* symbol = "sym",
                                          const VScaleformValue* container = nullptr)
    {
        // Without a container the clips go into "Layer". The 10 is the batch size: each refill
        // attaches that many clips, named by the symbol and a running number.
        auto factory =
            std::make_unique<VUserInterfaceMapIconFactoryBase<Icon>>(container ? *container : layer, symbol, 10);
        // The cache lives behind a unique_ptr in the vector, so the returned reference stays valid
        // when a later MakeCache makes the vector grow. The two 1.0f are the fade times in
        // seconds, against which the fade test works out its opacities; they matter only when
        // fading is true.
        return *caches.emplace_back(
            std::make_unique<VUserInterfaceMapIconCache>(std::move(factory), fading, 1.0f, 1.0f));
    }
    // One refresh of a layer with these entities.
    static void Refresh(VUserInterfaceMapIconCache& cache, const VUserInterfaceMapViewBase& view,
                        const std::vector<VUserInterfaceMapEntity*>& entities, uint64_t now = 0, float value = 0.0f)
    {
        MapIconRequests requests;
        // Every entity of one refresh gets the same value. Only the flag test passes one other
        // than 0.
        for (VUserInterfaceMapEntity* entity : entities)
            requests.push_back({entity, value});
        // The order matters. Update first moves running fades on to the time now, then
        // SyncEntities gives the requested entities their icons, and ReleaseUnused last deals with
        // the icons this round did not ask for. Releasing before the sync would drop icons that
        // are still wanted. The time is in microseconds: 500000 is half a second.
        cache.Update(now);
        cache.SyncEntities(view, requests);
        cache.ReleaseUnused();
    }
    // The calls of one function on one clip, each as its arguments.
    std::vector<std::vector<VScaleformValue>> CallsOn(const std::string& clip, const std::string& function) const
    {
        std::vector<std::vector<VScaleformValue>> calls;
        // The log is filtered by the clip's path alone, so calls of two icons that had the same
        // path in turn come back together unless the log is cleared in between.
        for (const ScaleformInvocation& call : movie->InvocationsOn(clip))
            if (call.function == function) calls.push_back(call.args);
        return calls;
    }
    static double Opacity(const VUserInterfaceMapIcon& icon)
    {
        VScaleformDisplayInfo info;
        icon.m_clip.GetDisplayInfo(info);
        // Alpha is in percent, from 0 to 100, not a fraction.
        return *info.alpha;
    }

    VScaleformMovieInstance* movie = nullptr;
    VScaleformValue layer;
    VScaleformValue otherLayer;
    TestMapView minimap{false};
    TestMapView worldMap{true};
    std::vector<std::unique_ptr<VUserInterfaceMapIconCache>> caches;
};

TEST_F(MapIconCacheTest, TheFirstRequestAttachesTenClipsAndTheNextRefillContinuesTheNumbers)
{
    VUserInterfaceMapIconCache& cache = MakeCache<VUserInterfaceMapIconNPC>();
    std::vector<std::unique_ptr<VUserInterfaceMapEntity>> owned;
    std::vector<VUserInterfaceMapEntity*> entities;
    // Ten entities use up exactly one batch, which brings the pool to the edge where one more
    // request needs a refill.
    for (uint32_t id = 1; id <= 10; ++id)
        entities.push_back(owned.emplace_back(Fixed(id, 1.0f, 1.0f)).get());
    Refresh(cache, minimap, entities);
    for (int n = 0; n < 10; ++n)
        EXPECT_TRUE(layer.HasMember("sym" + std::to_string(n))) << n;
    // Handing out the last pooled icon must not refill the pool yet; the next batch is attached
    // only when a request finds the pool empty.
    EXPECT_FALSE(layer.HasMember("sym10"));
    EXPECT_EQ(entities[0]->m_icon->m_clip.GetPath(), "Layer.sym0");

    // The eleventh request finds the pool empty, so a second batch is attached. Its numbers go on
    // from 10 to 19; starting again at 0 would reuse the names of clips that are on show.
    entities.push_back(owned.emplace_back(Fixed(11, 1.0f, 1.0f)).get());
    Refresh(cache, minimap, entities);
    EXPECT_TRUE(layer.HasMember("sym10"));
    EXPECT_TRUE(layer.HasMember("sym19"));
    EXPECT_EQ(entities[10]->m_icon->m_clip.GetPath(), "Layer.sym10");
    EXPECT_EQ(cache.GetShownCount(), 11u);
    // Two batches make 20 clips, and 11 of them are shown, which leaves 9.
    EXPECT_EQ(cache.GetPoolCount(), 9u);
}

TEST_F(MapIconCacheTest, TheSameEntitiesKeepTheirIconsAndSendNothingForAnUnchangedPosition)
{
    VUserInterfaceMapIconCache& cache = MakeCache<VUserInterfaceMapIconNPC>();
    auto entity = Fixed(1, 5.0f, 6.0f);
    Refresh(cache, minimap, {entity.get()});
    // Kept to show that the second refresh finds the icon through the entity's link and does not
    // take another from the pool.
    const VUserInterfaceMapIcon* icon = entity->m_icon;
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(icon->m_clip.GetDisplayPosition(x, y));
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 6.0);
    // Both counters are taken after the first refresh, which had to place the clip. The second
    // refresh must leave them as they are: the first counts changes of display properties such as
    // the position, the second the function calls into the movie.
    const uint64_t changes = movie->GetDisplayChangeCount();
    const size_t calls = movie->GetCallLog().size();
    Refresh(cache, minimap, {entity.get()});
    EXPECT_EQ(entity->m_icon, icon);
    EXPECT_EQ(movie->GetDisplayChangeCount(), changes);
    EXPECT_EQ(movie->GetCallLog().size(), calls);
}

TEST_F(MapIconCacheTest, ADroppedEntityOfANonFadingCacheIsHiddenAndItsIconPooled)
{
    VUserInterfaceMapIconCache& cache = MakeCache<VUserInterfaceMapIconNPC>();
    auto entity = Fixed(1, 5.0f, 6.0f);
    Refresh(cache, minimap, {entity.get()});
    // Copied out beforehand, because the refresh below sets the entity's m_icon to null and the
    // clip could no longer be reached through it.
    const VScaleformValue clip = entity->m_icon->m_clip;
    EXPECT_TRUE(clip.GetDisplayVisible());
    Refresh(cache, minimap, {});
    EXPECT_FALSE(clip.GetDisplayVisible());
    EXPECT_EQ(entity->m_icon, nullptr);
    // The whole first batch is back: nine icons that were never used and the one just released.
    EXPECT_EQ(cache.GetPoolCount(), 10u);
    EXPECT_EQ(cache.GetShownCount(), 0u);
}

TEST_F(MapIconCacheTest, ADeletedEntityLeavesItsIconUnlinkedUntilTheNextRefreshPoolsIt)
{
    VUserInterfaceMapIconCache& cache = MakeCache<VUserInterfaceMapIconNPC>();
    auto entity = Fixed(1, 5.0f, 6.0f);
    Refresh(cache, minimap, {entity.get()});
    const VUserInterfaceMapIcon* icon = entity->m_icon;
    // Destroying the entity clears the icon's pointer to it. The icon belongs to the cache, so the
    // raw pointer taken above can still be read.
    entity.reset();
    EXPECT_EQ(icon->m_entity, nullptr);
    // An unlinked icon still counts as shown; nothing returns to the pool outside a refresh.
    EXPECT_EQ(cache.GetShownCount(), 1u);
    Refresh(cache, minimap, {});
    EXPECT_EQ(cache.GetPoolCount(), 10u);
}

TEST_F(MapIconCacheTest, AFadingIconAskedForAgainResumesFromItsOpacity)
{
    VUserInterfaceMapIconCache& cache = MakeCache<VUserInterfaceMapIconNPC>(true);
    auto entity = Fixed(1, 5.0f, 6.0f);
    Refresh(cache, minimap, {entity.get()}, 0);
    VUserInterfaceMapIcon* icon = entity->m_icon;
    // A fading cache starts a new icon at 0 at the time of the refresh that acquired it, so it is
    // not visible in its first frame.
    EXPECT_EQ(Opacity(*icon), 0.0);
    Refresh(cache, minimap, {entity.get()}, 500000);
    // Half of the one second fade has passed: 500000 of 1000000 microseconds gives 50 percent.
    EXPECT_NEAR(Opacity(*icon), 50.0, 1e-3);
    Refresh(cache, minimap, {entity.get()}, 1000000);
    EXPECT_NEAR(Opacity(*icon), 100.0, 1e-3);
    // Dropped: it fades out from where it is, still linked.
    Refresh(cache, minimap, {}, 1000000);
    // Being dropped only starts the fade, so the icon is counted here and is not yet in the pool.
    EXPECT_EQ(cache.GetFadingOutCount(), 1u);
    Refresh(cache, minimap, {}, 1250000);
    // A quarter of a second takes 25 from the 100 it had when it was dropped.
    EXPECT_NEAR(Opacity(*icon), 75.0, 1e-3);
    EXPECT_EQ(entity->m_icon, icon);
    // Asked for again: the same icon fades in from 75.
    Refresh(cache, minimap, {entity.get()}, 1250000);
    EXPECT_EQ(entity->m_icon, icon);
    // No time has passed since the last refresh, so the opacity must not jump. A fade in that
    // started over would show 0 here.
    EXPECT_NEAR(Opacity(*icon), 75.0, 1e-3);
    Refresh(cache, minimap, {entity.get()}, 1350000);
    // The fade keeps its rate of 100 percent a second from any starting point: 100000 microseconds
    // add 10 to 75.
    EXPECT_NEAR(Opacity(*icon), 85.0, 1e-3);
    // Dropped for good: at 0 it is hidden and unlinked at the next refresh.
    Refresh(cache, minimap, {}, 1350000);
    // From 85 the way down takes 0.85 seconds and 1.65 have passed, so the opacity stops at 0 and
    // does not go negative.
    Refresh(cache, minimap, {}, 3000000);
    EXPECT_EQ(Opacity(*icon), 0.0);
    EXPECT_EQ(entity->m_icon, icon);
    // One microsecond is enough, as the release hangs on the next refresh that finds the icon at 0
    // and not on further time passing.
    Refresh(cache, minimap, {}, 3000001);
    EXPECT_EQ(entity->m_icon, nullptr);
    EXPECT_FALSE(icon->m_clip.GetDisplayVisible());
}

TEST_F(MapIconCacheTest, APoolThatStaysEmptyGivesNoIconAndTheRequestIsSkipped)
{
    // No symbol of this name is in the movie's script, so attaching a batch yields no clip and the
    // pool is still empty after the refill.
    VUserInterfaceMapIconCache& cache = MakeCache<VUserInterfaceMapIconNPC>(false, "missing_symbol");
    auto entity = Fixed(1, 5.0f, 6.0f);
    EXPECT_EQ(cache.AcquireIcon(), nullptr);
    // The sync has to cope with the null icon: the entity stays unlinked and nothing is counted as
    // shown.
    Refresh(cache, minimap, {entity.get()});
    EXPECT_EQ(entity->m_icon, nullptr);
    EXPECT_EQ(cache.GetShownCount(), 0u);
}

TEST_F(MapIconCacheTest, ArrowAnglesPointFromTheOriginToThePosition)
{
    struct Case
    {
        float x, y;
        float angle;
    };
    // The expected values fit atan2(y, x) less 90 degrees, with 0 for straight up: (5, 0) gives 0
    // - 90 = -90, (-5, 0) gives 180 - 90 = 90 and (0, -5) gives -90 - 90 = -180. The result is not
    // wrapped, so straight down is -180 and not 180.
    const Case cases[] = {{0, 5, 0.0f}, {5, 0, -90.0f}, {-5, 0, 90.0f}, {0, -5, -180.0f}};
    for (const Case& c : cases)
    {
        auto entity = Fixed(1, c.x, c.y);
        entity->m_origin = hkvVec3(0, 0, 0);
        EXPECT_NEAR(entity->GetArrowAngle(), c.angle, 1e-4) << c.x << "," << c.y;
    }
    auto fixed = Fixed(1, 3.0f, 4.0f);
    // Multiplying by the scale of 7 would give (21, 28).
    EXPECT_EQ(fixed->GetMapPosition(7.0f), (Point{3.0f, 4.0f})) << "a fixed position is not scaled again";
}

TEST_F(MapIconCacheTest, TheMinimapNeverSendsLabelsAndTheWorldMapOncePerAcquisition)
{
    VUserInterfaceMapIconCache& onMinimap = MakeCache<VUserInterfaceMapIconNPC>();
    auto npc = Fixed(1, 1.0f, 1.0f);
    Refresh(onMinimap, minimap, {npc.get()});
    Refresh(onMinimap, minimap, {npc.get()});
    EXPECT_TRUE(CallsOn("Layer.sym0", "SetData").empty());

    auto other = Fixed(2, 1.0f, 1.0f);
    // A container of its own gives these clips paths under "OtherLayer", so their calls cannot be
    // mistaken for those of the minimap's cache, which uses the same symbol.
    VUserInterfaceMapIconCache& onWorldMap = MakeCache<VUserInterfaceMapIconNPC>(false, "sym", &otherLayer);
    Refresh(onWorldMap, worldMap, {other.get()});
    Refresh(onWorldMap, worldMap, {other.get()});
    const std::string clip = other->m_icon->m_clip.GetPath();
    // Two refreshes, one call: the label is sent when the icon is acquired and not again while the
    // entity keeps it.
    EXPECT_EQ(CallsOn(clip, "SetData"), (std::vector<std::vector<VScaleformValue>>{{u"label2", 0}}));
    Refresh(onWorldMap, worldMap, {});
    Refresh(onWorldMap, worldMap, {other.get()});
    // The entity first had the front icon of the pool. Once released that icon joined the end
    // behind the nine unused ones, so the next request gets a different clip.
    EXPECT_NE(other->m_icon->m_clip.GetPath(), clip) << "the pool hands out its first icon";
    EXPECT_EQ(CallsOn(other->m_icon->m_clip.GetPath(), "SetData"),
              (std::vector<std::vector<VScaleformValue>>{{u"label2", 0}}))
        << "acquired again, the label is sent again";
}

TEST_F(MapIconCacheTest, EachKindShowsItsFrameOnceAndItsLabelData)
{
    struct Case
    {
        const char* name;
        VUserInterfaceMapIconCache* cache;
        int32_t frame;
        // One inner list for each expected call, holding its arguments. {{19}} is a single call
        // with 19, and {} means that the function must not be called at all.
        std::vector<std::vector<VScaleformValue>> frames;
        std::vector<std::vector<VScaleformValue>> data;
    };
    // Frame 0 asks for the kind's own default: the NPC and the button go to 19 and the change
    // object to 1, while the flag makes no call. The second "SetData" argument depends on the
    // kind, and for the world quest flag on the frame too: frame 3 sends 3 and frame 4 sends 0.
    const Case cases[] = {
        {"npc default", &MakeCache<VUserInterfaceMapIconNPC>(), 0, {{19}}, {{u"label1", 0}}},
        {"change object default", &MakeCache<VUserInterfaceMapIconChangeObject>(), 0, {{1}}, {{u"label1", 1}}},
        {"flag frame 0", &MakeCache<VUserInterfaceMapIconFlag>(), 0, {}, {}},
        {"flag frame 4", &MakeCache<VUserInterfaceMapIconFlag>(), 4, {{4}}, {}},
        {"world quest 3", &MakeCache<VUserInterfaceMapIconWorldQuestFlag>(), 3, {{3}}, {{u"label1", 3}}},
        {"world quest 4", &MakeCache<VUserInterfaceMapIconWorldQuestFlag>(), 4, {{4}}, {{u"label1", 0}}},
        {"button", &MakeCache<VUserInterfaceMapIconButton>(), 0, {{19}}, {{u"label1", 1, 1u}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto entity = Fixed(1, 2.0f, 2.0f, c.frame);
        // Refreshed twice on purpose: a kind that sent its frame or data on each refresh would
        // show up with two calls.
        Refresh(*c.cache, worldMap, {entity.get()});
        Refresh(*c.cache, worldMap, {entity.get()});
        const std::string clip = entity->m_icon->m_clip.GetPath();
        EXPECT_EQ(CallsOn(clip, "gotoAndStop"), c.frames);
        EXPECT_EQ(CallsOn(clip, "SetData"), c.data);
        // The caches share the layer and the symbol name, and CallsOn goes by path, so calls left
        // in the log could be counted for the next kind.
        movie->ClearCallLog();
        Refresh(*c.cache, worldMap, {});
    }
}

TEST_F(MapIconCacheTest, TheButtonAndTheWorldQuestFlagSendTheirDataOnAViewWithoutLabels)
{
    auto entity = Fixed(1, 2.0f, 2.0f, 1);
    VUserInterfaceMapIconCache& cache = MakeCache<VUserInterfaceMapIconWorldQuestFlag>();
    Refresh(cache, minimap, {entity.get()});
    // The view has its labels off, yet the call is made: this kind does not ask IsIconDataEnabled
    // before sending. Frame 1 goes with the value 2.
    EXPECT_EQ(CallsOn(entity->m_icon->m_clip.GetPath(), "SetData"),
              (std::vector<std::vector<VScaleformValue>>{{u"label1", 2}}));
}

TEST_F(MapIconCacheTest, AFlagOutsideTheRadiusShowsItsArrowPointingAtIt)
{
    VUserInterfaceMapIconCache& cache = MakeCache<VUserInterfaceMapIconFlag>();
    auto entity = Fixed(1, 1.0f, -20.0f);
    // The value of the request decides between inside and outside, not the entity's position,
    // which stays the same through all three refreshes. 100 equals the view's squared radius, and
    // only a greater value is outside.
    Refresh(cache, minimap, {entity.get()}, 0, 100.0f);
    const std::string arrow = entity->m_icon->m_clip.GetPath() + "." + VUserInterfaceMapIconFlag::kArrowClip;
    EXPECT_TRUE(CallsOn(arrow, "gotoAndPlay").empty()) << "a value equal to the squared radius is inside";
    Refresh(cache, minimap, {entity.get()}, 0, 400.0f);
    // The arrow clip is told to play "out" when the flag crosses the edge.
    EXPECT_EQ(CallsOn(arrow, "gotoAndPlay"), (std::vector<std::vector<VScaleformValue>>{{"out"}}));
    VScaleformDisplayInfo info;
    // The cast holds because this cache's factory makes icons of exactly this kind.
    ASSERT_TRUE(static_cast<const VUserInterfaceMapIconFlag*>(entity->m_icon)->GetArrowClip().GetDisplayInfo(info));
    // From (1, -20) towards the centre: atan2(20, 0) + 90 degrees.
    EXPECT_NEAR(*info.rotation, 180.0, 1e-3);
    Refresh(cache, minimap, {entity.get()}, 0, 50.0f);
    // Only the last call is checked, as the log still has the "out" from before.
    EXPECT_EQ(CallsOn(arrow, "gotoAndPlay").back(), (std::vector<VScaleformValue>{"in"}));
}

TEST_F(MapIconCacheTest, ACompassIconTurnsOnlyWhenItMoves)
{
    VUserInterfaceMapIconCache& cache = MakeCache<VUserInterfaceMapIconCompassObject>();
    auto entity = Fixed(1, 0.0f, 5.0f);
    Refresh(cache, minimap, {entity.get()});
    VScaleformDisplayInfo info;
    entity->m_icon->m_clip.GetDisplayInfo(info);
    // The minimap turns with the camera (yaw 0 here) by default: (0 + 180) + arrow angle 0, and the clip 180 more.
    EXPECT_NEAR(*info.rotation, 360.0, 1e-3);
    // From the new origin the position (0, 5) lies at another angle, so the expectation below
    // would fail if the icon turned without having moved.
    entity->m_origin = hkvVec3(5.0f, 6.0f, 0.0f);
    Refresh(cache, minimap, {entity.get()});
    entity->m_icon->m_clip.GetDisplayInfo(info);
    EXPECT_NEAR(*info.rotation, 360.0, 1e-3) << "it turned but did not move";
    entity->m_position = hkvVec3(0.0f, 6.0f, 0.0f);
    Refresh(cache, minimap, {entity.get()});
    entity->m_icon->m_clip.GetDisplayInfo(info);
    // Seen from (5, 6) the new position (0, 6) lies straight to the left, an arrow angle of 90.
    // The sum of 450 is left as it is, not reduced to 90.
    EXPECT_NEAR(*info.rotation, 180.0 + 90.0 + 180.0, 1e-3);
}

TEST_F(MapIconCacheTest, APartyMembersIconShowsWhetherItIsDownAndItsNameOnlyWhereLabelsAreSent)
{
    // Declared before the object manager, so the tables are there when the player is created and
    // outlive the players.
    Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    CObjectMng objects;
    CPlayer* ria = objects.CreatePlayer(hkvVec3(), "Ria", 1, 9, false, 0).GetPtr();
    ASSERT_NE(ria, nullptr);
    // An entity holds one icon, so the same player needs a separate entity for each of the two
    // caches. The id 9 is what ties both to Ria.
    auto onMinimap = Fixed(9, 1.0f, 1.0f);
    auto onWorldMap = Fixed(9, 1.0f, 1.0f);
    auto gone = Fixed(10, 1.0f, 1.0f);
    VUserInterfaceMapIconCache& party = MakeCache<VUserInterfaceMapIconPlayer>();
    VUserInterfaceMapIconCache& league = MakeCache<VUserInterfaceMapIconLeaguePlayer>(false, "sym", &otherLayer);
    Refresh(party, minimap, {onMinimap.get(), gone.get()});
    Refresh(league, worldMap, {onWorldMap.get()});
    const std::string partyClip = onMinimap->m_icon->m_clip.GetPath();
    const std::string leagueClip = onWorldMap->m_icon->m_clip.GetPath();
    EXPECT_TRUE(CallsOn(partyClip, "SetData").empty()) << "the minimap sends no labels";
    // The name comes from the player, not from the entity, whose own label would be "label9".
    EXPECT_EQ(CallsOn(leagueClip, "SetData"), (std::vector<std::vector<VScaleformValue>>{{u"Ria", 1}}));
    EXPECT_TRUE(CallsOn(gone->m_icon->m_clip.GetPath(), "gotoAndStop").empty()) << "no player, no frame";

    ria->SetStatus(OBJ_STATUS_DIE);
    // The entity without a player is no longer requested, so its icon goes back to the pool here.
    Refresh(party, minimap, {onMinimap.get()});
    Refresh(league, worldMap, {onWorldMap.get()});
    ria->ClearStatus(OBJ_STATUS_DIE);
    Refresh(party, minimap, {onMinimap.get()});
    Refresh(league, worldMap, {onWorldMap.get()});
    using Frames = std::vector<std::vector<VScaleformValue>>;
    // The party kind shows 1 for a standing player and 2 for one that is down; the league kind
    // uses 3 and 4. The frame is sent again only when the status changes, hence three calls for
    // three refreshes.
    EXPECT_EQ(CallsOn(partyClip, "gotoAndStop"), (Frames{{1}, {2}, {1}}));
    EXPECT_EQ(CallsOn(leagueClip, "gotoAndStop"), (Frames{{3}, {4}, {3}}));
    EXPECT_EQ(CallsOn(leagueClip, "SetData").size(), 1u) << "the label once per acquisition";
    objects.DeleteAll();
}
} // namespace
