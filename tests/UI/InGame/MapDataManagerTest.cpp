// The map data of a scene read from real map-data files in a temporary data root: the entries in file order with
// their fields, the picture chosen under a position (priorities, ties, the fallback), the projection onto the
// current picture, and what a reload, a missing file and a broken file leave behind.
#include <gtest/gtest.h>

#include <string>

#include "GameClient/UI/Map/CMapDataManager.h"
#include "Platform/Engine/VisFile.h"
#include "tests/Support/TempDir.h"

namespace
{
// A "MapData" element from its children's texts.
std::string Entry(const std::string& title, const std::string& topology, int priority, const std::string& top,
                  const std::string& bottom, const std::string& extra = "")
{
    // The extra text goes inside the element after the fixed children, which is how a test adds
    // optional ones such as TextureSize.
    return "<MapData><Title>" + title + "</Title><MapTopology>" + topology + "</MapTopology><Priority>" +
           std::to_string(priority) + "</Priority><TopPosition>" + top + "</TopPosition><BottomPosition>" + bottom +
           "</BottomPosition>" + extra + "</MapData>";
}

// The count attribute says 3 however many entries follow. A file with four still gives its fourth,
// so the loader does not go by this number.
std::string File(const std::string& entries)
{
    return "<MapContents MapContentsCount=\"3\">" + entries + "</MapContents>";
}

class MapDataManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Leaves the temporary folder as the single data root, so files of another root cannot
        // answer for a missing one.
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
        // The manager is shared by the whole process. A name left loaded by an earlier test would
        // make Load skip reading this test's file of the same name.
        maps.Clear();
    }
    void TearDown() override
    {
        maps.Clear();
        Vision::File.RemoveAllDataDirectories();
    }
    // Adds the folder and the extension, so the file written as "town" is loaded as "Map/town".
    void Write(const std::string& name, const std::string& text) { root.Write("Map/" + name + ".xml", text); }
    const std::string& TitleAt(const hkvVec3& position, int32_t topology) const
    {
        // Static because the function returns a reference, which must stay valid after the call.
        static const std::string none = "(none)";
        const MapDataEntry* entry = maps.FindMapData(position, topology);
        return entry ? entry->title : none;
    }

    Testing::TempDir root;
    CMapDataManager& maps = CMapDataManager::GetInstance();
};

TEST_F(MapDataManagerTest, EntriesKeepFileOrderAndTheirFields)
{
    Write("town", File(Entry("whole", "MiniMap", 1, "(-100,-200,5)", "(300,400,6)",
                             "<TextureFile>Map/town_mini.dds</TextureFile><TextureSize>(512.9,256.2)</TextureSize>"
                             "<TopPosition2D>(0,256)</TopPosition2D><BottomPosition2D>(512,0)</BottomPosition2D>") +
                       "<Other/>" + Entry("world", "WorldMap", 0, "(0,0,0)", "(1,1,0)")));
    ASSERT_TRUE(maps.Load("Map/town"));
    // The Other element takes a place of its own, so the world entry is at index 2.
    ASSERT_EQ(maps.GetEntryCount(), 3u);
    const MapDataEntry& first = *maps.GetEntry(0);
    // Fractions are cut off, not rounded: 512.9 becomes 512.
    EXPECT_EQ(first.textureWidth, 512);
    EXPECT_EQ(first.textureHeight, 256);
    EXPECT_EQ(first.textureFile, "Map/town_mini.dds");
    // The leading "Map/" is dropped and the extension replaced by ".png".
    EXPECT_EQ(first.GetPicturePath(), "town_mini.png");
    EXPECT_EQ(first.topPosition.z, 5.0f);
    EXPECT_EQ(first.bottomPosition2D, (Scaleform::Render::Point{512.0f, 0.0f}));
    const MapDataEntry& other = *maps.GetEntry(1);
    EXPECT_EQ(other.topology, MapDataEntry::kTopologyMiniMap) << "a child that is no MapData keeps the defaults";
    EXPECT_EQ(other.priority, -1);
    EXPECT_EQ(maps.GetEntry(2)->topology, MapDataEntry::kTopologyWorldMap);
    EXPECT_EQ(maps.GetLoadedName(), "Map/town");
}

TEST_F(MapDataManagerTest, TheHigherPriorityWinsAndATieKeepsTheEarlierEntry)
{
    Write("town", File(Entry("first", "MiniMap", 1, "(0,0,0)", "(100,100,0)") +
                       Entry("tie", "MiniMap", 1, "(0,0,0)", "(100,100,0)") +
                       Entry("high", "MiniMap", 5, "(50,50,0)", "(100,100,0)") +
                       Entry("world", "WorldMap", 9, "(0,0,0)", "(100,100,0)")));
    ASSERT_TRUE(maps.Load("Map/town"));
    // The point (10,10) lies in "first" and "tie", both of priority 1, but outside "high", whose
    // box starts at 50. The world entry's 9 does not count for another topology.
    EXPECT_EQ(TitleAt({10, 10, 0}, MapDataEntry::kTopologyMiniMap), "first");
    EXPECT_EQ(TitleAt({100, 100, 0}, MapDataEntry::kTopologyMiniMap), "high") << "the Bottom corner is inside";
    EXPECT_EQ(TitleAt({10, 10, 0}, MapDataEntry::kTopologyWorldMap), "world");
}

TEST_F(MapDataManagerTest, APositionOutsideEveryBoxGetsTheFilesFirstEntryWhateverItsTopology)
{
    Write("town", File(Entry("world", "WorldMap", 0, "(0,0,0)", "(10,10,0)") +
                       Entry("mini", "MiniMap", 0, "(0,0,0)", "(10,10,0)")));
    ASSERT_TRUE(maps.Load("Map/town"));
    // The mini map is asked for, yet the world entry is returned because it is the first in the
    // file.
    EXPECT_EQ(TitleAt({500, 500, 0}, MapDataEntry::kTopologyMiniMap), "world");
    maps.Clear();
    // With no entries there is nothing to fall back on, so callers must expect null.
    EXPECT_EQ(maps.FindMapData({0, 0, 0}, MapDataEntry::kTopologyMiniMap), nullptr);
}

TEST_F(MapDataManagerTest, TheSameFileTwiceIsReadOnceAndAMissingOneKeepsTheOldData)
{
    Write("town", File(Entry("before", "MiniMap", 0, "(0,0,0)", "(10,10,0)")));
    ASSERT_TRUE(maps.Load("Map/town"));
    // This pointer leads into the manager's own entries, so the failed load below must leave those
    // in place too.
    maps.SetMiniMapData(maps.GetEntry(0));
    Write("town", File(Entry("after", "MiniMap", 0, "(0,0,0)", "(10,10,0)")));
    EXPECT_TRUE(maps.Load("Map/town"));
    EXPECT_EQ(maps.GetEntry(0)->title, "before") << "the file is not read again";
    // A file that is not found fails before the old data is dropped.
    EXPECT_FALSE(maps.Load("Map/nowhere"));
    EXPECT_EQ(maps.GetLoadedName(), "Map/town");
    EXPECT_EQ(maps.GetMiniMapData(), maps.GetEntry(0));
}

TEST_F(MapDataManagerTest, ABrokenFileLeavesTheManagerEmptyAndAnEmptyRootLoads)
{
    Write("town", File(Entry("before", "MiniMap", 0, "(0,0,0)", "(10,10,0)")));
    ASSERT_TRUE(maps.Load("Map/town"));
    // Both elements stay unclosed. Unlike a missing file, one that is found but cannot be parsed
    // costs the old entries and the loaded name.
    Write("broken", "<MapContents><MapData>");
    EXPECT_FALSE(maps.Load("Map/broken"));
    EXPECT_EQ(maps.GetEntryCount(), 0u);
    EXPECT_EQ(maps.GetLoadedName(), "");
    // No entries is a valid result, so Load returns true although the count stays 0.
    Write("empty", "<MapContents MapContentsCount=\"0\"/>");
    EXPECT_TRUE(maps.Load("Map/empty"));
    EXPECT_EQ(maps.GetEntryCount(), 0u);
}

TEST_F(MapDataManagerTest, TextsThatDoNotMatchTheirPatternLeaveTheFields)
{
    // Numbers are taken as far as the text matches: "(1,2)" fills x and y, "(64" fills the width
    // without a closing bracket, and "x" fills nothing. The unknown topology keeps the default.
    Write("town", File(Entry("odd", "Sky", 0, "(1,2)", "x", "<TextureSize>(64</TextureSize>")));
    ASSERT_TRUE(maps.Load("Map/town"));
    const MapDataEntry& entry = *maps.GetEntry(0);
    EXPECT_EQ(entry.topology, MapDataEntry::kTopologyMiniMap);
    EXPECT_EQ(entry.textureWidth, 64);
    EXPECT_EQ(entry.textureHeight, 0);
    EXPECT_EQ(entry.topPosition.x, 1.0f);
    EXPECT_EQ(entry.topPosition.y, 2.0f);
    EXPECT_EQ(entry.topPosition.z, 0.0f) << "the third number did not match";
    EXPECT_EQ(entry.bottomPosition.x, 0.0f);
}

TEST_F(MapDataManagerTest, CornersProjectOntoTheCurrentPictureTimesTheScale)
{
    Write("town", File(Entry("mini", "MiniMap", 0, "(-100,-200,0)", "(300,400,0)",
                             "<TopPosition2D>(10,250)</TopPosition2D><BottomPosition2D>(500,20)</BottomPosition2D>") +
                       Entry("flat", "MiniMap", 0, "(5,5,0)", "(5,9,0)",
                             "<TopPosition2D>(1,2)</TopPosition2D><BottomPosition2D>(3,4)</BottomPosition2D>")));
    ASSERT_TRUE(maps.Load("Map/town"));
    // The last argument picks the current entry to project on: 1 for the mini map, 0 for the world
    // map.
    EXPECT_EQ(maps.WorldToMapPosition({-100, -200, 0}, 2.0f, 1), (Scaleform::Render::Point{})) << "no current entry";
    maps.SetMiniMapData(maps.GetEntry(0));
    // The Top corner maps to its 2D point (10,250), and the scale of 2 makes that (20,500).
    EXPECT_EQ(maps.WorldToMapPosition({-100, -200, 0}, 2.0f, 1), (Scaleform::Render::Point{20, 500}));
    // The Bottom corner gives (500,20) times 2; the height of 77 has no influence.
    EXPECT_EQ(maps.WorldToMapPosition({300, 400, 77}, 2.0f, 1), (Scaleform::Render::Point{1000, 40}));
    // The size is Bottom minus Top: 300 - (-100) = 400 and 400 - (-200) = 600.
    EXPECT_EQ(maps.GetMiniMapWorldSize(), (Scaleform::Render::Point{400, 600}));
    EXPECT_EQ(maps.WorldToMapPosition({0, 0, 0}, 1.0f, 0), (Scaleform::Render::Point{})) << "no world-map entry";
    // A box without width gives its Top 2D x instead of dividing by zero.
    maps.SetMiniMapData(maps.GetEntry(1));
    const Scaleform::Render::Point flat = maps.WorldToMapPosition({7, 9, 0}, 1.0f, 1);
    EXPECT_EQ(flat.x, 1.0f);
    // The height of this box is not zero, so y is projected as usual: 9 is the Bottom edge and
    // gives 4.
    EXPECT_EQ(flat.y, 4.0f);
}

TEST_F(MapDataManagerTest, AShortTextureNameNamesNoPicture)
{
    MapDataEntry entry;
    // A name needs more than four characters, since the first four are cut away as the folder.
    for (const char* name : {"", "a", "abcd"})
    {
        entry.textureFile = name;
        EXPECT_EQ(entry.GetPicturePath(), "") << name;
    }
    entry.textureFile = "Map/a.b/town";
    // The dot in the folder name is not taken for an extension, so ".png" is added at the end.
    EXPECT_EQ(entry.GetPicturePath(), "a.b/town.png");
}
} // namespace
