// The runtime's intrusive list: elements move between lists in order without allocation, and the path helper
// sets a file name's extension.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/VPathHelper.h"
#include "Platform/UIRuntime/ScaleformList.h"

namespace
{
// The links are part of the element itself through its base, so an Item can be in only one list at
// a time and the list allocates nothing.
struct Item : Scaleform::ListNode<Item>
{
    explicit Item(int v) : value(v) {}
    virtual ~Item() = default;
    int value;
};

std::vector<int> Values(const Scaleform::List<Item>& list)
{
    std::vector<int> values;
    // The step goes through the list, not the element, because the list knows where its end is.
    for (const Item* at = list.GetFirst(); at; at = list.GetNext(at))
        values.push_back(at->value);
    return values;
}

TEST(ScaleformListTest, ElementsMoveBetweenListsInOrder)
{
    Item a(1), b(2), c(3);
    Scaleform::List<Item> first;
    Scaleform::List<Item> second;
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(first.GetFirst(), nullptr);
    first.PushBack(&a);
    first.PushBack(&b);
    second.PushBack(&c);
    // All of first goes behind c in its old order, giving 3, 1, 2, and leaves first empty.
    second.PushListToBack(first);
    EXPECT_EQ(Values(second), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(first.IsEmpty());
    // Has to come before the next PushBack, since the element's single pair of links still ties it
    // to second.
    a.RemoveNode();
    first.PushBack(&a);
    EXPECT_EQ(Values(second), (std::vector<int>{3, 2}));
    EXPECT_EQ(Values(first), (std::vector<int>{1}));
    EXPECT_EQ(second.GetSize(), 2u);
}

TEST(VPathHelperTest, AddExtensionSetsTheFileNamesExtension)
{
    EXPECT_EQ(VPathHelper::AddExtension("Map/town", "xml"), "Map/town.xml");
    EXPECT_EQ(VPathHelper::AddExtension("Map/town.dds", "png"), "Map/town.png");
    // The dot belongs to a directory, so it starts no extension, and a backslash separates
    // directories too.
    EXPECT_EQ(VPathHelper::AddExtension("Map.v2\\town", "png"), "Map.v2\\town.png");
}
} // namespace
