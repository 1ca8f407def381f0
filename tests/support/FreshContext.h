#pragma once
// Every test runs in an engine context of its own (FreshContext.cpp). What a program's start-up
// would put in its context before any test (the sorting layers the test program draws on) is
// put in each test's context as it is made.
#include <functional>

void StartEachContextWith(std::function<void()> start);
// Puts those in the current context: for a context a test makes of its own.
void StartAsATestContext();
