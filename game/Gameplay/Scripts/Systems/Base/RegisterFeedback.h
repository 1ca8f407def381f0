#pragma once

// Adds combat feedback and the growth and spin of tagged entities to the systems of every new
// world. Call once at start-up.
void RegisterFeedback();
