/*
 * Keeps one armed failure per file step in a table guarded by a mutex, with an atomic flag that
 * says whether any step is armed, so an unarmed check costs one load and no lock. Arming and
 * clearing rewrite the table and recompute the flag under the lock.
 */
#include "common/file_fault_injection.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>

namespace loris {
namespace {

struct ArmedFailure {
  int calls_left = 0;  // 0: disarmed; 1: the next call fails
  int errno_value = 0;
};

constexpr std::size_t kStepCount = static_cast<std::size_t>(FileStep::kRename) + 1;

std::mutex failures_mutex;
std::array<ArmedFailure, kStepCount> failures;
std::atomic<bool> any_armed{false};

bool AnyArmedLocked() {
  for (const ArmedFailure& failure : failures) {
    if (failure.calls_left > 0) return true;
  }
  return false;
}

}  // namespace

void InjectFileFailure(FileStep step, int occurrence, int errno_value) {
  const std::lock_guard lock(failures_mutex);
  failures[static_cast<std::size_t>(step)] = {occurrence > 0 ? occurrence : 0, errno_value};
  any_armed.store(AnyArmedLocked());
}

void ClearFileFailures() {
  const std::lock_guard lock(failures_mutex);
  failures.fill({});
  any_armed.store(false);
}

int InjectedFileFailure(FileStep step) {
  if (!any_armed.load(std::memory_order_relaxed)) return 0;
  const std::lock_guard lock(failures_mutex);
  ArmedFailure& failure = failures[static_cast<std::size_t>(step)];
  // Occurrence 2 sets calls_left to 2: the first call counts down to 1 and is made, and the second
  // reaches 0 and fails, leaving the step disarmed.
  if (failure.calls_left == 0 || --failure.calls_left > 0) return 0;
  any_armed.store(AnyArmedLocked());
  return failure.errno_value;
}

}  // namespace loris
