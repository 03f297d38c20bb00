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

    // The program's listener says whether it took the call, or why it did not; a click of the player script
    // reads it.
    void SetAnswered() { m_bAnswered = true; }
    void SetRefused(std::string reason) { m_sRefusal = std::move(reason); }
    // Empty when the program took the call; otherwise why not.
    std::string GetRefusal() const;

    VScaleformMovieInstance* m_pMovieInstance;
    std::string m_sMethodName;
    const VScaleformValueConst* m_pArgs;
    uint32_t m_iArgCount;

private:
    bool m_bAnswered = false;
    std::string m_sRefusal;
};
