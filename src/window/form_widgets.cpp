// The controls of Form1 built from their description, their texts in the
// language spoken, the Tab order, and their events handed to the program.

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

#include "accessibility.h"
#include "arial_font.h"
#include "editing_texts.h"
#include "entry_edit.h"
#include "main_window.h"
#include "table_column_sizing.h"
#include "wheel_needs_focus.h"

namespace spektralyse {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A label's box: its one line of text at its top-left corner, from one
// measurement of the text where adjustSize takes three.
void SizeLabel(QLabel& label, const ControlRect& rect) {
  constexpr int kRoomEnough = 2000;
  const QSize size =
      label.fontMetrics()
          .boundingRect(QRect(0, 0, kRoomEnough, kRoomEnough), Qt::AlignLeft, label.text())
          .size();
  label.setGeometry(QRect(QPoint(rect.left, rect.top), size));
}

}  // namespace

void MainWindow::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setFont(ArialFont(kFormFontPixels));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The cursor shows a hand over a point of the drawing.
  setMouseTracking(true);
  for (const ControlDescription& control : FormControls()) {
    QWidget* parent = control.parent.empty() ? this : ControlWidget(control.parent);
    QWidget* widget = BuildControl(control, parent);
    widget->setObjectName(Text(control.name));
    // The controls take the font of their parent unless told otherwise:
    // setting one costs a resolve and a round through its children, so only
    // those that differ get one, before their own children exist.
    if (parent->font().pixelSize() != control.font_pixels) {
      widget->setFont(ArialFont(control.font_pixels));
    }
    if (control.kind != ControlKind::kLabel) {
      const ControlRect& r = control.rect;
      widget->setGeometry(r.left, r.top, r.width, r.height);
    }
    controls_.emplace(control.name, widget);
  }
  SetTabOrder();
  ShowControlTexts();
}

QWidget* MainWindow::BuildControl(const ControlDescription& control, QWidget* parent) {
  const std::string& name = control.name;
  switch (control.kind) {
    case ControlKind::kPanel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setAutoFillBackground(true);
      return panel;
    }
    case ControlKind::kLabel:
      return new QLabel(parent);
    case ControlKind::kEdit: {
      auto* edit = new EntryEdit(parent);
      connect(edit, &EntryEdit::Clicked, this, [this, edit] { EditClicked(edit); });
      connect(edit, &EntryEdit::EnterPressed, this, &MainWindow::EnterPressed);
      connect(edit, &EntryEdit::Exited, this, [this, edit] { EditLeft(edit); });
      return edit;
    }
    case ControlKind::kButton: {
      auto* button = new QPushButton(parent);
      // Enter moves the focus from the last point to "Rechnen"; a second
      // Enter presses it, as it presses any focused button of the panel.
      button->setAutoDefault(true);
      connect(button, &QPushButton::clicked, this, [this, name] { Do(program_.Click(name)); });
      return button;
    }
    case ControlKind::kList: {
      auto* list = new QComboBox(parent);
      const int count = static_cast<int>(ControlItems(name).size());
      for (int i = 0; i < count; ++i) list->addItem(QString());
      list->setMaxVisibleItems(count);
      ChangeOnWheelOnlyWithFocus(*list);
      connect(list, &QComboBox::activated, this,
              [this, name](int index) { program_.ListChosen(name, index); });
      return list;
    }
    case ControlKind::kRadioGroup: {
      auto* group = new QGroupBox(parent);
      group->setAutoFillBackground(true);
      scale_items_ = new QButtonGroup(group);
      auto* columns = new QHBoxLayout(group);
      columns->setContentsMargins(6, 0, 6, 0);
      const int count = static_cast<int>(ControlItems(name).size());
      for (int i = 0; i < count; ++i) {
        auto* item = new QRadioButton(group);
        item->setObjectName(Text(name + std::to_string(i)));
        scale_items_->addButton(item, i);
        columns->addWidget(item, 1);
      }
      connect(scale_items_, &QButtonGroup::idClicked, this,
              [this, name](int item) { program_.ListChosen(name, item); });
      return group;
    }
    case ControlKind::kTable: {
      auto* table = new QTableWidget(parent);
      BuildTable(*table);
      return table;
    }
  }
  return nullptr;
}

void MainWindow::BuildTable(QTableWidget& table) {
  const TableGrid grid = CoefficientTableGrid();
  // The grid's own headers stay hidden (its first row and column are the
  // headers); hidden and with fixed section sizes before the rows and
  // columns exist, they are never measured against their texts.
  for (QHeaderView* header : {table.horizontalHeader(), table.verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
  }
  table.verticalHeader()->setDefaultSectionSize(grid.row_height);
  table.setRowCount(grid.rows);
  table.setColumnCount(grid.columns);
  table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table.setEditTriggers(QAbstractItemView::NoEditTriggers);
  table.setSelectionMode(QAbstractItemView::ContiguousSelection);
  table.setTabKeyNavigation(false);
  table.setColumnWidth(0, grid.first_column_width);
  for (int column = 1; column < grid.columns; ++column) {
    table.setColumnWidth(column, grid.column_width);
  }
  const std::vector<std::string> row_labels = TableRowLabels();
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      auto* cell = new QTableWidgetItem;
      // Row 0 and column 0 are the grid's fixed header cells.
      if (row == 0 || column == 0) cell->setBackground(palette().button());
      if (row > 0 && column == 0) cell->setText(Text(row_labels[row - 1]));
      table.setItem(row, column, cell);
    }
  }
  MakeHeadersFixedAndColumnsResizable(table);
  table.hide();
}

void MainWindow::SetTabOrder() {
  QList<QWidget*> order;
  for (const std::string& name : TabOrder()) {
    if (name == "RGlinear") {
      for (QAbstractButton* item : scale_items_->buttons()) order << item;
    } else {
      order << ControlWidget(name);
    }
  }
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::ShowControlTexts() {
  for (const ControlDescription& control : FormControls()) {
    QWidget* widget = ControlWidget(control.name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(Text(ControlCaption(control.name)));
      SizeLabel(*label, control.rect);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      button->setText(Text(ControlCaption(control.name)));
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
      const std::vector<std::string> items = ControlItems(control.name);
      for (int i = 0; i < list->count(); ++i) list->setItemText(i, Text(items[i]));
    } else if (qobject_cast<QGroupBox*>(widget) != nullptr) {
      const std::vector<std::string> items = ControlItems(control.name);
      for (QAbstractButton* item : scale_items_->buttons()) {
        item->setText(Text(items[scale_items_->id(item)]));
      }
    } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      const std::vector<std::string> headers = TableHeaderTexts();
      for (int column = 0; column < table->columnCount(); ++column) {
        table->item(0, column)->setText(Text(headers[column]));
      }
    }
  }
  DescribeControlsForScreenReaders(*this);
  setAccessibleDescription(DrawingDescription());
}

QWidget* MainWindow::ControlWidget(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

}  // namespace spektralyse
