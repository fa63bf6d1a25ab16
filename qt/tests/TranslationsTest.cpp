// Qt's own wording is Russian, as the rest of the interface, whatever the user's locale (run
// under LANG=C.UTF-8 and under a Russian locale).

#include "qt/Translations.h"
#include "qt/LongLineEdit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Every entry of a text field's context menu, less its shortcut, is in Russian words only.
void ExpectRussianMenu(QMenu* menu, const char* field)
{
    std::unique_ptr<QMenu> owned(menu);
    ASSERT_TRUE(menu) << field;
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    int entries = 0;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        const QString words = action->text().section(u'\t', 0, 0).remove(u'&');
        EXPECT_TRUE(words.contains(cyrillic)) << field << ": " << words.toStdString();
        EXPECT_FALSE(words.contains(latin)) << field << ": " << words.toStdString();
    }
    EXPECT_GE(entries, 7) << field;
}

TEST(Translations, TextFieldMenusAreRussianWhateverTheLocale)
{
    ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()));
    QLineEdit line(QStringLiteral("abc"));
    ExpectRussianMenu(line.createStandardContextMenu(), "QLineEdit");
    QPlainTextEdit plain(QStringLiteral("abc"));
    ExpectRussianMenu(plain.createStandardContextMenu(), "QPlainTextEdit");
    LongLineEdit longLine;
    longLine.setText(QStringLiteral("abc"));
    ExpectRussianMenu(longLine.createStandardContextMenu(), "LongLineEdit");
}

TEST(Translations, TheLocaleItselfIsTheUsers)
{
    // Only the wording is fixed: the user's number formats stay theirs.
    const QLocale before;
    ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QLocale().name(), before.name());
    EXPECT_EQ(QLocale().name(), QLocale::system().name());
}

} // namespace
