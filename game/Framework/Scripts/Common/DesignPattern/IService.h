#pragma once
// A service the application starts by calling Init once.
class IService {
 public:
  virtual ~IService() = default;
  virtual void Init() = 0;
};
