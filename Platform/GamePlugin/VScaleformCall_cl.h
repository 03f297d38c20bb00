#pragma once
// A movie call that the game plug-in and the program hand each other as callback data: the ActionScript function
// to invoke on a movie variable, with its arguments in order. Each argument is a kind and its text: 0 a number,
// 1 a member number, 2 a narrow text, 3 a wide text, 4 a boolean ("1" is true), 5 an unsigned and 6 a signed
// integer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/VisCallback.h"

class VScaleformCall_cl : public IVisCallbackDataObject_cl
{
public:
    enum ArgumentKind : int32_t
    {
        kNumber = 0,
        kMemberNumber = 1,
        kText = 2,
        kWideText = 3,
        kBoolean = 4,
        kUnsigned = 5,
        kSigned = 6,
    };
    struct Argument
    {
        int32_t kind = kNumber;
        std::string text;
        std::u16string wideText;
    };

    VScaleformCall_cl(VisCallback_cl* sender, std::string target, std::string function)
        : IVisCallbackDataObject_cl(sender), m_sFunction(std::move(function)), m_sTarget(std::move(target))
    {
    }

    std::vector<std::unique_ptr<Argument>> m_arguments;
    std::string m_sFunction;
    std::string m_sTarget;
};
