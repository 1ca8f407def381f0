#pragma once
// Where a source's output goes. Music and Sound feed Master; Master feeds the device.
namespace audio {

enum class MixerGroup { Master, Music, Sound };

}  // namespace audio
