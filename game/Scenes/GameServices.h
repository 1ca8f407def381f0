#pragma once
// What the running host lends the game's scenes. The scene builder hands each service to the
// components that need it; a missing one (a test without a host) leaves that part out.
namespace audio {
class AudioSystem;
}
namespace render {
class Renderer;
}

struct GameServices {
  audio::AudioSystem* audio = nullptr;     // none: silent
  render::Renderer* renderer = nullptr;    // none: nothing drawn
};
