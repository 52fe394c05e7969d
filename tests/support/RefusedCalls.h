#pragma once

#include <initializer_list>

// From now on, the kernel answers each of these system calls of this process with `error`, as a file system or a
// kernel that will not make them does. It cannot be undone, so it is for a child process, such as a death test's.
void RefuseCalls(std::initializer_list<long> calls, int error);
// From now on, the kernel ends this process with SIGSYS at any of these calls, before it is made, as a kill at that
// moment would. For a child process too.
void EndAtCalls(std::initializer_list<long> calls);
