#pragma once
// Bakers turn an authoring component of a scene object into entity data. An authoring type is
// a plain struct with `static TAuthoring Read(const core::DataReader&)`; its baker is
// registered under the key the scene files use for it. A key of the authoring data that neither
// Read nor Bake looked at fails the load, so Read needs no list of the keys it knows:
//
//   struct PlayerAuthoring { float maxHealth; static PlayerAuthoring Read(const core::DataReader& d); };
//   class PlayerBaker final : public ecs::Baker<PlayerAuthoring> {
//     void Bake(const PlayerAuthoring& a, ecs::BakeContext& ctx) override { ctx.AddComponent(...); }
//   };
//   ecs::BakerRegistry::Instance().Add<PlayerBaker>("PlayerAuthoring");
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/DataReader.h"
#include "engine/ecs/BakeContext.h"

namespace ecs {

class BakerBase {
 public:
  virtual ~BakerBase() = default;
  virtual void BakeFrom(const core::DataReader& data, BakeContext& context) const = 0;
};

template <class TAuthoring>
class Baker : public BakerBase {
 public:
  virtual void Bake(const TAuthoring& authoring, BakeContext& context) const = 0;

 private:
  void BakeFrom(const core::DataReader& data, BakeContext& context) const final {
    Bake(TAuthoring::Read(data), context);
    data.RejectUnreadFields();
  }
};

class BakerRegistry {
 public:
  static BakerRegistry& Instance();

  template <class TBaker>
  void Add(const std::string& authoringName) {
    _bakers[authoringName] = std::make_unique<TBaker>();
  }
  const BakerBase* Find(const std::string& authoringName) const;
  void Clear() { _bakers.clear(); }

 private:
  std::unordered_map<std::string, std::unique_ptr<BakerBase>> _bakers;
};

}  // namespace ecs
