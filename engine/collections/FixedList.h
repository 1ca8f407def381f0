#pragma once
// A list with its capacity fixed at compile time and its items stored inline, so it can sit inside
// a plain component and be copied byte for byte (it is trivially copyable when T is). Slots past
// Size() always hold T{}, which keeps two lists with the same items equal byte for byte as well.
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace collections {

template <class T, int N>
class FixedList {
  static_assert(N > 0, "a FixedList needs room for at least one item");
  static_assert(std::is_default_constructible_v<T>, "free slots hold T{}");

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  static constexpr int CAPACITY = N;

  constexpr FixedList() = default;

  // Throws std::length_error when given more than N items.
  constexpr FixedList(std::initializer_list<T> items) {
    for (const T& item : items) Add(item);
  }

  constexpr int Size() const { return _size; }
  static constexpr int Capacity() { return N; }
  constexpr bool IsEmpty() const { return _size == 0; }
  constexpr bool IsFull() const { return _size == N; }

  // Throws std::out_of_range outside [0, Size()).
  constexpr T& operator[](int index) {
    CheckIndex(index);
    return _items[index];
  }
  constexpr const T& operator[](int index) const {
    CheckIndex(index);
    return _items[index];
  }

  constexpr T* begin() { return _items; }
  constexpr T* end() { return _items + _size; }
  constexpr const T* begin() const { return _items; }
  constexpr const T* end() const { return _items + _size; }

  // Refuses (returns false, list unchanged) when full.
  constexpr bool TryAdd(const T& item) {
    if (IsFull()) return false;
    _items[_size++] = item;
    return true;
  }

  // For callers that sized the list for their data: a full list is a fault, so it throws
  // std::length_error and leaves the list unchanged.
  constexpr void Add(const T& item) {
    if (!TryAdd(item)) {
      throw std::length_error("FixedList is full (capacity " + std::to_string(N) + ")");
    }
  }

  // Keeps the order of the remaining items.
  constexpr void RemoveAt(int index) {
    CheckIndex(index);
    std::move(_items + index + 1, _items + _size, _items + index);
    _items[--_size] = T{};
  }

  // Moves the last item into the hole: constant time, order not kept.
  constexpr void RemoveAtSwapBack(int index) {
    CheckIndex(index);
    --_size;
    if (index != _size) _items[index] = std::move(_items[_size]);
    _items[_size] = T{};
  }

  constexpr void Clear() {
    std::fill(_items, _items + _size, T{});
    _size = 0;
  }

  // Index of the first item equal to `item`, or -1.
  constexpr int IndexOf(const T& item) const {
    const T* found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  constexpr bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  friend constexpr bool operator==(const FixedList& a, const FixedList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  constexpr void CheckIndex(int index) const {
    if (index < 0 || index >= _size) {
      throw std::out_of_range("FixedList index " + std::to_string(index) + " outside size " +
                              std::to_string(_size));
    }
  }

  T _items[N]{};
  int _size = 0;
};

}  // namespace collections
