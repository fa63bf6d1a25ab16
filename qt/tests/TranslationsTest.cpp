// Qt's own wording follows a Russian user's locale (run with LANG=ru_RU.UTF-8).

#include "qt/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(Translations, QtsOwnWordsAreRussianUnderARussianLocale)
{
    ASSERT_EQ(QLocale().language(), QLocale::Russian) << "run under LANG=ru_RU.UTF-8";
    ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()));
    // The context menus of the one-line and the multi-line text fields.
    const std::pair<const char*, const char*> words[]
        = { { "QWidgetTextControl", "&Copy" }, { "QLineEdit", "&Paste" } };
    for (const auto& [context, english] : words) {
        const QString translated = QCoreApplication::translate(context, english);
        EXPECT_TRUE(translated.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))))
            << translated.toStdString();
    }
}

} // namespace
