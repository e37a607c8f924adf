// A page added to the workshop as a plug-in (example_page.h), and nothing
// else: the program's frame has its tab and control, the window builds
// them, and the renderer takes it by name with its parameter and lists it
// in --help.

#include "example_page.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

#include "folder_test.h"
#include "raster_surface.h"
#include "render_options.h"
#include "render_run.h"
#include "window_fixture.h"
#include "window_pictures.h"
#include "workshop_drawing.h"
#include "workshop_window.h"

namespace spektralyse {
namespace {

constexpr int kTriangle = 9;  // preset 10, 1 V high

class ExamplePageTest : public WindowTest {
 protected:
  void SetUp() override {
    RegisterExamplePage();
    WindowTest::SetUp();
  }
  int ExampleIndex() const {
    const WorkshopFrame frame = form_->program().LookAtFrame().workshop;
    const auto tab =
        std::ranges::find(frame.tabs, std::string(kExamplePageName), &WorkshopPageTab::name);
    return static_cast<int>(tab - frame.tabs.begin());
  }
  std::vector<PageReadout> ReadoutsOfExample() {
    Program& program = form_->program();
    program.ShowWorkshopPage(ExampleIndex());
    RasterSurface surface(kWorkshopPicturePage.width, kWorkshopPicturePage.height, 1);
    program.ComputeWorkshopPage(ExampleIndex(), surface, kWorkshopPicturePage);
    return program.LookAtFrame().workshop.readouts;
  }
};

TEST_F(ExamplePageTest, TheProgramAndTheWindowShowItAsTheLastTab) {
  session_->LoadPreset(kTriangle);
  const WorkshopFrame frame = form_->program().LookAtFrame().workshop;
  ASSERT_EQ(frame.tabs.size(), 4u);
  EXPECT_EQ(frame.tabs.back(), (WorkshopPageTab{kExamplePageName, "Spitzenwert", "Beispiel_Bild"}));
  EXPECT_EQ(ReadoutsOfExample(), (std::vector<PageReadout>{{"peak", 1.0L, "V"}}));

  QTest::keyClick(form_.get(), Qt::Key_F2);
  auto* workshop = form_->findChild<WorkshopWindow*>();
  ASSERT_NE(workshop, nullptr);
  auto* tabs = workshop->findChild<QTabWidget*>(QStringLiteral("Werkstatt_Seiten"));
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->tabText(3), QStringLiteral("Spitzenwert"));
  auto* factor = workshop->findChild<QSpinBox*>(QString::fromLatin1(kExampleFactorBox));
  ASSERT_NE(factor, nullptr);
  factor->setValue(3);
  EXPECT_EQ(ReadoutsOfExample(), (std::vector<PageReadout>{{"peak", 3.0L, "V"}}));
  // What its picture writes, a screen reader is offered.
  EXPECT_EQ(form_->program().LookAtFrame().workshop.figures,
            std::vector<std::string>{"Spitze 3.000000 V"});
  // The spin box shows what the program holds, also where the program set it.
  form_->program().WorkshopControlSet(kExampleFactorBox, 20);
  EXPECT_EQ(factor->value(), 10);
  workshop->close();
}

class ExamplePageRenderTest : public FolderTest {
 protected:
  void SetUp() override { RegisterExamplePage(); }
  std::string File(const char* name) const { return Path(name).toStdString(); }
};

TEST_F(ExamplePageRenderTest, TheRendererTakesItByNameWithItsParameter) {
  EXPECT_NE(RenderHelpText().find("  example-peak (Spitzenwert)\n    factor"), std::string::npos);

  const ParsedArguments refused =
      ParseRenderArguments({"--page", kExamplePageName, "--set", "factor=11", "--page-csv", "x"});
  EXPECT_EQ(refused.verdict, ArgumentsVerdict::kRefused);
  EXPECT_TRUE(refused.message.starts_with("factor: 1 to 10")) << refused.message;

  const ParsedArguments parsed = ParseRenderArguments(
      {"--preset", "10", "--page", kExamplePageName, "--set", "factor=4", "--page-readouts",
       File("r.csv"), "--page-csv", File("p.csv"), "--page-png", File("p.png")});
  ASSERT_EQ(parsed.verdict, ArgumentsVerdict::kRender) << parsed.message;
  ASSERT_EQ(RunRender(parsed.request, MakeWindowPictures).status, kRenderDone);
  EXPECT_EQ(Content("r.csv"), "name,value,unit\npeak,4.00000000000000000000E+000,V\n");
  EXPECT_TRUE(Content("p.csv").startsWith("t_s,u_v\n"));
  EXPECT_TRUE(Content("p.csv").contains(",4.00000000000000000000E+000\n"));
  EXPECT_EQ(QImage(Path("p.png")).size(), QSize(1000, 560));
}

}  // namespace
}  // namespace spektralyse
