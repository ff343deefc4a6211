// The program's memory: its commit charge and the stack its thread uses.

#include "tests/e2e/harness_internal.h"

#include <psapi.h>

namespace e2e {

std::size_t Kaeru::privateBytes() const {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process_, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters))
        return 0;
    // Wine leaves PrivateUsage at 0 for other processes; PagefileUsage is the
    // same commit charge on Windows.
    return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
}

std::size_t Kaeru::stackInUse(int samples) const {
    // The stack's upper end is in the thread's environment block (NT_TIB.StackBase).
    struct BasicInformation {
        LONG exitStatus;
        PVOID environmentBlock;
        HANDLE processId, threadId;
        ULONG_PTR affinity;
        LONG priority, basePriority;
    } info{};
    using Query = LONG(WINAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
    if (!query || query(thread_, 0, &info, sizeof info, nullptr) != 0) return 0;
    ULONG_PTR stackBase = 0;
    if (!ReadProcessMemory(process_, static_cast<char*>(info.environmentBlock) + sizeof(void*),
                           &stackBase, sizeof stackBase, nullptr))
        return 0;
    std::size_t least = 0;
    for (int i = 0; i < samples; ++i) {
        if (i) Sleep(1);
        if (SuspendThread(thread_) == static_cast<DWORD>(-1)) return 0;
        alignas(16) CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        const bool got = GetThreadContext(thread_, &context);
        ResumeThread(thread_);
        if (!got || context.Rsp > stackBase) return 0;
        const auto used = static_cast<std::size_t>(stackBase - context.Rsp);
        if (i == 0 || used < least) least = used;
    }
    return least;
}

} // namespace e2e
