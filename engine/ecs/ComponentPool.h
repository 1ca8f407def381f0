#pragma once
// Sparse-set storage of one component type: `_dense` lists the entities that have it and
// `_values` their values at the same positions; `_sparse[entity.index]` gives the position.
// `_denseIndices` repeats the dense entities' indices alone, half the bytes for a walk to read.
// Removal moves the last element into the hole, so iteration order follows only the sequence
// of adds and removes. Empty tag types store no values. The base class is the function table
// through which the world copies, remaps and removes components it knows only by id.
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

namespace ecs {

class PoolBase {
 public:
  explicit PoolBase(bool hasEntityFields) : _hasEntityFields(hasEntityFields) {}
  virtual ~PoolBase() = default;
  PoolBase(const PoolBase&) = delete;
  PoolBase& operator=(const PoolBase&) = delete;

  bool Contains(Entity e) const {
    return e.index < _sparse.size() && _sparse[e.index] != NONE && _dense[_sparse[e.index]] == e;
  }
  // Which entity indices are present, for live entities (removal clears their entry): what a
  // query asks while it walks another pool.
  struct SparseIndex {
    const uint32_t* positions = nullptr;
    size_t size = 0;
    bool Has(uint32_t index) const { return index < size && positions[index] != NONE; }
  };
  SparseIndex Present() const { return {_sparse.data(), _sparse.size()}; }
  uint32_t Size() const { return static_cast<uint32_t>(_dense.size()); }
  const std::vector<Entity>& Entities() const { return _dense; }
  const uint32_t* Indices() const { return _denseIndices.data(); }  // of Entities(), position by position
  bool StoresEntities() const { return _hasEntityFields; }

  virtual void Remove(Entity e) = 0;                   // e must be present
  virtual void CopyValue(Entity from, Entity to) = 0;  // from present, to absent
  virtual void RemapEntities(Entity e, const EntityRemap& remap) = 0;
  virtual void Clear() = 0;

 protected:
  static constexpr uint32_t NONE = UINT32_MAX;

  uint32_t Position(Entity e) const { return _sparse[e.index]; }

  void InsertEntity(Entity e) {
    if (e.index >= _sparse.size()) _sparse.resize(e.index + 1 + e.index / 2, NONE);
    _sparse[e.index] = static_cast<uint32_t>(_dense.size());
    _dense.push_back(e);
    _denseIndices.push_back(e.index);
  }

  // Returns the freed position; the caller moves its last value there.
  uint32_t EraseEntity(Entity e) {
    const uint32_t pos = _sparse[e.index];
    const Entity last = _dense.back();
    _dense[pos] = last;
    _denseIndices[pos] = last.index;
    _sparse[last.index] = pos;
    _dense.pop_back();
    _denseIndices.pop_back();
    _sparse[e.index] = NONE;
    return pos;
  }

  void ClearEntities() {
    _dense.clear();
    _denseIndices.clear();
    _sparse.clear();
  }

 private:
  std::vector<uint32_t> _sparse;
  std::vector<Entity> _dense;
  std::vector<uint32_t> _denseIndices;
  bool _hasEntityFields;
};

template <class T>
class Pool final : public PoolBase {
 public:
  static constexpr bool IS_TAG = std::is_empty_v<T>;

  Pool() : PoolBase(ecs::HasEntityFields<T>) {}

  // Tags have no storage; every entity shares one value.
  T& Get(Entity e) {
    if constexpr (IS_TAG) {
      (void)e;
      static T tag{};
      return tag;
    } else {
      return _values[Position(e)];
    }
  }
  // The values, at the positions of Entities(); null for tags.
  T* Values() {
    if constexpr (IS_TAG) {
      return nullptr;
    } else {
      return _values.data();
    }
  }
  // By position in Entities().
  T& GetAt(uint32_t position) {
    if constexpr (IS_TAG) {
      (void)position;
      return Get(Entity{});
    } else {
      return _values[position];
    }
  }
  [[nodiscard]] T* TryGet(Entity e) { return Contains(e) ? &Get(e) : nullptr; }

  template <class... Args>
  T& Emplace(Entity e, Args&&... args) {
    InsertEntity(e);
    if constexpr (IS_TAG) {
      return Get(e);
    } else {
      return _values.emplace_back(std::forward<Args>(args)...);
    }
  }

  void Remove(Entity e) override {
    const uint32_t pos = EraseEntity(e);
    if constexpr (!IS_TAG) {
      if (pos + 1 != _values.size()) _values[pos] = std::move(_values.back());
      _values.pop_back();
    }
  }

  void CopyValue(Entity from, Entity to) override {
    if constexpr (IS_TAG) {
      (void)from;
      InsertEntity(to);
    } else {
      T copy = _values[Position(from)];
      Emplace(to, std::move(copy));
    }
  }

  void RemapEntities(Entity e, const EntityRemap& remap) override { RemapEntityFields(Get(e), remap); }

  void Clear() override {
    ClearEntities();
    if constexpr (!IS_TAG) _values.clear();
  }

 private:
  std::vector<T> _values;
};

}  // namespace ecs
