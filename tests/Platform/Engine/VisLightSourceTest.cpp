// The light-source stand-in's element table: a disposed light leaves an empty entry until the table is
// compacted, and a light that someone else holds outlives its disposal.
#include "Platform/Engine/VisLightSource_cl.h"

#include <gtest/gtest.h>

namespace
{
TEST(VisLightSourceTest, ADisposedLightLeavesAnEmptyEntryUntilTheTableIsCompacted)
{
    VisLightSource_cl* first = VisLightSource_cl::Create();
    VisLightSource_cl* last = VisLightSource_cl::Create();
    ASSERT_EQ(VisLightSource_cl::ElementManagerGetSize(), 2u);
    EXPECT_EQ(first->GetRefCount(), 1) << "the table's reference";
    last->DisposeObject();
    EXPECT_EQ(VisLightSource_cl::ElementManagerGetSize(), 2u);
    EXPECT_EQ(VisLightSource_cl::ElementManagerGet(1), nullptr);
    VisLightSource_cl::ElementManagerCompact();
    EXPECT_EQ(VisLightSource_cl::ElementManagerGetSize(), 1u) << "the trailing empty entry goes";
    EXPECT_EQ(VisLightSource_cl::ElementManagerGet(0), first);

    const VSmartPtr<VisLightSource_cl> held = first;
    first->DisposeObject();
    EXPECT_EQ(held->GetRefCount(), 1) << "the holder keeps the light";
    VisLightSource_cl::ElementManagerCompact();
    EXPECT_EQ(VisLightSource_cl::ElementManagerGetSize(), 0u);
}
} // namespace
