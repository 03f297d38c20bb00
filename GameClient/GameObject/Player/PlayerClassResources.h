#pragma once
// The class resources shared by every player of a class: the models, animation sets and transition tables of
// each open class's base parts (1..6), loaded once per process and let go together.
#include <cstdint>
#include <string>

class PlayerClassResources
{
public:
    static bool PreloadCharacterClassResources(bool fromXmlLists);
    static void LoadClassPartResources(int32_t partId, int32_t classId, int32_t basePart);
    static void ReleaseCharacterClassResources();
    static bool AreClassResourcesPreloaded();
    // What a class's base part (1..6) holds; empty names for none.
    struct ClassPartResources
    {
        std::string mesh;
        std::string animations;
        std::string transitions;
    };
    static ClassPartResources GetClassPartResources(int32_t classId, int32_t basePart);
};
