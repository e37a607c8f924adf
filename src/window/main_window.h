#pragma once

// Form1, the program's one window.
//
// The window owns the whole state of a run: the support points, the display
// settings, the colour scheme, the spectral samples and the coefficient
// table's texts. Every drawing goes into an off-screen image of the client
// area (canvas_), which paintEvent only copies, so an uncovered window shows
// its plots again. The handlers carry the names of the events they serve;
// most of them end in RedrawAll, which repaints everything from the state.
// An accepted typed entry only clears the drawing: the new signal is drawn
// when "Rechnen" finds it consistent.
//
// The handlers live in files by job: main_window.cpp (start-up, redraw and
// the choices), form_layout.cpp (the controls), support_panel.cpp (the input
// panel), entry_checks.cpp (checks of typed values), display_toggles.cpp
// (colours and the table) and window_commands.cpp (export, info, quitting).

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <future>
#include <string>

#include "coefficient_table.h"
#include "color_scheme.h"
#include "display_settings.h"
#include "message_dialogs.h"
#include "qimage_surface.h"
#include "screen_access.h"
#include "spectral_plots.h"
#include "support_points.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QTableWidget;

namespace spektralyse {

class EntryEdit;

class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // Runs the start-up (Form_create), which shows the window. Screen images
  // go into bitmap_folder, the working directory unless told otherwise.
  Form1(MessageDialogs& dialogs, const ScreenAccess& screen,
        QString bitmap_folder = QStringLiteral("."), QWidget* parent = nullptr);
  ~Form1() override;

  // Repaints the whole drawing from the state.
  void RedrawAll();

  // Choices of preset, period or frequency range, and scale.
  void CBchange();
  void CB_Change(QComboBox* sender);
  void Rglinclick();
  // "Rechnen": checks the points as a whole and draws them if they pass.
  void BstuetzendeClick();

  // The input panel.
  void RefreshSupportPanel();
  void EnableSupportEdits(int n);
  void ClearSupportPoints();
  void BstuetzresetClick();
  void Click_focus(EntryEdit* edit);
  void Ext_Key();
  void Int_key();

  // Checks of typed values when an edit is left.
  void Ext_Exit(EntryEdit* edit);
  void Int_exit(EntryEdit* edit);
  void CheckValueEntry(EntryEdit* edit);
  void CheckCountEntry(EntryEdit* edit);

  // Colours and the coefficient table.
  void ApplyColorScheme();
  void BhintergrundClick();
  void B_swClick();
  void B_koeffClick();

  // Screen image, theory text and quitting.
  void BdruckClick();
  void ShowInfoText(int x, int y);
  void B_info_obenClick();
  void B_info_untenClick();
  void BendeClick();

  const SupportPoints& Points() const { return points_; }
  const DisplaySettings& Settings() const { return settings_; }
  const ColorScheme& Scheme() const { return scheme_; }
  const QImage& Canvas() const { return canvas_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_create();
  bool ScreenIs96Dpi() const;
  void BuildControls();
  void BuildPanel();
  void BuildPlotControls();
  void SetTabOrder();
  void ConnectHandlers();

  void ClearDrawing();
  void ClearChoices();
  void HideCoefficientTable();
  void ShowCoefficientTexts();
  void ApplyWindowColors();
  void FocusAndSelect(EntryEdit* edit);
  void RefuseEntry(EntryEdit* edit, const std::string& message);
  long double& StoredValueOf(EntryEdit* edit);
  template <typename Check>
  void RunExitCheck(EntryEdit* edit, Check check);

  MessageDialogs& dialogs_;
  const ScreenAccess& screen_;
  const QString bitmap_folder_;

  SupportPoints points_;
  DisplaySettings settings_;
  ColorScheme scheme_;
  SpectraData spectra_;
  CoefficientTable table_;
  // The density samples of the first redraw, taken on a second thread while
  // the fonts are loaded and the controls built; declared before the canvas
  // so that they are started first.
  std::future<SampledDensity> first_density_;
  QImage canvas_;
  QImageSurface surface_;
  // Set while an exit check runs: the focus moves it causes (a message box,
  // the focus put back) must not start the check of another edit.
  bool exit_check_running_ = false;

  QFrame* PStuetz_ = nullptr;
  std::array<EntryEdit*, kMaxSupportPoints + 1> Et_{};  // 1-based, as the points
  std::array<EntryEdit*, kMaxSupportPoints + 1> Eu_{};
  EntryEdit* Enstuetz_ = nullptr;
  QComboBox* CBwahl_ = nullptr;
  QComboBox* CB_T_ = nullptr;
  QComboBox* CB_fmax_ = nullptr;
  QGroupBox* RGlinear_ = nullptr;
  QButtonGroup* RGlinear_items_ = nullptr;
  QTableWidget* SG_koeff_ = nullptr;
  QPushButton* Bstuetzreset_ = nullptr;
  QPushButton* B_info_oben_ = nullptr;
  QPushButton* Bhintergrund_ = nullptr;
  QPushButton* B_sw_ = nullptr;
  QPushButton* B_info_unten_ = nullptr;
  QPushButton* Bstuetzende_ = nullptr;
  QPushButton* B_koeff_ = nullptr;
  QPushButton* Bdruck_ = nullptr;
  QPushButton* Bende_ = nullptr;
};

}  // namespace spektralyse
