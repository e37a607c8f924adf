#include "accessibility.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <iterator>

#include "support_points.h"

namespace spektralyse {
namespace {

struct Spoken {
  const char* name;
  const char* description;
};

struct ControlText {
  const char* object_name;
  Spoken spoken;
};

constexpr ControlText kControlTexts[] = {
    {"PStuetz", {"Stützstellen für U ( t )", "Eingabe der Stützstellen und Bedienknöpfe"}},
    {"Enstuetz", {"Zahl der Stützstellen", "Anzahl der verwendeten Stützstellen, 2 bis 20"}},
    {"CBwahl", {"Wahl der Zeitfunktion U ( t )", "Lädt eine der vorgegebenen Zeitfunktionen"}},
    {"CB_T", {"Periode T", "Periodendauer der periodischen Fortsetzung Up ( t ), 2 s bis 10 s"}},
    {"CB_fmax", {"f max", "Obere Grenze der Frequenzachsen, 0.25 Hz bis 5 Hz"}},
    {"RGlinear", {"Maßstab des Betrags", "Betrag der Spektren linear oder logarithmisch"}},
    {"SG_koeff",
     {"Tabelle der Fourier-Koeffizienten",
      "Realteil, Imaginärteil, Betrag und Winkel von C 0 bis C 15"}},
    {"Bstuetzreset",
     {"Alle Stützwerte zurücksetzen", "Löscht nach einer Rückfrage alle Stützstellen"}},
    {"B_info_oben", {"Info oben", "Zeigt die Erläuterung der Formeln in der oberen Bildhälfte"}},
    {"Bhintergrund", {"Invertieren", "Wechselt zwischen weißem und schwarzem Hintergrund"}},
    {"B_sw",
     {"Schwarz-Weiß umschalten",
      "Wechselt auf weißem Hintergrund zwischen farbiger und schwarz-weißer Darstellung"}},
    {"B_info_unten", {"Info unten", "Zeigt die Erläuterung der Formeln in der unteren Bildhälfte"}},
    {"Bstuetzende", {"Rechnen", "Prüft die Stützstellen und zeichnet Zeitfunktion und Spektren"}},
    {"B_koeff",
     {"Koeffiziententabelle ein/aus", "Zeigt oder verbirgt die Tabelle der Fourier-Koeffizienten"}},
    {"Bdruck", {"Bitmap", "Speichert den Bildschirm als nummerierte Bitmap-Datei"}},
    {"Bende", {"Beenden", "Beendet das Programm nach einer Rückfrage"}},
};

// The items of the scale, in their order.
constexpr Spoken kScaleItems[] = {
    {"linear", "Betrag linear von 0 bis 1"},
    {"logarithmisch", "Betrag logarithmisch von -60 dB bis 0 dB"},
};

void Describe(QWidget* widget, const QString& name, const QString& description) {
  if (widget == nullptr) return;
  widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

void Describe(QWidget* widget, const Spoken& spoken) {
  Describe(widget, QString::fromUtf8(spoken.name), QString::fromUtf8(spoken.description));
}

}  // namespace

void DescribeControlsForScreenReaders(QWidget& form) {
  for (const ControlText& text : kControlTexts) {
    Describe(form.findChild<QWidget*>(QString::fromLatin1(text.object_name)), text.spoken);
  }
  // Named as the labels beside them read, "t 3" and "u 3".
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    const QString number = QString::number(k);
    Describe(form.findChild<QWidget*>(QStringLiteral("Et") + number), QStringLiteral("t ") + number,
             QStringLiteral("Zeit der Stützstelle %1 in Sekunden, -1 bis +1").arg(number));
    Describe(form.findChild<QWidget*>(QStringLiteral("Eu") + number), QStringLiteral("u ") + number,
             QStringLiteral("Spannung der Stützstelle %1 in Volt, -1 bis +1").arg(number));
  }
  if (auto* scale = form.findChild<QGroupBox*>(QStringLiteral("RGlinear"))) {
    const QList<QRadioButton*> items = scale->findChildren<QRadioButton*>();
    for (qsizetype i = 0; i < items.size() && i < std::ssize(kScaleItems); ++i) {
      Describe(items[i], kScaleItems[i]);
    }
  }
}

}  // namespace spektralyse
