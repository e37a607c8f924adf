#include "start_up_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace spektralyse {
namespace {

// The allocator's settings are ints.
constexpr int kMiB = 1 << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Enough for the start-up with room to spare: the canvas and the window
// buffer take about 3 MB each.
constexpr int kStartUpHeap = 16 * kMiB;

// The block before the huge-page boundary, held for the life of the process
// (and so reachable for a leak checker).
void* volatile alignment_block = nullptr;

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
  // (Through volatile pointers, as the compiler may drop an allocation that
  // is freed or left unused.)
  const std::uintptr_t before = Break();
  void* volatile block = std::malloc(mallinfo2().keepcost + 1);
  std::free(block);
  const std::uintptr_t after = Break();
  if (after <= before) return;  // the heap did not grow where it was

  // The free top runs up to the break. The stretch from its start to the
  // next huge-page boundary is taken by a block that is never freed (its
  // pages are never touched), so the next blocks, the canvas first, start on
  // the boundary and lie wholly in huge pages.
  const std::uintptr_t top = after - mallinfo2().keepcost;
  const std::uintptr_t start = (top + kHugePage - 1) / kHugePage * kHugePage;
  const std::uintptr_t end = after / kHugePage * kHugePage;
  if (end <= start) return;
  // Advised first: taking the block writes the size of the free top at the
  // boundary, and a page touched there before the advice would keep that
  // huge page from ever forming.
  madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  constexpr std::uintptr_t kSmallestBlock = 32;  // a chunk with its 8-byte size field
  if (start - top >= kSmallestBlock)
    alignment_block = std::malloc(start - top - sizeof(std::size_t));
}

}  // namespace spektralyse
