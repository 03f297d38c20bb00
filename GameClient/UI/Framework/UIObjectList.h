#pragma once
// A list of UI objects that holds one reference per entry; releasing the list drops them (an object whose
// count reaches zero deletes itself).
#include <cstddef>
#include <functional>
#include <vector>

#include "GameClient/UI/Framework/Fwd.h"

class UIObjectList
{
public:
    UIObjectList() = default;
    ~UIObjectList();
    UIObjectList(const UIObjectList&) = delete;
    UIObjectList& operator=(const UIObjectList&) = delete;

    void Append(QuillmarshUIBase_cl* object);
    // Initializes the object, then appends it unless it is listed already.
    void AddInitialized(QuillmarshUIBase_cl* object);
    bool Contains(const QuillmarshUIBase_cl* object) const;
    void Release();

    size_t GetCount() const { return m_objects.size(); }
    QuillmarshUIBase_cl* Get(size_t index) const { return index < m_objects.size() ? m_objects[index] : nullptr; }
    // Walks a snapshot, so the callee may change the list.
    void ForEach(const std::function<void(QuillmarshUIBase_cl&)>& action) const;
    // Stops at the first object for which `test` is true and returns it.
    QuillmarshUIBase_cl* FindIf(const std::function<bool(QuillmarshUIBase_cl&)>& test) const;

private:
    std::vector<QuillmarshUIBase_cl*> m_objects;
};
