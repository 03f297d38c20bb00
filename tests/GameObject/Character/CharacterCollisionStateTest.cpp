// A character's collision shape on its own: no mesh and no solid body at first, the names that name no mesh, the
// file a name stands for, and the loaded mesh kept until it is let go.
#include "GameClient/GameObject/Character/CharacterCollision.h"

#include <gtest/gtest.h>

TEST(CharacterCollisionStateTest, ANewCharacterHasNoMeshAndNoSolidBody)
{
    const CharacterCollision collision;
    EXPECT_TRUE(collision.GetMeshName().empty());
    EXPECT_FALSE(collision.NamesMesh());
    EXPECT_EQ(collision.GetMesh(), nullptr);
    EXPECT_FALSE(collision.IsSolidBody());
}

TEST(CharacterCollisionStateTest, EveryNameButEmptyAndZeroNamesAMeshFile)
{
    struct Case
    {
        const char* name;
        bool namesMesh;
        const char* file;
    };
    const Case kCases[] = {
        {"", false, ""},
        {"0", false, ""},
        {"Wall", true, "Wall.vmesh"},
        {"Wall.vmesh", true, "Wall.vmesh"},
        {"Walls/Gate.hkt", true, "Walls/Gate.hkt"},
        {"Old.Walls/Gate", true, "Old.Walls/Gate.vmesh"},
        {"Old.Walls\\Gate", true, "Old.Walls\\Gate.vmesh"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CharacterCollision collision;
        collision.SetMeshName(c.name);
        EXPECT_EQ(collision.NamesMesh(), c.namesMesh);
        if (c.namesMesh)
        {
            EXPECT_EQ(collision.GetMeshFile(), c.file);
        }
    }
}

TEST(CharacterCollisionStateTest, TheLoadedMeshIsKeptUntilLetGo)
{
    VSmartPtr<VRefCounter> mesh(new VRefCounter);
    CharacterCollision collision;
    collision.KeepMesh(mesh.GetPtr());
    EXPECT_EQ(collision.GetMesh(), mesh.GetPtr());
    collision.ReleaseMesh();
    EXPECT_EQ(collision.GetMesh(), nullptr);
}

TEST(CharacterCollisionStateTest, ASolidBodyBlocksAndCanBeMadeSoftAgain)
{
    CharacterCollision collision;
    collision.SetSolidBody(true);
    EXPECT_TRUE(collision.IsSolidBody());
    collision.SetSolidBody(false);
    EXPECT_FALSE(collision.IsSolidBody());
}
