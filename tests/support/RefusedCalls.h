#pragma once

#include <initializer_list>

// From now on, the kernel answers each of these system calls of this process with `error`, as a file system or a
// kernel that will not make them does. It cannot be undone, so it is for a child process, such as a death test's.
void RefuseCalls(std::initializer_list<long> calls, int error);
