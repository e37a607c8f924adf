// The table the program looks its English up in, generated from the
// catalogue, says what Qt's lrelease compiles from the same catalogue.

#include <gtest/gtest.h>

#include <QString>
#include <QTranslator>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "english_catalogue.h"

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
  QTranslator compiled;
  ASSERT_TRUE(compiled.load(QStringLiteral(SPEKTRALYSE_COMPILED_CATALOGUE)));
  EXPECT_GE(std::size(kTable), 300u);
  for (const Translation& entry : kTable) {
    EXPECT_EQ(compiled.translate("spektralyse", entry.german).toStdString(), entry.english)
        << entry.german;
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
