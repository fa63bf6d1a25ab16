#pragma once

class QCoreApplication;

// Installs Qt's own translations for the user's locale, so that the platform's wording (file
// errors, the text fields' context menus, standard buttons) matches the Russian interface.
// Returns false when none are found for the locale; the program then goes on in English.
bool InstallQtTranslations(QCoreApplication& app);
