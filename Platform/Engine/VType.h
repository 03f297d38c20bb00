#pragma once
// The engine's run-time type record: one per class, naming the class, its base, its size, its module and,
// for classes the engine may create by name, a factory. Records register themselves when they are built
// (at static initialisation) and can be found by class name, so that objects can be created from the class
// names stored in scenes and tables.
#include <cstdint>
#include <string_view>
#include <vector>

class VModule;
class VTypedObject;

class VType
{
public:
    using CreateFunction = VTypedObject* (*)();

    VType(const char* className, const VType* baseClass, CreateFunction create, uint32_t objectSize,
          VModule* module = nullptr);
    ~VType();
    VType(const VType&) = delete;
    VType& operator=(const VType&) = delete;

    const char* GetClassName() const { return m_className; }
    const VType* GetBaseClass() const { return m_baseClass; }
    uint32_t GetObjectSize() const { return m_objectSize; }
    VModule* GetModule() const { return m_module; }

    // True for the type itself and for every type it derives from.
    bool IsDerivedFrom(const VType* base) const;
    bool IsCreatable() const { return m_create != nullptr; }
    // A new object that the caller owns, or null for a class without a factory.
    VTypedObject* CreateInstance() const;

    // Exact, case-sensitive look-up; when two records share a name the first registered wins. Null when none.
    static const VType* FindType(std::string_view className);
    static std::vector<const VType*> GetRegisteredTypes();

private:
    const char* m_className;
    const VType* m_baseClass;
    CreateFunction m_create;
    uint32_t m_objectSize;
    VModule* m_module;
};
