#include "Platform/GamePlugin/VElectronicDisplay_cl.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/GamePlugin/IVMovieReceiverManager_cl.h"
#include "Platform/GamePlugin/IVMovieReceiver_cl.h"

#include <cstdlib>
#include <string_view>

V_IMPLEMENT_DYNCREATE(VElectronicDisplay_cl, VisBaseEntity_cl, &Vision::GetEngineModule())

VElectronicDisplay_cl::~VElectronicDisplay_cl()
{
    HoldReceiver(nullptr);
}

bool VElectronicDisplay_cl::SetVariable(const char* name, const char* value)
{
    const std::string_view variable = name ? name : "";
    const char* text = value ? value : "";
    if (variable == "MovieFile")
        m_movieFile = text;
    else if (variable == "MovieType")
        m_movieType = std::atoi(text);
    else if (variable == "VolumeDistance")
        m_volumeDistance = static_cast<float>(std::atof(text));
    else
        return false;
    return true;
}

void VElectronicDisplay_cl::InitFunction()
{
    ++m_initCount;
    // A receiver that opens its movie starts the display again; it has its receiver by then.
    if (m_receiver) return;
    IVMovieReceiverManager_cl* manager = IVMovieReceiverManager_cl::GetInstance(m_movieType);
    if (manager && manager->CreateReceiver(this) && m_receiver) m_receiver->OpenMovie(GetMovieFile());
}

void VElectronicDisplay_cl::DeInitFunction()
{
    if (m_receiver) m_receiver->CloseMovie();
    if (IVMovieReceiverManager_cl* manager = IVMovieReceiverManager_cl::GetInstance(m_movieType))
        manager->RemoveReceiver(this);
}

void VElectronicDisplay_cl::MessageFunction(int32_t id, intptr_t paramA, intptr_t)
{
    if (id == kMessageReceiverSet)
        HoldReceiver(reinterpret_cast<IVMovieReceiver_cl*>(paramA));
    else if (id == kMessageReceiverRemoved)
        HoldReceiver(nullptr);
}

void VElectronicDisplay_cl::ThinkFunction()
{
    if (m_receiver) m_receiver->Update();
}

void VElectronicDisplay_cl::HoldReceiver(IVMovieReceiver_cl* receiver)
{
    if (receiver) receiver->AddRef();
    if (m_receiver) m_receiver->Release();
    m_receiver = receiver;
}
