#pragma once

class QCoreApplication;

// Installs Qt's own Russian translations, so that the platform's wording (file errors, the text
// fields' context menus, standard buttons) matches the interface, which is Russian whatever the
// user's locale. The locale itself is left alone: numbers still follow the user's settings.
// Returns false when the translations are not installed; the program then goes on in English.
bool InstallQtTranslations(QCoreApplication& app);
