#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"

void AnotherInfoDialog_cl::SetTargetFromRecord(const STOtherCharInfo& info)
{
    m_name = info.name;
    m_targetValid = true;
}
