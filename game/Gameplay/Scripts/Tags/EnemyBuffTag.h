#pragma once
#include <cstdint>

// The chapter a basic enemy was created in; its stats grow with it. Templates carry 0 and each
// spawn stamps the stored chapter. Bosses do not carry it.
struct EnemyBuffTag {
  static constexpr int32_t MAX_CHAPTER = 1000;

  int32_t chapter = 0;
};
