#pragma once
// An engine resource manager. The engine's resource system lists the registered ones, and the program finds its
// own managers there by name; the resources a manager holds belong to the class that derives from this one.
#include <string>

class VisResourceManager_cl
{
public:
    explicit VisResourceManager_cl(const char* name) : m_name(name ? name : "") {}
    virtual ~VisResourceManager_cl() = default;
    VisResourceManager_cl(const VisResourceManager_cl&) = delete;
    VisResourceManager_cl& operator=(const VisResourceManager_cl&) = delete;

    const char* GetManagerName() const { return m_name.c_str(); }

private:
    std::string m_name;
};
