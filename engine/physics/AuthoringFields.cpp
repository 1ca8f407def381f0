/*
 * Looks up each key of an authoring object in the caller's list and fails on the key that is not
 * there.
 */
#include "engine/physics/AuthoringFields.h"

#include <algorithm>
#include <string>

namespace physics {

void RejectUnknownFields(const core::DataReader& data, std::initializer_list<std::string_view> known) {
  if (!data.IsObject()) data.Fail("expected an object");
  for (const std::string& key : data.Keys()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) data[key].Fail("unknown field " + key);
  }
}

}  // namespace physics
