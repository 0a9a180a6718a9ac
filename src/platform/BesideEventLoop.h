#pragma once
#include <functional>

// Runs work on a thread of its own and returns when it has returned. This
// thread's event loop runs meanwhile, so its windows paint and take input
// while work blocks (a network request, say). work must not touch widgets.
void runBesideEventLoop(const std::function<void()>& work);
