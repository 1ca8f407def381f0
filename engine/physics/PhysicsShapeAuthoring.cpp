/*
 * Builds a collider from its one shape key, then lays the optional settings over it. The shape
 * comes first because its factory creates the whole collider with defaults, which stay in place
 * where response or layer keys are absent. Layer lists become 32-bit masks, the form CanCollide
 * tests.
 */
#include "engine/physics/PhysicsShapeAuthoring.h"

#include <string>

namespace physics {

namespace {

constexpr float MIN_SIZE = 1.0e-3f;
constexpr float MAX_SIZE = 1.0e3f;
constexpr int LAYER_COUNT = 32;

float ReadSize(const core::DataReader& field) {
  const float size = field.AsFloat();
  // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
  if (!(size >= MIN_SIZE && size <= MAX_SIZE)) field.Fail("expected a size within 0.001 .. 1000");
  return size;
}

PhysicsCollider ReadShape(const core::DataReader& data) {
  // Counting catches both mistakes: no shape gives 0, a circle with a box gives 2.
  const int shapes = int{data.Has("circle")} + int{data.Has("box")} + int{data.Has("capsule")};
  if (shapes != 1) data.Fail("expected exactly one of circle, box, capsule");
  if (data.Has("circle")) return PhysicsCollider::Circle(ReadSize(data["circle"]));
  if (data.Has("box")) {
    const core::DataReader box = data["box"];
    if (!box.IsArray() || box.Size() != 2) box.Fail("expected [halfX, halfY]");
    const std::vector<core::DataReader> half = box.Elements();
    return PhysicsCollider::Box(float2(ReadSize(half[0]), ReadSize(half[1])));
  }
  const core::DataReader capsule = data["capsule"];
  // Unlike the radius, halfLength may be 0, which leaves a capsule that is just one circle.
  return PhysicsCollider::Capsule(ReadSize(capsule["radius"]), capsule.FloatInRange("halfLength", 0.0f, MAX_SIZE));
}

ColliderResponse ReadResponse(const core::DataReader& field) {
  const std::string response = field.AsString();
  if (response == "collide") return ColliderResponse::Collide;
  if (response == "collideRaiseCollisionEvents") return ColliderResponse::CollideRaiseCollisionEvents;
  if (response == "raiseTriggerEvents") return ColliderResponse::RaiseTriggerEvents;
  field.Fail("expected collide, collideRaiseCollisionEvents or raiseTriggerEvents, not " + response);
}

// Layers [0, 3] give 1 | 8 = 9, and a repeated layer changes nothing. An empty array gives 0,
// which matches no layer, while a missing key keeps all bits set.
uint32_t ReadLayers(const core::DataReader& field) {
  if (!field.IsArray()) field.Fail("expected an array of layers 0..31");
  uint32_t mask = 0;
  for (const core::DataReader& layer : field.Elements()) {
    const int bit = layer.AsInt();
    // Checked before the shift, since a negative count or one of 32 and more is undefined there.
    if (bit < 0 || bit >= LAYER_COUNT) layer.Fail("layer " + std::to_string(bit) + " is outside 0 .. 31");
    mask |= 1u << bit;
  }
  return mask;
}

}  // namespace

PhysicsShapeAuthoring PhysicsShapeAuthoring::Read(const core::DataReader& data) {
  PhysicsCollider collider = ReadShape(data);
  collider.offset = float2(data.Float3("offset", float3(0.0f)));
  if (data.Has("response")) collider.response = ReadResponse(data["response"]);
  if (data.Has("belongsTo")) collider.filter.belongsTo = ReadLayers(data["belongsTo"]);
  if (data.Has("collidesWith")) collider.filter.collidesWith = ReadLayers(data["collidesWith"]);
  collider.filter.groupIndex = data.Int("groupIndex", 0);
  if (data.Has("raiseEventsWith")) collider.raiseEventsWith = ReadLayers(data["raiseEventsWith"]);
  return PhysicsShapeAuthoring{collider};
}

}  // namespace physics
