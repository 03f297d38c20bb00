#include "GameClient/GameObject/CObjectMng.h"

void CObjectMng::Init()
{
}

void CObjectMng::LoadResources()
{
}

void CObjectMng::Update(float)
{
}
