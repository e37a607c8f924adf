// The drawing's texts in English at the window's fixed geometry: each one
// that differs from the German is measured with the canvas's own font and
// must fit where the German stood, or within its band's limit; a band may
// condense it, but not more than it condenses the German.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "language.h"
#include "qimage_surface.h"
#include "recording_surface.h"
#include "session.h"
#include "view_drawing.h"

namespace spektralyse {
namespace {

std::vector<DrawCall> Texts(const SessionState& state, Language language) {
  UseLanguage(language);
  RecordingSurface surface;
  DrawView(surface, ComputeView(state));
  UseLanguage(Language::kGerman);
  return surface.Texts();
}

TEST(EnglishCanvasTest, EveryTextFitsWhereTheGermanStood) {
  // Without and with a period, in dB, with the table: every band and caption.
  std::vector<SessionState> states;
  Session session;
  session.Compute();
  states.push_back(session.State());
  session.ChoosePeriod(4);
  states.push_back(session.State());
  session.ChooseScale(1);
  session.ToggleTable();
  states.push_back(session.State());

  // Any image: the surface measures with the canvas's font.
  QImage image(16, 16, QImage::Format_RGB32);
  QImageSurface measure(image);
  std::vector<std::string> misfits;
  int compared = 0;
  for (const SessionState& state : states) {
    const std::vector<DrawCall> german = Texts(state, Language::kGerman);
    const std::vector<DrawCall> english = Texts(state, Language::kEnglish);
    ASSERT_EQ(english.size(), german.size());
    for (std::size_t k = 0; k < english.size(); ++k) {
      if (english[k].text == german[k].text) continue;
      ++compared;
      // Where the German stood; within a band, up to its limit, and no
      // more condensed than the German.
      const int width = measure.TextWidth(english[k].text);
      const int german_width = measure.TextWidth(german[k].text);
      const int room = english[k].right_limit > 0
                           ? std::max(english[k].right_limit - english[k].x1, german_width)
                           : german_width;
      if (width > room) {
        misfits.push_back(english[k].text + " (" + std::to_string(width) + " > " +
                          std::to_string(room) + ")");
      }
    }
  }
  EXPECT_GT(compared, 5);
  EXPECT_TRUE(misfits.empty()) << [&] {
    std::string all;
    for (const std::string& misfit : misfits) all += misfit + " | ";
    return all;
  }();
}

}  // namespace
}  // namespace spektralyse
