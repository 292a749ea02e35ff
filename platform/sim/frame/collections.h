#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/base/fields.h"
#include "platform/sim/frame/frame_heap.h"

namespace romp {

/// The handle of a list on the frame heap; 0 is not allocated. It belongs to the one component that holds it.
template <class T>
struct FrameList {
    using Element = T;
    uint32_t Handle = 0;
};

/// As `FrameList`, without duplicates. Sets are small: they keep insertion order and are searched from the start.
template <class T>
struct FrameSet {
    using Element = T;
    uint32_t Handle = 0;
};

template <class K, class V>
struct DictionaryEntry {
    K Key{};
    V Value{};

    ROMP_FIELDS(Key, Value)
};

/// As `FrameSet`, with a value for each key.
template <class K, class V>
struct FrameDictionary {
    using Element = DictionaryEntry<K, V>;
    uint32_t Handle = 0;
};

template <class T>
concept FrameCollection = IsInstanceOf<T, FrameList> || IsInstanceOf<T, FrameSet> || IsInstanceOf<T, FrameDictionary>;

/// Reads a collection, and changes it unless `Heap` is const. The view and its iterators stay valid while the heap
/// changes; a reference to an element does not.
template <FrameCollection Collection, class Heap>
class CollectionView {
    static constexpr bool ReadOnly = std::is_const_v<Heap>;
    static constexpr bool IsDictionary = IsInstanceOf<Collection, FrameDictionary>;
    using Value = typename Collection::Element;
    using Element = std::conditional_t<ReadOnly, const Value, Value>;
    using Field = std::conditional_t<ReadOnly, const Collection, Collection>;

public:
    CollectionView(Heap& heap, Field& collection) : heap(&heap), collection(&collection) {}

    int Count() const { return heap->Count(collection->Handle); }
    bool IsEmpty() const { return Count() == 0; }
    Element& operator[](int index) const { return reinterpret_cast<Element*>(heap->Data(collection->Handle))[index]; }

    /// The position of an element, or in a dictionary of a key; -1 when it is not there.
    template <class Key>
    int IndexOf(const Key& key) const {
        for (int index = 0; index < Count(); ++index) {
            if (KeyOf((*this)[index]) == key) return index;
        }
        return -1;
    }

    template <class Key>
    bool Contains(const Key& key) const {
        return IndexOf(key) >= 0;
    }

    /// Replaces the collection by a new, empty one.
    void Allocate(int capacity) {
        Free();
        collection->Handle = heap->Allocate(sizeof(Value), capacity);
    }

    /// Frees the collections inside the elements too.
    void Free();

    /// Allocates on first use. False when the collection is full, or the set or dictionary already has the key.
    bool Add(Value value) {
        if constexpr (!IsInstanceOf<Collection, FrameList>) {
            if (Contains(KeyOf(value))) return false;
        }
        if (!collection->Handle) Allocate(1);
        return heap->Append(collection->Handle, &value, sizeof(Value));
    }

    /// Adds or replaces a dictionary's entry.
    void Set(Value entry)
        requires IsDictionary
    {
        if (!Add(entry) && Contains(entry.Key)) (*this)[IndexOf(entry.Key)] = entry;
    }

    void RemoveAt(int index) { heap->Erase(collection->Handle, index, 1, sizeof(Value)); }
    void Clear() { heap->Erase(collection->Handle, 0, Count(), sizeof(Value)); }

    /// Asks once about each element, in order, and keeps the order of the rest.
    template <class Predicate>
    void RemoveIf(Predicate shouldRemove) {
        for (int index = 0; index < Count();) {
            if (shouldRemove((*this)[index])) {
                RemoveAt(index);
            } else {
                ++index;
            }
        }
    }

    struct End {};
    struct Iterator {
        const CollectionView* View;
        int Index;

        Element& operator*() const { return (*View)[Index]; }
        void operator++() { ++Index; }
        bool operator==(End) const { return Index >= View->Count(); }
    };
    Iterator begin() const { return {this, 0}; }
    End end() const { return {}; }

private:
    static const auto& KeyOf(const Value& value) {
        if constexpr (IsDictionary) {
            return value.Key;
        } else {
            return value;
        }
    }

    Heap* heap;
    Field* collection;
};

template <FrameCollection Collection>
CollectionView<Collection, FrameHeap> ViewOf(FrameHeap& heap, Collection& collection) {
    return {heap, collection};
}

template <FrameCollection Collection>
CollectionView<Collection, const FrameHeap> ViewOf(const FrameHeap& heap, const Collection& collection) {
    return {heap, collection};
}

/// Frees every collection that a value holds, innermost first, and zeroes the handles.
template <class T>
void FreeCollections(FrameHeap& heap, T& value) {
    if constexpr (FrameCollection<T>) {
        for (auto& element : ViewOf(heap, value)) FreeCollections(heap, element);
        heap.Free(value.Handle);
        value.Handle = 0;
    } else if constexpr (HasFields<T>) {
        ForEachField(value, [&](std::string_view, auto& field) { FreeCollections(heap, field); });
    }
}

template <FrameCollection Collection, class Heap>
void CollectionView<Collection, Heap>::Free() {
    FreeCollections(*heap, *collection);
}

}  // namespace romp
