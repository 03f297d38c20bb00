#pragma once
// What the object manager tells the layers above when it clears the world's interactive objects: the collections'
// screen focusing highlights some of them and must not outlive them. Start-up hands the program's host to the
// object manager.
class IInteractiveObjectsHost
{
public:
    virtual ~IInteractiveObjectsHost() = default;
    virtual void OnInteractiveObjectsCleared() = 0;
};
