// The table the browser's build looks its English up in, generated from the
// catalogue, says what the desktop's compiled catalogue says.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "english_catalogue.h"
#include "language.h"

namespace spektralyse {
namespace {

struct Translation {
  const char* german;
  std::string_view english;
};

constexpr Translation kTable[] = {
#include "english_table.inc"
};

TEST(CatalogueTableTest, EveryTextAsTheCompiledCatalogueHasIt) {
  ASSERT_TRUE(LoadEnglishCatalogue());
  EXPECT_GE(std::size(kTable), 300u);
  for (const Translation& entry : kTable) {
    EXPECT_EQ(EnglishText(entry.german).value_or("(none)"), entry.english) << entry.german;
  }
}

TEST(CatalogueTableTest, SortedForTheLookup) {
  EXPECT_TRUE(std::is_sorted(std::begin(kTable), std::end(kTable),
                             [](const Translation& a, const Translation& b) {
                               return std::string_view(a.german) < std::string_view(b.german);
                             }));
}

}  // namespace
}  // namespace spektralyse
