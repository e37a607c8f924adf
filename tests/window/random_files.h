#pragma once

// The files of the random session: exercises (the program's own and a
// teacher's with comments), measured points (among them more samples than
// points, which are offered reduced), broken files of every kind, and what
// the session saved; the file dialogs pick among them at random,
// and now and then are cancelled.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "file_dialogs.h"
#include "random_input.h"

namespace spektralyse {

class RandomFiles final : public FileDialogs {
 public:
  explicit RandomFiles(Random& random) : random_(random) {
    Put("rechteck.spk",
        "format = 1\ntitle = \"Rechteck\"\ntask = \"Halbieren Sie die Breite.\"\n[signal]\n"
        "preset = 2\n[view]\nperiod = 4\ntable = true\n");
    Put("lehrer.spk",
        "# Vorlesung 3\nformat = 1   # Version\ntitle = \"Stufe\"\n\n[signal]\n"
        "points = [[-0.5, 0], [-0.5, 1],   # Flanke\n          [0.2, 1], [0.2, 0.5],\n"
        "          [0.6, 0.5], [0.6, 0]]\n\n[view]\nscheme = \"black\"  # Beamer\nscale = "
        "\"db\"\n");
    Put("vorgabe.txt", "format = 1\n[signal]\npreset = 11\n[view]\nfmax = 1\n");
    Put("bom.spk",
        "\xEF\xBB\xBF"
        "format = 1\n[signal]\npoints = [[-0.9, 0], [0, 0.8], [0.9, 0]]\n");
    Put("messung.csv", "Zeit;Spannung\n-0,8;0\n-0,2;0,9\n0,3;-0,4\n0,8;0\n");
    Put("octave.txt", "% Octave\n-0.5 0\n0 1\n0.5 0\n");
    Put("syntax.spk", "format = 1\n[signal\npoints = [[0, 0]]\n");
    Put("bereich.spk", "format = 1\n[signal]\npoints = [[-0.5, 0], [1.5, 1], [0.5, 0]]\n");
    Put("regel.spk", "format = 1\n[signal]\npoints = [[-0.5, 0.5], [0.5, 0]]\n");
    Put("tabelle.spk", "format = 1\n[signal]\npreset = 3\n[view]\ntable = true\n");
    Put("binaer.csv", QByteArray("0;0\0\n1;0\n", 10));
    Put("leer.csv", "");
    Put("zuviele.csv", [] {
      QByteArray lines;
      for (int k = 0; k < 25; ++k) lines += QByteArray::number(-0.96 + 0.08 * k) + ";0\n";
      return lines;
    }());
  }

  QString OpenFileName() override {
    ++opened;
    if (random_.Chance(5)) return {};
    if (random_.Chance(3)) return folder_.filePath(QStringLiteral("fehlt.spk"));
    return folder_.filePath(random_.Pick(Names()));
  }
  QString SaveFileName(const QString&) override {
    ++saved;
    if (random_.Chance(5)) return {};
    // Mostly a few names of the session's own, now and then over a file of
    // the pool (as the dialog's overwrite question allows).
    if (random_.Chance(10)) return folder_.filePath(random_.Pick(Names()));
    return folder_.filePath(QStringLiteral("gespeichert%1.spk").arg(random_.Below(4)));
  }

  QString Folder() const { return folder_.path(); }
  long opened = 0;
  long saved = 0;

 private:
  void Put(const char* name, const QByteArray& content) {
    QFile file(folder_.filePath(QString::fromLatin1(name)));
    if (file.open(QIODevice::WriteOnly)) file.write(content);
  }
  std::vector<QString> Names() const {
    const QStringList names = QDir(folder_.path()).entryList(QDir::Files, QDir::Name);
    return {names.begin(), names.end()};
  }

  Random& random_;
  QTemporaryDir folder_;
};

}  // namespace spektralyse
