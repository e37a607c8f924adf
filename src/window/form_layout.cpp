// The controls of Form1 at their fixed places, their tab order and the
// wiring of their events to the handlers.

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>
#include <utility>

#include "accessibility.h"
#include "arial_font.h"
#include "control_texts.h"
#include "entry_edit.h"
#include "list_texts.h"
#include "main_window.h"
#include "presets.h"
#include "table_column_sizing.h"
#include "text_bindings.h"
#include "wheel_needs_focus.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

// The coefficient table: a fixed column with n and four columns for
// C_0 ... C_15, below a fixed header row.
constexpr int kTableColumns = 1 + kTableDataColumns;
constexpr int kTableRows = 1 + kTableHarmonics;
constexpr int kTableFirstColumnWidth = 54;
constexpr int kTableColumnWidth = 190;
constexpr int kTableRowHeight = 20;

// The row labels of the table: n, with blanks that place it in its column.
QString RowLabel(int n) { return QString::fromStdString(TableRowText(n)); }

// The controls take the font of their parent unless told otherwise: the
// form's 11 pixels, the panel's 12. Setting a font on a control costs a
// resolve and a font-change round through its children, so only the few
// controls that differ from their parent get one.
template <typename Widget>
Widget* Place(Widget* widget, const QString& name, int left, int top, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  return widget;
}

QLabel* PanelLabel(TextBindings& texts, QWidget* panel, std::function<QString()> text, int left,
                   int top, const QFont* font = nullptr) {
  auto* label = new QLabel(panel);
  if (font != nullptr) label->setFont(*font);
  texts.Bind([label, text = std::move(text), left, top] {
    const QString shown = text();
    label->setText(shown);
    // The size adjustSize would give, from one measurement of the text
    // where adjustSize takes three: a one-line text in a box large enough
    // for it.
    constexpr int kRoomEnough = 2000;
    const QSize size =
        label->fontMetrics()
            .boundingRect(QRect(0, 0, kRoomEnough, kRoomEnough), Qt::AlignLeft, shown)
            .size();
    label->setGeometry(QRect(QPoint(left, top), size));
  });
  return label;
}

QPushButton* PanelButton(TextBindings& texts, QWidget* panel, const char* name,
                         QString (*caption)(), int left, int top, int width, int height) {
  auto* button = new QPushButton(panel);
  if (caption != nullptr) texts.Bind([button, caption] { button->setText(caption()); });
  // Enter moves the focus from the last point to "Rechnen"; a second Enter
  // presses it, as it presses any focused button of the panel.
  button->setAutoDefault(true);
  return Place(button, name, left, top, width, height);
}

QComboBox* DropDownList(TextBindings& texts, QWidget* parent, QString (*item)(int), int count) {
  auto* combo = new QComboBox(parent);
  for (int i = 0; i < count; ++i) combo->addItem(QString());
  texts.Bind([combo, item, count] {
    for (int i = 0; i < count; ++i) combo->setItemText(i, item(i));
  });
  combo->setMaxVisibleItems(count);
  return combo;
}

}  // namespace

void MainWindow::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setFont(ArialFont(kWindowFontPixels));
  setAttribute(Qt::WA_OpaquePaintEvent);
  BuildPanel();
  BuildPlotControls();
  SetTabOrder();
  ConnectHandlers();
  texts_.Bind([this] { DescribeControlsForScreenReaders(*this); });
}

void MainWindow::BuildPanel() {
  PStuetz_ = Place(new QFrame(this), "PStuetz", 0, 0, 195, 714);
  // Set before the panel's controls exist, so they are born with it.
  PStuetz_->setFont(ArialFont(12));
  PStuetz_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PStuetz_->setAutoFillBackground(true);
  QWidget* panel = PStuetz_;
  const QFont heading = ArialFont(13);

  PanelLabel(texts_, panel, PanelHeading, 16, 6, &heading)->setObjectName(QStringLiteral("Label3"));
  PanelLabel(texts_, panel, TimeColumnHeading, 50, 20, &heading)
      ->setObjectName(QStringLiteral("Label18"));
  PanelLabel(texts_, panel, VoltageColumnHeading, 125, 20, &heading)
      ->setObjectName(QStringLiteral("Label19"));

  CBwahl_ = DropDownList(texts_, panel, PresetName, kPresetCount);
  Place(CBwahl_, "CBwahl", 4, 598, 185, 23);

  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    const int top = 14 + 24 * k;
    const int label_top = top + ((k <= 4 || k == 15) ? 4 : 2);
    const QString number = QString::number(k);
    PanelLabel(
        texts_, panel, [k] { return TimeLabel(k); }, k <= 9 ? 11 : 6, label_top);
    PanelLabel(
        texts_, panel, [k] { return VoltageLabel(k); }, k <= 9 ? 100 : 95, label_top);
    Et_[k] = Place(new EntryEdit(panel), QStringLiteral("Et") + number, 36, top, 55, 23);
    Eu_[k] = Place(new EntryEdit(panel), QStringLiteral("Eu") + number, 130, top, 55, 23);
  }

  Bstuetzreset_ = PanelButton(texts_, panel, "Bstuetzreset", ResetButtonText, 3, 522, 185, 25);
  PanelLabel(texts_, panel, CountLabel, 8, 555)->setObjectName(QStringLiteral("Label44"));
  Enstuetz_ = Place(new EntryEdit(panel), "Enstuetz", 135, 552, 50, 23);
  PanelLabel(texts_, panel, PresetListLabel, 8, 580, &heading)
      ->setObjectName(QStringLiteral("Label45"));
  B_info_oben_ = PanelButton(texts_, panel, "B_info_oben", InfoUpperButtonText, 4, 628, 85, 22);
  Bhintergrund_ = PanelButton(texts_, panel, "Bhintergrund", InvertButtonText, 100, 628, 77, 22);
  B_sw_ = PanelButton(texts_, panel, "B_sw", nullptr, 180, 628, 5, 22);
  B_info_unten_ = PanelButton(texts_, panel, "B_info_unten", InfoLowerButtonText, 4, 656, 85, 22);
  Bstuetzende_ = PanelButton(texts_, panel, "Bstuetzende", ComputeButtonText, 100, 656, 77, 22);
  B_koeff_ = PanelButton(texts_, panel, "B_koeff", nullptr, 180, 656, 5, 22);
  Bdruck_ = PanelButton(texts_, panel, "Bdruck", BitmapButtonText, 4, 685, 85, 22);
  Bende_ = PanelButton(texts_, panel, "Bende", QuitButtonText, 100, 685, 85, 22);
}

void MainWindow::BuildPlotControls() {
  RGlinear_ = Place(new QGroupBox(this), "RGlinear", 735, 54, 245, 30);
  RGlinear_->setAutoFillBackground(true);
  RGlinear_items_ = new QButtonGroup(RGlinear_);
  auto* columns = new QHBoxLayout(RGlinear_);
  columns->setContentsMargins(6, 0, 6, 0);
  for (int i = 0; i < 2; ++i) {
    auto* item = new QRadioButton(RGlinear_);
    texts_.Bind([item, i] { item->setText(ScaleItemText(i)); });
    RGlinear_items_->addButton(item, i);
    columns->addWidget(item, 1);
  }

  CB_T_ = Place(DropDownList(texts_, this, PeriodItemText, kPeriodChoiceCount), "CB_T", 575, 362,
                60, 22);
  CB_fmax_ = Place(DropDownList(texts_, this, FrequencyItemText, kFrequencyRangeCount), "CB_fmax",
                   900, 362, 110, 22);
  for (QComboBox* list : {CBwahl_, CB_T_, CB_fmax_}) ChangeOnWheelOnlyWithFocus(*list);

  SG_koeff_ = Place(new QTableWidget(this), "SG_koeff", 194, 0, 823, 359);
  SG_koeff_->setFont(ArialFont(12));
  // The grid's own headers stay hidden (its first row and column are the
  // headers); hidden and with fixed section sizes before the rows and
  // columns exist, they are never measured against their texts.
  for (QHeaderView* header : {SG_koeff_->horizontalHeader(), SG_koeff_->verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
  }
  SG_koeff_->verticalHeader()->setDefaultSectionSize(kTableRowHeight);
  SG_koeff_->setRowCount(kTableRows);
  SG_koeff_->setColumnCount(kTableColumns);
  SG_koeff_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG_koeff_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG_koeff_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG_koeff_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  SG_koeff_->setTabKeyNavigation(false);
  SG_koeff_->setColumnWidth(0, kTableFirstColumnWidth);
  for (int column = 1; column < kTableColumns; ++column) {
    SG_koeff_->setColumnWidth(column, kTableColumnWidth);
  }
  for (int row = 0; row < kTableRows; ++row) {
    for (int column = 0; column < kTableColumns; ++column) {
      auto* cell = new QTableWidgetItem;
      // Row 0 and column 0 are the grid's fixed header cells.
      if (row == 0 || column == 0) cell->setBackground(palette().button());
      if (row == 0) texts_.Bind([cell, column] { cell->setText(TableHeader(column)); });
      if (row > 0 && column == 0) cell->setText(RowLabel(row - 1));
      SG_koeff_->setItem(row, column, cell);
    }
  }
  MakeHeadersFixedAndColumnsResizable(*SG_koeff_);
  SG_koeff_->hide();
}

void MainWindow::SetTabOrder() {
  QList<QWidget*> order;
  for (QAbstractButton* item : RGlinear_items_->buttons()) order << item;
  order << CB_T_ << CB_fmax_ << CBwahl_;
  for (int k = 1; k <= kMaxSupportPoints; ++k) order << Et_[k] << Eu_[k];
  order << Bstuetzende_ << Bstuetzreset_ << Bhintergrund_ << Bende_ << Bdruck_ << Enstuetz_
        << B_info_unten_ << B_sw_ << B_info_oben_ << B_koeff_ << SG_koeff_;
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::ConnectHandlers() {
  for (const auto& [list, control] : {std::pair{CBwahl_, Control::kPresetList},
                                      std::pair{CB_T_, Control::kPeriodList},
                                      std::pair{CB_fmax_, Control::kFrequencyList}}) {
    connect(list, &QComboBox::activated, this,
            [this, control](int index) { form_.ListChosen(control, index); });
  }
  connect(RGlinear_items_, &QButtonGroup::idClicked, this,
          [this](int item) { form_.ListChosen(Control::kScale, item); });
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    for (const ControlId id : {ControlId{Control::kTime, k}, ControlId{Control::kVoltage, k}}) {
      ConnectEdit(id.control == Control::kTime ? Et_[k] : Eu_[k], id);
    }
  }
  ConnectEdit(Enstuetz_, {Control::kCount, 0});

  const auto on_click = [this](QPushButton* button, void (FormBehaviour::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] { (form_.*handler)(); });
  };
  connect(Bstuetzende_, &QPushButton::clicked, this, [this] { form_.Compute(); });
  on_click(Bstuetzreset_, &FormBehaviour::Reset);
  on_click(Bhintergrund_, &FormBehaviour::Invert);
  on_click(B_sw_, &FormBehaviour::Monochrome);
  on_click(B_koeff_, &FormBehaviour::TableButton);
  on_click(B_info_oben_, &FormBehaviour::InfoUpper);
  on_click(B_info_unten_, &FormBehaviour::InfoLower);
  connect(Bdruck_, &QPushButton::clicked, this, &MainWindow::SaveScreenImage);
  connect(Bende_, &QPushButton::clicked, this, &MainWindow::QuitClicked);
}

void MainWindow::ConnectEdit(EntryEdit* edit, ControlId id) {
  connect(edit, &EntryEdit::Clicked, this, [this, edit] { EditClicked(edit); });
  connect(edit, &EntryEdit::EnterPressed, this, &MainWindow::EnterPressed);
  connect(edit, &EntryEdit::Exited, this, [this, edit, id] { EditLeft(edit, id); });
}

}  // namespace spektralyse
