#include "RefusedCalls.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Filters added later stack on those before: the kernel heeds the strictest answer.
void AnswerCalls(std::initializer_list<long> calls, __u32 answer) {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long call : calls) {
        // Equal: on to the answer; else on to the next comparison.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, answer));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // Without new privileges a process may filter its own calls.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::perror("could not filter the system calls");
        std::abort();
    }
}

} // namespace

void RefuseCalls(std::initializer_list<long> calls, int error) {
    AnswerCalls(calls, SECCOMP_RET_ERRNO | (error & SECCOMP_RET_DATA));
}

void EndAtCalls(std::initializer_list<long> calls) {
    AnswerCalls(calls, SECCOMP_RET_KILL_PROCESS);
}
