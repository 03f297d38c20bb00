#pragma once
// The engine's own script binding, opened on the host's state before the program's module: the engine's typed
// objects, entities and math types, and the pointer types of the primitive values. Its type entries are the
// ones the program's module shares.
#include "Platform/Engine/VScriptBinding.h"

class VTypedObject;
class VisTypedEngineObject_cl;
class VisObjectKey_cl;
class VisObject3D_cl;
class VisBaseEntity_cl;
class hkvVec3;
class hkvMat3;
class hkvAlignedBBox;
class VColorRef;

namespace VScript
{
template <> Type& TypeOf<VTypedObject>();
template <> Type& TypeOf<VisTypedEngineObject_cl>();
template <> Type& TypeOf<VisObjectKey_cl>();
template <> Type& TypeOf<VisObject3D_cl>();
template <> Type& TypeOf<VisBaseEntity_cl>();
template <> Type& TypeOf<hkvVec3>();
template <> Type& TypeOf<hkvMat3>();
template <> Type& TypeOf<hkvAlignedBBox>();
template <> Type& TypeOf<VColorRef>();
// Pointers to primitive values, which scripts hold and pass but call nothing on.
template <> Type& TypeOf<unsigned long>();
template <> Type& TypeOf<int>();
template <> Type& TypeOf<float>();
template <> Type& TypeOf<char>();
template <> Type& TypeOf<short>();
template <> Type& TypeOf<long>();
template <> Type& TypeOf<signed char>();
template <> Type& TypeOf<unsigned char>();
template <> Type& TypeOf<unsigned short>();
template <> Type& TypeOf<unsigned int>();
template <> Type& TypeOf<long long>();
template <> Type& TypeOf<unsigned long long>();
Type& TypeOfCharPointer();
Type& TypeOfUnsignedLongPointer();
Type& TypeOfSignedInt64();
Type& TypeOfVBitmask();

const Module& EngineModule();
// The object in the engine's own typing: the most derived engine class it is.
void PushEngineObject(lua_State* state, VTypedObject* object);
} // namespace VScript
