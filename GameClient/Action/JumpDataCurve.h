#pragma once
// A named curve of a ".jdf" file: key pairs (x, y) in file order. The player's jump height follows "JumpLine".
#include <vector>

struct JumpDataCurve
{
    struct Key
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    char m_szName[128] = {};
    std::vector<Key> m_aKeys;
};
