#include "start_up_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace spektralyse {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::uintptr_t kHugePage = 2 * kMiB;
// Enough for the start-up with room to spare: the canvas and the window
// buffer take about 3 MB each.
constexpr int kStartUpHeap = 16 * kMiB;

std::uintptr_t Break() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

}  // namespace

void PrepareHeapForStartUp() {
  // Blocks up to the largest limit the allocator takes come from the heap,
  // it grows in large steps, and it is not trimmed back (a trimmed and
  // regrown stretch would lose the huge-page advice).
  mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
  mallopt(M_TRIM_THRESHOLD, 256 * kMiB);
  mallopt(M_TOP_PAD, kStartUpHeap);

  // One block just larger than the free top of the heap makes it grow now,
  // by the pad; freed, the block becomes part of the free top again.
  // (Through a volatile pointer, as the compiler may drop an allocation that
  // is freed unused.)
  const std::uintptr_t before = Break();
  void* volatile block = std::malloc(mallinfo2().keepcost + 1);
  std::free(block);
  const std::uintptr_t after = Break();

  const std::uintptr_t start = (before + kHugePage - 1) / kHugePage * kHugePage;
  const std::uintptr_t end = after / kHugePage * kHugePage;
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

}  // namespace spektralyse
