#pragma once
// A device with no sound card: the mixer is pulled by hand (Pull), or moved on by the frame
// clock (Update) without a sample made, since nobody hears them.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace audio {

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(std::shared_ptr<AudioMixer> mixer);

  void Update(float realDeltaSeconds) override;
  bool IsNull() const override { return true; }

  // Renders `frames` stereo frames and returns them interleaved (left, right).
  std::vector<float> Pull(int frames);

 private:
  std::shared_ptr<AudioMixer> _mixer;
  double _pendingFrames = 0.0;  // the fraction of a frame that the frame times have not yet filled
};

}  // namespace audio
