#pragma once
// A trail as a triangle strip: two vertices per point, set apart across the direction of travel
// by the width at that point's age, and faded by its alpha.
namespace render {

class DrawList;
class Trail;
struct Camera;

void AppendTrail(DrawList& list, const Trail& trail, const Camera& camera);

}  // namespace render
