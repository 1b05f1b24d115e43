#include "common/call_depth.h"

#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/failure.h"
#include "common/messages.h"

namespace vell {
namespace {

// The handler cannot run on the stack that has just overflowed.
std::array<char, std::size_t{64} * 1024> handler_stack;

// Memory this close to the stack pointer is stack, so a fault there means that it cannot grow.
constexpr std::intptr_t largest_frame = std::intptr_t{64} * 1024;

bool is_stack_overflow(const siginfo_t& fault, const ucontext_t& context) {
    const auto address = reinterpret_cast<std::intptr_t>(fault.si_addr);
    return std::abs(address - context.uc_mcontext.gregs[REG_RSP]) < largest_frame;
}

void on_fault(int signal_number, siginfo_t* fault, void* context) {
    if (is_stack_overflow(*fault, *static_cast<const ucontext_t*>(context))) {
        report("Call depth exceeded");
        ::_exit(static_cast<int>(exit_status::CallDepthExceeded));
    }
    // Any other fault is a bug and should look like one. The default action is back in force.
    ::raise(signal_number);
}

}  // namespace

void guard_call_depth() {
    const stack_t stack{
        .ss_sp = handler_stack.data(), .ss_flags = 0, .ss_size = handler_stack.size()};
    ::sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = on_fault;
    action.sa_flags = static_cast<int>(SA_SIGINFO | SA_ONSTACK | SA_RESETHAND);
    ::sigaction(SIGSEGV, &action, nullptr);
}

}  // namespace vell
