#pragma once
// Lays the active children of its object out in a row, a column or a grid, inside the padding,
// in child order, before they are laid out themselves. Rows and columns keep each child's size;
// a grid gives every child the cell size. childAlignment places the whole block inside the
// padded area (0,0 bottom-left, 1,1 top-right).
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace ui {

class RectTransform;

enum class LayoutKind { Row, Column, Grid };

class LayoutGroup final : public scene::Component {
 public:
  LayoutKind kind = LayoutKind::Row;
  float4 padding{0.0f};  // left, bottom, right, top
  float2 spacing{0.0f};
  float2 childAlignment{0.5f, 1.0f};
  float2 cellSize{100.0f};
  int columns = 0;  // grid: 0 fits as many as the width allows

  // Places the children inside a rectangle of this size.
  void Arrange(float2 size) const;
};

}  // namespace ui
