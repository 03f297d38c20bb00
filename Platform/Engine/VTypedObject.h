/*
 * Ties each class to one static VType record and lets an object report its record through a
 * virtual call. The declaration macros add the record and the overrides to the class body; the
 * matching implementation macro defines the record in one source file and links it to the base's
 * record. Type tests then walk those links, and classes with a factory can be created from their
 * record.
 */
#pragma once
// The root of the engine's run-time typed classes. A class takes part with one line in its body and one in
// its source file:
//     class CMover : public VisBaseEntity_cl { V_DECLARE_DYNCREATE(CMover) ... };
//     V_IMPLEMENT_DYNCREATE(CMover, VisBaseEntity_cl, &Vision::GetEngineModule())
// The declaration macros leave the class body's access public.
#include "Platform/Engine/VType.h"

class VTypedObject
{
public:
    // Virtual, so that deleting an object through a VTypedObject pointer, such as one from
    // VType::CreateInstance, runs the destructor of its real class.
    virtual ~VTypedObject() = default;

    static VType classVTypedObject;
    static const VType* GetClassTypeId() { return &classVTypedObject; }
    // Answers for the object, while GetClassTypeId answers for the class it is called on. A class
    // without a declaration macro inherits the override of its nearest declared base and reports
    // that base's type.
    virtual const VType* GetTypeId() const { return &classVTypedObject; }

    // True when the object's class is `type` or derives from it; false for null.
    bool IsOfType(const VType* type) const { return GetTypeId()->IsDerivedFrom(type); }
    const char* GetClassTypeName() const { return GetTypeId()->GetClassName(); }
};

// For CMover this gives &CMover::classCMover. The class name is part of the member's name, so a
// class without its own record fails to compile instead of silently yielding its base's.
#define V_RUNTIME_CLASS(ClassName) (&ClassName::class##ClassName)

#define V_DECLARE_DYNAMIC(ClassName)                                                                                   \
public:                                                                                                                \
    static VType class##ClassName;                                                                                     \
    static const VType* GetClassTypeId()                                                                               \
    {                                                                                                                  \
        return &class##ClassName;                                                                                      \
    }                                                                                                                  \
    const VType* GetTypeId() const override                                                                            \
    {                                                                                                                  \
        return &class##ClassName;                                                                                      \
    }

#define V_DECLARE_DYNCREATE(ClassName)                                                                                 \
    V_DECLARE_DYNAMIC(ClassName)                                                                                       \
    static VTypedObject* CreateObject();

// Only the address of the base's record is taken, so the base may be initialised later, in another
// source file. The null factory makes IsCreatable false, even when the base has a factory.
#define V_IMPLEMENT_DYNAMIC(ClassName, BaseName, Module)                                                               \
    VType ClassName::class##ClassName(#ClassName, V_RUNTIME_CLASS(BaseName), nullptr, sizeof(ClassName), Module);

// Needs V_DECLARE_DYNCREATE in the class body, which declares CreateObject, and a class that is
// not abstract and can be constructed without arguments.
#define V_IMPLEMENT_DYNCREATE(ClassName, BaseName, Module)                                                             \
    VTypedObject* ClassName::CreateObject()                                                                            \
    {                                                                                                                  \
        return new ClassName;                                                                                          \
    }                                                                                                                  \
    VType ClassName::class##ClassName(#ClassName, V_RUNTIME_CLASS(BaseName), &ClassName::CreateObject,                 \
                                      sizeof(ClassName), Module);
