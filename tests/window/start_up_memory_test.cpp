// The heap prepared for the start-up: the large blocks of the start-up come
// from the heap, from a stretch the kernel may fill with huge pages.

#include "start_up_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace spektralyse {
namespace {

struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  std::string name;
  bool huge_page_eligible = false;
};

// The mapping of this process that holds address, from /proc/self/smaps.
Mapping MappingOf(const void* address) {
  const auto target = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  Mapping current;
  bool found = false;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    const auto dash = first.find('-');
    if (dash != std::string::npos && first.find(':') == std::string::npos) {
      if (found) break;
      current = Mapping{};
      current.start = std::stoull(first.substr(0, dash), nullptr, 16);
      current.end = std::stoull(first.substr(dash + 1), nullptr, 16);
      std::string skip;
      fields >> skip >> skip >> skip >> skip >> current.name;
      found = current.start <= target && target < current.end;
    } else if (found && first == "THPeligible:") {
      int eligible = 0;
      fields >> eligible;
      current.huge_page_eligible = eligible == 1;
    }
  }
  return found ? current : Mapping{};
}

bool HugePagesOnRequest() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(setting, modes);
  return modes.find("[madvise]") != std::string::npos ||
         modes.find("[always]") != std::string::npos;
}

// As large as the canvas of the window: without the preparation it would
// get a mapping of its own.
constexpr std::size_t kCanvasBytes = std::size_t{1018} * 714 * 4;

class StartUpMemoryTest : public testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator has no heap to prepare";
#endif
    PrepareHeapForStartUp();
    canvas_ = std::malloc(kCanvasBytes);
    ASSERT_NE(canvas_, nullptr);
    std::memset(canvas_, 0x5a, kCanvasBytes);
  }
  void TearDown() override { std::free(canvas_); }

  void* volatile canvas_ = nullptr;
};

TEST_F(StartUpMemoryTest, LargeBlocksComeFromTheHeap) {
  const Mapping mapping = MappingOf(canvas_);
  EXPECT_EQ(mapping.name, "[heap]");
  EXPECT_GE(mapping.end - reinterpret_cast<std::uintptr_t>(canvas_), kCanvasBytes);
}

TEST_F(StartUpMemoryTest, TheHeapStretchTakesHugePagesFromABoundary) {
  if (!HugePagesOnRequest()) GTEST_SKIP() << "no huge pages on request here (or no /sys to ask)";
  const Mapping mapping = MappingOf(canvas_);
  EXPECT_TRUE(mapping.huge_page_eligible);
  EXPECT_EQ(mapping.start % (std::uintptr_t{2} << 20), 0u);
}

}  // namespace
}  // namespace spektralyse
