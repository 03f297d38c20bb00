#pragma once
// Data of the manager's notification that the program called a function of a movie (on any of its clips).
#include <string>

#include "Platform/Engine/VisCallback.h"
#include "Platform/UIRuntime/Fwd.h"

class VScaleformInvokeData : public IVisCallbackDataObject_cl
{
public:
    VScaleformInvokeData(VisCallback_cl* sender, VScaleformMovieInstance* movie, std::string function)
        : IVisCallbackDataObject_cl(sender), m_pMovie(movie), m_sFunction(std::move(function))
    {
    }

    VScaleformMovieInstance* m_pMovie;
    std::string m_sFunction;
};
