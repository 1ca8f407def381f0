/*
 * Separates the code that asks for advertisements from the class that serves them; show calls
 * return nothing, and a rewarded video's outcome arrives through its handler.
 */
#pragma once
// What the game asks of advertising.
#include <string>

#include "Framework/Scripts/Services/RewardedHandler.h"

class IAdsClient {
 public:
  virtual ~IAdsClient() = default;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void OnApplicationPause(bool isPause) = 0;
  virtual void ShowRewardedVideo(const std::string& placementName, RewardedHandler onRewarded) = 0;
  virtual void ShowInterstitial(const std::string& placementName) = 0;
  virtual void ToggleBanner(bool isActive) = 0;
};
