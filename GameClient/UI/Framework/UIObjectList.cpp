/*
 * Keeps UI objects alive through one reference per entry, taken in Append and given back in
 * Release, which the destructor also runs.
 */
#include "GameClient/UI/Framework/UIObjectList.h"

#include <algorithm>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

UIObjectList::~UIObjectList()
{
    Release();
}

void UIObjectList::Append(QuillmarshUIBase_cl* object)
{
    if (!object) return;
    object->AddRef();
    // Duplicates are not checked here: an object appended twice holds two references, and Release
    // drops both.
    m_objects.push_back(object);
}

void UIObjectList::AddInitialized(QuillmarshUIBase_cl* object)
{
    if (!object) return;
    // Runs on each call, even for an object already listed; only the append is skipped then.
    object->Initialize();
    if (!Contains(object)) Append(object);
}

bool UIObjectList::Contains(const QuillmarshUIBase_cl* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

void UIObjectList::Release()
{
    std::vector<QuillmarshUIBase_cl*> objects;
    // The list is emptied first, so code run by a dying object finds no stale entry in it.
    objects.swap(m_objects);
    for (QuillmarshUIBase_cl* object : objects)
        object->Release();
}

void UIObjectList::ForEach(const std::function<void(QuillmarshUIBase_cl&)>& action) const
{
    // Objects the action appends are not visited in this walk.
    const std::vector<QuillmarshUIBase_cl*> snapshot = m_objects;
    for (QuillmarshUIBase_cl* object : snapshot)
        action(*object);
}

QuillmarshUIBase_cl* UIObjectList::FindIf(const std::function<bool(QuillmarshUIBase_cl&)>& test) const
{
    const std::vector<QuillmarshUIBase_cl*> snapshot = m_objects;
    for (QuillmarshUIBase_cl* object : snapshot)
    {
        if (test(*object)) return object;
    }
    return nullptr;
}
