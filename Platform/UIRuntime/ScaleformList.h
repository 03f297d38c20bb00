#pragma once
// The runtime's intrusive doubly linked list: an element derives from ListNode<T> and sits in at most one list at
// a time; moving it between lists allocates nothing. A plain value type of our own. The list does not own its
// elements.
#include <cstddef>

namespace Scaleform
{
template <typename T> struct ListNode
{
    ListNode* pPrev = nullptr;
    ListNode* pNext = nullptr;

    // Takes the element out of the list it is in; the list's ends follow.
    void RemoveNode()
    {
        pPrev->pNext = pNext;
        pNext->pPrev = pPrev;
        pPrev = nullptr;
        pNext = nullptr;
    }
};

template <typename T> class List
{
public:
    List() { Clear(); }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    // Forgets the elements (they keep their links until they are put elsewhere).
    void Clear()
    {
        m_root.pPrev = &m_root;
        m_root.pNext = &m_root;
    }
    bool IsEmpty() const { return m_root.pNext == &m_root; }
    // The first element, or null for an empty list.
    T* GetFirst() const { return Element(m_root.pNext); }
    // The element after `element` in its list, or null at the end.
    T* GetNext(const T* element) const { return Element(element->pNext); }

    void PushBack(T* element)
    {
        ListNode<T>* node = element;
        node->pPrev = m_root.pPrev;
        node->pNext = &m_root;
        m_root.pPrev->pNext = node;
        m_root.pPrev = node;
    }
    // Appends every element of `other` in order and leaves it empty.
    void PushListToBack(List& other)
    {
        if (other.IsEmpty()) return;
        ListNode<T>* first = other.m_root.pNext;
        ListNode<T>* last = other.m_root.pPrev;
        first->pPrev = m_root.pPrev;
        m_root.pPrev->pNext = first;
        last->pNext = &m_root;
        m_root.pPrev = last;
        other.Clear();
    }
    size_t GetSize() const
    {
        size_t count = 0;
        for (const ListNode<T>* at = m_root.pNext; at != &m_root; at = at->pNext)
            ++count;
        return count;
    }

private:
    T* Element(ListNode<T>* node) const { return node == &m_root ? nullptr : static_cast<T*>(node); }

    mutable ListNode<T> m_root;
};
} // namespace Scaleform
