#pragma once
// The plug-in's scope visualiser: a developer display of the hit scopes, trap areas and move paths. Off until a
// developer switches it on; the visual type chooses what it shows (2 and 3 also the characters' hit collisions,
// 4 the move path of the traced character only).
#include <cstdint>

class VScopeVisualizer
{
public:
    static bool IsEnableScopeVisualizer() { return s_enabled; }
    static int32_t GetScopeVisualType() { return s_visualType; }
    static void EnableScopeVisualizer(bool on, int32_t visualType)
    {
        s_enabled = on;
        s_visualType = visualType;
    }

private:
    static inline bool s_enabled = false;
    static inline int32_t s_visualType = 0;
};
