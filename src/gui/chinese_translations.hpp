#pragma once
// Qt's own texts (standard buttons, file dialogs, input dialogs) in Chinese, as
// the rest of the program speaks: the translations Debian ships in
// qt6-translations-l10n.

class QCoreApplication;

namespace pw::gui {

// Installs the Chinese translations of Qt's own texts into `app` and makes
// Chinese the default locale. False when the translation files are missing:
// Qt then speaks English, and the program still runs.
bool installChineseTranslations(QCoreApplication& app);

}  // namespace pw::gui
