#include "render_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "entry_edit.h"
#include "time_plots.h"

namespace spektralyse {
namespace {

template <typename Widget>
Widget& Control(const Form1& form, const QString& name) {
  auto* widget = form.findChild<Widget*>(name);
  if (widget == nullptr)
    qFatal("spektralyse-render: the window has no control %s", qPrintable(name));
  return *widget;
}

void Choose(Form1& form, const char* combo_name, int index) {
  auto& combo = Control<QComboBox>(form, QString::fromLatin1(combo_name));
  if (index < 0 || combo.currentIndex() == index) return;
  combo.setCurrentIndex(index);
  form.CB_Change(&combo);
}

// Types the text into the named edit and leaves it, which runs the edit's
// exit check; true when the window took the text.
bool Type(Form1& form, void (Form1::*leave)(EntryEdit*), const QString& edit_name,
          const std::string& text, const RenderDialogs& dialogs) {
  auto& edit = Control<EntryEdit>(form, edit_name);
  edit.setText(QString::fromStdString(text));
  (form.*leave)(&edit);
  return dialogs.Refusal().empty();
}

bool TypePoints(Form1& form, const std::vector<TypedPoint>& points, const RenderDialogs& dialogs) {
  form.BstuetzresetClick();
  if (!Type(form, &Form1::Int_exit, QStringLiteral("Enstuetz"), std::to_string(points.size()),
            dialogs)) {
    return false;
  }
  for (std::size_t k = 1; k <= points.size(); ++k) {
    const QString number = QString::number(k);
    if (!Type(form, &Form1::Ext_Exit, QStringLiteral("Et") + number, points[k - 1].t, dialogs) ||
        !Type(form, &Form1::Ext_Exit, QStringLiteral("Eu") + number, points[k - 1].u, dialogs)) {
      return false;
    }
  }
  // The mouse takes the focus to "Rechnen" before the click.
  Control<QPushButton>(form, QStringLiteral("Bstuetzende")).setFocus(Qt::MouseFocusReason);
  form.BstuetzendeClick();
  return dialogs.Refusal().empty();
}

}  // namespace

DialogAnswer RenderDialogs::Show(DialogType type, const std::string& text, DialogButtons buttons) {
  if (type == DialogType::kError && refusal_.empty()) refusal_ = text;
  return buttons == DialogButtons::kYesNo ? DialogAnswer::kYes : DialogAnswer::kOk;
}

DialogAnswer RenderDialogs::ShowAt(int, int, DialogType type, const std::string& text,
                                   DialogButtons buttons) {
  return Show(type, text, buttons);
}

QSize RenderScreen::Size() const { return {1280, 1024}; }

int RenderScreen::LogicalDpiX() const { return 96; }

QImage RenderScreen::Grab() const {
  QImage image(Size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

std::string DriveWindow(Form1& form, const RenderRequest& request, const RenderDialogs& dialogs) {
  if (request.preset_index) {
    Control<QComboBox>(form, QStringLiteral("CBwahl")).setCurrentIndex(*request.preset_index);
    form.CBchange();
  }
  if (request.points && !TypePoints(form, *request.points, dialogs)) return dialogs.Refusal();
  Choose(form, "CB_T", request.period_index);
  Choose(form, "CB_fmax", request.frequency_index);
  if (!request.linear_scale) {
    // The second item of the scale's group: "log. ( -60 dB ... 0 dB )".
    const auto items =
        Control<QGroupBox>(form, QStringLiteral("RGlinear")).findChildren<QRadioButton*>();
    items.at(1)->setChecked(true);
    form.Rglinclick();
  }
  if (request.scheme == RenderScheme::kMono) form.B_swClick();
  if (request.scheme == RenderScheme::kBlack) form.BhintergrundClick();
  if (request.table) form.B_koeffClick();
  return {};
}

int SelectedPeriodIndex(const Form1& form) {
  return Control<QComboBox>(form, QStringLiteral("CB_T")).currentIndex();
}

}  // namespace spektralyse
