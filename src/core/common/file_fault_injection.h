#pragma once
// A seam for tests: makes a chosen system call of the file reader or writer
// fail with a chosen errno, so that full disks, failed syncs and refused
// renames can be tested on any machine and as any user (root included). The
// program itself never arms it; unarmed it costs one atomic load per call.
namespace loris {

// The system calls the file reader and writer make.
enum class FileStep {
  kOpen,    // opening the file to read, the temporary file or a device
  kRead,    // one read()
  kWrite,   // one write()
  kSync,    // fsync() of the written file
  kClose,   // close() of the written file
  kRename,  // rename() of the temporary file over the target
};

// From now on the `occurrence`-th call of `step` (1 = the next one) fails
// with `errno_value` instead of being made. One failure per step is armed at
// a time; arming a step again replaces it.
void InjectFileFailure(FileStep step, int occurrence, int errno_value);

// Disarms every step.
void ClearFileFailures();

// For the reader and writer: 0 when the call is to be made, else the errno
// it is to fail with (and that armed failure is used up).
int InjectedFileFailure(FileStep step);

// Arms one failure for the life of a scope, as a test uses it.
class ScopedFileFailure {
 public:
  ScopedFileFailure(FileStep step, int occurrence, int errno_value) {
    InjectFileFailure(step, occurrence, errno_value);
  }
  ~ScopedFileFailure() { ClearFileFailures(); }
  ScopedFileFailure(const ScopedFileFailure&) = delete;
  ScopedFileFailure& operator=(const ScopedFileFailure&) = delete;
};

}  // namespace loris
