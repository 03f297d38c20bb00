/*
 * Packs one dialog notice: sender and dialog go to the base class, while the status and the
 * object's own string of the class name stay here.
 */
#pragma once
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/VOnUserInterfaceCallback.h"

// A dialog opened (status 1) or closed (status 0).
class DialogStatusDataObject_cl : public VOnUserInterfaceCallback
{
public:
    DialogStatusDataObject_cl(VisCallback_cl* sender, QuillmarshUIBase_cl* dialog, int32_t status,
                              std::string className)
        : VOnUserInterfaceCallback(sender, dialog), m_iStatus(status), m_sClassName(std::move(className))
    {
    }

    int32_t m_iStatus;
    std::string m_sClassName;
};
