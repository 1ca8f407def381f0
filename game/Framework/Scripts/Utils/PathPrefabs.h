#pragma once
// Old template paths, kept for reference; the boxes load from "Prefabs/Boxes/".
class PathPrefabs {
 public:
  static constexpr const char* WAITING_BOX = "Prefabs/Boxs/WaitingBox";
  static constexpr const char* CONFIRM_POPUP = "Prefabs/Boxs/ConfirmBox";
  static constexpr const char* GDPR_POPUP = "Prefabs/Boxs/GDPRBox";
};
