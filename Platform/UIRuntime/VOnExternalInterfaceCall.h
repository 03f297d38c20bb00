#pragma once
// Data of an external-interface call: a movie called a program function by name with a list of values.
#include <cstdint>
#include <string>

#include "Platform/Engine/VisCallback.h"
#include "Platform/UIRuntime/VScaleformValue.h"

class VOnExternalInterfaceCall : public IVisCallbackDataObject_cl
{
public:
    VOnExternalInterfaceCall(VisCallback_cl* sender, VScaleformMovieInstance* movie, std::string method,
                             const VScaleformValueConst* args, uint32_t count)
        : IVisCallbackDataObject_cl(sender), m_pMovieInstance(movie), m_sMethodName(std::move(method)), m_pArgs(args),
          m_iArgCount(count)
    {
    }

    // The argument at `index`, or undefined past the end.
    const VScaleformValueConst& Arg(uint32_t index) const;

    VScaleformMovieInstance* m_pMovieInstance;
    std::string m_sMethodName;
    const VScaleformValueConst* m_pArgs;
    uint32_t m_iArgCount;
};
