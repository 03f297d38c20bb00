#include "GameClient/Manager/ContentsSnapshot.h"

ContentsSnapshot& ContentsSnapshot::GetInstance()
{
    static ContentsSnapshot instance;
    return instance;
}

void ContentsSnapshot::Init()
{
}

void ContentsSnapshot::DeInit()
{
}
