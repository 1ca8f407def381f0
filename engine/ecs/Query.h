#pragma once
// A query over the entities that have every type in Ts (passed to ForEach by reference, a
// `const T` as `const T&`) and
// the With<> types, and none of the Without<> types. Templates (Prefab) and disabled entities
// are left out unless the query names those tags or asks to include them.
//
// Iteration walks the dense array of the smallest pool involved, so its order is fixed by the
// sequence of structural changes, and asks the other pools' sparse arrays (required present,
// excluded absent) rather than reading each entity's whole mask. Do not make structural changes
// while iterating.
#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/World.h"

namespace ecs {

template <class... Ts>
class Query {
 public:
  explicit Query(ecs::World& world) : _world(&world), _pools(&world.GetPool<std::remove_cvref_t<Ts>>()...) {
    (Require(ComponentTypeId<std::remove_cvref_t<Ts>>()), ...);
    _excluded.Set(ComponentTypeId<Prefab>());
    _excluded.Set(ComponentTypeId<Disabled>());
    (Allow(ComponentTypeId<std::remove_cvref_t<Ts>>()), ...);
  }

  template <class... Us>
  Query& With() {
    (AddWith<Us>(), ...);
    return *this;
  }
  template <class... Us>
  Query& Without() {
    (_excluded.Set(ComponentTypeId<Us>()), ...);
    return *this;
  }
  Query& IncludePrefabs() {
    Allow(ComponentTypeId<Prefab>());
    return *this;
  }
  Query& IncludeDisabled() {
    Allow(ComponentTypeId<Disabled>());
    return *this;
  }

  // Component types a query can name, its own and With<> and Without<> ones each.
  static constexpr size_t MAX_TYPES = 16;

  ecs::World& World() const { return *_world; }

  bool Matches(Entity e) const {
    if (!_world->Exists(e)) return false;
    const ComponentMask& mask = _world->MaskOf(e);
    return mask.ContainsAll(_required) && !mask.Intersects(_excluded);
  }

  // fn(Entity, Ts&...) or fn(Ts&...).
  template <class F>
  void ForEach(F&& fn) const {
    ForEachIndexed([&fn](Entity e, uint32_t, auto&... values) {
      if constexpr (std::is_invocable_v<F&, Entity, decltype(values)...>) {
        fn(e, values...);
      } else {
        fn(values...);
      }
    });
  }

  // fn(Entity, index among the matches, Ts&...).
  template <class F>
  void ForEachIndexed(F&& fn) const {
    uint32_t index = 0;
    WalkWithDriver([&](Entity e, uint32_t slot, size_t position, const auto& views, auto driver) {
      ForEachValue(views, slot, position, driver, [&](auto&... values) { fn(e, index, values...); });
      ++index;
    });
  }

  // fn(Entity, Ts&...) returning true to end the walk at that entity; whether one did.
  template <class F>
  bool ForEachUntil(F&& fn) const {
    bool stopped = false;
    WalkWithDriver([&](Entity e, uint32_t slot, size_t position, const auto& views, auto driver) {
      ForEachValue(views, slot, position, driver, [&](auto&... values) { stopped = fn(e, values...); });
      return stopped;
    });
    return stopped;
  }

  uint32_t Count() const {
    uint32_t count = 0;
    Walk([&count](Entity) { ++count; });
    return count;
  }
  bool IsEmpty() const { return Count() == 0; }

  std::vector<Entity> ToEntities() const {
    std::vector<Entity> out;
    Walk([&out](Entity e) { out.push_back(e); });
    return out;
  }

  // The single matching entity; throws when there is none or more than one.
  Entity SingletonEntity() const {
    Entity found;
    uint32_t count = 0;
    Walk([&](Entity e) {
      if (count++ == 0) found = e;
    });
    if (count != 1) {
      throw std::runtime_error("expected exactly one entity with " + Describe() + ", found " +
                               std::to_string(count));
    }
    return found;
  }
  template <class T>
  T& Singleton() const {
    return _world->GetComponent<T>(SingletonEntity());
  }

 private:
  void Require(uint32_t id) {
    if (!_required.Test(id)) {
      if (_requiredCount == _requiredIds.size()) {
        throw std::length_error("a query names more component types than it can test");
      }
      _required.Set(id);
      _requiredIds[_requiredCount++] = id;
    }
  }
  std::span<const uint32_t> RequiredIds() const { return {_requiredIds.data(), _requiredCount}; }
  void Allow(uint32_t id) { _excluded.Reset(id); }
  template <class U>
  void AddWith() {
    _world->GetPool<U>();
    Require(ComponentTypeId<U>());
    Allow(ComponentTypeId<U>());
  }

  std::string Describe() const {
    std::string names;
    ((names += (names.empty() ? "" : ", ") + TypeName<std::remove_cvref_t<Ts>>()), ...);
    return names.empty() ? std::string("the query's types") : names;
  }

  template <class F>
  void Walk(F&& visit) const {
    WalkWithDriver([&visit](Entity e, uint32_t, size_t, const auto&, auto) { visit(e); });
  }

  // The pools a walk asks about, held on the stack.
  class PoolList {
   public:
    void Add(const PoolBase* pool) {
      if (_size == _present.size()) throw std::length_error("a query names more component types than it can test");
      _present[_size++] = pool->Present();
    }
    bool IsEmpty() const { return _size == 0; }
    bool AllContain(uint32_t index) const {
      for (size_t i = 0; i < _size; ++i) {
        if (!_present[i].Has(index)) return false;
      }
      return true;
    }
    bool NoneContain(uint32_t index) const {
      for (size_t i = 0; i < _size; ++i) {
        if (_present[i].Has(index)) return false;
      }
      return true;
    }

   private:
    std::array<PoolBase::SparseIndex, MAX_TYPES> _present{};
    size_t _size = 0;
  };

  // One pool of the query's own types as a walk reads it: raw arrays, fetched once per walk, so
  // the loop keeps them in registers.
  template <class T>
  struct PoolView {
    PoolBase::SparseIndex present;
    T* values;
    explicit PoolView(Pool<T>& pool) : present(pool.Present()), values(pool.Values()) {}
    T& Of(uint32_t index) const { return At(present.positions[index]); }
    T& At(size_t position) const {
      if constexpr (Pool<T>::IS_TAG) {
        (void)position;
        static T tag{};
        return tag;
      } else {
        return values[position];
      }
    }
  };
  using Views = std::tuple<PoolView<std::remove_cvref_t<Ts>>...>;
  // Named, not deduced: clang cannot deduce a member template's arguments from its constructor.
  template <class T>
  static PoolView<T> ViewOf(Pool<T>& pool) {
    return PoolView<T>(pool);
  }
  static constexpr size_t NOT_OWN = sizeof...(Ts);  // the walked pool is a With<> type's
  template <size_t D>
  using Driver = std::integral_constant<size_t, D>;

  // fn(the values of Ts for e): the walked pool's by position, the others through their sparse index.
  template <size_t D, class F>
  static void ForEachValue(const Views& views, uint32_t slot, size_t position, Driver<D>, F&& fn) {
    [&]<size_t... I>(std::index_sequence<I...>) {
      fn(static_cast<std::remove_reference_t<Ts>&>(I == D ? std::get<I>(views).At(position)
                                                          : std::get<I>(views).Of(slot))...);
    }(std::index_sequence_for<Ts...>{});
  }

  // visit(entity, its index, position in the walked pool, Views, Driver<index among Ts of the walked pool>);
  // a visit that returns a bool ends the walk when it returns true.
  // The walked pool is the smallest required one; the checks of the query's own pools are spelt
  // out at compile time, and only With<> and excluded pools are asked through a list.
  template <class F>
  void WalkWithDriver(F&& visit) const {
    if constexpr (sizeof...(Ts) == 0) {
      if (_requiredCount == 0) {
        WalkAllEntities(visit);
        return;
      }
    }
    if (_requiredCount == 0) return;
    const PoolBase* smallest = _world->FindPool(_requiredIds[0]);
    if (smallest == nullptr) return;
    for (size_t i = 1; i < _requiredCount; ++i) {
      const PoolBase* pool = _world->FindPool(_requiredIds[i]);
      if (pool == nullptr) return;
      if (pool->Size() < smallest->Size()) smallest = pool;
    }
    const Views views = std::apply([](auto*... pools) { return Views(ViewOf(*pools)...); }, _pools);
    PoolList others;  // the With<> types', the walked pool left out
    for (const uint32_t id : RequiredIds()) {
      const PoolBase* pool = _world->FindPool(id);
      if (pool != smallest && !IsOwnPool(pool)) others.Add(pool);
    }
    PoolList excluded;
    size_t excludedCount = 0;
    _excluded.ForEach([&](uint32_t id) {
      const PoolBase* pool = _world->FindPool(id);
      if (pool != nullptr && pool->Size() > 0) {
        excluded.Add(pool);
        excludedCount += pool->Size();
      }
    });
    // Templates, which nearly every walk excludes, are few: when the excluded entities are fewer
    // than the walked ones and no With<> pool must be asked, only the walked positions up to the
    // last excluded entity are checked, and the rest of the walk asks nothing more per entity.
    const size_t listedUpTo =
        others.IsEmpty() && excludedCount < smallest->Size() ? PastExcluded(*smallest) : smallest->Size();
    const size_t driver = DriverIndex(smallest);
    const bool listed = !others.IsEmpty() || !excluded.IsEmpty();
    [&]<size_t... D>(std::index_sequence<D...>) {
      ((driver == D ? (listed ? WalkFrom<D, true>(*smallest, views, others, excluded, listedUpTo, visit)
                              : WalkFrom<D, false>(*smallest, views, others, excluded, listedUpTo, visit))
                    : void()),
       ...);
    }(std::make_index_sequence<sizeof...(Ts) + 1>{});
  }

  // One past the last position of the walked pool that holds an excluded entity.
  size_t PastExcluded(const PoolBase& walked) const {
    const PoolBase::SparseIndex present = walked.Present();
    size_t end = 0;
    _excluded.ForEach([&](uint32_t id) {
      const PoolBase* pool = _world->FindPool(id);
      if (pool == nullptr) return;
      const uint32_t* indices = pool->Indices();
      for (size_t i = 0; i < pool->Size(); ++i) {
        if (present.Has(indices[i])) end = std::max<size_t>(end, present.positions[indices[i]] + size_t{1});
      }
    });
    return end;
  }

  // LISTED: some With<> or excluded pool is asked too, at the walked positions below listedUpTo;
  // most walks have none.
  template <size_t D, bool LISTED, class F>
  static void WalkFrom(const PoolBase& walked, const Views& shared, const PoolList& others, const PoolList& excluded,
                       size_t listedUpTo, F& visit) {
    const Views views = shared;  // a copy of its own, which nothing the visit writes can reach
    // The checks read indices only; a visit that never looks at the entity costs no read of it.
    const Entity* entities = walked.Entities().data();
    const uint32_t* indices = walked.Indices();
    const size_t count = walked.Entities().size();
    const auto walk = [&]<bool ASKED>(size_t from, size_t to) {
      for (size_t i = from; i < to; ++i) {
        const uint32_t index = indices[i];
        const bool own = [&]<size_t... I>(std::index_sequence<I...>) {
          return ((I == D || std::get<I>(views).present.Has(index)) && ...);
        }(std::index_sequence_for<Ts...>{});
        if (!own) continue;
        if constexpr (ASKED) {
          if (!others.AllContain(index) || !excluded.NoneContain(index)) continue;
        }
        if (Visit(visit, entities[i], index, i, views, Driver<D>{})) return true;
      }
      return false;
    };
    if constexpr (LISTED) {
      if (walk.template operator()<true>(0, listedUpTo)) return;
      walk.template operator()<false>(listedUpTo, count);
    } else {
      walk.template operator()<false>(0, count);
    }
  }

  template <class F, class... Args>
  static bool Visit(F& visit, Args&&... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<F&, Args...>, bool>) {
      return visit(std::forward<Args>(args)...);
    } else {
      visit(std::forward<Args>(args)...);
      return false;
    }
  }

  bool IsOwnPool(const PoolBase* pool) const {
    return std::apply([pool](auto*... pools) { return ((static_cast<const PoolBase*>(pools) == pool) || ...); },
                      _pools);
  }
  // The first of Ts whose pool is the walked one, or NOT_OWN.
  size_t DriverIndex(const PoolBase* walked) const {
    size_t index = NOT_OWN;
    [&]<size_t... I>(std::index_sequence<I...>) {
      ((index == NOT_OWN && static_cast<const PoolBase*>(std::get<I>(_pools)) == walked ? void(index = I) : void()),
       ...);
    }(std::index_sequence_for<Ts...>{});
    return index;
  }

  template <class F>
  void WalkAllEntities(F& visit) const {
    for (uint32_t i = 0; i < _world->SlotCount(); ++i) {
      const Entity e = _world->EntityAtSlot(i);
      if (!_world->Exists(e) || _world->MaskOf(e).Intersects(_excluded)) continue;
      if (Visit(visit, e, e.index, size_t{0}, Views{}, Driver<NOT_OWN>{})) return;
    }
  }

  ecs::World* _world;
  std::tuple<Pool<std::remove_cvref_t<Ts>>*...> _pools;
  ComponentMask _required;
  ComponentMask _excluded;
  // Held in the query, so one built for a single walk costs no allocation.
  std::array<uint32_t, MAX_TYPES> _requiredIds{};
  size_t _requiredCount = 0;
};

template <class... Ts>
ecs::Query<Ts...> World::Query() {
  return ecs::Query<Ts...>(*this);
}

}  // namespace ecs
