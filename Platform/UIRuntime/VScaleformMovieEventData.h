/*
 * Carries a movie pointer and its file name from the code that raises a callback to the handlers
 * that receive it.
 */
#pragma once
// Data of the manager's movie-loaded and movie-ready notifications.
#include <string>

#include "Platform/Engine/VisCallback.h"
#include "Platform/UIRuntime/Fwd.h"

class VScaleformMovieEventData : public IVisCallbackDataObject_cl
{
public:
    VScaleformMovieEventData(VisCallback_cl* sender, VScaleformMovieInstance* movie, std::string fileName)
        : IVisCallbackDataObject_cl(sender), m_pMovie(movie), m_sFileName(std::move(fileName))
    {
    }

    // Raw pointer: this object holds no reference to the movie.
    VScaleformMovieInstance* m_pMovie;
    std::string m_sFileName;
};
