#pragma once
// The game plug-in's movie receiver interface: what renders a movie onto an in-world display entity. A
// receiver is reference counted; its owner is the display it serves.
#include "Platform/Engine/VRefCounter.h"

class IVMovieReceiverManager_cl;
class VisBaseEntity_cl;
class VisRenderContext_cl;
class VTextureObject;

class IVMovieReceiver_cl : public VRefCounter
{
public:
    explicit IVMovieReceiver_cl(VisBaseEntity_cl* owner) : m_owner(owner) {}

    VisBaseEntity_cl* GetOwner() const { return m_owner; }
    void SetManager(IVMovieReceiverManager_cl* manager) { m_manager = manager; }
    IVMovieReceiverManager_cl* GetManager() const { return m_manager; }

    virtual void OpenMovie(const char* fileName) = 0;
    virtual void CloseMovie() = 0;
    virtual VTextureObject* GetTexture() const = 0;
    virtual void SetTexture(VTextureObject* texture) = 0;
    virtual void SetRenderContext(VisRenderContext_cl* context) = 0;
    // Once a frame while the display is in the game.
    virtual void Update() {}
    // Closes the shown movie and opens another.
    virtual void ChangeMovie(const char* fileName)
    {
        CloseMovie();
        OpenMovie(fileName);
    }

private:
    VisBaseEntity_cl* m_owner;
    IVMovieReceiverManager_cl* m_manager = nullptr;
};
