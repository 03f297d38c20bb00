/*
 * Describes the engine's classes to Lua through constant tables and gathers them in one module
 * named Vision. Each native type has a function that holds a single static Type entry; the Class
 * tables point to that function, to rows that wrap C++ functions, and to the casts to base
 * classes. PushEngineObject works on live objects instead: it picks the most derived of four
 * classes that an object has and pushes it with that class's entry.
 */
#include "Platform/Engine/VScriptEngineModule.h"

#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

#include <string>

namespace VScript
{
// Defines one TypeOf specialization. The entry is a static inside the function, so it is built on
// the first call, whichever file's initialization makes it, and later calls return the same
// object. A bar in the readable text separates several spellings of one type, as in "FLOAT *|float
// *".
#define VSCRIPT_TYPE(Native, Mangled, Readable)                                                                        \
    template <> Type& TypeOf<Native>()                                                                                 \
    {                                                                                                                  \
        static Type type{Mangled, Readable};                                                                           \
        return type;                                                                                                   \
    }
namespace
{
// An engine object that the engine's unique-id map holds reaches scripts by that id, looked up again at every use,
// so that a script never touches one that is gone; one outside the map (or beyond 32-bit ids) keeps its address.
template <class T> uint32_t EngineIdOf(const void* object)
{
    // The void pointer has to become the T pointer it was made from before dynamic_cast can look
    // for the engine base, because a base part may lie at another address than the whole object.
    // An object without that base gets 0.
    const auto* engineObject = dynamic_cast<const VisTypedEngineObject_cl*>(static_cast<const T*>(object));
    return engineObject ? static_cast<uint32_t>(engineObject->GetUniqueID()) : 0u;
}
template <class T> void* FindEngineObject(uint32_t id)
{
    // The cast gives the address of the T part, which is the form EngineIdOf takes. The result is
    // null when the lookup found nothing or when the object with this id is not a T.
    return dynamic_cast<T*>(VisTypedEngineObject_cl::FindByUniqueID(id));
}
} // namespace
#define VSCRIPT_ENGINE_TYPE(Native, Mangled, Readable)                                                                 \
    template <> Type& TypeOf<Native>()                                                                                 \
    {                                                                                                                  \
        static Type type{Mangled, Readable, &EngineIdOf<Native>, &FindEngineObject<Native>};                           \
        return type;                                                                                                   \
    }
// VTypedObject has the id functions although it is a base of VisTypedEngineObject_cl; for a typed
// object outside that class EngineIdOf yields 0. VisObjectKey_cl takes the plain macro, so its
// entry has no way from an id to an object.
VSCRIPT_ENGINE_TYPE(VTypedObject, "_p_VTypedObject", "VTypedObject *")
VSCRIPT_ENGINE_TYPE(VisTypedEngineObject_cl, "_p_VisTypedEngineObject_cl", "VisTypedEngineObject_cl *")
VSCRIPT_TYPE(VisObjectKey_cl, "_p_VisObjectKey_cl", "VisObjectKey_cl *")
VSCRIPT_ENGINE_TYPE(VisObject3D_cl, "_p_VisObject3D_cl", "VisObject3D_cl *")
VSCRIPT_ENGINE_TYPE(VisBaseEntity_cl, "_p_VisBaseEntity_cl", "VisBaseEntity_cl *")
#undef VSCRIPT_ENGINE_TYPE
VSCRIPT_TYPE(hkvVec3, "_p_hkvVec3", "hkvVec3 *")
VSCRIPT_TYPE(hkvMat3, "_p_hkvMat3", "hkvMat3 *")
VSCRIPT_TYPE(hkvAlignedBBox, "_p_hkvAlignedBBox", "hkvAlignedBBox *")
VSCRIPT_TYPE(VColorRef, "_p_VColorRef", "VColorRef *")
VSCRIPT_TYPE(unsigned long, "_p_unsigned_long",
             "HANDLE_PTR *|DWORD *|ULONG_PTR *|DWORD_PTR *|FLONG *|unsigned long *|ULONG *|SIZE_T *|LCID *")
VSCRIPT_TYPE(int, "_p_int", "INT_PTR *|int *|LONG32 *|INT32 *|INT *|BOOL *")
VSCRIPT_TYPE(float, "_p_float", "FLOAT *|float *")
VSCRIPT_TYPE(char, "_p_char", "CHAR *|TCHAR *|char *")
VSCRIPT_TYPE(short, "_p_short", "HALF_PTR *|SHORT *|INT16 *|short *")
VSCRIPT_TYPE(long, "_p_long", "LONG_PTR *|LONG *|long *|SSIZE_T *|HRESULT *")
VSCRIPT_TYPE(signed char, "_p_signed_char", "INT8 *|signed char *")
VSCRIPT_TYPE(unsigned char, "_p_unsigned_char", "UCHAR *|BYTE *|BOOLEAN *|unsigned char *|UINT8 *")
VSCRIPT_TYPE(unsigned short, "_p_unsigned_short", "UHALF_PTR *|USHORT *|WORD *|unsigned short *|UINT16 *")
VSCRIPT_TYPE(unsigned int, "_p_unsigned_int", "UINT_PTR *|DWORD32 *|unsigned int *|UINT *|UINT32 *|ULONG32 *")
VSCRIPT_TYPE(long long, "_p___int64", "LONGLONG *|LONG64 *|INT64 *|__int64 *")
VSCRIPT_TYPE(unsigned long long, "_p_unsigned___int64",
             "ULONGLONG *|DWORDLONG *|ULONG64 *|DWORD64 *|UINT64 *|unsigned __int64 *")
#undef VSCRIPT_TYPE

Type& TypeOfCharPointer()
{
    // TypeOf<char> stands for char *, so a pointer to such a pointer needs an entry of its own.
    static Type type{"_p_p_char", "char **"};
    return type;
}
Type& TypeOfUnsignedLongPointer()
{
    static Type type{"_p_p_unsigned_long", "unsigned long **"};
    return type;
}
Type& TypeOfSignedInt64()
{
    // Kept out of the template because signed __int64 and __int64 are one type to C++, and
    // TypeOf<long long> already holds the entry for the second name.
    static Type type{"_p_signed___int64", "signed __int64 *"};
    return type;
}
Type& TypeOfVBitmask()
{
    static Type type{"_p_VBitmask", "VBitmask *"};
    return type;
}

namespace
{
// ---- VTypedObject ----
const char* TypeName(VTypedObject* object)
{
    return object->GetClassTypeName();
}
bool IsOfTypeName(VTypedObject* object, const char* name)
{
    // A null name is looked up as an empty text. When no type is found the answer is false, and
    // the test on type keeps IsOfType from getting a null pointer.
    const VType* type = VType::FindType(name ? name : "");
    return type && object->IsOfType(type);
}
using TypedRows = For<VTypedObject>;
// The object is the first parameter of these free functions and has no text of its own; the texts
// describe the parameters after it. IsOfTypeName therefore has one text for two C++ parameters.
const Row kTypedObjectMethods[] = {
    TypedRows::Method<&TypeName>("GetTypeName"),
    TypedRows::Method<&IsOfTypeName>("IsOfType", "char const *"),
};
// The type is given as a function's address, so setting up this table does not need the entry to
// exist yet.
const Class kTypedObject{.name = "VTypedObject",
                         .type = &TypeOf<VTypedObject>,
                         .methods = kTypedObjectMethods};

// ---- VisTypedEngineObject_cl ----
const char* const kEngineObjectBases[] = {"VTypedObject *"};
const std::array kEngineObjectUpcasts = For<VisTypedEngineObject_cl>::Upcasts<VTypedObject>();
const Class kEngineObject{.name = "VisTypedEngineObject_cl",
                          .type = &TypeOf<VisTypedEngineObject_cl>,
                          .bases = kEngineObjectBases,
                          .upcasts = kEngineObjectUpcasts};

// ---- VisObjectKey_cl ----
using KeyRows = For<VisObjectKey_cl>;
const Row kObjectKeyMethods[] = {
    KeyRows::Method<&VisObjectKey_cl::GetObjectKey>("GetObjectKey"),
    KeyRows::Method<&VisObjectKey_cl::SetObjectKey>("SetObjectKey", "char const *"),
};
const Class kObjectKey{.name = "VisObjectKey_cl", .type = &TypeOf<VisObjectKey_cl>, .methods = kObjectKeyMethods};

// ---- VisObject3D_cl ----
hkvVec3 GetPosition(VisObject3D_cl* object)
{
    // The position comes back by value. A script that changes x on the result changes only that
    // vector and has to call SetPosition to move the object.
    return object->GetPosition();
}
void SetPosition(VisObject3D_cl* object, const hkvVec3& position)
{
    object->SetPosition(position);
}
using Object3DRows = For<VisObject3D_cl>;
const Row kObject3DMethods[] = {
    Object3DRows::Method<&GetPosition>("GetPosition"),
    Object3DRows::Method<&SetPosition>("SetPosition", "hkvVec3 const &"),
};
const char* const kObject3DBases[] = {"VisTypedEngineObject_cl *", "VisObjectKey_cl *"};
// The bases above name only the direct parents, while this list also has VTypedObject, which is
// reached through VisTypedEngineObject_cl. An ancestor added higher up therefore has to be added
// here and in the entity's list too.
const std::array kObject3DUpcasts =
    Object3DRows::Upcasts<VisTypedEngineObject_cl, VTypedObject, VisObjectKey_cl>();
const Class kObject3D{.name = "VisObject3D_cl",
                      .type = &TypeOf<VisObject3D_cl>,
                      .methods = kObject3DMethods,
                      .bases = kObject3DBases,
                      .upcasts = kObject3DUpcasts};

// ---- VisBaseEntity_cl ----
const char* const kEntityBases[] = {"VisObject3D_cl *"};
const std::array kEntityUpcasts =
    For<VisBaseEntity_cl>::Upcasts<VisObject3D_cl, VisTypedEngineObject_cl, VTypedObject, VisObjectKey_cl>();
const Class kEntity{.name = "VisBaseEntity_cl",
                    .type = &TypeOf<VisBaseEntity_cl>,
                    .bases = kEntityBases,
                    .upcasts = kEntityUpcasts};

// ---- hkvVec3 ----
float GetX(hkvVec3* v) { return v->x; }
float GetY(hkvVec3* v) { return v->y; }
float GetZ(hkvVec3* v) { return v->z; }
void SetX(hkvVec3* v, float value) { v->x = value; }
void SetY(hkvVec3* v, float value) { v->y = value; }
void SetZ(hkvVec3* v, float value) { v->z = value; }
float GetLength(hkvVec3* v) { return v->getLength(); }
std::string VectorText(hkvVec3& v)
{
    // std::to_string writes six decimals, so the vector (1, 2.5, -3) reads "hkvVec3:
    // [1.000000,2.500000,-3.000000]".
    return "hkvVec3: [" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]";
}
using VectorRows = For<hkvVec3>;
const Row kVectorConstructor = VectorRows::Constructor("hkvVec3::hkvVec3");
const Attribute kVectorAttributes[] = {
    VectorRows::Property<&GetX, &SetX>("x", "float"),
    VectorRows::Property<&GetY, &SetY>("y", "float"),
    VectorRows::Property<&GetZ, &SetZ>("z", "float"),
};
const Row kVectorMethods[] = {
    VectorRows::Method<&GetLength>("getLength"),
    ToStringRow(),
};
const Class kVector{.name = "hkvVec3",
                    .type = &TypeOf<hkvVec3>,
                    .constructor = &kVectorConstructor,
                    .destructor = VectorRows::Destructor,
                    .methods = kVectorMethods,
                    .attributes = kVectorAttributes,
                    .text = VectorRows::Text<&VectorText>};

// ---- hkvMat3, hkvAlignedBBox ----
const Row kMatrixConstructor = For<hkvMat3>::Constructor("hkvMat3::hkvMat3");
// With no methods or attributes in the table, a script can create a matrix and pass it on, but
// this table gives it no access to the elements. The same holds for the box below.
const Class kMatrix{.name = "hkvMat3",
                    .type = &TypeOf<hkvMat3>,
                    .constructor = &kMatrixConstructor,
                    .destructor = For<hkvMat3>::Destructor};
const Row kBoxConstructor = For<hkvAlignedBBox>::Constructor("hkvAlignedBBox::hkvAlignedBBox");
const Class kBox{.name = "hkvAlignedBBox",
                 .type = &TypeOf<hkvAlignedBBox>,
                 .constructor = &kBoxConstructor,
                 .destructor = For<hkvAlignedBBox>::Destructor};

// ---- VColorRef ----
uint8_t GetRed(VColorRef* c) { return c->r; }
uint8_t GetGreen(VColorRef* c) { return c->g; }
uint8_t GetBlue(VColorRef* c) { return c->b; }
uint8_t GetAlpha(VColorRef* c) { return c->a; }
void SetRed(VColorRef* c, uint8_t value) { c->r = value; }
void SetGreen(VColorRef* c, uint8_t value) { c->g = value; }
void SetBlue(VColorRef* c, uint8_t value) { c->b = value; }
void SetAlpha(VColorRef* c, uint8_t value) { c->a = value; }
using ColourRows = For<VColorRef>;
const Row kColourConstructor = ColourRows::Constructor("VColorRef::VColorRef");
const Attribute kColourAttributes[] = {
    ColourRows::Property<&GetRed, &SetRed>("r", "UBYTE"),
    ColourRows::Property<&GetGreen, &SetGreen>("g", "UBYTE"),
    ColourRows::Property<&GetBlue, &SetBlue>("b", "UBYTE"),
    ColourRows::Property<&GetAlpha, &SetAlpha>("a", "UBYTE"),
};
const Class kColour{.name = "VColorRef",
                    .type = &TypeOf<VColorRef>,
                    .constructor = &kColourConstructor,
                    .destructor = ColourRows::Destructor,
                    .attributes = kColourAttributes};

// Every class in kClasses has its type getter here, so a new class needs a line in both lists.
// VBitmask stands only here: scripts can hold a pointer of that type, but no Class table gives it
// methods.
const TypeGetter kTypes[] = {
    &TypeOf<VTypedObject>,  &TypeOf<VisTypedEngineObject_cl>, &TypeOf<VisObjectKey_cl>,
    &TypeOf<VisObject3D_cl>, &TypeOf<VisBaseEntity_cl>,       &TypeOf<hkvVec3>,
    &TypeOf<hkvMat3>,       &TypeOf<hkvAlignedBBox>,          &TypeOf<VColorRef>,
    &TypeOfVBitmask,
};
const Class* const kClasses[] = {&kTypedObject, &kEngineObject, &kObjectKey, &kObject3D, &kEntity,
                                 &kVector,      &kMatrix,       &kBox,       &kColour};
const Module kModule{.name = "Vision", .types = kTypes, .classes = kClasses};
} // namespace

const Module& EngineModule()
{
    return kModule;
}

// The tests run from the most derived class to the least. An entity is also a VisObject3D_cl, so
// testing that first would push it under the wrong entry. Each branch passes the pointer that its
// own cast returned, since the address has to fit the type entry beside it. A null object fails
// all three casts and reaches the last branch as a VTypedObject.
void PushEngineObject(lua_State* state, VTypedObject* object)
{
    if (auto* entity = dynamic_cast<VisBaseEntity_cl*>(object))
        PushObject(state, entity, TypeOf<VisBaseEntity_cl>(), false);
    else if (auto* placed = dynamic_cast<VisObject3D_cl*>(object))
        PushObject(state, placed, TypeOf<VisObject3D_cl>(), false);
    else if (auto* engineObject = dynamic_cast<VisTypedEngineObject_cl*>(object))
        PushObject(state, engineObject, TypeOf<VisTypedEngineObject_cl>(), false);
    else
        PushObject(state, object, TypeOf<VTypedObject>(), false);
}
} // namespace VScript
