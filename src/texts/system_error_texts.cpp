#include "system_error_texts.h"

#include <cerrno>

#include "translation.h"

namespace spektralyse {
namespace {

// Every reason opening, writing, flushing or renaming a file in a folder
// can give.
QString ReasonText(int error) {
  switch (error) {
    case 0:
      return Tr("Ursache unbekannt");
    case ENOENT:
      return Tr("der Ordner ist nicht vorhanden");
    case EACCES:
    case EPERM:
      return Tr("es fehlt das Recht dazu");
    case ENOSPC:
      return Tr("der Datenträger ist voll");
    case EDQUOT:
      return Tr("der zugeteilte Speicherplatz ist aufgebraucht");
    case EROFS:
      return Tr("der Datenträger ist schreibgeschützt");
    case EISDIR:
      return Tr("der Name gehört einem Ordner");
    case ENOTDIR:
      return Tr("ein Teil des Pfads ist kein Ordner");
    case ENAMETOOLONG:
      return Tr("der Name ist zu lang");
    case ELOOP:
      return Tr("zu viele symbolische Verknüpfungen im Pfad");
    case EIO:
      return Tr("Ein- oder Ausgabefehler des Datenträgers");
    case EFBIG:
      return Tr("die Datei würde zu groß");
    case EMFILE:
    case ENFILE:
      return Tr("zu viele Dateien sind schon geöffnet");
    case EBUSY:
    case ETXTBSY:
      return Tr("die Datei wird gerade benutzt");
    case EEXIST:
      return Tr("der Name ist schon vergeben");
    case EINVAL:
      return Tr("der Name ist hier nicht erlaubt");
    case EXDEV:
      return Tr("die Datei liegt auf einem anderen Datenträger");
    case ENOMEM:
      return Tr("der Arbeitsspeicher reicht nicht");
    case EINTR:
      return Tr("der Vorgang wurde unterbrochen");
    case ENXIO:
    case ENODEV:
      return Tr("das Gerät ist nicht vorhanden");
    case ESTALE:
      return Tr("die Netzwerkfreigabe ist nicht mehr erreichbar");
    default:
      return Tr("Systemfehler Nr. %1").arg(error);
  }
}

}  // namespace

std::string SystemErrorText(int error) { return ReasonText(error).toStdString(); }

}  // namespace spektralyse
