#pragma once

// A pickup item lying on the field.
struct ItemTag {};
