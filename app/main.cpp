// Starts SPEKTRALYSE: the program and its window, run until the window closes.
// An exercise or a file of measured points named on the command line (as
// the desktop's "open with" names it) is opened at once. It speaks the
// language of --lang, else the one last chosen in its menu, else the
// desktop's.

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "application.h"
#include "arial_font.h"
#include "command_line_texts.h"
#include "font_warning.h"
#include "language_setting.h"
#include "main_window.h"
#include "qt_message_dialogs.h"
#include "screen_access.h"
#include "window_texts.h"

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

void Say(const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }

// An option's name as it was typed: the parser keeps it without its
// dashes, and reads "-ab" as the short options a and b.
QString AsTyped(const QString& option) {
  return (option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The language first, so that even the first message is in it; the
  // application takes it over.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  spektralyse::UseLanguage(
      spektralyse::StartLanguage(arguments, spektralyse::RememberedLanguage()));
  // Qt aborts when it cannot reach a display; say so plainly instead.
  if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    Say(spektralyse::NoDisplayMessage());
    return 1;
  }
  spektralyse::Application application(argc, argv);

  QCommandLineParser parser;
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                spektralyse::HelpOptionText());
  parser.addOption(help);
  const QCommandLineOption language(QStringLiteral("lang"), spektralyse::LanguageOptionText(),
                                    QStringLiteral("de|en"));
  parser.addOption(language);
  parser.addPositionalArgument(spektralyse::FileArgumentName(), spektralyse::FileArgumentText(),
                               QStringLiteral("[%1]").arg(spektralyse::FileArgumentName()));
  if (!parser.parse(QCoreApplication::arguments())) {
    // The only option with a value is --lang: without a name, its value is
    // what is missing.
    const QStringList unknown = parser.unknownOptionNames();
    Say(unknown.isEmpty()
            ? spektralyse::MissingLanguageMessage()
            : spektralyse::UnknownProgramOptionMessage(AsTyped(unknown.constFirst())));
    return 2;
  }
  if (parser.isSet(language) &&
      !spektralyse::LanguageOfCode(parser.value(language).toStdString())) {
    Say(spektralyse::UnknownLanguageMessage(parser.value(language)));
    return 2;
  }
  if (parser.isSet(help)) {
    std::fputs(spektralyse::ProgramHelpText().toUtf8().constData(), stdout);
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    Say(spektralyse::OneFileOnlyMessage());
    return 2;
  }

  spektralyse::QtMessageDialogs dialogs;
  spektralyse::QtScreenAccess screen;
  spektralyse::MainWindow window(dialogs, screen);
  // Once, over the window, whose texts overlap without Arial's widths.
  if (const QString warning = spektralyse::FontWarning(spektralyse::ResolvedArialFamily());
      !warning.isEmpty()) {
    Say(QString(warning).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    dialogs.Show(spektralyse::DialogType::kWarning, warning.toStdString(),
                 spektralyse::DialogButtons::kOk);
  }
  if (!files.isEmpty()) window.OpenFileAsked(files.constFirst());
  return QApplication::exec();
}
