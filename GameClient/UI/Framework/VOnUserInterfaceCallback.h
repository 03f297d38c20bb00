#pragma once
// Data of the program's UI callbacks (1001 to 1006): who raised it and, when it is meant for one object, that
// object; panels route it by the target.
#include "GameClient/UI/Framework/Fwd.h"
#include "Platform/Engine/VisCallback.h"

class VOnUserInterfaceCallback : public IVisCallbackDataObject_cl
{
public:
    VOnUserInterfaceCallback(VisCallback_cl* sender, QuillmarshUIBase_cl* source, QuillmarshUIBase_cl* target = nullptr)
        : IVisCallbackDataObject_cl(sender), m_pSource(source), m_pTarget(target)
    {
    }

    QuillmarshUIBase_cl* m_pSource;
    QuillmarshUIBase_cl* m_pTarget;
};
