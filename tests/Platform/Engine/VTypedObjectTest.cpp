#include "Platform/Engine/VTypedObject.h"

#include "Platform/Engine/VModule.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
VModule g_testModule("TypedObjectTest", "tests", "classes of the typed-object test");

class TestShape : public VTypedObject
{
    V_DECLARE_DYNAMIC(TestShape)
};
class TestBox : public TestShape
{
    V_DECLARE_DYNCREATE(TestBox)
    int m_sides = 6;
};
class TestCrate : public TestBox
{
    V_DECLARE_DYNCREATE(TestCrate)
};
class TestBall : public TestShape
{
    V_DECLARE_DYNCREATE(TestBall)
};
} // namespace

V_IMPLEMENT_DYNAMIC(TestShape, VTypedObject, &g_testModule)
V_IMPLEMENT_DYNCREATE(TestBox, TestShape, &g_testModule)
V_IMPLEMENT_DYNCREATE(TestCrate, TestBox, &g_testModule)
V_IMPLEMENT_DYNCREATE(TestBall, TestShape, nullptr)

namespace
{
TEST(VTypedObjectTest, IsOfTypeFollowsTheClassChainUpwardsOnly)
{
    const TestCrate crate;
    const TestBall ball;
    struct Case
    {
        const VTypedObject* object;
        const VType* type;
        bool expected;
    };
    const Case cases[] = {
        {&crate, V_RUNTIME_CLASS(TestCrate), true}, {&crate, V_RUNTIME_CLASS(TestBox), true},
        {&crate, V_RUNTIME_CLASS(TestShape), true}, {&crate, V_RUNTIME_CLASS(VTypedObject), true},
        {&crate, V_RUNTIME_CLASS(TestBall), false}, {&ball, V_RUNTIME_CLASS(TestBox), false},
        {&ball, TestShape::GetClassTypeId(), true}, {&crate, nullptr, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << c.object->GetClassTypeName() << " as " << (c.type ? c.type->GetClassName() : "null"));
        EXPECT_EQ(c.object->IsOfType(c.type), c.expected);
    }
    // Through a base pointer the object still answers its own class.
    const TestShape& asShape = crate;
    EXPECT_STREQ(asShape.GetClassTypeName(), "TestCrate");
    EXPECT_EQ(TestCrate::classTestCrate.GetBaseClass(), &TestBox::classTestBox);
    EXPECT_EQ(VTypedObject::classVTypedObject.GetBaseClass(), nullptr);
}

TEST(VTypedObjectTest, RegisteredClassesAreCreatedByName)
{
    const VType* type = VType::FindType("TestCrate");
    ASSERT_EQ(type, V_RUNTIME_CLASS(TestCrate));
    EXPECT_EQ(type->GetModule(), &g_testModule);
    EXPECT_EQ(type->GetObjectSize(), sizeof(TestCrate));
    const std::unique_ptr<VTypedObject> made(type->CreateInstance());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTypeId(), V_RUNTIME_CLASS(TestCrate));
    EXPECT_EQ(static_cast<TestBox*>(made.get())->m_sides, 6);

    EXPECT_FALSE(VType::FindType("TestShape")->IsCreatable());
    EXPECT_EQ(VType::FindType("TestShape")->CreateInstance(), nullptr);
    EXPECT_EQ(VType::FindType("testcrate"), nullptr);
    EXPECT_EQ(VType::FindType("NoSuchClass"), nullptr);
}

TEST(VTypedObjectTest, ARecordLeavesTheRegistryWhenItGoes)
{
    {
        const VType scoped("TestScopedType", V_RUNTIME_CLASS(TestShape), nullptr, 4);
        EXPECT_EQ(VType::FindType("TestScopedType"), &scoped);
        EXPECT_TRUE(scoped.IsDerivedFrom(V_RUNTIME_CLASS(VTypedObject)));
    }
    EXPECT_EQ(VType::FindType("TestScopedType"), nullptr);
    EXPECT_NE(VType::FindType("VTypedObject"), nullptr);
}
} // namespace
