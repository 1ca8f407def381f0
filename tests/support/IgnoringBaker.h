#pragma once
// A baker for keys whose real bakers live elsewhere: it accepts any data, reading every field so
// the loader's check for unread fields lets it pass.
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

namespace support {

struct AnyAuthoring {
  static void ReadAll(const core::DataReader& data) {
    if (data.IsObject()) {
      for (const std::string& key : data.Keys()) ReadAll(data[key]);
    } else if (data.IsArray()) {
      for (const core::DataReader& element : data.Elements()) ReadAll(element);
    }
  }
  static AnyAuthoring Read(const core::DataReader& data) {
    ReadAll(data);
    return {};
  }
};

class IgnoringBaker final : public ecs::Baker<AnyAuthoring> {
  void Bake(const AnyAuthoring&, ecs::BakeContext&) const override {}
};

}  // namespace support
