// The menu's "Sprache / Language": German or English at once, remembered
// for the next start; and the window's texts taken again in the new
// language.

#include <QActionGroup>
#include <QEvent>
#include <QMenu>

#include "application.h"
#include "language_setting.h"
#include "main_window.h"
#include "window_texts.h"

namespace spektralyse {

void MainWindow::BuildLanguageActions() {
  auto* group = new QActionGroup(this);
  for (const Language language : {Language::kGerman, Language::kEnglish}) {
    QAction* action = group->addAction(LanguageName(language));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, language] {
      if (!form_.EndEdit()) {
        // The language stays; the menu shows it checked again.
        LanguageAction(CurrentLanguage())->setChecked(true);
        return;
      }
      SpeakLanguage(language);
      // What is spoken: German where the English catalogue could not load.
      RememberLanguage(CurrentLanguage());
    });
    language_actions_[static_cast<std::size_t>(language)] = action;
  }
}

QAction* MainWindow::LanguageAction(Language language) const {
  return language_actions_[static_cast<std::size_t>(language)];
}

QMenu* MainWindow::LanguageMenu(QMenu& parent) {
  auto* menu = new QMenu(LanguageMenuText(), &parent);
  for (QAction* action : language_actions_) {
    action->setChecked(action == LanguageAction(CurrentLanguage()));
    menu->addAction(action);
  }
  return menu;
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    texts_.Apply();
    // The chosen point's announcement for screen readers, in the new words.
    drawing_.LanguageChanged();
    ShowCaption();
    Redraw();
  }
  QWidget::changeEvent(event);
}

}  // namespace spektralyse
