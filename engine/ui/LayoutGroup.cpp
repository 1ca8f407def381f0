/*
 * Computes a position for each active child that has a RectTransform and writes it into that
 * child's anchors and anchoredPosition; RectTransform::Place turns these into screen placement
 * later, so Arrange has to run before it. The children are measured as one block, the block is
 * aligned in the padded area, and then each child gets its bottom-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ui {
namespace {

// Pins a child by its bottom-left corner at a point of the parent's rectangle.
void PlaceAt(RectTransform& child, float2 bottomLeft) {
  // With both anchors on the parent's corner, sizeDelta is the full size and anchoredPosition
  // places the pivot: a 100 wide child with pivot 0.5 at x 10 gets 60. Anchors set on the child
  // before are overwritten.
  child.SetAnchor(float2(0.0f));
  child.anchoredPosition = bottomLeft + child.pivot * child.sizeDelta;
}

}  // namespace

void LayoutGroup::Arrange(float2 size) const {
  std::vector<RectTransform*> children;
  const scene::GameObject& self = GetGameObject();
  for (std::size_t i = 0; i < self.ChildCount(); ++i) {
    scene::GameObject& child = self.Child(i);
    if (!child.ActiveSelf()) continue;
    if (RectTransform* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
  }
  // Needed before the count below: size() - 1 is unsigned and would wrap around for an empty list.
  if (children.empty()) return;
  const float2 areaMin(padding.x, padding.y);
  const float2 areaSize = glm::max(size - float2(padding.x + padding.z, padding.y + padding.w), float2(0.0f));
  const float gaps = static_cast<float>(children.size() - 1);

  if (kind == LayoutKind::Grid) {
    // n cells have only n - 1 gaps, so one spacing is added to the width: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The lower bound on the divisor prevents a division by
    // zero.
    const int fit = static_cast<int>(std::floor((areaSize.x + spacing.x) / std::max(cellSize.x + spacing.x, 1e-3f)));
    const int count = static_cast<int>(children.size());
    // At least one column even if no cell fits, and no more than there are children, so that a
    // short single row is aligned by its real width.
    const int perRow = std::clamp(columns > 0 ? columns : fit, 1, count);
    const int rows = (count + perRow - 1) / perRow;
    const float2 block(static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x,
                       static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
    // A block larger than the area makes the difference negative; at alignment 0.5 it then sticks
    // out equally on both sides.
    const float2 origin = areaMin + (areaSize - block) * childAlignment;
    for (int i = 0; i < count; ++i) {
      const int column = i % perRow, row = i / perRow;
      // Row 0 is the top one. Two rows of 50 with spacing 10 make a block of 110, with corners at
      // 60 and 0 above its origin.
      children[static_cast<std::size_t>(i)]->sizeDelta = cellSize;
      PlaceAt(*children[static_cast<std::size_t>(i)],
              float2(origin.x + static_cast<float>(column) * (cellSize.x + spacing.x),
                     origin.y + block.y - static_cast<float>(row + 1) * cellSize.y - static_cast<float>(row) * spacing.y));
    }
    return;
  }

  // Indexes into float2, 0 for x and 1 for y, so one measuring loop serves rows and columns.
  const int along = kind == LayoutKind::Row ? 0 : 1;
  const int across = 1 - along;
  float2 block(0.0f);
  for (const RectTransform* child : children) {
    block[along] += child->sizeDelta[along];
    block[across] = std::max(block[across], child->sizeDelta[across]);
  }
  block[along] += gaps * spacing[along];
  const float2 origin = areaMin + (areaSize - block) * childAlignment;
  // Rows run left to right, columns top to bottom.
  float pen = along == 0 ? origin.x : origin.y + block.y;
  for (RectTransform* child : children) {
    const float2 childSize = child->sizeDelta;
    float2 corner;
    // Across the line each child is aligned within the thickest child's extent, not within the
    // whole area.
    corner[across] = origin[across] + (block[across] - childSize[across]) * childAlignment[across];
    if (along == 0) {
      corner[along] = pen;
      pen += childSize.x + spacing.x;
    } else {
      // A corner is a bottom one, so going down the child's height comes off before placing it,
      // whereas a row moves the pen afterwards.
      pen -= childSize.y;
      corner[along] = pen;
      pen -= spacing.y;
    }
    PlaceAt(*child, corner);
  }
}

}  // namespace ui
