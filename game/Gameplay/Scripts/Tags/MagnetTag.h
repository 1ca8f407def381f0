#pragma once

// The magnet item: collecting it pulls every free orb on the field.
struct MagnetTag {};
