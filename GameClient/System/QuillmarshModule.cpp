/*
 * Builds the engine module on the first call and returns that same object afterwards.
 */
#include "GameClient/System/QuillmarshModule.h"

#include "Platform/Engine/VModule.h"

VModule& GetQuillmarshModule()
{
    static VModule module("Quillmarsh", "Fernhook", "This module contains some classes");
    return module;
}
