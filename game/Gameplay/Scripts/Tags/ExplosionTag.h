#pragma once

// A new explosion effect: its sound plays once, then the tag goes.
struct ExplosionTag {};
